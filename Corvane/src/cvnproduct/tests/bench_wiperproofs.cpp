// Times a read, a write and a field update of two levels, each with its read-back, of the test
// model's product with an X9408 and an AD5144A (wiperproofsproduct.h), against its simulated unit
// at 9600-baud pacing, and sets each beside the floor the line allows: the read-backs read every
// written AD5144A wiper from its RDAC and its EEPROM; each X9408 transfer is proven by the bridge's
// status read after it, which the floor counts. Not a test: run it by hand (see docs/testing.md).
//
//   bench_wiperproofs [transmit delay in ms]

#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "productsim.h"
#include "testmodelbench.h"
#include "wiperproofsproduct.h"

#include <QApplication>
#include <QDir>
#include <QStatusBar>

#include <cstdio>
#include <memory>

namespace
{

constexpr int BenchProofsPort = 3;
using ProductBench::measure;

// Changes the second trim (an X9408 wiper) and the second gain (an AD5144A wiper); false when the
// model refused a value.
bool setLevels(CvnModel *model, const QVariant &trim, const QString &gain)
{
    return model->setData(model->index(TestModel::rowOf(QStringLiteral("Trim_1")), 0), trim, Qt::EditRole)
           && model->setData(model->index(TestModel::rowOf(QStringLiteral("Gain_1")), 0), gain, Qt::EditRole);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProductBench::Bench bench;
    if (const int failed = bench.setUp(app.arguments()))
        return failed;
    ProductSim &sim = bench.sim;
    const int txDelay = bench.txDelay;

    std::unique_ptr<CvnProduct> product(ProofsProduct().create());
    // A new unit of the product, kept as an image for the link to start from.
    const QString image = QDir(bench.folder.path()).filePath(QStringLiteral("proofs.json"));
    if (!WiperProofs::setUpUnit(sim, *product->productInterface) || !sim.saveImage(image)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    if (!bench.openLink(image, BenchProofsPort))
        return 1;
    QStatusBar status;
    product->statusBar = &status;
    product->setConnected(true);

    // The new unit's data CRC is nobody's: a first read, not measured, takes its header and tells
    // so. Every road measured below must succeed: a bench that timed a failed road would print a
    // ratio of nothing.
    product->readProduct();
    const QString newUnit = QStringLiteral("*** Data check error after reading data from the TEST-001.");
    if (status.currentMessage() != newUnit) {
        std::fprintf(stderr, "the first read of the new unit ended: %s\n", qPrintable(status.currentMessage()));
        return 1;
    }
    bool ok = true;
    // The trims' default is past the X9408's taps: the first is set too.
    ok = product->model->setData(product->model->index(TestModel::rowOf(QStringLiteral("Trim_0")), 0), 0x05, Qt::EditRole)
         && setLevels(product->model, 0x11, QStringLiteral("3")) && ok;
    ok = measure("write + verify", sim, status, QStringLiteral("Finished writing data to the TEST-001!"), txDelay,
                 [&] { product->writeProduct(); })
         && ok;
    ok = setLevels(product->model, 0x2A, QStringLiteral("9")) && ok;
    ok = measure("update + verify", sim, status, QStringLiteral("Data updated in the TEST-001."), txDelay,
                 [&] { emit product->widgets->widgetValueChangeFinished(TestModel::rowOf(QStringLiteral("Trim_1"))); })
         && ok;
    ok = measure("read again", sim, status, QStringLiteral("Finished reading data from the TEST-001."), txDelay,
                 [&] { product->readProduct(); })
         && ok;

    product.reset();
    return ok ? 0 : 1;
}
