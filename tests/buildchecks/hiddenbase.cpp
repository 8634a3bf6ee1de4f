#include "probemodel.h"

// Meant to override memoryDotAddress(const int &): without `override` it would go unnoticed.
class HidingModel : public ProbeModel
{
public:
    QString memoryDotAddress(int row) const { return row ? QString() : QStringLiteral("B:1.A8.00"); }
};

QString hiddenAddress()
{
    return HidingModel().memoryDotAddress(0);
}
