/*
 * Overrides name() alone; everything else is Va39_79Subassembly's.
 */
#include "va39_80subassembly.h"

Va39_80Subassembly::Va39_80Subassembly(QObject *parent)
    : Va39_79Subassembly(parent)
{
}

QString Va39_80Subassembly::name() const
{
    return QStringLiteral("VA39-80 RECEIVE SUBASSEMBLY Rev A");
}
