/*
 * Takes over the VRX2-52 board unchanged except for its name.
 */
#include "vrx2_55subassembly.h"

Vrx2_55Subassembly::Vrx2_55Subassembly(QObject *parent)
    : Vrx2_52Subassembly(parent)
{
}

QString Vrx2_55Subassembly::name() const
{
    return QStringLiteral("VRX2-55 Transmit Subassembly Rev A");
}
