#include "va16_1subassembly.h"

#include "sc18im700.h"
#include "va16boardlabels_p.h"

namespace {

const Va16ChipLabels va16RevALabels[] = {
    va16ExpanderLabels,
    {0xA2, {"INPUT 5 LEVEL", "INPUT 6 LEVEL", "GROUP 1 MUTE DEPTH", "GROUP 2 MUTE DEPTH"}, nullptr, ""},
    {0xA4, {}, "DETECTOR THRESHOLD %1", ""},
    {0xA6, {"DETECTOR THRESHOLD 5", "DETECTOR OFF DELAY", "NOT USED", "NOT USED"}, nullptr, ""},
    {0xA8, {"OUTPUT 1 LEVEL", "OUTPUT 1 GROUP 2 LEVEL", "OUTPUT 2 LEVEL", "OUTPUT 2 GROUP 1 LEVEL"}, nullptr, ""},
    {0xAE, {}, "INPUT %1 LEVEL", ""},
};

} // namespace

Va16_1Subassembly::Va16_1Subassembly(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U16"), parent));
    addDevice(Device::TypeDS4520, 0, 0xA0, QStringLiteral("U17"));
    addDevice(Device::TypeISL22343, 0, 0xA2, QStringLiteral("U10:5"));
    addDevice(Device::TypeISL22343, 0, 0xA4, QStringLiteral("U11:5"));
    addDevice(Device::TypeISL22343, 0, 0xA6, QStringLiteral("U12:5"));
    addDevice(Device::TypeISL22343, 0, 0xA8, QStringLiteral("U14:5"));
    addDevice(Device::TypeISL22343, 0, 0xAE, QStringLiteral("U9:5"));
}

QString Va16_1Subassembly::name() const
{
    return QStringLiteral("VA16-1 Main Subassembly Rev A");
}

QString Va16_1Subassembly::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    return va16BoardLabel(va16RevALabels, busAddress, index);
}
