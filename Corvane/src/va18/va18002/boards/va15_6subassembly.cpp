/*
 * Gives the inherited VA15-1 board its own name and changes nothing else.
 */
#include "va15_6subassembly.h"

Va15_6Subassembly::Va15_6Subassembly(QObject *parent)
    : Va15_1Subassembly(parent)
{
}

QString Va15_6Subassembly::name() const
{
    return QStringLiteral("VA15-6 (Main Subassembly - VA18-002) Rev A");
}
