#pragma once

// Header only: the latching relays' pulse as the products of the shared control-link routine send
// it on the product link, each expander write read back, and the relay expanders' writes in the
// unit's journal.

#include "productsim.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#include <QStringList>
#endif

namespace CorvaneTest {

// The bytes of one pulse for the drive bytes A0 F2h, A0 F3h and AC F2h.
inline QByteArray latchingRelayStream(const QByteArray &driven)
{
    const char a = driven.at(0);
    const char b = driven.at(1);
    const char c = driven.at(2);
    // Each transfer followed by the bridge's GPIO read that proves its bus.
    const QByteArray readA0 = QByteArray::fromHex("53A001F253A102504950");
    const QByteArray readAC = QByteArray::fromHex("53AC01F253AD02504950");
    QByteArray stream = QByteArray::fromHex("4F085053A003F2");
    const QByteArray stop = QByteArray::fromHex("504950");
    stream.append(a).append(b).append(stop).append(readA0);
    stream.append(QByteArray::fromHex("53A003F2")).append(char(quint8(a) & 0xF6)).append(b).append(stop).append(readA0);
    stream.append(QByteArray::fromHex("4F005053AC03F2")).append(c).append('\0').append(stop).append(readAC);
    stream.append(QByteArray::fromHex("53AC03F2")).append(char(quint8(c) & 0xFC)).append('\0').append(stop).append(readAC);
    return stream;
}

// How many pulses went over the link: the drive of A0's I/O control with its read-back right
// after it, which no write list sends.
inline int latchingRelayPulses(const QByteArray &received)
{
    const QByteArray start = QByteArray::fromHex("4F085053A003F2");
    const QByteArray readBack = QByteArray::fromHex("53A001F2");
    int pulses = 0;
    for (int at = received.indexOf(start); at >= 0; at = received.indexOf(start, at + 1)) {
        // The two drive bytes, the stop and the GPIO read of the bus proof come between.
        if (received.mid(at + start.size() + 5, readBack.size()) == readBack)
            ++pulses;
    }
    return pulses;
}

// The I/O control writes of the two relay expanders in the unit's journal, as "<address>:<hex>".
inline QStringList latchingRelayWrites(const ProductSim &sim)
{
    QStringList writes;
    for (const ProductSim::I2cWrite &write : sim.i2cWrites()) {
        const bool a0 = write.bus == 0 && write.address == 0xA0;
        const bool ac = write.bus == 1 && write.address == 0xAC;
        if ((a0 || ac) && write.reg == 0xF2 && !write.bytes.isEmpty())
            writes << QStringLiteral("%1:%2").arg(a0 ? "A0" : "AC", QString::fromLatin1(write.bytes.toHex().toUpper()));
    }
    return writes;
}

} // namespace CorvaneTest
