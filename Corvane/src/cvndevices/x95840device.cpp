/*
 * Describes the X95840 potentiometer to the shared PotentiometerDevice base, which gets its layout
 * and dump texts through the constructor, and adds the tap count, the access control register and
 * one fixed dump line.
 */
#include "x95840device.h"

#include <QTextStream>

namespace {
constexpr int X95840Taps = 256;
constexpr int X95840WiperCount = PotentiometerDevice::WiperCount;
constexpr int X95840WritePageSize = 1;
// One read page returns all the wiper registers together, while writes go one byte at a time.
constexpr FixedLayoutDevice::Layout X95840ChipLayout = {Device::TypeX95840, X95840WiperCount,
                                                  {1, X95840WiperCount, 0},
                                                  {X95840WiperCount, X95840WritePageSize, X95840WritePageSize}};
constexpr PotentiometerDevice::WiperTexts X95840ChipTexts = {"  0%1   : ", "IVR%1", "0%1", "IVR%1"};
} // namespace

X95840Device::X95840Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : PotentiometerDevice(busNumber, busAddress, name, X95840ChipLayout, X95840ChipTexts, parent)
{
}

void X95840Device::outputTail(QTextStream &stream, const QByteArray &)
{
    // The text is constant and ignores the buffer, which holds wiper bytes 00-03.
    stream << "  04-07: XX Not Used\n";
}

QList<Device::ControlRegister> X95840Device::controlRegisters() const
{
    // Every bit but WIP, which only reads while the chip stores: the others read 0.
    constexpr quint8 X95840AcrBits = 0xDF;
    // DFh is 1101 1111, so bit 5 alone is masked out.
    return {{AccessControl, AccessControlMeant, X95840AcrBits, QStringLiteral("ACR"), AccessControlVolatile}};
}

int X95840Device::taps() const
{
    return X95840Taps;
}
