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
#include <QSettings>

#include <optional>

namespace ProductBench
{

// A product on its paced simulated unit, as the benchmarks drive it; made after the application.
struct BenchUnit
{
    ProductSim sim;
    CvnCom com;
    QStatusBar status;
    QProgressBar progress;
    CvnProduct *product = nullptr;
    int txDelay = 0;

    ~BenchUnit()
    {
        if (product) {
            product->setConnected(false);
            CvnProduct::destroyProduct(product);
        }
        g_cvnCom = nullptr;
        com.comClose();
    }
};

// Before the application: headless, and the stage folder of the build unless one is given.
inline void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("CORVANE_STAGE_DIR"))
        qputenv("CORVANE_STAGE_DIR", BENCH_STAGE_DIR);
}

// The transmit delay from the arguments, a program folder with the level tables and the staged
// files named, options that show no boxes, the link to the unit started from image and the
// product made by its class name (registered by the caller) with a status and a progress bar.
// Returns 0, or main's exit code after saying why.
inline int openUnit(QApplication &app, std::optional<CorvaneTest::ProgramFolder> &folder, BenchUnit &unit,
                    const char *className, const QString &image, const QStringList &stagedFiles = {})
{
    constexpr int BenchPort = 3;
    unit.txDelay = txDelayArgument(app.arguments());
    if (unit.txDelay < 0)
        return 2;
    folder.emplace();
    bool staged = StagedFiles::installLevelTables();
    for (const QString &file : stagedFiles)
        staged = staged && StagedFiles::install(file);
    if (!staged) {
        std::fprintf(stderr, "The level tables are not in CORVANE_STAGE_DIR (build the corvane_stage_data target).\n");
        return 1;
    }
    // The transmit delay is the user's option, which the product gives the link again whenever
    // it reopens the port (after a message run): the options must hold the one asked for.
    // Named as the tests name it, so that the options file lies in the program folder.
    app.setOrganizationName(QStringLiteral("CorvaneTests"));
    {
        QSettings options(CvnOptions::optionsFileName(), QSettings::IniFormat);
        options.setValue(QStringLiteral("options/txdelay2"), unit.txDelay);
    }
    // A message box would wait for an answer nobody gives: the status bar tells the outcome.
    g_cvnOptions = new CvnOptions(QStringList(), &app);
    if (g_cvnOptions->txDelay() != unit.txDelay) {
        std::fprintf(stderr, "The options do not hold the transmit delay of %d ms.\n", unit.txDelay);
        return 1;
    }
    g_cvnOptions->setShowMessages(false);
    g_cvnCom = &unit.com;
    if (!openPaced(unit.sim, unit.com, image, folder->path(), BenchPort, unit.txDelay))
        return 1;
    // As the catalogue does: the class is made by name through the class factory.
    unit.product = CvnProduct::createProduct(className);
    if (!unit.product) {
        std::fprintf(stderr, "The class factory made no %s.\n", className);
        return 1;
    }
    unit.product->statusBar = &unit.status;
    unit.product->progressBar = &unit.progress;
    unit.product->setConnected(true);
    // The program's window is painted long before its first read; so is the bar here, or the
    // first read would pay for loading the fonts.
    unit.progress.show();
    unit.progress.repaint();
    unit.progress.hide();
    return 0;
}

// className: as the class factory knows it (registered by the caller); code: the model code in
// the product's messages; edit: a change of the model, so that the write changes what the unit
// holds. Returns main's exit code: 0 when every road succeeded.
inline int configurationRoads(int argc, char *argv[], const char *className, const QString &image,
                              const QString &code, const std::function<bool(QAbstractItemModel *)> &edit)
{
    prepareEnvironment();
    // The folder outlives the application: the options are saved when it ends.
    std::optional<CorvaneTest::ProgramFolder> folder;
    QApplication app(argc, argv);
    BenchUnit unit;
    if (const int failed = openUnit(app, folder, unit, className, image))
        return failed;
    CvnProduct *product = unit.product;
    const QString read = QStringLiteral("Finished reading data from the %1.").arg(code);
    bool ok = measure("read", unit.sim, unit.status, read, unit.txDelay, [&] { product->readProduct(); });
    const bool edited = edit(product->model);
    if (!edited)
        std::printf("edit           FAILED: the model refused the change\n");
    ok = edited && ok;
    ok = measure("write + verify", unit.sim, unit.status, QStringLiteral("Finished writing data to the %1!").arg(code),
                 unit.txDelay, [&] { product->writeProduct(); })
         && ok;
    ok = measure("read again", unit.sim, unit.status, read, unit.txDelay, [&] { product->readProduct(); }) && ok;
    if (!ok)
        std::printf("FAILED: a road did not succeed; its time is no figure\n");
    return ok ? 0 : 1;
}

} // namespace ProductBench
