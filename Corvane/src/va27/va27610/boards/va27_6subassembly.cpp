#include "va27_6subassembly.h"

#include "schematiclabels.h"

namespace {

// Without music input: the expander's music select pin and two wipers carry other signals.
const SchematicLabels::Place Va27_6Labels[] = {
    {0xA0, 5, "N/C"},
    {0xA2, 1, "MIC INPUT LEVEL"},
    {0xA2, 3, "Unused"},
};

} // namespace

Va27_6Subassembly::Va27_6Subassembly(QObject *parent)
    : Va14_001Subassemblyv2(parent)
{
}

QString Va27_6Subassembly::name() const
{
    return QStringLiteral("VA27-6 Dual USB-C and Bluetooth Subassembly Rev A");
}

QString Va27_6Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes type) const
{
    return SchematicLabels::replaced(Va27_6Labels, busAddress, index,
                                     Va14_001Subassemblyv2::schematicLabel(busNumber, busAddress, index, type));
}
