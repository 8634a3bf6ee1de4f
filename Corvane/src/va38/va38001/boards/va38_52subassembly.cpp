/*
 * Sets up the transmit board: a bus bridge, four potentiometers and two I/O expanders, with the
 * labels of their outputs. The constructor fills the board from the device table, and
 * schematicLabel later searches the label table by the same addresses, so both tables must agree
 * on them.
 */
#include "va38_52subassembly.h"

#include "sc18im700.h"
#include "va38boardtables_p.h"

namespace {

using Va38BoardTables::ChipLabels;
using Va38BoardTables::DeviceRow;

constexpr int Va38_52Bus = 1;

const std::array<DeviceRow, 6> Va38_52Devices{{
    {Device::TypeX9408, Va38_52Bus, 0x50, "U19:5"},
    {Device::TypeX9408, Va38_52Bus, 0x52, "U20:5"},
    {Device::TypeX9408, Va38_52Bus, 0x54, "U21:5"},
    {Device::TypeX9408, Va38_52Bus, 0x56, "U22:5"},
    {Device::TypeDS4520, Va38_52Bus, 0xA8, "U23"},
    {Device::TypeDS4520, Va38_52Bus, 0xAA, "U24"},
}};

// Four texts for wipers 0 to 3 of each potentiometer; the two shared expander rows bring nine
// texts each, for pins 0 to 8.
const std::array<ChipLabels, 6> Va38_52Labels{{
    {0x50, {"VOX OFF DELAY", "ICS TIE RETURN LEVEL", "ICS TIE LEVEL", "TRANSMIT TIMEOUT"}},
    {0x52, {"COM1 TX LEVEL", "COM3 TX LEVEL", "COM4 TX LEVEL", "COM2 TX LEVEL"}},
    {0x54, {"LIGHTING VOLTAGE", "COM5 TX LEVEL", "COM6 SIDETONE LEVEL", "COM6 TX LEVEL"}},
    {0x56, {"LEFT MUSIC MUTE DEPTH", "LEFT MUSIC LEVEL", "RIGHT MUSIC LEVEL", "RIGHT MUSIC MUTE DEPTH"}},
    Va38BoardTables::TransmitExpanderU23,
    Va38BoardTables::TransmitExpanderU24,
}};

} // namespace

Va38_52Subassembly::Va38_52Subassembly(QObject *parent)
    : Subassembly(parent)
{
    // The bridge is set before the chips are added, and the receive board sets none.
    setBusController(new SC18IM700(QStringLiteral("U18"), parent));
    Va38BoardTables::addDevices(this, Va38_52Devices);
}

QString Va38_52Subassembly::name() const
{
    return QStringLiteral("VA38-52 Transmit Subassembly Rev A");
}

QString Va38_52Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::labelOnBus(Va38_52Labels, Va38_52Bus, busNumber, busAddress, index);
}
