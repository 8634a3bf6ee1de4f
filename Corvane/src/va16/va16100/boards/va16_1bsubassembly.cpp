/*
 * Describes the revision B board: a bus controller, six devices on bus 0 and a label for each
 * register. Labels are found by bus address, so an address given to addDevice has to match the
 * label table here and the second-hardware addresses in the model's row table.
 */
#include "va16_1bsubassembly.h"

#include "sc18im700.h"
#include "va16boardlabels_p.h"

namespace {

// The output potentiometer's registers 1 and 3 trade places against revision A.
const SchematicLabels::Chip va16RevBLabels[] = {
    {0x50,
     {"INPUT 1 LEVEL", "INPUT 2 LEVEL", "INPUT 3 LEVEL", "INPUT 4 LEVEL", "INPUT 5 LEVEL",
      "INPUT 6 LEVEL", "INPUT 7 LEVEL", "INPUT 8 LEVEL", "INPUT 9 LEVEL"}},
    {0x52,
     {"DETECTOR THRESHOLD 1", "DETECTOR THRESHOLD 2", "DETECTOR THRESHOLD 3", "DETECTOR THRESHOLD 4", "DETECTOR THRESHOLD 5",
      "DETECTOR THRESHOLD 6", "DETECTOR THRESHOLD 7", "DETECTOR THRESHOLD 8", "DETECTOR THRESHOLD 9"}},
    {0x54, {"OUTPUT 1 LEVEL", "OUTPUT 2 GROUP 1 LEVEL", "OUTPUT 2 LEVEL", "OUTPUT 1 GROUP 2 LEVEL"}},
    {0x56, {"DETECTOR THRESHOLD 5", "DETECTOR OFF DELAY", "NOT USED", "NOT USED"}},
    {0x58, {"INPUT 5 LEVEL", "INPUT 6 LEVEL", "GROUP 1 MUTE DEPTH", "GROUP 2 MUTE DEPTH"}},
    va16ExpanderLabels,
};

} // namespace

Va16_1BSubassembly::Va16_1BSubassembly(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U16"), parent));
    // Stays first in the list: Va16100Interfacev2::writeDeviceCommands picks out the expander by
    // index 0.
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
    // Bus number and field type play no part. Address 0x54 with index 1 stands for OUTPUT 2 GROUP
    // 1 LEVEL, which on revision A is index 3 of 0xA8.
    return SchematicLabels::label(va16RevBLabels, SchematicLabels::AnyBus, busAddress, index);
}
