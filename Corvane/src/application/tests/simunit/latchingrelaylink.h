#pragma once

// Header only: the latching relays' pulse as the products of the shared control-link routine send
// it in direct mode on the product link, and the relay expanders' writes in the unit's journal.

#include "productsim.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace CorvaneTest {

// The direct-mode stream of one pulse for the drive bytes A0 F2h, A0 F3h and AC F2h.
inline QByteArray latchingRelayStream(const QByteArray &driven)
{
    const char a = driven.at(0);
    const char b = driven.at(1);
    const char c = driven.at(2);
    QByteArray stream = QByteArray::fromHex("4F085053A003F2");
    stream.append(a).append(b).append('\x50');
    stream.append(QByteArray::fromHex("53A003F2")).append(char(quint8(a) & 0xF6)).append(b).append('\x50');
    stream.append(QByteArray::fromHex("4F005053AC03F2")).append(c).append('\0').append('\x50');
    stream.append(QByteArray::fromHex("53AC03F2")).append(char(quint8(c) & 0xFC)).append('\0').append('\x50');
    return stream;
}

// How many pulses went over the link: the drive and the release of A0's I/O control right after
// each other, which no command list sends.
inline int latchingRelayPulses(const QByteArray &received)
{
    const QByteArray start = QByteArray::fromHex("4F085053A003F2");
    const QByteArray release = QByteArray::fromHex("53A003F2");
    int pulses = 0;
    for (int at = received.indexOf(start); at >= 0; at = received.indexOf(start, at + 1)) {
        if (received.mid(at + start.size() + 3, release.size()) == release)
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
        if ((a0 || ac) && write.reg == 0xF2)
            writes << QStringLiteral("%1:%2").arg(a0 ? "A0" : "AC", QString::fromLatin1(write.bytes.toHex().toUpper()));
    }
    return writes;
}

} // namespace CorvaneTest
