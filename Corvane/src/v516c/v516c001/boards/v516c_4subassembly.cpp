/*
 * Brings in the I2C bridge along with the control board's EEPROM, potentiometers and I/O expander
 * on bus 0, and supplies the schematic names of wipers and pins.
 */
#include "v516c_4subassembly.h"

#include "sc18im700.h"
#include "schematiclabels.h"

namespace {

using SchematicLabels::Chip;

const int v516cControlBus = 0;

// The bus has to be part of the lookup, since 0x50, 0x52, 0x54 and 0xA2 are also in use on bus 1.
const std::array<Chip, 4> v516cControlLabels{{
    {0x50, {"MUSIC MUTE DEPTH", "ICS TIE OUTPUT LEVEL", "ICS TIE INPUT LEVEL", "MUSIC LEVEL"}},
    {0x52, {"RX COMPOSITE LEVEL", "RX DETECT THRESHOLD", "UNUSED", "LIGHTING VOLTAGE"}},
    {0x54, {"DIRECT AUDIO1 LEVEL", "DIRECT AUDIO2 LEVEL", "DIRECT AUDIO3 LEVEL", "DIRECT AUDIO4 LEVEL"}},
    {0xA2, {"/ICS GAIN HI", "VAC ICS", "ENABLE REMOTE TX SELECT", "N/C", "N/C", "N/C", "N/C", "N/C", "N/C"}},
}};

} // namespace

V516c_4Subassembly::V516c_4Subassembly(QObject *parent)
    : Subassembly(parent)
{
    // The bridge is given the board's own parent, not the board, as its parent.
    setBusController(new SC18IM700(QStringLiteral("U37"), parent));
    // V516C001::createFields() looks this EEPROM up by bus 0 and address 0xA0 to keep the level
    // copies in it.
    addDevice(Device::TypeCAT24AA02, v516cControlBus, 0xA0, QStringLiteral("U39"));
    addDevice(Device::TypeX9408, v516cControlBus, 0x50, QStringLiteral("U7:5"));
    addDevice(Device::TypeX9408, v516cControlBus, 0x52, QStringLiteral("U8:5"));
    addDevice(Device::TypeX9408, v516cControlBus, 0x54, QStringLiteral("U6:5"));
    addDevice(Device::TypeDS4520, v516cControlBus, 0xA2, QStringLiteral("U5"));
}

QString V516c_4Subassembly::name() const
{
    return QStringLiteral("V516C-4 Control Subassembly Rev D");
}

QString V516c_4Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::labelOnBus(v516cControlLabels, v516cControlBus, busNumber, busAddress, index);
}
