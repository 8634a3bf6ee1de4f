/*
 * Supplies the figures and texts of one chip to the shared potentiometer dumps and adds the EEPROM
 * area to them. The base class writes the wiper lines and then calls outputTail() or htmlTail(),
 * so the area follows the wipers.
 */
#include "isl22343device.h"

#include "devicedump_p.h"

namespace {
constexpr int Isl22343Taps = 128;
constexpr int Isl22343ImageSize = 0x0F;
constexpr int EepromStart = 0x04;
// 0Fh - 04h gives 11 bytes, 04h to 0Eh; the range labels in both dumps are fixed texts and must
// change with it.
constexpr int EepromSize = Isl22343ImageSize - EepromStart;
constexpr int WritePageSize = 1;
constexpr FixedLayoutDevice::Layout Isl22343ChipLayout = {Device::TypeISL22343, Isl22343ImageSize,
                                                  {1, Isl22343ImageSize, 0},
                                                  {Isl22343ImageSize, WritePageSize, WritePageSize}};
// For wiper 2 the label becomes "  02  : " and the register name IVR2.
constexpr PotentiometerDevice::WiperTexts Isl22343ChipTexts = {"  0%1  : ", "IVR%1", "%1", "IVR%1"};
} // namespace

ISL22343Device::ISL22343Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : PotentiometerDevice(busNumber, busAddress, name, Isl22343ChipLayout, Isl22343ChipTexts, parent)
{
}

void ISL22343Device::outputTail(QTextStream &stream, const QByteArray &buffer)
{
    stream << "  04-0E: " << DeviceDump::hex(buffer, EepromStart, EepromSize) << " EEPROM\n";
}

void ISL22343Device::htmlTail(QTextStream &stream, const QByteArray &rx, const QByteArray &tx)
{
    DeviceDump::valueRow(stream, QStringLiteral("4-E"), QStringLiteral("EEPROM"),
                         DeviceDump::hex(rx, EepromStart, EepromSize),
                         DeviceDump::hex(tx, EepromStart, EepromSize));
}

QList<Device::ControlRegister> ISL22343Device::controlRegisters() const
{
    // VOL and SHDN; WIP reads set while the chip stores, and the other bits read 0.
    constexpr quint8 Isl22343AcrBits = 0xC0;
    return {{AccessControl, AccessControlMeant, Isl22343AcrBits, QStringLiteral("ACR"), AccessControlVolatile}};
}

int ISL22343Device::taps() const
{
    // With 128 positions holdsCode() accepts 0 to 127 and refuses 128.
    return Isl22343Taps;
}
