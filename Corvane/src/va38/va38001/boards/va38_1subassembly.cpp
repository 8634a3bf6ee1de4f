/*
 * Describes the receive board with two constant tables: one lists the devices added at
 * construction, the other holds the labels that schematicLabel() looks up. Both go by chip
 * address, so a chip that moves has to be changed in both.
 */
#include "va38_1subassembly.h"

#include "va38boardtables_p.h"

namespace {

using Va38BoardTables::ChipLabels;
using Va38BoardTables::DeviceRow;

constexpr int Va38_1Bus = 0;

const std::array<DeviceRow, 7> Va38_1Devices{{
    {Device::TypeDS4520, Va38_1Bus, 0xA0, "U58"},
    {Device::TypeISL22343, Va38_1Bus, 0xA2, "U17"},
    {Device::TypeISL22343, Va38_1Bus, 0xA4, "U18"},
    {Device::TypeISL22343, Va38_1Bus, 0xA6, "U20"},
    {Device::TypeISL22343, Va38_1Bus, 0xA8, "U45"},
    {Device::TypeISL22343, Va38_1Bus, 0xAC, "U55"},
    {Device::TypeISL22343, Va38_1Bus, 0xAE, "U21"},
}};

// A label's position in its row is its index, and the channels are not in numerical order: at 0xA2
// index 0 is COM4 and index 2 is COM1.
const std::array<ChipLabels, 7> Va38_1Labels{{
    {0xA2, {"COM4 RX LEVEL", "COM2 RX LEVEL", "COM1 RX LEVEL", "COM3 RX LEVEL"}},
    {0xA4, {"DIR AUDIO1 RX LEVEL", "DIR AUDIO2 RX LEVEL", "COM6 RX LEVEL", "COM5 RX LEVEL"}},
    {0xA6, {"NAV3 RX LEVEL", "NAV4 RX LEVEL", "NAV1 RX LEVEL", "NAV2 RX LEVEL"}},
    {0xA8, {"LEFT RX DETECT THRESHOLD", "LEFT RX COMPOSITE LEVEL", "LEFT SIDETONE LEVEL", "UNUSED"}},
    {0xAC, {"RIGHT RX DETECT THRESHOLD", "RIGHT SIDETONE LEVEL", "RIGHT CVR LEVEL", "RIGHT RX COMPOSITE LEVEL"}},
    {0xAE, {"DIRECT3 RX LEVEL", "LEFT CVR LEVEL", "LEFT DIRECT 3 SELECT", "RIGHT DIRECT 3 SELECT"}},
    Va38BoardTables::ReceiveExpander,
}};

} // namespace

Va38_1Subassembly::Va38_1Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Va38BoardTables::addDevices(this, Va38_1Devices);
}

QString Va38_1Subassembly::name() const
{
    return QStringLiteral("VA38-1 Receive Subassembly Rev A");
}

QString Va38_1Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    // The board's own bus is passed beside the requested one because addresses repeat across
    // boards: 0xA2 is also a chip on the transmit board's bus 1.
    return SchematicLabels::labelOnBus(Va38_1Labels, Va38_1Bus, busNumber, busAddress, index);
}
