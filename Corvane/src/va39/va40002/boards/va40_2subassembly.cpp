/*
 * Describes the transmit board: the constructor installs the bus bridge, then registers the chips
 * of the table on bus 1 in table order.
 */
#include "va40_2subassembly.h"

#include "sc18im700.h"

namespace
{

const struct {
    Device::DeviceTypes type;
    int address;
    const char *designator;
} Va40_2Chips[] = {
    {Device::TypeISL22343, 0xA0, "U41:5"},
    {Device::TypeISL22343, 0xA2, "U42:5"},
    {Device::TypeISL22343, 0xA4, "U43:5"},
    {Device::TypeISL22343, 0xA6, "U44:5"},
    {Device::TypeDS4520, 0xA8, "U15"},
    {Device::TypeDS4520, 0xAA, "U16"},
};
// Addresses such as 0xA0 also occur on the receive board, so only the bus number keeps the chips
// of the two boards apart.
const int Va40_2Bus = 1;

} // namespace

Va40_2Subassembly::Va40_2Subassembly(QObject *parent) : Subassembly(parent)
{
    // The board owns its bridge.
    setBusController(new SC18IM700(QStringLiteral("U17")));
    for (const auto &chip : Va40_2Chips)
        addDevice(chip.type, Va40_2Bus, chip.address, QString::fromLatin1(chip.designator));
}

QString Va40_2Subassembly::name() const
{
    return QStringLiteral("VA40-2 Transmit Subassembly Rev A");
}
