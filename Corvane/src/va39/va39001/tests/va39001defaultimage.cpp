// Not a test: makes the simulated VA39-001's image of a unit as it leaves the factory, the
// default configuration written through the product's classes into an erased image.
//   va39001defaultimage <erased.json> <programmed.json>
// Reads the level tables from the program folder the build assembles (CORVANE_STAGE_DIR):
//   CORVANE_STAGE_DIR=build/stage build/tests/va39001defaultimage ...
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "productsim.h"
#include "modalanswerer.h"
#include "programfolder.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "va39001.h"
#include "va39001model.h"
#include "vcore.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int Port = 1;
constexpr int WaitMs = 60000;

int fail(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

// Runs events until done() holds or the wait is over.
template <typename Done>
bool waitFor(Done done)
{
    QEventLoop loop;
    QTimer poll;
    QTimer::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(WaitMs, &loop, &QEventLoop::quit);
    poll.start(20);
    loop.exec();
    return done();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return fail(QStringLiteral("usage: va39001defaultimage <erased.json> <programmed.json>"));
    CorvaneTest::ProgramFolder folder;
    if (!StagedFiles::installLevelTables())
        return fail(QStringLiteral("The level tables are not in CORVANE_STAGE_DIR."));
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);
    // The level defaults follow the radios: the program loads their table at start.
    RtsFile::instance()->openFiles();

    ProductSim sim;
    // The image is the same at any line speed.
    sim.setDelivery(ProductSim::Pieces);
    if (!sim.loadImage(QString::fromLocal8Bit(argv[1])) || !sim.start(VCore::programFolder(), Port))
        return fail(sim.errorString());
    CvnCom com;
    g_cvnCom = &com;
    bool opened = false;
    QObject::connect(&com, &CvnCom::connectionOpened, &app, [&opened] { opened = true; });
    com.comOpen(Port);
    if (!waitFor([&opened] { return opened; }))
        return fail(QStringLiteral("The simulated product did not answer."));

    Va39001 product;
    product.afterCreated();
    QStatusBar status;
    QProgressBar progress;
    product.statusBar = &status;
    product.progressBar = &progress;
    product.setConnected(true);
    // As a user does it: read the unit (its header stays as it is), start a new file of the
    // defaults, write it with verify. The erased unit's blank legends are duplicates: their
    // warnings are answered.
    CorvaneTest::ModalAnswerer duplicates(QMessageBox::Ok, int(Va39001Model::LastButtonRow));
    product.readProduct();
    // Erased data does not match the data check of the header; the write makes them agree.
    if (status.currentMessage() != QStringLiteral("Finished reading data from the VA39-001.")
        && status.currentMessage() != QStringLiteral("*** Data check error after reading data from the VA39-001."))
        return fail(QStringLiteral("Read: ") + status.currentMessage());
    product.model->newFile();
    product.writeProduct();
    if (status.currentMessage() != QStringLiteral("Finished writing data to the VA39-001!"))
        return fail(QStringLiteral("Write: ") + status.currentMessage());
    product.setConnected(false);
    g_cvnCom = nullptr;
    if (!sim.saveImage(QString::fromLocal8Bit(argv[2])))
        return fail(sim.errorString());
    return 0;
}
