#pragma once

// A product interface's command list in short: its bus switches and the chip of each run of
// commands. Header only: its users link cvndevices.

#include "device.h"
#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "productinterface.h"

#ifndef Q_MOC_RUN
#include <QRegularExpression>
#include <QStringList>
#endif

namespace CorvaneTest {

// "bus.address", the address in upper-case hex.
inline QString busPlace(int busNumber, int busAddress)
{
    return QStringLiteral("%1.%2").arg(busNumber).arg(
        QStringLiteral("%1").arg(busAddress, 2, 16, QLatin1Char('0')).toUpper());
}

// "Select Bus<n>" for each switch and one "bus.address" per run of commands to one chip; a write
// names its chip only in its label ("Write Device: bus.address.register (n Bytes)"). The bridge's
// own commands show nothing.
inline QStringList busOutline(const DeviceCommandList &commands, const ProductInterface &product)
{
    static const QRegularExpression written(QStringLiteral("^Write Device: (\\d\\.[0-9A-F]{2})\\."));
    QStringList outline;
    QString last;
    for (const DeviceCommand *command : commands) {
        if (command->name().startsWith(QLatin1String("Select Bus"))) {
            outline << command->name();
            last.clear();
            continue;
        }
        const Device *device = command->device();
        QString chip;
        if (device && device != product.busController())
            chip = busPlace(device->busNumber(), device->busAddress());
        else if (!device)
            chip = written.match(command->name()).captured(1);
        if (chip.isEmpty())
            continue;
        if (chip != last)
            outline << chip;
        last = chip;
    }
    return outline;
}

// The outline of a list that selects the bus in front of each of these chips.
inline QStringList selectEach(const QStringList &places)
{
    QStringList outline;
    for (const QString &place : places)
        outline << QStringLiteral("Select Bus%1").arg(place.left(1)) << place;
    return outline;
}

} // namespace CorvaneTest
