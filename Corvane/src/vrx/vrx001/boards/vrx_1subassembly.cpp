/*
 * A VA39-1 board that answers with the VRX-1 name.
 */
#include "vrx_1subassembly.h"

Vrx_1Subassembly::Vrx_1Subassembly(QObject *parent)
    : Va39_1Subassembly(parent)
{
}

QString Vrx_1Subassembly::name() const
{
    return QStringLiteral("VRX-1 Receive Subassembly Rev B");
}
