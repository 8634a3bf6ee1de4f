/*
 * Registers the receive board's four X9408 potentiometers on bus 1 and supplies the schematic name
 * of each wiper.
 */
#include "v516c_1subassembly.h"

#include "schematiclabels.h"

namespace {

using SchematicLabels::Chip;

const int v516cReceiveBus = 1;

// An entry's position is the wiper number: address 0x52, index 2 is COM7 RX LEVEL, the wiper the
// model addresses as D:1.52.02.
const std::array<Chip, 4> v516cReceiveLabels{{
    {0x50, {"COM1 RX LEVEL", "COM2 RX LEVEL", "COM3 RX LEVEL", "COM4 RX LEVEL"}},
    {0x52, {"COM5 RX LEVEL", "COM6 RX LEVEL", "COM7 RX LEVEL", "COM8 RX LEVEL"}},
    {0x54, {"NAV1 RX LEVEL", "NAV2 RX LEVEL", "ADF1 RX LEVEL", "ADF2 RX LEVEL"}},
    {0x56, {"DME RX LEVEL", "MKR RX LEVEL", "SIDETONE LEVEL", "MUTE RX ON TX"}},
}};

} // namespace

V516c_1Subassembly::V516c_1Subassembly(QObject *parent)
    : Subassembly(parent)
{
    // These addresses have to agree with the label table above and with the D:1 addresses in the
    // model's row table.
    addDevice(Device::TypeX9408, v516cReceiveBus, 0x50, QStringLiteral("U23:5"));
    addDevice(Device::TypeX9408, v516cReceiveBus, 0x52, QStringLiteral("U24:5"));
    addDevice(Device::TypeX9408, v516cReceiveBus, 0x54, QStringLiteral("U25:5"));
    addDevice(Device::TypeX9408, v516cReceiveBus, 0x56, QStringLiteral("U26:5"));
}

QString V516c_1Subassembly::name() const
{
    return QStringLiteral("V516C-1 Receive Subassembly Rev B");
}

QString V516c_1Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::labelOnBus(v516cReceiveLabels, v516cReceiveBus, busNumber, busAddress, index);
}
