/*
 * Lists the first-revision receive board's chips, one I/O expander and four potentiometers on bus
 * 0, by address and circuit reference, and gives the board's name.
 */
#include "va39_1subassembly.h"

Va39_1Subassembly::Va39_1Subassembly(QObject *parent)
    : Subassembly(parent)
{
    addDevice(Device::TypeDS4520, 0, 0xA0, QStringLiteral("U2"));
    addDevice(Device::TypeISL22343, 0, 0xA2, QStringLiteral("U11:5"));
    addDevice(Device::TypeISL22343, 0, 0xA4, QStringLiteral("U12:5"));
    addDevice(Device::TypeISL22343, 0, 0xA6, QStringLiteral("U13:5"));
    addDevice(Device::TypeISL22343, 0, 0xA8, QStringLiteral("U10:5"));
}

QString Va39_1Subassembly::name() const
{
    return QStringLiteral("VA39-1 Receive Subassembly Rev B");
}
