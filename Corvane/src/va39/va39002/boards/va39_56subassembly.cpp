#include "va39_56subassembly.h"

#include "schematiclabels.h"

namespace {

// The places whose label differs from the VA39-51's, on any bus and for any field type.
const SchematicLabels::Place Va39_56Labels[] = {
    {0x54, 1, "FM3 RX LEVEL"},
    {0x56, 0, "ADF RX LEVEL"},
    {0xA0, 7, "CVR Select Set"},
    {0xA0, 8, "CVR Select Reset"},
};

} // namespace

Va39_56Subassembly::Va39_56Subassembly(QObject *parent)
    : Va39_51Subassembly(parent)
{
}

QString Va39_56Subassembly::name() const
{
    return QStringLiteral("VA39-56 Receive Subassembly - Six Transceiver Rev A");
}

QString Va39_56Subassembly::schematicLabel(int busNumber, int busAddress, int index,
                                           Corvane::FieldTypes type) const
{
    return SchematicLabels::replaced(Va39_56Labels, busAddress, index,
                                     Va39_51Subassembly::schematicLabel(busNumber, busAddress, index, type));
}
