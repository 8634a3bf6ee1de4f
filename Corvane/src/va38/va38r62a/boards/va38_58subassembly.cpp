/*
 * Takes everything from the base board and overrides only the name it reports.
 */
#include "va38_58subassembly.h"

Va38_58Subassembly::Va38_58Subassembly(QObject *parent)
    : Va38_52Subassembly(parent)
{
}

QString Va38_58Subassembly::name() const
{
    return QStringLiteral("VA38-58 Transmit Subassembly - VA38-R62A Rev A");
}
