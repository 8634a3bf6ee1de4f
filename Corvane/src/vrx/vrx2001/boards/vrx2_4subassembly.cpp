/*
 * Describes the volume board: five potentiometers with four wipers each, which gives the twenty
 * receive levels. One table feeds both the device registration and the label lookup.
 */
#include "vrx2_4subassembly.h"

#include "vrx2boardtables.h"

namespace {

// The addresses skip from 0xA8 to 0xAE because the receive board's U53 and U54 hold 0xAA and 0xAC
// on this same bus 0; a chip added here needs an address neither board uses. Labels run in wiper
// order: address 0xA6, index 1 gives "COM10 RX LEVEL", and index 2 gives "NAV1 RX LEVEL".
const std::array<Vrx2BoardTables::Chip, 5> Vrx2_4SubassemblyChips = {{
    Vrx2BoardTables::Chip{Device::TypeISL22343, 0, 0xA2, "U6:5",
                          {"COM1 RX LEVEL", "COM2 RX LEVEL", "COM3 RX LEVEL", "COM4 RX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeISL22343, 0, 0xA4, "U7:5",
                          {"COM5 RX LEVEL", "COM6 RX LEVEL", "COM7 RX LEVEL", "COM8 RX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeISL22343, 0, 0xA6, "U8:5",
                          {"COM9 RX LEVEL", "COM10 RX LEVEL", "NAV1 RX LEVEL", "NAV2 RX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeISL22343, 0, 0xA8, "U9:5",
                          {"NAV3 RX LEVEL", "NAV4 RX LEVEL", "USER1 DIR RX LEVEL", "USER2 DIR RX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeISL22343, 0, 0xAE, "U10:5",
                          {"DIR1 RX LEVEL", "DIR2 RX LEVEL", "DIR3 RX LEVEL", "DIR4 RX LEVEL"},
                          nullptr}
}};

} // namespace

Vrx2_4Subassembly::Vrx2_4Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Vrx2BoardTables::addDevices(this, Vrx2_4SubassemblyChips);
}

QString Vrx2_4Subassembly::name() const
{
    return QStringLiteral("VRX2-4 Volume Subassembly Rev A");
}

QString Vrx2_4Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(Vrx2_4SubassemblyChips, busNumber, busAddress, index);
}
