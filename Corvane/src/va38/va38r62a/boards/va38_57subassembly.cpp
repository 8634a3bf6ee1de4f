/*
 * Takes everything from the base board and overrides only the name it reports.
 */
#include "va38_57subassembly.h"

Va38_57Subassembly::Va38_57Subassembly(QObject *parent)
    : Va38_51Subassembly(parent)
{
}

QString Va38_57Subassembly::name() const
{
    return QStringLiteral("VA38-57 Receive Subassembly - VA38-R62A Rev A");
}
