// Times a product read and a product write with its read-back, through the product class and
// the product link, against the simulated test product at 9600-baud pacing, and sets each beside
// the floor the line allows. Not a test: run it by hand (see README.md).
//
//   bench_cvnproductlink [transmit delay in ms]

#include "cvncom.h"
#include "cvnmodel.h"
#include "productsim.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vcore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int Port = 3;
constexpr double MsPerByte = 10.0 * 1000.0 / 9600.0; // start, 8 data and stop bit at 9600 baud
constexpr int WaitLimitMs = 60 * 1000;

// Runs one operation and prints its time beside the floor: every byte both ways at the line's
// speed plus the transmit delay after each command that has no reply.
bool measure(const char *name, ProductSim &sim, QStatusBar &status, const QString &success, int txDelay,
             const std::function<void()> &operation)
{
    const ProductSim::Counters before = sim.counters();
    QElapsedTimer clock;
    clock.start();
    operation();
    const double measuredMs = clock.nsecsElapsed() / 1.0e6;
    const ProductSim::Counters after = sim.counters();

    const qint64 wireBytes = (after.bytesReceived - before.bytesReceived) + (after.bytesSent - before.bytesSent);
    const int frames = after.framesReceived - before.framesReceived;
    const int withoutReply = frames - (after.repliesSent - before.repliesSent);
    const double delaysMs = double(withoutReply) * txDelay;
    const double floorMs = wireBytes * MsPerByte + delaysMs;
    const bool ok = status.currentMessage() == success;
    std::printf("%-14s %s: %s\n", name, ok ? "success" : "FAILED", qPrintable(status.currentMessage()));
    std::printf("  frames       %d (%d without reply), transmit delay %d ms\n", frames, withoutReply, txDelay);
    std::printf("  measured     %.1f ms\n", measuredMs);
    std::printf("  floor        %.1f ms (%lld bytes at %.4f ms, %.0f ms transmit delays)\n", floorMs, wireBytes,
                MsPerByte, delaysMs);
    std::printf("  ratio        %.3f\n", measuredMs / floorMs);
    // Where the pseudo-terminal carries the program's own bytes at once, only the product paces.
    const qint64 replyBytes = after.bytesSent - before.bytesSent;
    const double replyFloorMs = replyBytes * MsPerByte + delaysMs;
    std::printf("  replies floor %.1f ms (%lld reply bytes), ratio %.3f\n", replyFloorMs, replyBytes,
                measuredMs / replyFloorMs);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int txDelay = args.size() > 1 ? args.at(1).toInt() : CvnCom::DefaultTxDelay;

    QTemporaryDir folder;
    VCore::setProgramFolder(folder.path());
    if (!TestModel::installLevelTables()) {
        std::fprintf(stderr, "level tables not installed\n");
        return 1;
    }

    ProductSim sim;
    sim.setFast(false);
    if (!sim.loadImage(TestProduct::imageFile()) || !sim.start(folder.path(), Port)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return 1;
    }

    CvnCom com;
    g_cvnCom = &com;
    com.setTxDelay(txDelay);
    QEventLoop wait;
    QTimer::singleShot(WaitLimitMs, &wait, [&] { wait.exit(1); });
    QObject::connect(&com, &CvnCom::connectionOpened, &wait, &QEventLoop::quit);
    com.comOpen(Port);
    if (wait.exec() != 0) {
        std::fprintf(stderr, "no identification\n");
        return 1;
    }

    TestProduct::registerClass();
    CvnProduct *product = CvnProduct::createProduct("TestProduct");
    if (!product) {
        std::fprintf(stderr, "no product\n");
        return 1;
    }
    QStatusBar status;
    product->statusBar = &status;
    product->setConnected(true);

    // The image's stored data CRC is not the product's, so the first read reports a data check
    // error; the timing is the same. The write below makes the product consistent.
    bool ok = measure("read", sim, status,
                      QStringLiteral("*** Data check error after reading data from the TEST-001."), txDelay,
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
    g_cvnCom = nullptr;
    com.comClose();
    return ok ? 0 : 1;
}
