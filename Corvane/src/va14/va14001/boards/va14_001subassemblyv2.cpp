/*
 * Describes the Rev E board: its bus controller, the two devices behind it and the schematic
 * labels of both.
 */
#include "va14_001subassemblyv2.h"

#include "sc18im700.h"
#include "schematiclabels.h"

namespace {

// Labels are looked up by address and index, so their order within a chip matters, and an address
// changed here has to change in addDevice() too.
const SchematicLabels::Chip va14RevELabels[] = {
    {0xA0,
     {"EAN", "P2_0", "P2_4", "MIC BIAS ENABLE", "SIDETONE ENABLE", "MUSIC INPUT SELECT", "PAIRING SELECT",
      "BUS SELECT", "CONFIG RESET"}},
    {0xA2,
     {"RECEIVE AND MUSIC LEFT OUTPUT LEVEL", "MIC INPUT LEVEL or MUSIC LEFT INPUT LEVEL", "MUSIC RIGHT OUTPUT LEVEL",
      "MUSIC RIGHT INPUT LEVEL"}},
};

} // namespace

Va14_001Subassemblyv2::Va14_001Subassemblyv2(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U16")));
    addDevice(Device::TypeDS4520, 0, 0xA0, QStringLiteral("U15"));
    addDevice(Device::TypeX95840, 0, 0xA2, QStringLiteral("U11:5"));
}

QString Va14_001Subassemblyv2::name() const
{
    return QStringLiteral("VA14-001 Bluetooth Transceiver Rev E");
}

// One table serves whatever bus number or field type is passed.
QString Va14_001Subassemblyv2::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(va14RevELabels, SchematicLabels::AnyBus, busAddress, index);
}
