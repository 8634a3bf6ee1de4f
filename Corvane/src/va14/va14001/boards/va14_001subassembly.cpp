#include "va14_001subassembly.h"

#include "sc18im700.h"

namespace {

const char *const va14RevALabels[] = {"LEFT + ATTENUATE", "LEFT - ATTENUATE", "RIGHT + ATTENUATE",
                                      "RIGHT - ATTENUATE"};

} // namespace

Va14_001Subassembly::Va14_001Subassembly(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U13")));
    addDevice(Device::TypeCAT24AA02, 0, 0xA0, QStringLiteral("U9"));
    addDevice(Device::TypeX95840, 0, 0xA2, QStringLiteral("U5E"));
}

QString Va14_001Subassembly::name() const
{
    return QStringLiteral("VA14-001 Bluetooth Transceiver Rev A");
}

QString Va14_001Subassembly::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    const int count = int(sizeof(va14RevALabels) / sizeof(va14RevALabels[0]));
    if (busAddress != 0xA2 || index < 0 || index >= count)
        return QString();
    return QString::fromLatin1(va14RevALabels[index]);
}
