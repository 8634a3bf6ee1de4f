#pragma once

// What the product benchmarks share: the optional transmit-delay argument, a link opened to the
// paced simulated product, and one operation timed beside the floor the line allows. Header only:
// the benchmarks link the simulator and the product link, the test support library does not.

#include "cvncom.h"
#include "linefloor.h"
#include "productsim.h"

#ifndef Q_MOC_RUN
#include <QElapsedTimer>
#include <QHash>
#include <QEventLoop>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#endif

#include <cstdio>
#include <functional>

namespace ProductBench
{

constexpr double MsPerByte = LineFloor::MsPerByte9600;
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

// Starts the simulated product from image on port of folder at delivery (9600-baud pacing unless
// told) and opens the link to it; false (after saying why) when the product does not answer.
inline bool openLink(ProductSim &sim, CvnCom &com, const QString &image, const QString &folder,
                     int port, int txDelay, ProductSim::Delivery delivery = ProductSim::Paced)
{
    sim.setDelivery(delivery);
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

// Store times of the stores between two counters, as "5 ms x 3, 20 ms x 12".
inline QString storesText(const ProductSim::Counters &before, const ProductSim::Counters &after)
{
    QStringList parts;
    for (auto it = after.storesByMs.cbegin(); it != after.storesByMs.cend(); ++it) {
        const int count = it.value() - before.storesByMs.value(it.key());
        if (count > 0)
            parts << QStringLiteral("%1 ms x %2").arg(it.key()).arg(count);
    }
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

// Runs one operation and prints its time beside the floor a full-duplex line allows (linefloor.h),
// and holdMs: what the operation's latching relay pulses hold their coils beyond the expander's
// store, which no line can shorten. True when the status bar then shows success.
inline bool measure(const char *name, ProductSim &sim, QStatusBar &status, const QString &success,
                    int txDelay, const std::function<void()> &operation, double holdMs = 0)
{
    const ProductSim::Counters before = sim.counters();
    sim.clearFrames();
    QElapsedTimer clock;
    clock.start();
    operation();
    const double measuredMs = clock.nsecsElapsed() / 1.0e6;
    const ProductSim::Counters after = sim.counters();

    const int frames = after.framesReceived - before.framesReceived;
    const int withoutReply = frames - (after.repliesSent - before.repliesSent);
    const QList<ProductSim::Frame> journal = sim.frames();
    const LineFloor::Floor floor = LineFloor::floorOf(journal, txDelay);
    const LineFloor::Floor fullStores = LineFloor::floorOf(journal, txDelay, MsPerByte, true);
    const double floorMs = floor.ms + holdMs;
    const double fullStoresFloorMs = fullStores.ms + holdMs;
    // A run at another transmit delay than its floor counts would be no figure.
    const int linkDelay = g_cvnCom ? g_cvnCom->txDelay() : txDelay;
    if (linkDelay != txDelay)
        std::printf("%-14s FAILED: the link's transmit delay is %d ms, not %d ms\n", name, linkDelay, txDelay);
    const bool ok = status.currentMessage() == success && linkDelay == txDelay;
    std::printf("%-14s %s: %s\n", name, ok ? "success" : "FAILED",
                qPrintable(status.currentMessage()));
    std::printf("  frames       %d (%d without reply, %d of them starting a store), transmit delay %d ms,\n"
                "               store times %s\n",
                frames, withoutReply, floor.stores, txDelay, qPrintable(storesText(before, after)));
    std::printf("  busy chips   %d transfers refused by a chip still storing, %d taken (and their writes\n"
                "               ignored) by one that answers while it stores\n",
                after.busyRefusals - before.busyRefusals, after.storingAnswers - before.storingAnswers);
    std::printf("  measured     %.1f ms\n", measuredMs);
    std::printf("  floor        %.1f ms on a full-duplex line: %lld bytes in (%.1f ms) and %lld out (%.1f ms)\n"
                "               at %.4f ms, each reply once its frame is in, the next command once the\n"
                "               replies are in; %.0f ms of the program's wire idle: the transmit delay after\n"
                "               each command without reply, and what is left of a chip's store when the next\n"
                "               command to that chip comes (of %.0f ms of store times); not the bridge's or\n"
                "               the host's reaction times\n",
                floorMs, floor.bytesIn, floor.inMs, floor.bytesOut, floor.outMs, MsPerByte, floor.pausesMs,
                floor.storeMs);
    if (holdMs > 0)
        std::printf("               and %.0f ms of latching relay coils held for their pulse\n", holdMs);
    // A failed run has no time worth comparing.
    if (ok) {
        std::printf("  ratio        %.3f (measured / floor)\n", measuredMs / floorMs);
        std::printf("  full stores  %.1f ms, ratio %.3f: the floor were every store waited out in full\n",
                    fullStoresFloorMs, measuredMs / fullStoresFloorMs);
    }
    return ok;
}

} // namespace ProductBench
