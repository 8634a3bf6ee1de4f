/*
 * Describes the VA17-001's configurable board in two tables: the devices on its bus, and the names
 * of their pins or wipers. The constructor sets the bridge and adds the devices in table order;
 * schematicLabel() searches the names. The I2C address links the tables, so a changed address has
 * to change in both.
 */
#include "va17_001subassembly.h"

#include "sc18im700.h"
#include "schematiclabels.h"

#include <array>

namespace {

constexpr int Va17_001Bus = 0;

struct Va17_001DeviceRow
{
    Device::DeviceTypes type;
    int address;
    const char *reference;
};

// Addresses are in the 8-bit form with the read/write bit clear: 0xA2 is the 7-bit address 0x51
// shifted left by one.
const std::array<Va17_001DeviceRow, 4> va17_001Devices{{
    {Device::TypeDS4520, 0xA0, "U16"},
    {Device::TypeX95840, 0xA2, "U13:5"},
    {Device::TypeX95840, 0xA4, "U14:5"},
    {Device::TypeX95840, 0xA6, "U15:5"},
}};

// The expander's pins 0-8, or a potentiometer's wipers 0-3.
const std::array<SchematicLabels::Chip, 4> va17_001Labels{{
    {0xA0,
     {"Alert1_Key1_Active_Hi", "Alert1_Key2_Active_Hi", "Alert1_Oneshot", "Alert2_Key1_Active_Hi",
      "Alert2_Key2_Active_Hi", "Alert2_Oneshot", "RX_Audio_Enabled", "Alert3_Key2_Active_Hi", "Alert3_Oneshot"}},
    {0xA2, {"PHN 1 ALERT1 LEVEL", "PHN 1 ALERT2 LEVEL", "PHN 1 ALERT3 LEVEL", "Alert3 Keys Active Level"}},
    {0xA4, {"PHN 2 ALERT1 LEVEL", "PHN 2 ALERT2 LEVEL", "PHN 2 ALERT3 LEVEL", "Priority Enabled"}},
    {0xA6, {"PHN 2 RX 2 LEVEL", "PHN 2 RX 1 LEVEL", "PHN 1 RX 2 LEVEL", "PHN 1 RX 1 LEVEL"}},
}};

} // namespace

Va17_001Subassembly::Va17_001Subassembly(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U12"), parent));
    for (const Va17_001DeviceRow &row : va17_001Devices)
        addDevice(row.type, Va17_001Bus, row.address, QString::fromLatin1(row.reference));
}

QString Va17_001Subassembly::name() const
{
    return QStringLiteral("VA17-001 Aural Message Generator Rev E");
}

QString Va17_001Subassembly::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    // AnyBus leaves the bus out of the match. Address 0xA4 with index 3, for example, gives
    // "Priority Enabled".
    return SchematicLabels::label(va17_001Labels, SchematicLabels::AnyBus, busAddress, index);
}
