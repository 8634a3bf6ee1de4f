/*
 * Registers the chips of the receive board on bus 0, in table order, so the table alone decides
 * what the board holds.
 */
#include "va40_1subassembly.h"

namespace
{

const struct {
    Device::DeviceTypes type;
    // In 8-bit form: bit 0 is left for the I2C read/write flag, hence the steps of two.
    int address;
    const char *designator;
} Va40_1Chips[] = {
    {Device::TypeDS4520, 0xA0, "U2"},
    {Device::TypeISL22343, 0xA2, "U11:5"},
    {Device::TypeISL22343, 0xA4, "U12:5"},
    {Device::TypeISL22343, 0xA6, "U13:5"},
    {Device::TypeISL22343, 0xA8, "U10:5"},
};
const int Va40_1Bus = 0;

} // namespace

Va40_1Subassembly::Va40_1Subassembly(QObject *parent) : Subassembly(parent)
{
    for (const auto &chip : Va40_1Chips)
        addDevice(chip.type, Va40_1Bus, chip.address, QString::fromLatin1(chip.designator));
}

QString Va40_1Subassembly::name() const
{
    return QStringLiteral("VA40-1 Receive Subassembly Rev A");
}
