/*
 * Derives the transmit board from the VA39-52 board, whose chips it keeps, and supplies its own
 * name and a table of differing labels.
 */
#include "va40_52subassembly.h"

#include "schematiclabels.h"

namespace
{

// The transmit labels have no blank between "COM" and the number.
const SchematicLabels::Place Va40_52Labels[] = {
    {0x52, 1, "COM4 TX LEVEL"},
    {0x52, 2, "COM3 TX LEVEL"},
    {0x54, 0, "COM5 TX LEVEL"},
    {0x54, 2, "COM6 AF SIDETONE LEVEL"},
    {0x54, 3, "COM6 TX LEVEL"},
    {0xA8, 1, "COM1 EMER SELECT"},
    {0xA8, 2, "COM2 EMER SELECT"},
    {0xA8, 5, "COM5 DUPLEX"},
    {0xAA, 4, "COM6 PTT ENABLE"},
};

} // namespace

Va40_52Subassembly::Va40_52Subassembly(QObject *parent) : Va39_52Subassembly(parent) {}

QString Va40_52Subassembly::name() const
{
    return QStringLiteral("VA40-52 Transmit Subassembly Rev A");
}

QString Va40_52Subassembly::schematicLabel(int busNumber, int busAddress, int index,
                                           Corvane::FieldTypes type) const
{
    // The table is searched by address and index alone: 0x54 with index 3 has an entry, while 0x54
    // with index 1 has none and relies on the base label passed in.
    return SchematicLabels::replaced(
        Va40_52Labels, busAddress, index,
        Va39_52Subassembly::schematicLabel(busNumber, busAddress, index, type));
}
