/*
 * Asks a temporary model for row 0, which gives the literal; nonzero rows give a null QString.
 */
#include "probemodel.h"

class UnmarkedModel : public ProbeModel
{
public:
    QString memoryDotAddress(const int &row) const { return row ? QString() : QStringLiteral("B:1.A8.00"); }
};

QString unmarkedAddress()
{
    return UnmarkedModel().memoryDotAddress(0);
}
