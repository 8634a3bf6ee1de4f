/*
 * Describes the revision A board: a bus controller, six devices on bus 0 and a label for each
 * register. The constructor sets up the hardware, and schematicLabel answers from a constant table
 * keyed by bus address, so the two have to be changed together.
 */
#include "va16_1subassembly.h"

#include "sc18im700.h"
#include "va16boardlabels_p.h"

namespace {

// A label's place in its list is the register index, and the model's addresses count the same way:
// D:0.A8.02 is OUTPUT 2 LEVEL, the third label of 0xA8.
const SchematicLabels::Chip va16RevALabels[] = {
    va16ExpanderLabels,
    {0xA2, {"INPUT 5 LEVEL", "INPUT 6 LEVEL", "GROUP 1 MUTE DEPTH", "GROUP 2 MUTE DEPTH"}},
    {0xA4,
     {"DETECTOR THRESHOLD 1", "DETECTOR THRESHOLD 2", "DETECTOR THRESHOLD 3", "DETECTOR THRESHOLD 4", "DETECTOR THRESHOLD 5",
      "DETECTOR THRESHOLD 6", "DETECTOR THRESHOLD 7", "DETECTOR THRESHOLD 8", "DETECTOR THRESHOLD 9"}},
    {0xA6, {"DETECTOR THRESHOLD 5", "DETECTOR OFF DELAY", "NOT USED", "NOT USED"}},
    {0xA8, {"OUTPUT 1 LEVEL", "OUTPUT 1 GROUP 2 LEVEL", "OUTPUT 2 LEVEL", "OUTPUT 2 GROUP 1 LEVEL"}},
    {0xAE,
     {"INPUT 1 LEVEL", "INPUT 2 LEVEL", "INPUT 3 LEVEL", "INPUT 4 LEVEL", "INPUT 5 LEVEL",
      "INPUT 6 LEVEL", "INPUT 7 LEVEL", "INPUT 8 LEVEL", "INPUT 9 LEVEL"}},
};

} // namespace

Va16_1Subassembly::Va16_1Subassembly(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U16"), parent));
    addDevice(Device::TypeDS4520, 0, 0xA0, QStringLiteral("U17"));
    addDevice(Device::TypeISL22343, 0, 0xA2, QStringLiteral("U10:5"));
    addDevice(Device::TypeISL22343, 0, 0xA4, QStringLiteral("U11:5"));
    addDevice(Device::TypeISL22343, 0, 0xA6, QStringLiteral("U12:5"));
    addDevice(Device::TypeISL22343, 0, 0xA8, QStringLiteral("U14:5"));
    addDevice(Device::TypeISL22343, 0, 0xAE, QStringLiteral("U9:5"));
}

QString Va16_1Subassembly::name() const
{
    return QStringLiteral("VA16-1 Main Subassembly Rev A");
}

QString Va16_1Subassembly::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    // AnyBus takes the place of the bus number, so the address alone selects the chip.
    return SchematicLabels::label(va16RevALabels, SchematicLabels::AnyBus, busAddress, index);
}
