/*
 * Takes everything from the VA15-1 board but answers its own name.
 */
#include "va15_5subassembly.h"

Va15_5Subassembly::Va15_5Subassembly(QObject *parent)
    : Va15_1Subassembly(parent)
{
}

QString Va15_5Subassembly::name() const
{
    return QStringLiteral("VA15-5 Low Impedance Intercom Adapter Subassembly Rev A");
}
