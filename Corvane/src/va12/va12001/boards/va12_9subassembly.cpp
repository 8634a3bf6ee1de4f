#include "va12_9subassembly.h"

#include "vrx2boardtables.h"

namespace {

const std::array<Vrx2BoardTables::Chip, 6> Va12_9SubassemblyChips = {{
    // The VRX2-52 transmit board's levels and first expander, wired alike.
    Vrx2BoardTables::TransmitLevelsU85,
    Vrx2BoardTables::TransmitLevelsU86,
    Vrx2BoardTables::TransmitLevelsU87,
    Vrx2BoardTables::TransmitLevelsU88,
    Vrx2BoardTables::TransmitExpanderU90,
    // Pin 4 reads the model; pins past 8 have no label, unlike the VRX2 board's.
    Vrx2BoardTables::Chip{Device::TypeDS4520, 1, 0xAC, "U89",
                          {"/EMER CREW LO IMPED", "/EMER CREW HI IMPED", "CREW HI IMPED", "PAX HI IMPED",
                           "MODEL SELECT", "N/C", "N/C", "N/C", "N/C"},
                          nullptr},
}};

} // namespace

Va12_9Subassembly::Va12_9Subassembly(QObject *parent)
    : Subassembly(parent)
{
    Vrx2BoardTables::addDevices(this, Va12_9SubassemblyChips);
}

QString Va12_9Subassembly::name() const
{
    return QStringLiteral("VA12-9 Transmit Subassembly Rev A");
}

QString Va12_9Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(Va12_9SubassemblyChips, busNumber, busAddress, index);
}
