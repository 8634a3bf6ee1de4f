#pragma once

// The configuration roads of one product as its benchmark times them: a read, an edit, a write
// with its read-back and a second read, through the product's own classes against its simulated
// unit at 9600-baud pacing, each beside its floor (productbench.h). Header only, for the
// benchmarks' main functions.

#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "productbench.h"
#include "programfolder.h"
#include "stagedfiles.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QProgressBar>

#include <optional>

namespace ProductBench
{

// className: as the class factory knows it (registered by the caller); code: the model code in
// the product's messages; edit: a change of the model, so that the write changes what the unit
// holds. Returns main's exit code: 0 when every road succeeded.
inline int configurationRoads(int argc, char *argv[], const char *className, const QString &image,
                              const QString &code, const std::function<bool(QAbstractItemModel *)> &edit)
{
    constexpr int BenchPort = 3;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("CORVANE_STAGE_DIR"))
        qputenv("CORVANE_STAGE_DIR", BENCH_STAGE_DIR);
    // The folder outlives the application: the options are saved when it ends.
    std::optional<CorvaneTest::ProgramFolder> folder;
    QApplication app(argc, argv);
    const int txDelay = txDelayArgument(app.arguments());
    if (txDelay < 0)
        return 2;

    folder.emplace();
    if (!StagedFiles::installLevelTables()) {
        std::fprintf(stderr, "The level tables are not in CORVANE_STAGE_DIR (build the corvane_stage_data target).\n");
        return 1;
    }
    // A message box would wait for an answer nobody gives: the status bar tells the outcome.
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    g_cvnOptions->setShowMessages(false);

    ProductSim sim;
    CvnCom com;
    g_cvnCom = &com;
    if (!openPaced(sim, com, image, folder->path(), BenchPort, txDelay))
        return 1;

    // As the catalogue does: the class is made by name through the class factory.
    CvnProduct *product = CvnProduct::createProduct(className);
    if (!product) {
        std::fprintf(stderr, "The class factory made no %s.\n", className);
        return 1;
    }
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

    const QString read = QStringLiteral("Finished reading data from the %1.").arg(code);
    bool ok = measure("read", sim, status, read, txDelay, [&] { product->readProduct(); });
    const bool edited = edit(product->model);
    if (!edited)
        std::printf("edit           FAILED: the model refused the change\n");
    ok = edited && ok;
    ok = measure("write + verify", sim, status, QStringLiteral("Finished writing data to the %1!").arg(code), txDelay,
                 [&] { product->writeProduct(); })
         && ok;
    ok = measure("read again", sim, status, read, txDelay, [&] { product->readProduct(); }) && ok;

    product->setConnected(false);
    CvnProduct::destroyProduct(product);
    g_cvnCom = nullptr;
    com.comClose();
    if (!ok)
        std::printf("FAILED: a road did not succeed; its time is no figure\n");
    return ok ? 0 : 1;
}

} // namespace ProductBench
