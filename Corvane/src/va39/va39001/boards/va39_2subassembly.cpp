/*
 * Lists the first-revision transmit board's chips, four potentiometers and two I/O expanders on
 * bus 1.
 */
#include "va39_2subassembly.h"

#include "sc18im700.h"

Va39_2Subassembly::Va39_2Subassembly(QObject *parent)
    : Subassembly(parent)
{
    // The bridge is given the board's parent as its own parent, not the board itself.
    setBusController(new SC18IM700(QStringLiteral("U17"), parent));
    addDevice(Device::TypeISL22343, 1, 0xA0, QStringLiteral("U41:5"));
    addDevice(Device::TypeISL22343, 1, 0xA2, QStringLiteral("U42:5"));
    addDevice(Device::TypeISL22343, 1, 0xA4, QStringLiteral("U43:5"));
    addDevice(Device::TypeISL22343, 1, 0xA6, QStringLiteral("U44:5"));
    addDevice(Device::TypeDS4520, 1, 0xA8, QStringLiteral("U15"));
    addDevice(Device::TypeDS4520, 1, 0xAA, QStringLiteral("U16"));
}

QString Va39_2Subassembly::name() const
{
    return QStringLiteral("VA39-2 Transmit Subassembly Rev E");
}
