#pragma once

// A simulated unit on the VA38 boards as the program's link and a test see it: the list of one
// latching relay setting (bus 0 selected, the coils of the receive board's expander driven and
// read back, then released and read back), how often it went over the link, what the program
// logged while sending it, and the expander pins a test sets in the unit.
// Header only: its users link cvncom and productsim.

#include "cvncom.h"
#include "logcapture.h"
#include "productsim.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QStringList>
#endif

#include <functional>

namespace Va38UnitLink {

// The expander that drives the coils and its first I/O control register.
constexpr int Expander = 0xA0;
constexpr int ControlRegister = 0xF2;

// The read-back of the expander's two I/O control registers, with the bridge's GPIO read that
// proves its bus.
inline QByteArray readBack()
{
    return QByteArray::fromHex("53A001F253A102504950");
}

// Each write's stop followed by the GPIO read of its bus proof.
inline QByteArray stream(const QByteArray &driven, const QByteArray &released)
{
    return QByteArray::fromHex("4F0F5053A003F2") + driven + QByteArray::fromHex("504950") + readBack()
           + QByteArray::fromHex("53A003F2") + released + QByteArray::fromHex("504950") + readBack();
}

// How many settings went over the link: a drive of the expander's I/O control with its
// read-back right after it, which no write list sends.
inline int runs(const QByteArray &received)
{
    const QByteArray start = QByteArray::fromHex("4F0F5053A003F2");
    int runs = 0;
    for (int at = received.indexOf(start); at >= 0; at = received.indexOf(start, at + 1)) {
        // The two drive bytes, the stop and the GPIO read come between.
        if (received.mid(at + start.size() + 5, readBack().size()) == readBack())
            ++runs;
    }
    return runs;
}

// The expander's I/O control writes in the unit's journal.
inline QList<QByteArray> expanderWrites(const ProductSim &sim)
{
    QList<QByteArray> writes;
    for (const ProductSim::I2cWrite &write : sim.i2cWrites()) {
        if (write.bus == 0 && write.address == Expander && write.reg == ControlRegister && !write.bytes.isEmpty())
            writes << write.bytes;
    }
    return writes;
}

// What the program did while set ran: its two trace lines, in order, and the link's mode at
// each send.
struct Sent
{
    QStringList lines;
    QList<int> modes;
};

inline Sent send(CvnCom &com, const std::function<void()> &set)
{
    Sent sent;
    const QMetaObject::Connection watch =
        QObject::connect(&com, &CvnCom::transmittedData, &com, [&] { sent.modes << int(com.comMode()); });
    CorvaneTest::LogCapture log;
    set();
    QObject::disconnect(watch);
    for (const CorvaneTest::LogRecord &record : log.records()) {
        if (record.message.contains(QLatin1String("Energizing DEVICE A0 Latching Relay...")))
            sent.lines << record.message.trimmed();
    }
    return sent;
}

// The trace lines of one setting: the drive, then the release.
inline QStringList lines()
{
    return {QStringLiteral("Energizing DEVICE A0 Latching Relay..."),
            QStringLiteral("De-Energizing DEVICE A0 Latching Relay...")};
}

// Sets or clears in the unit the expander pin of a place I:<bus>.<address>.<pin> (a bit of the
// I/O control registers), as another program would have left it; false for any other place.
inline bool setPin(ProductSim &sim, const QString &place, bool on)
{
    const QStringList parts = place.split(QLatin1Char('.'));
    if (parts.size() < 3 || !parts.at(0).startsWith(QLatin1String("I:")))
        return false;
    const int bus = parts.at(0).mid(2).toInt();
    const quint8 address = quint8(parts.at(1).toUInt(nullptr, 16));
    const int pin = parts.at(2).toInt(nullptr, 16);
    const int reg = ControlRegister + pin / 8;
    const QByteArray held = sim.readMemory(bus, address, reg, 1);
    if (held.size() != 1)
        return false;
    const quint8 bit = quint8(1 << (pin % 8));
    return sim.writeMemory(bus, address, reg, QByteArray(1, char(on ? quint8(held.at(0)) | bit : quint8(held.at(0)) & ~bit)));
}

// How many settings the log shows begun.
inline int energized(const CorvaneTest::LogCapture &log)
{
    int count = 0;
    for (const CorvaneTest::LogRecord &record : log.records()) {
        if (record.message.trimmed() == QLatin1String("Energizing DEVICE A0 Latching Relay..."))
            ++count;
    }
    return count;
}

} // namespace Va38UnitLink
