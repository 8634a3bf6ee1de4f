/*
 * Lays the remote controller's labels over those of the VA39-51 board. A label request first gets
 * the base's text, which then goes to SchematicLabels::replaced together with the table as the
 * text for places the table does not list.
 */
#include "vrx_51subassembly.h"

#include "schematiclabels.h"

namespace {

// The places the remote controller wires otherwise; the rest keep the VA39-51 label.
const SchematicLabels::Place Vrx_51SubassemblyLabels[] = {
    {0x52, 1, "COM 4 RX LEVEL"},
    {0x52, 2, "COM 3 RX LEVEL"},
    {0x54, 0, "COM 5 RX LEVEL"},
    {0x54, 1, "COM 6 RX LEVEL"},
    {0x56, 0, "NAV 3 RX LEVEL"},
    {0x56, 1, "DIRECT AUDIO 1 LEVEL"},
    {0x56, 2, "NAV 5 RX LEVEL"},
    {0x56, 3, "NAV 4 RX LEVEL"},
    {0xA0, 1, "RESET INPUT ENABLE"},
    {0xA0, 2, "RESET TIMER ENABLE"},
    {0xA0, 3, "COM1 & NAV1 EMER SELECT"},
    {0xA0, 6, "COM2 & NAV2 EMER SELECT"},
    {0xA0, 7, "CVR Select Set"},
    {0xA0, 8, "CVR Select Reset"},
};

} // namespace

Vrx_51Subassembly::Vrx_51Subassembly(QObject *parent)
    : Va39_51Subassembly(parent)
{
}

QString Vrx_51Subassembly::name() const
{
    return QStringLiteral("VRX-51 Receive Subassembly Rev A");
}

QString Vrx_51Subassembly::schematicLabel(int busNumber, int busAddress, int index,
                                  Corvane::FieldTypes type) const
{
    // Bus number and field type reach only the base's label. The table is matched on chip address
    // and index alone, so 0x52 with index 1 is "COM 4 RX LEVEL" whichever bus is asked for.
    return SchematicLabels::replaced(Vrx_51SubassemblyLabels, busAddress, index,
                                         Va39_51Subassembly::schematicLabel(busNumber, busAddress, index, type));
}
