#include "va16_1bsubassembly.h"

#include "sc18im700.h"
#include "va16boardlabels_p.h"

namespace {

// The output potentiometer's registers 1 and 3 trade places against revision A.
const Va16ChipLabels va16RevBLabels[] = {
    {0x50, {}, "INPUT %1 LEVEL", ""},
    {0x52, {}, "DETECTOR THRESHOLD %1", ""},
    {0x54, {"OUTPUT 1 LEVEL", "OUTPUT 2 GROUP 1 LEVEL", "OUTPUT 2 LEVEL", "OUTPUT 1 GROUP 2 LEVEL"}, nullptr, ""},
    {0x56, {"DETECTOR THRESHOLD 5", "DETECTOR OFF DELAY", "NOT USED", "NOT USED"}, nullptr, ""},
    {0x58, {"INPUT 5 LEVEL", "INPUT 6 LEVEL", "GROUP 1 MUTE DEPTH", "GROUP 2 MUTE DEPTH"}, nullptr, ""},
    va16ExpanderLabels,
};

} // namespace

Va16_1BSubassembly::Va16_1BSubassembly(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U16"), parent));
    addDevice(Device::TypeDS4520, 0, 0xA0, QStringLiteral("U17"));
    addDevice(Device::TypeX9408, 0, 0x50, QStringLiteral("U9:5"));
    addDevice(Device::TypeX9408, 0, 0x52, QStringLiteral("U11:5"));
    addDevice(Device::TypeX9408, 0, 0x54, QStringLiteral("U14:5"));
    addDevice(Device::TypeX9408, 0, 0x56, QStringLiteral("U12:5"));
    addDevice(Device::TypeX9408, 0, 0x58, QStringLiteral("U10:5"));
}

QString Va16_1BSubassembly::name() const
{
    return QStringLiteral("VA16-1 Main Subassembly Rev B");
}

QString Va16_1BSubassembly::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    return va16BoardLabel(va16RevBLabels, busAddress, index);
}
