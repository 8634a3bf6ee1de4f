/*
 * Describes the Rev A board: its bus controller, its two devices and the labels of the attenuator
 * channels.
 */
#include "va14_001subassembly.h"

#include "sc18im700.h"
#include "schematiclabels.h"

namespace {

// The header EEPROM has no labels.
const SchematicLabels::Chip va14RevALabels[] = {
    {0xA2, {"LEFT + ATTENUATE", "LEFT - ATTENUATE", "RIGHT + ATTENUATE", "RIGHT - ATTENUATE"}},
};

} // namespace

Va14_001Subassembly::Va14_001Subassembly(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U13")));
    addDevice(Device::TypeCAT24AA02, 0, 0xA0, QStringLiteral("U9"));
    // The address must match the one in va14RevALabels, which is how a label is tied to this
    // device.
    addDevice(Device::TypeX95840, 0, 0xA2, QStringLiteral("U5E"));
}

QString Va14_001Subassembly::name() const
{
    return QStringLiteral("VA14-001 Bluetooth Transceiver Rev A");
}

// Bus number and field type are ignored; address and index choose the label.
QString Va14_001Subassembly::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(va14RevALabels, SchematicLabels::AnyBus, busAddress, index);
}
