/*
 * Takes over the VRX2-53 board unchanged except for its name.
 */
#include "vrx2_56subassembly.h"

Vrx2_56Subassembly::Vrx2_56Subassembly(QObject *parent)
    : Vrx2_53Subassembly(parent)
{
}

QString Vrx2_56Subassembly::name() const
{
    return QStringLiteral("VRX2-56 Control Subassembly Rev A");
}
