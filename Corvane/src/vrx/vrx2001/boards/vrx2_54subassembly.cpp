/*
 * Describes the second version's volume board: the same twenty receive levels as
 * Vrx2_4Subassembly, on X9408 chips. One table feeds both the device registration and the label
 * lookup.
 */
#include "vrx2_54subassembly.h"

#include "vrx2boardtables.h"

namespace {

// In each row the labels of wipers 1 and 3 are exchanged against the first version, so the COM
// numbers are not in rising order: address 0x52 reads COM1, COM4, COM3, COM2 for index 0 to 3.
// Sorting them would attach the names to the wrong wipers. Each address keeps the low digit of its
// first-version counterpart, as in 0x5E for 0xAE.
const std::array<Vrx2BoardTables::Chip, 5> Vrx2_54SubassemblyChips = {{
    Vrx2BoardTables::Chip{Device::TypeX9408, 0, 0x52, "U6:5",
                          {"COM1 RX LEVEL", "COM4 RX LEVEL", "COM3 RX LEVEL", "COM2 RX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 0, 0x54, "U7:5",
                          {"COM5 RX LEVEL", "COM8 RX LEVEL", "COM7 RX LEVEL", "COM6 RX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 0, 0x56, "U8:5",
                          {"COM9 RX LEVEL", "NAV2 RX LEVEL", "NAV1 RX LEVEL", "COM10 RX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 0, 0x58, "U9:5",
                          {"NAV3 RX LEVEL", "USER2 DIR RX LEVEL", "USER1 DIR RX LEVEL", "NAV4 RX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeX9408, 0, 0x5E, "U10:5",
                          {"DIR1 RX LEVEL", "DIR4 RX LEVEL", "DIR3 RX LEVEL", "DIR2 RX LEVEL"},
                          nullptr}
}};

} // namespace

Vrx2_54Subassembly::Vrx2_54Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Vrx2BoardTables::addDevices(this, Vrx2_54SubassemblyChips);
}

QString Vrx2_54Subassembly::name() const
{
    return QStringLiteral("VRX2-54 Volume Subassembly Rev A");
}

QString Vrx2_54Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(Vrx2_54SubassemblyChips, busNumber, busAddress, index);
}
