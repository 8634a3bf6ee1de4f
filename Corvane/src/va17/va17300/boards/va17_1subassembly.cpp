/*
 * Reuses the VA17-001 board unchanged and replaces only its name.
 */
#include "va17_1subassembly.h"

Va17_1Subassembly::Va17_1Subassembly(QObject *parent)
    : Va17_001Subassembly(parent)
{
}

QString Va17_1Subassembly::name() const
{
    return QStringLiteral("VA17-1 Aural Message Generator Subassembly Rev A");
}
