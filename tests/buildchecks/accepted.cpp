/*
 * Overrides memoryDotAddress with the base's exact signature, so override compiles; only row 0 has
 * an address.
 */
#include "cvnproduct.h"
#include "probemodel.h"

class AcceptedModel : public ProbeModel
{
public:
    QString memoryDotAddress(const int &row) const override { return row ? QString() : QStringLiteral("B:1.A8.00"); }
};

QString acceptedAddress()
{
    return AcceptedModel().memoryDotAddress(0);
}
