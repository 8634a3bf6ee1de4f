/*
 * A VA39-2 board that answers with the VRX-2 name.
 */
#include "vrx_2subassembly.h"

Vrx_2Subassembly::Vrx_2Subassembly(QObject *parent)
    : Va39_2Subassembly(parent)
{
}

QString Vrx_2Subassembly::name() const
{
    return QStringLiteral("VRX-2 Transmit Subassembly Rev A");
}
