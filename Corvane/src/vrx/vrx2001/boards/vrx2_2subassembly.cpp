/*
 * Describes the transmit board: four potentiometers and two expanders, all on bus 1, in one table
 * that both registers the devices and names their nets.
 */
#include "vrx2_2subassembly.h"

#include "vrx2boardtables.h"

namespace {

// The bus is part of a chip's identity: U85 has address 0xA0 here on bus 1, while the receive
// board's U55 has 0xA0 on bus 0. The two expander rows are shared with the second version's
// transmit board, so an edit to them changes both. U89 names only pins 0 to 3, so index 4 on
// address 0xAC gives "N/C".
const std::array<Vrx2BoardTables::Chip, 6> Vrx2_2SubassemblyChips = {{
    Vrx2BoardTables::Chip{Device::TypeISL22343, 1, 0xA0, "U85:5",
                          {"VOX OFF DELAY", "ICS TIE OUTPUT LEVEL", "LIGHTING LEVEL", "ICS TIE INPUT LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeISL22343, 1, 0xA2, "U86:5",
                          {"COM1 TX LEVEL", "COM2 TX LEVEL", "USER1 ARTIFICIAL SIDETONE LEVEL", "USER2 ARTIFICIAL SIDETONE LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeISL22343, 1, 0xA4, "U87:5",
                          {"COM3 TX LEVEL", "COM4 TX LEVEL", "COM5 TX LEVEL", "COM6 TX LEVEL"},
                          nullptr},
    Vrx2BoardTables::Chip{Device::TypeISL22343, 1, 0xA6, "U88:5",
                          {"COM7 TX LEVEL", "COM8 TX LEVEL", "COM9 TX LEVEL", "COM10 TX LEVEL"},
                          nullptr},
    Vrx2BoardTables::TransmitExpanderU90,
    Vrx2BoardTables::TransmitExpanderU89
}};

} // namespace

Vrx2_2Subassembly::Vrx2_2Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Vrx2BoardTables::addDevices(this, Vrx2_2SubassemblyChips);
}

QString Vrx2_2Subassembly::name() const
{
    return QStringLiteral("VRX2-2 Transmit Subassembly Rev A");
}

QString Vrx2_2Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(Vrx2_2SubassemblyChips, busNumber, busAddress, index);
}
