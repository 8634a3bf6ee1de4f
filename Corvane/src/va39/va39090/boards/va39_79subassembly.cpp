/*
 * Gives the receive board its name and relabels two potentiometer wipers, building on the VA39-51
 * board for everything else.
 */
#include "va39_79subassembly.h"

#include "schematiclabels.h"

namespace {

// The ICS inputs; the rest keep the VA39-51 label.
const SchematicLabels::Place Va39_79Labels[] = {
    {Va39_79Subassembly::IcsInputsAddress, Va39_79Subassembly::IcsInput1Wiper, "ICS INPUT 1"},
    {Va39_79Subassembly::IcsInputsAddress, Va39_79Subassembly::IcsInput2Wiper, "ICS INPUT 2"},
};

} // namespace

Va39_79Subassembly::Va39_79Subassembly(QObject *parent)
    : Va39_51Subassembly(parent)
{
}

QString Va39_79Subassembly::name() const
{
    return QStringLiteral("VA39-79 RECEIVE SUBASSEMBLY VA39-X90 Rev A");
}

QString Va39_79Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes type) const
{
    // The VA39-51 label is worked out first and handed over as the fallback. Address 0x56 with
    // index 3 stands for ICS INPUT 1 and index 2 for ICS INPUT 2; bus number and field type reach
    // only the base call.
    return SchematicLabels::replaced(Va39_79Labels, busAddress, index,
                                     Va39_51Subassembly::schematicLabel(busNumber, busAddress, index, type));
}
