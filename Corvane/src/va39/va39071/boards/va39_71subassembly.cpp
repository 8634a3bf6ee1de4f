/*
 * Overrides name() alone; everything else is Va39_52Subassembly's.
 */
#include "va39_71subassembly.h"

Va39_71Subassembly::Va39_71Subassembly(QObject *parent)
    : Va39_52Subassembly(parent)
{
}

QString Va39_71Subassembly::name() const
{
    return QStringLiteral("VA39-71 TRANSMIT SUBASSEMBLY Rev A");
}
