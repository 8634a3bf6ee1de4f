#include "vch3_1subassembly.h"

#include "sc18im700.h"

Vch3_1Subassembly::Vch3_1Subassembly(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U18")));
    addDevice(Device::TypeCAT24AA02, 0, 0xA0, QStringLiteral("U27"));
}

QString Vch3_1Subassembly::name() const
{
    // The blank at the end is the board's name as the product lists it.
    return QStringLiteral("VCH-1 Power Supply Subassembly Rev A ");
}
