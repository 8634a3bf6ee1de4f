// Times a product read and a product write with its read-back, through the product class and
// the product link, against the simulated test product at 9600-baud pacing, and sets each beside
// the floor the line allows. Not a test: run it by hand (see docs/testing.md).
//
//   bench_cvnproductlink [transmit delay in ms]

#include "cvnmodel.h"
#include "productsim.h"
#include "testmodelbench.h"
#include "testmodel.h"
#include "testproduct.h"

#include <QApplication>
#include <QStatusBar>

#include <cstdio>

namespace
{

constexpr int Port = 3;
using ProductBench::measure;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProductBench::Bench bench;
    if (const int failed = bench.setUp(app.arguments()))
        return failed;
    if (!bench.openLink(TestProduct::imageFile(), Port))
        return 1;
    ProductSim &sim = bench.sim;
    const int txDelay = bench.txDelay;

    TestProduct::registerClass();
    CvnProduct *product = CvnProduct::createProduct("TestProduct");
    if (!product) {
        std::fprintf(stderr, "no product\n");
        return 1;
    }
    QStatusBar status;
    product->statusBar = &status;
    product->setConnected(true);

    // The image's stored data CRC is not the product's: a read and a write, not measured, make
    // the unit consistent first. Every road measured below must succeed: a bench that timed a
    // failed road would print a ratio of nothing.
    product->readProduct();
    product->writeProduct();
    if (status.currentMessage() != QStringLiteral("Finished writing data to the TEST-001!")) {
        std::fprintf(stderr, "the unit could not be made consistent: %s\n", qPrintable(status.currentMessage()));
        return 1;
    }
    bool ok = measure("read", sim, status, QStringLiteral("Finished reading data from the TEST-001."), txDelay,
                      [&] { product->readProduct(); });
    const QStringList volumes = {QStringLiteral("-3"), QStringLiteral("-12"), QStringLiteral("-60"),
                                 QStringLiteral("0")};
    for (int i = 0; i < volumes.size(); ++i)
        product->model->setData(product->model->index(TestModel::FirstLevelRow + i, 0), volumes.at(i));
    ok = measure("write + verify", sim, status, QStringLiteral("Finished writing data to the TEST-001!"), txDelay,
                 [&] { product->writeProduct(); })
         && ok;
    ok = measure("read again", sim, status, QStringLiteral("Finished reading data from the TEST-001."), txDelay,
                 [&] { product->readProduct(); })
         && ok;

    CvnProduct::destroyProduct(product);
    return ok ? 0 : 1;
}
