/*
 * Describes the transmit board with a device table and a label table, both keyed by chip address,
 * and also supplies the bus controller. The device rows carry bus 1, which keeps them apart from
 * receive board chips at the same addresses.
 */
#include "va38_2subassembly.h"

#include "sc18im700.h"
#include "va38boardtables_p.h"

namespace {

using Va38BoardTables::ChipLabels;
using Va38BoardTables::DeviceRow;

constexpr int Va38_2Bus = 1;

const std::array<DeviceRow, 6> Va38_2Devices{{
    {Device::TypeISL22343, Va38_2Bus, 0xA0, "U19"},
    {Device::TypeISL22343, Va38_2Bus, 0xA2, "U20"},
    {Device::TypeISL22343, Va38_2Bus, 0xA4, "U21"},
    {Device::TypeISL22343, Va38_2Bus, 0xA6, "U22"},
    {Device::TypeDS4520, Va38_2Bus, 0xA8, "U23"},
    {Device::TypeDS4520, Va38_2Bus, 0xAA, "U24"},
}};

const std::array<ChipLabels, 6> Va38_2Labels{{
    {0xA0, {"VOX OFF DELAY", "TRANSMIT TIMEOUT", "ICS TIE LEVEL", "ICS TIE RETURN LEVEL"}},
    {0xA2, {"COM1 TX LEVEL", "COM2 TX LEVEL", "COM4 TX LEVEL", "COM3 TX LEVEL"}},
    {0xA4, {"LIGHTING VOLTAGE", "COM6 TX LEVEL", "COM6 SIDETONE LEVEL", "COM5 TX LEVEL"}},
    {0xA6, {"LEFT MUSIC MUTE DEPTH", "RIGHT MUSIC MUTE DEPTH", "RIGHT MUSIC LEVEL", "LEFT MUSIC LEVEL"}},
    Va38BoardTables::TransmitExpanderU23,
    Va38BoardTables::TransmitExpanderU24,
}};

} // namespace

Va38_2Subassembly::Va38_2Subassembly(QObject *parent)
    : Subassembly(parent)
{
    // The controller is given the board's parent and not the board itself; when Va38001Interface
    // makes the board, that parent is the interface.
    setBusController(new SC18IM700(QStringLiteral("U18"), parent));
    Va38BoardTables::addDevices(this, Va38_2Devices);
}

QString Va38_2Subassembly::name() const
{
    return QStringLiteral("VA38-2 Transmit Subassembly Rev A");
}

QString Va38_2Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    // On bus 1, address 0xA2 with index 0 is "COM1 TX LEVEL"; the same address on bus 0 belongs to
    // the receive board.
    return SchematicLabels::labelOnBus(Va38_2Labels, Va38_2Bus, busNumber, busAddress, index);
}
