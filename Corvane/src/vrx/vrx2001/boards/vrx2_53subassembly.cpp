/*
 * Describes the second version's control board: one potentiometer and one expander on bus 1, plus
 * the bridge that serves as bus controller.
 */
#include "vrx2_53subassembly.h"

#include "sc18im700.h"
#include "vrx2boardtables.h"

namespace {

// Compared with the first version's U22, the labels of wipers 1 and 3 are exchanged: address 0x58,
// index 1 gives "USER2 MUSIC LEVEL", where index 1 of the other chip is "USER2 MUSIC MUTE DEPTH".
const std::array<Vrx2BoardTables::Chip, 2> Vrx2_53SubassemblyChips = {{
    Vrx2BoardTables::Chip{Device::TypeX9408, 1, 0x58, "U22:5",
                          {"USER1 MUSIC MUTE DEPTH", "USER2 MUSIC LEVEL", "USER1 MUSIC LEVEL", "USER2 MUSIC MUTE DEPTH"},
                          nullptr},
    Vrx2BoardTables::ControlExpanderU68
}};

} // namespace

Vrx2_53Subassembly::Vrx2_53Subassembly(QObject *parent)
    : Subassembly(parent)
{
    // The bridge is the interface's, so that replacing this board leaves it alive.
    setBusController(new SC18IM700(QStringLiteral("U20"), parent));
    Vrx2BoardTables::addDevices(this, Vrx2_53SubassemblyChips);
}

QString Vrx2_53Subassembly::name() const
{
    return QStringLiteral("VRX2-53 Control Subassembly Rev A");
}

QString Vrx2_53Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(Vrx2_53SubassemblyChips, busNumber, busAddress, index);
}
