/*
 * Registers the seven chips of the receive board and finds the schematic label of a wiper or pin.
 * The constructor hands the device table to the shared addDevices, and schematicLabel searches the
 * label table. The two tables are tied together by chip address alone, so a changed address has to
 * be changed in both.
 */
#include "va38_51subassembly.h"

#include "va38boardtables_p.h"

namespace {

using Va38BoardTables::ChipLabels;
using Va38BoardTables::DeviceRow;

constexpr int Va38_51Bus = 0;

// The order of the rows is the order in which the chips are added to the board.
const std::array<DeviceRow, 7> Va38_51Devices{{
    {Device::TypeDS4520, Va38_51Bus, 0xA0, "U58"},
    {Device::TypeX9408, Va38_51Bus, 0x52, "U17:5"},
    {Device::TypeX9408, Va38_51Bus, 0x54, "U18:5"},
    {Device::TypeX9408, Va38_51Bus, 0x56, "U20:5"},
    {Device::TypeX9408, Va38_51Bus, 0x58, "U45:5"},
    {Device::TypeX9408, Va38_51Bus, 0x5C, "U55:5"},
    {Device::TypeX9408, Va38_51Bus, 0x5E, "U21:5"},
}};

// The place of a text is its wiper number: wiper 2 of 0x52 is COM1 RX LEVEL.
const std::array<ChipLabels, 7> Va38_51Labels{{
    {0x52, {"COM4 RX LEVEL", "COM3 RX LEVEL", "COM1 RX LEVEL", "COM2 RX LEVEL"}},
    {0x54, {"DIR AUDIO1 RX LEVEL", "COM5 RX LEVEL", "COM6 RX LEVEL", "DIR AUDIO2 RX LEVEL"}},
    {0x56, {"NAV3 RX LEVEL", "NAV2 RX LEVEL", "NAV1 RX LEVEL", "NAV4 RX LEVEL"}},
    {0x58, {"LEFT RX DETECT THRESHOLD", "LEGACY VOX ENABLE", "LEFT SIDETONE LEVEL", "LEFT RX COMPOSITE LEVEL"}},
    {0x5C, {"RIGHT RX DETECT THRESHOLD", "RIGHT RX COMPOSITE LEVEL", "RIGHT CVR LEVEL", "RIGHT SIDETONE LEVEL"}},
    {0x5E, {"DIRECT3 RX LEVEL", "RIGHT DIRECT 3 SELECT", "LEFT DIRECT 3 SELECT", "LEFT CVR LEVEL"}},
    Va38BoardTables::ReceiveExpander,
}};

} // namespace

Va38_51Subassembly::Va38_51Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Va38BoardTables::addDevices(this, Va38_51Devices);
}

QString Va38_51Subassembly::name() const
{
    return QStringLiteral("VA38-51 Receive Subassembly Rev A");
}

QString Va38_51Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    // The bus is passed along because address 0x52 also exists on the transmit board, on bus 1,
    // with other labels.
    return SchematicLabels::labelOnBus(Va38_51Labels, Va38_51Bus, busNumber, busAddress, index);
}
