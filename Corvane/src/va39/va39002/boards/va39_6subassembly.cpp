/*
 * Changes only the board name; everything else comes from the VA39-1.
 */
#include "va39_6subassembly.h"

Va39_6Subassembly::Va39_6Subassembly(QObject *parent)
    : Va39_1Subassembly(parent)
{
}

QString Va39_6Subassembly::name() const
{
    return QStringLiteral("VA39-6 Receive Subassembly - 6 Transceiver Rev A");
}
