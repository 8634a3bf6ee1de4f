#pragma once

// The floor a serial line allows for what the simulated product took, shared by the benchmarks.
// Header only: the benchmarks link the simulator, the test support library does not.
//
// The line is full duplex: the program's bytes travel on one wire while the bridge's replies
// travel on the other, so a reply overlaps whatever the program sends after its frame. Each
// direction carries its bytes at the line's speed, one after the other; the waits between them
// are those the line cannot do without:
//   - a command's frames follow one another at once (a command goes out in one write);
//   - a frame to a chip still storing waits for the store's end (a busy chip refuses its own
//     address only; frames to other chips go meanwhile);
//   - a reply leaves once its frame is in and the wire back is free;
//   - the next command goes once the last reply of the command before is in, or, after a
//     command without reply, once the transmit delay has passed.
// Not counted: the bridge's, the adapter's and the host's reaction times.

#include "productsim.h"

#ifndef Q_MOC_RUN
#include <QHash>
#include <QList>
#endif

#include <algorithm>

namespace LineFloor
{

// At 9600 baud: a start bit, 8 data bits and a stop bit a byte.
constexpr double MsPerByte9600 = 10.0 * 1000.0 / 9600.0;

inline double msPerByte(int baud)
{
    return 10.0 * 1000.0 / double(baud);
}

// Whether frame i ends a command of the program's: a command sends its frames in one write, so
// those after its first follow at once, where the next command waits for the replies (half the
// frame's reply time at least) or, after a command without reply, for the transmit delay (half of
// it, or half a byte's time). The last frame ends one.
inline bool endsCommand(const QList<ProductSim::Frame> &frames, int i, int txDelay, double msPerByte)
{
    if (i + 1 >= frames.size())
        return true;
    const ProductSim::Frame &frame = frames.at(i);
    const double gapMs = (frames.at(i + 1).addressedNs - frame.addressedNs) / 1.0e6 - frame.bytesIn * msPerByte;
    const double waitMs = frame.bytesOut > 0 ? frame.bytesOut * msPerByte : std::max<double>(txDelay, msPerByte);
    return gapMs >= waitMs / 2.0;
}

struct Floor
{
    // The floor: until the last byte either way is through.
    double ms = 0;
    // Each wire's bytes, at the line's speed.
    double inMs = 0;
    double outMs = 0;
    qint64 bytesIn = 0;
    qint64 bytesOut = 0;
    // The time the program's wire waits: transmit delays and stores not yet done.
    double pausesMs = 0;
    int stores = 0;
    double storeMs = 0;
};

// The floor over the frames the simulated product took. With fullStores every store is waited out
// in full after its frame before anything else goes, for comparison with a link that does so.
inline Floor floorOf(const QList<ProductSim::Frame> &frames, int txDelay, double msPerByte = MsPerByte9600,
                     bool fullStores = false)
{
    Floor floor;
    // When each wire is next free.
    double inFree = 0;
    double outFree = 0;
    bool replied = false;
    QHash<int, double> readyMs;
    for (int i = 0; i < frames.size(); ++i) {
        const ProductSim::Frame &frame = frames.at(i);
        const double ready = frame.chip >= 0 ? readyMs.value(frame.chip, 0) : 0;
        if (ready > inFree) {
            floor.pausesMs += ready - inFree;
            inFree = ready;
        }
        inFree += frame.bytesIn * msPerByte;
        floor.bytesIn += frame.bytesIn;
        if (frame.storeMs > 0) {
            readyMs.insert(frame.chip, inFree + frame.storeMs);
            ++floor.stores;
            floor.storeMs += frame.storeMs;
        }
        if (frame.bytesOut > 0) {
            outFree = std::max(outFree, inFree) + frame.bytesOut * msPerByte;
            floor.bytesOut += frame.bytesOut;
            replied = true;
        }
        const bool ends = endsCommand(frames, i, txDelay, msPerByte);
        if (fullStores && frame.storeMs > 0 && !(ends && !replied)) {
            floor.pausesMs += frame.storeMs;
            inFree += frame.storeMs;
        }
        if (!ends)
            continue;
        if (replied) {
            inFree = std::max(inFree, outFree);
        } else {
            const double wait = fullStores ? std::max<double>(txDelay, frame.storeMs) : txDelay;
            floor.pausesMs += wait;
            inFree += wait;
        }
        replied = false;
    }
    floor.inMs = floor.bytesIn * msPerByte;
    floor.outMs = floor.bytesOut * msPerByte;
    floor.ms = std::max(inFree, outFree);
    return floor;
}

} // namespace LineFloor
