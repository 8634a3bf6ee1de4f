/*
 * Describes the second version's transmit board entirely from shared chip entries, used for both
 * registration and labels.
 */
#include "vrx2_52subassembly.h"

#include "vrx2boardtables.h"

namespace {

// Editing an entry in the shared header reaches other boards: U90 and U89 also serve
// Vrx2_2Subassembly. For example, bus 1, address 0x50, index 1 gives "ICS TIE INPUT LEVEL".
const std::array<Vrx2BoardTables::Chip, 6> Vrx2_52SubassemblyChips = {{
    Vrx2BoardTables::TransmitLevelsU85,
    Vrx2BoardTables::TransmitLevelsU86,
    Vrx2BoardTables::TransmitLevelsU87,
    Vrx2BoardTables::TransmitLevelsU88,
    Vrx2BoardTables::TransmitExpanderU90,
    Vrx2BoardTables::TransmitExpanderU89
}};

} // namespace

Vrx2_52Subassembly::Vrx2_52Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Vrx2BoardTables::addDevices(this, Vrx2_52SubassemblyChips);
}

QString Vrx2_52Subassembly::name() const
{
    return QStringLiteral("VRX2-52 Transmit Subassembly Rev A");
}

QString Vrx2_52Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(Vrx2_52SubassemblyChips, busNumber, busAddress, index);
}
