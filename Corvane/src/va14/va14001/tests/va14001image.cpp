// Not a test: makes a simulated VA14-001 hold the default configuration as the program writes it,
// so that a read of it finds its data check good. The image's header and module stay as they are.
//   CORVANE_STAGE_DIR=build/stage build/tests/va14001image 1 tools/productsim/images/va14-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va14001image 2 tools/productsim/images/va14-001-v2.json
#include "cvncom.h"
#include "cvnmodel.h"
#include "productsim.h"
#include "programfolder.h"
#include "stagedfiles.h"
#include "va14001.h"
#include "va14001v2.h"
#include "vcore.h"

#include <QApplication>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int Va14001ImagePort = 1;
constexpr int Va14001ImageWaitMs = 60000;
// The version the images' headers name: from it on the header holds the build configuration.
const char *const Va14001ImageVersion = "1.70.0";

int va14001ImageFail(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va14001ImageVersion));
    const QString hardware = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    if (argc < 3 || (hardware != QLatin1String("1") && hardware != QLatin1String("2")))
        return va14001ImageFail(QStringLiteral("usage: va14001image 1|2 <image.json>"));
    const QString image = QString::fromLocal8Bit(argv[2]);
    CorvaneTest::ProgramFolder folder;
    for (const char *file : {"products/va14001/va14001.dat", "products/va14001/va14001-v2.dat",
                             "corvanedat/audiosystems.csv", "corvanedat/musicsystems.csv",
                             "corvanedat/bluetoothdevices.csv"}) {
        if (!StagedFiles::install(QString::fromLatin1(file)))
            return va14001ImageFail(QStringLiteral("%1 is not in CORVANE_STAGE_DIR.").arg(QLatin1String(file)));
    }

    ProductSim sim;
    if (!sim.loadImage(image))
        return va14001ImageFail(sim.errorString());
    // The image is the same at any line speed.
    sim.setDelivery(ProductSim::Fast);
    if (!sim.start(VCore::programFolder(), Va14001ImagePort))
        return va14001ImageFail(sim.errorString());
    CvnCom com;
    g_cvnCom = &com;
    bool opened = false;
    QObject::connect(&com, &CvnCom::connectionOpened, &app, [&opened] { opened = true; });
    com.comOpen(Va14001ImagePort);
    if (!QTest::qWaitFor([&opened] { return opened; }, Va14001ImageWaitMs))
        return va14001ImageFail(QStringLiteral("The simulated product did not answer."));

    std::unique_ptr<CvnProduct> product(hardware == QLatin1String("2") ? Va14001v2().create() : Va14001().create());
    QStatusBar status;
    QProgressBar progress;
    product->statusBar = &status;
    product->progressBar = &progress;
    product->setConnected(true);
    // As a user does it: read the unit (its header stays as it is), start a new file of the
    // defaults, write it with verify.
    product->readProduct();
    if (status.currentMessage() != QStringLiteral("Finished reading data from the VA14-001.")
        && status.currentMessage() != QStringLiteral("*** Data check error after reading data from the VA14-001."))
        return va14001ImageFail(QStringLiteral("Read: ") + status.currentMessage());
    product->model->newFile();
    product->writeProduct();
    if (status.currentMessage() != QStringLiteral("Finished writing data to the VA14-001!"))
        return va14001ImageFail(QStringLiteral("Write: ") + status.currentMessage());
    product->setConnected(false);
    product.reset();
    g_cvnCom = nullptr;
    sim.clearGpioWrites();
    sim.clearI2cWrites();
    if (!sim.saveImage(image))
        return va14001ImageFail(sim.errorString());
    return 0;
}
