/*
 * Describes the control board, which besides its two chips supplies the bridge that serves as bus
 * controller.
 */
#include "vrx2_3subassembly.h"

#include "sc18im700.h"
#include "vrx2boardtables.h"

namespace {

// U22's wipers 0 and 1 set the mute depths and 2 and 3 the levels: bus 1, address 0xA8, index 3
// gives "USER2 MUSIC LEVEL". The second version orders them differently, so its row cannot be
// copied here.
const std::array<Vrx2BoardTables::Chip, 2> Vrx2_3SubassemblyChips = {{
    Vrx2BoardTables::Chip{Device::TypeISL22343, 1, 0xA8, "U22:5",
                          {"USER1 MUSIC MUTE DEPTH", "USER2 MUSIC MUTE DEPTH", "USER1 MUSIC LEVEL", "USER2 MUSIC LEVEL"},
                          nullptr},
    Vrx2BoardTables::ControlExpanderU68
}};

} // namespace

Vrx2_3Subassembly::Vrx2_3Subassembly(QObject *parent)
    : Subassembly(parent)
{
    // The bridge is the interface's, so that replacing this board leaves it alive.
    setBusController(new SC18IM700(QStringLiteral("U20"), parent));
    Vrx2BoardTables::addDevices(this, Vrx2_3SubassemblyChips);
}

QString Vrx2_3Subassembly::name() const
{
    return QStringLiteral("VRX2-3 Control Subassembly Rev A");
}

QString Vrx2_3Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(Vrx2_3SubassemblyChips, busNumber, busAddress, index);
}
