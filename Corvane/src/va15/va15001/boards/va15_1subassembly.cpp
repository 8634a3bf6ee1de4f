/*
 * Describes the main board with two tables: the constructor adds a device for each row of the
 * first, and schematicLabel finds a wiper's name in the second by bus address and index.
 */
#include "va15_1subassembly.h"

#include "sc18im700.h"
#include "schematiclabels.h"

#include <array>

namespace {

constexpr int Va15_1Bus = 0;

struct Va15_1DeviceRow
{
    Device::DeviceTypes type;
    int address;
    const char *reference;
};

// The model's row addresses name these same devices, so a changed address must be changed there
// too.
const std::array<Va15_1DeviceRow, 3> va15_1Devices{{
    {Device::TypeCAT24AA02, 0xA0, "U9"},
    {Device::TypeX95840, 0xA2, "U10:5"},
    {Device::TypeX95840, 0xA4, "U11:5"},
}};

// A potentiometer's wipers 0-3.
const std::array<SchematicLabels::Chip, 2> va15_1Labels{{
    {0xA2, {"MIC + ATTENUATE", "MIC - ATTENUATE", "MIC BIAS CONTROL", "MIC OUT IMPEDANCE CONTROL"}},
    {0xA4, {"SIDETONE + LEVEL", "SIDETONE - LEVEL", "RX + ATTENUATE", "RX - ATTENUATE"}},
}};

} // namespace

Va15_1Subassembly::Va15_1Subassembly(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U12"), parent));
    for (const Va15_1DeviceRow &row : va15_1Devices)
        addDevice(row.type, Va15_1Bus, row.address, QString::fromLatin1(row.reference));
}

QString Va15_1Subassembly::name() const
{
    return QStringLiteral("VA15-1 Main Subassembly Rev A");
}

QString Va15_1Subassembly::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    // For example, address 0xA4 with index 2 gives "RX + ATTENUATE", the wiper the model addresses
    // as D:0.A4.02.
    return SchematicLabels::label(va15_1Labels, SchematicLabels::AnyBus, busAddress, index);
}
