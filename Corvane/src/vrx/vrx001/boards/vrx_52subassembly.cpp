#include "vrx_52subassembly.h"

#include "schematiclabels.h"

namespace {

// The places the remote controller wires otherwise; the rest keep the VA39-52 label.
const SchematicLabels::Place Vrx_52SubassemblyLabels[] = {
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

Vrx_52Subassembly::Vrx_52Subassembly(QObject *parent)
    : Va39_52Subassembly(parent)
{
}

// The trailing blank is the board's printed name.
QString Vrx_52Subassembly::name() const
{
    return QStringLiteral("VRX-52 Transmit Subassembly Rev A ");
}

QString Vrx_52Subassembly::schematicLabel(int busNumber, int busAddress, int index,
                                  Corvane::FieldTypes type) const
{
    return SchematicLabels::replaced(Vrx_52SubassemblyLabels, busAddress, index,
                                         Va39_52Subassembly::schematicLabel(busNumber, busAddress, index, type));
}
