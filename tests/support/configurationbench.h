#pragma once

// The configuration roads of one product as its benchmark times them: a read, an edit, a write
// with its read-back and a second read, through the product's own classes against its simulated
// unit at 9600-baud pacing, each beside its floor (productbench.h). Header only, for the
// benchmarks' main functions and the test that their units read clean.

#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproduct.h"
#include "device.h"
#include "latchingrelaypulse.h"
#include "productinterface.h"
#include "productbench.h"
#include "unitimage.h"

#ifndef Q_MOC_RUN
#include <QAbstractItemModel>
#include <QApplication>
#include <QProgressBar>
#include <QSettings>
#endif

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

// What only the benchmarks have: the build's stage folder.
#ifdef BENCH_STAGE_DIR
// Before the application: headless, and the stage folder of the build unless one is given.
inline void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("CORVANE_STAGE_DIR"))
        qputenv("CORVANE_STAGE_DIR", BENCH_STAGE_DIR);
}
#endif

// A program folder as the program has it (what the build installs for products, the radios, the
// options, which show no boxes and hold txDelay), the link to the unit started from image at
// delivery and the product made by its class name (registered by the caller) with a status and a
// progress bar; owner keeps the options. Returns 0, or main's exit code after saying why.
inline int openUnit(QObject &owner, std::optional<UnitImage::Workshop> &workshop, BenchUnit &unit,
                    const char *className, const QString &image, int txDelay,
                    ProductSim::Delivery delivery = ProductSim::Paced)
{
    constexpr int BenchPort = 3;
    unit.txDelay = txDelay;
    // Named as the tests name it, so that the options file lies in the program folder.
    QCoreApplication::setOrganizationName(QStringLiteral("CorvaneTests"));
    // The images are made and checked in this folder: a product missing its own tables would
    // read their data differently.
    workshop.emplace(&owner);
    if (!workshop->error().isEmpty()) {
        std::fprintf(stderr, "%s (build the corvane_stage_data target)\n", qPrintable(workshop->error()));
        return 1;
    }
    // The transmit delay is the user's option, which the product gives the link again whenever
    // it reopens the port (after a message run): the options must hold the one asked for.
    {
        QSettings options(CvnOptions::optionsFileName(), QSettings::IniFormat);
        options.setValue(QStringLiteral("options/txdelay2"), txDelay);
    }
    g_cvnOptions->readSettings();
    if (g_cvnOptions->txDelay() != txDelay) {
        std::fprintf(stderr, "The options do not hold the transmit delay of %d ms.\n", txDelay);
        return 1;
    }
    g_cvnCom = &unit.com;
    if (!openLink(unit.sim, unit.com, image, VCore::programFolder(), BenchPort, txDelay, delivery))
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

// What one read or write holds the coils of the product's latching relays beyond the store of
// the expander that drives them: each of its pulses once.
inline double relayHoldMs(CvnProduct *product)
{
    double held = 0;
    const QList<Device *> devices = product->productInterface->devices();
    for (const LatchingRelayPulse &pulse : product->latchingRelayPulses()) {
        int storeMs = 0;
        for (const Device *device : devices) {
            if (device->busNumber() == pulse.bus && device->busAddress() == pulse.expander)
                storeMs = device->storeTimeMs();
        }
        held += qMax(0, pulse.pulseMs - storeMs);
    }
    return held;
}

#ifdef BENCH_STAGE_DIR
// className: as the class factory knows it (registered by the caller); code: the model code in
// the product's messages; edit: a change of the model, so that the write changes what the unit
// holds. Returns main's exit code: 0 when every road succeeded.
inline int configurationRoads(int argc, char *argv[], const char *className, const QString &image,
                              const QString &code, const std::function<bool(QAbstractItemModel *)> &edit)
{
    prepareEnvironment();
    // The folder outlives the application, which owns the options.
    std::optional<UnitImage::Workshop> workshop;
    QApplication app(argc, argv);
    const int txDelay = txDelayArgument(app.arguments());
    if (txDelay < 0)
        return 2;
    BenchUnit unit;
    if (const int failed = openUnit(app, workshop, unit, className, image, txDelay))
        return failed;
    CvnProduct *product = unit.product;
    const QString read = QStringLiteral("Finished reading data from the %1.").arg(code);
    const double held = relayHoldMs(product);
    bool ok = measure("read", unit.sim, unit.status, read, unit.txDelay, [&] { product->readProduct(); }, held);
    const bool edited = edit(product->model);
    if (!edited)
        std::printf("edit           FAILED: the model refused the change\n");
    ok = edited && ok;
    ok = measure("write + verify", unit.sim, unit.status, QStringLiteral("Finished writing data to the %1!").arg(code),
                 unit.txDelay, [&] { product->writeProduct(); }, held)
         && ok;
    ok = measure("read again", unit.sim, unit.status, read, unit.txDelay, [&] { product->readProduct(); }, held)
         && ok;
    if (!ok)
        std::printf("FAILED: a road did not succeed; its time is no figure\n");
    return ok ? 0 : 1;
}

#endif

} // namespace ProductBench
