#pragma once

// What the product benchmarks share: the optional transmit-delay argument, a link opened to the
// paced simulated product, and one operation timed beside the floor the line allows. Header only:
// the benchmarks link the simulator and the product link, the test support library does not.

#include "cvncom.h"
#include "productsim.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace ProductBench
{

constexpr double MsPerByte = 10.0 * 1000.0 / 9600.0; // start, 8 data and stop bit at 9600 baud
constexpr int WaitLimitMs = 60 * 1000;

// The transmit delay in ms from the first argument, the link's default without one; -1 (after
// saying why) for anything but a whole number of ms.
inline int txDelayArgument(const QStringList &args)
{
    if (args.size() < 2)
        return CvnCom::DefaultTxDelay;
    bool ok = false;
    const int txDelay = args.at(1).toInt(&ok);
    if (!ok || txDelay < 0 || args.size() > 2) {
        std::fprintf(stderr, "usage: %s [transmit delay in ms]\n", qPrintable(args.at(0)));
        return -1;
    }
    return txDelay;
}

// Starts the simulated product from image on port of folder at 9600-baud pacing and opens the
// link to it; false (after saying why) when the product does not answer.
inline bool openPaced(ProductSim &sim, CvnCom &com, const QString &image, const QString &folder,
                      int port, int txDelay)
{
    sim.setDelivery(ProductSim::Paced);
    if (!sim.loadImage(image) || !sim.start(folder, port)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return false;
    }
    com.setTxDelay(txDelay);
    QEventLoop wait;
    QTimer::singleShot(WaitLimitMs, &wait, [&] { wait.exit(1); });
    QObject::connect(&com, &CvnCom::connectionOpened, &wait, &QEventLoop::quit);
    com.comOpen(port);
    if (wait.exec() != 0) {
        std::fprintf(stderr, "no identification from the simulated product\n");
        return false;
    }
    return true;
}

// Runs one operation and prints its time beside the floor: every byte both ways at the line's
// speed, one after the other, and the pause after each command that has no reply: the transmit
// delay, or the EEPROM's write cycle after a page write where that is longer (a busy EEPROM
// drops what comes next). True when the status bar then shows success.
inline bool measure(const char *name, ProductSim &sim, QStatusBar &status, const QString &success,
                    int txDelay, const std::function<void()> &operation)
{
    const ProductSim::Counters before = sim.counters();
    QElapsedTimer clock;
    clock.start();
    operation();
    const double measuredMs = clock.nsecsElapsed() / 1.0e6;
    const ProductSim::Counters after = sim.counters();

    const qint64 wireBytes =
        (after.bytesReceived - before.bytesReceived) + (after.bytesSent - before.bytesSent);
    const int frames = after.framesReceived - before.framesReceived;
    const int withoutReply = frames - (after.repliesSent - before.repliesSent);
    const int pageWrites = after.eepromWrites - before.eepromWrites;
    const int writeCycleMs = sim.eepromWriteCycle();
    const double pausesMs =
        double(withoutReply - pageWrites) * txDelay + double(pageWrites) * qMax(txDelay, writeCycleMs);
    const double floorMs = wireBytes * MsPerByte + pausesMs;
    const bool ok = status.currentMessage() == success;
    std::printf("%-14s %s: %s\n", name, ok ? "success" : "FAILED",
                qPrintable(status.currentMessage()));
    std::printf("  frames       %d (%d without reply, %d of them EEPROM page writes), transmit delay %d ms,\n"
                "               EEPROM write cycle %d ms\n",
                frames, withoutReply, pageWrites, txDelay, writeCycleMs);
    std::printf("  measured     %.1f ms\n", measuredMs);
    std::printf("  floor        %.1f ms: %lld bytes both ways at %.4f ms, and %.0f ms of pauses after the\n"
                "               commands without reply (the transmit delay, or the write cycle after a page\n"
                "               write where longer); not the bridge's or the host's reaction times\n",
                floorMs, wireBytes, MsPerByte, pausesMs);
    std::printf("  ratio        %.3f (measured / floor)\n", measuredMs / floorMs);
    return ok;
}

} // namespace ProductBench
