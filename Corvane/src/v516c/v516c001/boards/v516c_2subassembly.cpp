/*
 * Registers the transmit board's X9408 and DS4520 on bus 1 and supplies the schematic names of
 * their wipers and pins.
 */
#include "v516c_2subassembly.h"

#include "schematiclabels.h"

namespace {

using SchematicLabels::Chip;

const int v516cTransmitBus = 1;

// The first four pins of 0xA2 are the relay coils pulsed by V516C001; pins 4 to 6 are switches
// with model rows of their own, such as COM7 duplex at I:1.A2.05.LE.
const std::array<Chip, 2> v516cTransmitLabels{{
    {0x5C, {"VOX OFF DELAY", "UNUSED", "COM8 ARTIFICIAL SIDETONE LEVEL", "CVR LEVEL"}},
    {0xA2, {"/CVR 1 ON", "/CVR 2 ON", "/JUMPER ON", "/LOAD ON", "MUTE ICS ON TX", "/COM7 DUPLEX",
            "/COM8 ARTIFICIAL SIDETONE ON", "N/C", "N/C"}},
}};

} // namespace

V516c_2Subassembly::V516c_2Subassembly(QObject *parent)
    : Subassembly(parent)
{
    addDevice(Device::TypeX9408, v516cTransmitBus, 0x5C, QStringLiteral("U9"));
    addDevice(Device::TypeDS4520, v516cTransmitBus, 0xA2, QStringLiteral("U55"));
}

QString V516c_2Subassembly::name() const
{
    return QStringLiteral("V516C-2 Transmit Subassembly Rev B");
}

QString V516c_2Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::labelOnBus(v516cTransmitLabels, v516cTransmitBus, busNumber, busAddress, index);
}
