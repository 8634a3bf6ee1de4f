// Times a VA39-001 read and write with its read-back, through the product's own classes and the
// product link, against the simulated unit in its default configuration at 9600-baud pacing, and
// sets each beside the floor the line allows. Not a test: run it by hand (see README.md).
//
//   bench_va39001 [transmit delay in ms]
//
// Reads the level tables from the program folder the build assembles (CORVANE_STAGE_DIR, the
// build's own when unset).

#include "cvncom.h"
#include "cvnoptions.h"
#include "productbench.h"
#include "productsim.h"
#include "programfolder.h"
#include "stagedfiles.h"
#include "va39001.h"
#include "va39001model.h"
#include "vclassfactory.h"
#include "vcore.h"

#include <QApplication>
#include <QProgressBar>
#include <QStatusBar>

#include <cstdio>
#include <optional>

namespace {

constexpr int Port = 3;
using ProductBench::measure;

int fail(const char *text)
{
    std::fprintf(stderr, "%s\n", text);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("CORVANE_STAGE_DIR"))
        qputenv("CORVANE_STAGE_DIR", BENCH_STAGE_DIR);
    // The folder outlives the application: the options are saved when it ends.
    std::optional<CorvaneTest::ProgramFolder> folder;
    QApplication app(argc, argv);
    const int txDelay = ProductBench::txDelayArgument(app.arguments());
    if (txDelay < 0)
        return 2;

    folder.emplace();
    if (!StagedFiles::installLevelTables())
        return fail("The level tables are not in CORVANE_STAGE_DIR (build the corvane_stage_data target).");
    // A message box would wait for an answer nobody gives: the status bar tells the outcome.
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);

    ProductSim sim;
    CvnCom com;
    g_cvnCom = &com;
    if (!ProductBench::openPaced(sim, com, QStringLiteral(BENCH_VA39001_IMAGE), folder->path(), Port, txDelay))
        return 1;

    // As the catalogue does: the class is made by name through the class factory.
    VClassFactory::registerClass<Va39001>();
    CvnProduct *product = CvnProduct::createProduct("Va39001");
    if (!product)
        return fail("The class factory made no Va39001.");
    QStatusBar status;
    QProgressBar progress;
    product->statusBar = &status;
    product->progressBar = &progress;
    product->setConnected(true);
    // The program's window is painted long before its first read; so is the bar here, or the
    // first read would pay for loading the fonts.
    progress.show();
    progress.repaint();
    progress.hide();

    bool ok = measure("read", sim, status, QStringLiteral("Finished reading data from the VA39-001."), txDelay,
                      [&] { product->readProduct(); });
    // An edit, so that the write changes what the unit holds.
    QAbstractItemModel *model = product->model;
    const bool edited = model->setData(model->index(Va39001Model::MultiFunctionSwitchRow, 0), 1, Qt::EditRole)
                        && model->setData(model->index(Va39001Model::J2Pin12Row, 0), 2, Qt::EditRole);
    if (!edited)
        std::printf("edit           FAILED: the model refused the pin configuration\n");
    ok = edited && ok;
    ok = measure("write + verify", sim, status, QStringLiteral("Finished writing data to the VA39-001!"), txDelay,
                 [&] { product->writeProduct(); })
         && ok;
    ok = measure("read again", sim, status, QStringLiteral("Finished reading data from the VA39-001."), txDelay,
                 [&] { product->readProduct(); })
         && ok;

    product->setConnected(false);
    CvnProduct::destroyProduct(product);
    g_cvnCom = nullptr;
    com.comClose();
    return ok ? 0 : 1;
}
