/*
 * Lists the chips of the second-revision receive board on bus 0 and answers which printed label
 * belongs to a wiper or pin of one of them.
 */
#include "va39_51subassembly.h"

#include "schematiclabels.h"

namespace {

using SchematicLabels::Chip;

// The addresses must match those added in the constructor. A label's place is its index: index 1
// of chip 0x52 is FM1 RX LEVEL.
const std::array<Chip, 5> Labels{{
    {0x52, {"COM1 RX LEVEL", "FM1 RX LEVEL", "AUX RX LEVEL", "COM2 RX LEVEL"}},
    {0x54, {"FM2 RX LEVEL", "ADF1 RX LEVEL", "NAV2 RX LEVEL", "NAV1 RX LEVEL"}},
    {0x56, {"ADF2 RX LEVEL", "DIRECT AUDIO LEVEL", "MKR RX LEVEL", "DME RX LEVEL"}},
    {0x58, {"SIDETONE LEVEL", "CVR LEVEL", "RX COMPOSITE LEVEL", "RX DETECT THRESHOLD"}},
    {0xA0, {"Mute RX on TX", "N/C", "N/C", "Digital ICS Tie", "RX Comp Select",
            "REAR MUSIC SWITCH ENABLE"}, "N/C"},
}};

} // namespace

Va39_51Subassembly::Va39_51Subassembly(QObject *parent)
    : Subassembly(parent)
{
    addDevice(Device::TypeDS4520, 0, 0xA0, QStringLiteral("U2"));
    addDevice(Device::TypeX9408, 0, 0x52, QStringLiteral("U11:5"));
    addDevice(Device::TypeX9408, 0, 0x54, QStringLiteral("U12:5"));
    addDevice(Device::TypeX9408, 0, 0x56, QStringLiteral("U13:5"));
    addDevice(Device::TypeX9408, 0, 0x58, QStringLiteral("U10:5"));
}

QString Va39_51Subassembly::name() const
{
    return QStringLiteral("VA39-51 RECEIVE SUBASSEMBLY Rev A");
}

// Ignores the bus number, as each address occurs once in the table.
QString Va39_51Subassembly::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(Labels, SchematicLabels::AnyBus, busAddress, index);
}
