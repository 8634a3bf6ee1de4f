/*
 * Registers the microphone board's two X9408 potentiometers on bus 1 and supplies the schematic
 * name of each wiper.
 */
#include "v516c_7subassembly.h"

#include "schematiclabels.h"

namespace {

using SchematicLabels::Chip;

const int v516cMicBus = 1;

// Eight transmit levels in channel order, four to a chip: COM6 is index 1 of 0x5A, the model's
// D:1.5A.01.
const std::array<Chip, 2> v516cMicLabels{{
    {0x58, {"COM1 TX LEVEL", "COM2 TX LEVEL", "COM3 TX LEVEL", "COM4 TX LEVEL"}},
    {0x5A, {"COM5 TX LEVEL", "COM6 TX LEVEL", "COM7 TX LEVEL", "COM8 TX LEVEL"}},
}};

} // namespace

V516c_7Subassembly::V516c_7Subassembly(QObject *parent)
    : Subassembly(parent)
{
    addDevice(Device::TypeX9408, v516cMicBus, 0x58, QStringLiteral("U3:5"));
    addDevice(Device::TypeX9408, v516cMicBus, 0x5A, QStringLiteral("U4:5"));
}

QString V516c_7Subassembly::name() const
{
    return QStringLiteral("V516C-7 MIC Subassembly Rev B");
}

QString V516c_7Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::labelOnBus(v516cMicLabels, v516cMicBus, busNumber, busAddress, index);
}
