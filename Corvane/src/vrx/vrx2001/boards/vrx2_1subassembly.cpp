/*
 * Describes the receive board as one constant table that serves two purposes. The constructor
 * walks it to register the chips, and schematicLabel() searches the same table for net names, so a
 * chip and its labels cannot drift apart.
 */
#include "vrx2_1subassembly.h"

#include "vrx2boardtables.h"

namespace {

// Row order is the order the devices are added, so U55 has to stay first. A label's position is
// its pin or wiper number, counted from 0: bus 0, address 0xAA, index 1 gives "RX DETECT
// THRESHOLD".
const std::array<Vrx2BoardTables::Chip, 3> Vrx2_1SubassemblyChips = {{
    Vrx2BoardTables::Chip{Device::TypeDS4520, 0, 0xA0, "U55",
                          {"600 OHM PHONES SELECT", "8 OHM GAIN SELECT", "MUTE RX ON TX", "N/C", "N/C", "COM7 ARTIFICIAL SIDETONE ENABLE", "COM8 ARTIFICIAL SIDETONE ENABLE", "COM9 ARTIFICIAL SIDETONE ENABLE", "COM10 ARTIFICIAL SIDETONE ENABLE"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeISL22343, 0, 0xAA, "U53:5",
                          {"USER1 SIDETONE LEVEL", "RX DETECT THRESHOLD", "USER1 RX COMPOSITE LEVEL", "USER1 CVR LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeISL22343, 0, 0xAC, "U54:5",
                          {"USER2 SIDETONE LEVEL", "SIDETONE TO RX COMP", "USER2 RX COMPOSITE LEVEL", "USER2 CVR LEVEL"},
                          nullptr}
}};

} // namespace

Vrx2_1Subassembly::Vrx2_1Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Vrx2BoardTables::addDevices(this, Vrx2_1SubassemblyChips);
}

QString Vrx2_1Subassembly::name() const
{
    return QStringLiteral("VRX2-1 Receive Subassembly Rev A");
}

QString Vrx2_1Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(Vrx2_1SubassemblyChips, busNumber, busAddress, index);
}
