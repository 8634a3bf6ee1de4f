/*
 * Changes the board name alone; the schematic labels, ICS inputs included, come from the VA39-79.
 */
#include "va39_84subassembly.h"

Va39_84Subassembly::Va39_84Subassembly(QObject *parent)
    : Va39_79Subassembly(parent)
{
}

QString Va39_84Subassembly::name() const
{
    return QStringLiteral("VA39-84 RECEIVE SUBASSEMBLY VA39-X92 Rev A");
}
