/*
 * Lists the chips of the second-revision transmit board on bus 1, supplies the bridge that drives
 * the buses, and answers which printed label belongs to a wiper or pin.
 */
#include "va39_52subassembly.h"

#include "sc18im700.h"
#include "schematiclabels.h"

namespace {

using SchematicLabels::Chip;

// The addresses must match those added in the constructor. A label's place is its index, so unused
// pins between named ones need their own N/C: index 7 of chip 0xA8 is 3rd CREW TX.
const std::array<Chip, 6> Va39_52Labels{{
    {0x50, {"VOX OFF DELAY", "ICS TIE RETURN LEVEL", "MUSIC MUTE DEPTH", "ICS TIE LEVEL"}},
    {0x52, {"COM1 TX LEVEL", "FM1 TX LEVEL", "AUX TX LEVEL", "COM2 TX LEVEL"}},
    {0x54, {"FM2 TX LEVEL", "LIGHTING VOLTAGE", "PA SIDETONE LEVEL", "PA TX LEVEL"}},
    {0x56, {"ALERT1 LEVEL", "ALERT3 LEVEL", "MUSIC LEVEL", "ALERT2 LEVEL"}},
    {0xA8, {"TRANSMIT TIMEOUT", "N/C", "N/C", "MUTE ALERT ON TX", "MUTE ICS ON TX",
            "FM2 DUPLEX", "N/C", "3rd CREW TX", "4th CREW"}, "N/C"},
    {0xAA, {"3rd CREW ICS", "ALERT2 ENABLE", "MFSW2 ENABLE", "CALL ENABLE", "PA PTT ENABLE",
            "N/C", "N/C", "PAX DROPCORD MODE", "ICS GAIN"}, "N/C"},
}};

} // namespace

Va39_52Subassembly::Va39_52Subassembly(QObject *parent)
    : Subassembly(parent)
{
    // The bridge is given the board's parent as its own parent, not the board itself.
    setBusController(new SC18IM700(QStringLiteral("U17"), parent));
    addDevice(Device::TypeX9408, 1, 0x50, QStringLiteral("U41:5"));
    addDevice(Device::TypeX9408, 1, 0x52, QStringLiteral("U42:5"));
    addDevice(Device::TypeX9408, 1, 0x54, QStringLiteral("U43:5"));
    addDevice(Device::TypeX9408, 1, 0x56, QStringLiteral("U44:5"));
    addDevice(Device::TypeDS4520, 1, 0xA8, QStringLiteral("U15"));
    addDevice(Device::TypeDS4520, 1, 0xAA, QStringLiteral("U16"));
}

// The trailing blank is the board's printed name.
QString Va39_52Subassembly::name() const
{
    return QStringLiteral("VA39-52 TRANSMIT SUBASSEMBLY Rev A ");
}

// Ignores the bus number, as each address occurs once in the table.
QString Va39_52Subassembly::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    return SchematicLabels::label(Va39_52Labels, SchematicLabels::AnyBus, busAddress, index);
}
