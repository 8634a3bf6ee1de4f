// Times a VA17-001 configuration write with its read-back, and the write and the read of a
// 2-second message through the product's own classes,
// the flash programmer on its worker thread and the simulated flashes with the real part's busy
// times, at the installed flash speeds and with paced delivery, and sets each beside the floor
// the line and the flash allow. Not a test: run it by hand (see docs/testing.md).
//
//   bench_va17001 [transmit delay in ms]
//
// Reads the product data from the program folder the build assembles (CORVANE_STAGE_DIR, the
// build's own when unset).

#include "configurationbench.h"
#include "cvnwav.h"
#include "va17001.h"
#include "va17001flashprogrammer.h"
#include "va17001model.h"
#include "vclassfactory.h"
#include "wavimage.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

// 2 seconds of 16-bit mono at 22050 samples a second.
constexpr int MessageBytes = 88200;
// The real flash's busy times, as the simulator keeps them by default.
constexpr double PageProgramMs = 0.8;
constexpr double ChipEraseMs = 4500.0;

int benchFail(const char *text)
{
    std::fprintf(stderr, "%s\n", text);
    return 1;
}

// Runs one flash run to its end and prints its time beside the floor: the bytes of each way at
// the flash speed on a full-duplex line (linefloor.h), and the flash's own busy time.
bool timeRun(const char *name, Va17001 &product, ProductSim &sim, QStatusBar &status, int baud, double busyMs,
             const std::function<void()> &start)
{
    const ProductSim::Counters before = sim.counters();
    bool ended = false;
    const QMetaObject::Connection end =
        QObject::connect(&product, &CvnProduct::availableStatusChanged, [&](bool available) { ended = available; });
    sim.clearFrames();
    QElapsedTimer clock;
    clock.start();
    start();
    while (!ended && clock.elapsed() < 10 * 60 * 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    const double measuredMs = clock.nsecsElapsed() / 1.0e6;
    QObject::disconnect(end);
    const ProductSim::Counters after = sim.counters();
    const qint64 wireBytes = (after.bytesReceived - before.bytesReceived) + (after.bytesSent - before.bytesSent);
    const LineFloor::Floor floor = LineFloor::floorOf(sim.frames(), 0, LineFloor::msPerByte(baud));
    const double floorMs = floor.ms + busyMs;
    const bool ok = ended && status.currentMessage() == QLatin1String("Ready.") && product.flashProgrammer->error == 0;
    std::printf("%-14s %s: %s\n", name, ok ? "success" : "FAILED",
                qPrintable(product.flashProgrammer->error == 0
                               ? status.currentMessage()
                               : Va17001FlashProgrammer::errorMessage(product.flashProgrammer->error)));
    std::printf("  measured     %.1f ms\n", measuredMs);
    std::printf("  floor        %.1f ms: on a full-duplex line at %d baud %lld bytes in (%.1f ms) and %lld out\n"
                "               (%.1f ms) of the %lld the line carried, each reply once its frame is in, and\n"
                "               %.1f ms of flash busy time; not the bridge's, the adapter's or the host's\n"
                "               reaction times\n",
                floorMs, baud, floor.bytesIn, floor.inMs, floor.bytesOut, floor.outMs, wireBytes, busyMs);
    // A failed run has no time worth comparing.
    if (ok)
        std::printf("  ratio        %.3f (measured / floor)\n", measuredMs / floorMs);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    ProductBench::prepareEnvironment();
    std::optional<UnitImage::Workshop> workshop;
    QApplication app(argc, argv);
    VClassFactory::registerClass<Va17001>();
    const int txDelay = ProductBench::txDelayArgument(app.arguments());
    if (txDelay < 0)
        return 2;
    ProductBench::BenchUnit unit;
    if (const int failed =
            ProductBench::openUnit(app, workshop, unit, "Va17001", QStringLiteral(BENCH_VA17001_IMAGE), txDelay))
        return failed;
    auto *product = qobject_cast<Va17001 *>(unit.product);
    if (!product)
        return benchFail("The class factory made no Va17001.");
    ProductSim &sim = unit.sim;
    QStatusBar &status = unit.status;

    auto *model = qobject_cast<Va17001Model *>(product->model);
    QByteArray audio(MessageBytes, '\0');
    for (int i = 0; i < audio.size(); ++i)
        audio[i] = char(i * 7 + (i >> 9));
    model->messageWaves.at(0)->setRawData(CorvaneTest::wavImage(audio));
    model->setData(model->index(Va17001Model::FirstAudioFileRow, CvnModel::CurrentValueColumn),
                   QStringLiteral("bench.wav"), Qt::EditRole);

    // The configuration through the bridge, as for every product: read as after a connect, then
    // written with its read-back.
    // A read goes on to the message headers in the flashes, a run of its own that holds the port.
    bool flashRun = false;
    const QMetaObject::Connection running =
        QObject::connect(product, &CvnProduct::availableStatusChanged, [&](bool available) { flashRun = !available; });
    bool ok = ProductBench::measure("read", sim, status, QStringLiteral("Finished reading data from the VA17-001."),
                                    txDelay, [&] { product->readProduct(); });
    QElapsedTimer headers;
    headers.start();
    while (flashRun && headers.elapsed() < 60 * 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QObject::disconnect(running);
    ok = ProductBench::measure("write + verify", sim, status, QStringLiteral("Finished writing data to the VA17-001!"),
                                    txDelay, [&] { product->writeProduct(); })
         && ok;

    const int writePages = (MessageBytes + Va17001FlashProgrammer::WritePageSize - 1) / Va17001FlashProgrammer::WritePageSize;
    // Erase, audio pages and the two pages of the header.
    const double writeBusyMs = ChipEraseMs + double(writePages + 2) * PageProgramMs;
    ok = timeRun("write message", *product, sim, status, model->flashWriteBaudRate, writeBusyMs,
                 [&] { product->writeMessages({0}, false); })
         && ok;

    model->messageWaves.at(0)->clear();
    ok = timeRun("read message", *product, sim, status, model->flashReadBaudRate, 0.0, [&] {
        product->flashMessages = {0};
        product->flashCommands = {Va17001::ReadData};
        product->finishedMessage.clear();
        product->executeFlashCommands();
    }) && ok;
    if (model->messageWaves.at(0)->audioData() != audio) {
        std::printf("read message   FAILED: the audio read differs from the audio written\n");
        ok = false;
    }

    if (!ok)
        std::printf("FAILED: a run did not succeed; its time is no figure\n");
    return ok ? 0 : 1;
}
