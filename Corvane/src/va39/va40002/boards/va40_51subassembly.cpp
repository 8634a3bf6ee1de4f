/*
 * Reuses the chips of the VA39-51 board and changes only the board's name and some of its
 * schematic labels. The table lists the labels that differ, found by chip address and by wiper or
 * pin index.
 */
#include "va40_51subassembly.h"

#include "schematiclabels.h"

namespace
{

// The receive labels have a blank between "COM" and the number.
const SchematicLabels::Place Va40_51Labels[] = {
    {0x52, 1, "COM 4 RX LEVEL"},
    {0x52, 2, "COM 3 RX LEVEL"},
    {0x54, 0, "COM 5 RX LEVEL"},
    {0x54, 1, "COM 6 RX LEVEL"},
    {0x56, 0, "NAV 3 RX LEVEL"},
    {0x56, 1, "DIRECT AUDIO 1 LEVEL"},
    {0x56, 2, "NAV 5 RX LEVEL"},
    {0x56, 3, "NAV 4 RX LEVEL"},
    {0xA0, 3, "COM1 & NAV1 EMER SELECT"},
    {0xA0, 6, "COM2 & NAV2 EMER SELECT"},
    {0xA0, 7, "CVR Select Set"},
    {0xA0, 8, "CVR Select Reset"},
};

} // namespace

Va40_51Subassembly::Va40_51Subassembly(QObject *parent) : Va39_51Subassembly(parent) {}

QString Va40_51Subassembly::name() const
{
    return QStringLiteral("VA40-51 Receive Subassembly Rev A");
}

QString Va40_51Subassembly::schematicLabel(int busNumber, int busAddress, int index,
                                           Corvane::FieldTypes type) const
{
    // The base label is worked out first and passed along as the fallback. Bus number and field
    // type go only to the base class, so table entries must be unique by address and index.
    return SchematicLabels::replaced(
        Va40_51Labels, busAddress, index,
        Va39_51Subassembly::schematicLabel(busNumber, busAddress, index, type));
}
