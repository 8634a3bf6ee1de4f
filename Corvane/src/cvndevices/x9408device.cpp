#include "x9408device.h"

#include "sc18im700.h"

namespace {
constexpr int WiperCount = PotentiometerDevice::WiperCount;
constexpr int WritePageSize = 1;
constexpr quint8 WriteWcrCommand = 0xA0;
constexpr quint8 SaveWcrCommand = 0xE0;
// Write-only: no read pages.
constexpr FixedLayoutDevice::Layout ChipLayout = {Device::TypeX9408, WiperCount,
                                                  {0, 0, 0},
                                                  {WiperCount, WritePageSize, WritePageSize}};
constexpr PotentiometerDevice::WiperTexts ChipTexts = {"  0%1  : ", "WCR%1", "%1", "WCR%1"};

char byteOf(int value)
{
    return static_cast<char>(static_cast<quint8>(value));
}
} // namespace

X9408Device::X9408Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : PotentiometerDevice(busNumber, busAddress, name, ChipLayout, ChipTexts, parent)
{
}

QByteArray X9408Device::writeWiperCommand(const quint8 &address, const quint8 &wiper,
                                          const quint8 &level)
{
    QByteArray data;
    data.append(byteOf(WriteWcrCommand | wiper));
    data.append(byteOf(level));
    return SC18IM700::writeExternalDeviceCommands(address, data);
}

QByteArray X9408Device::saveWiperCommand(const quint8 &address, const quint8 &wiper)
{
    return SC18IM700::writeExternalDeviceCommands(address, QByteArray(1, byteOf(SaveWcrCommand | wiper)));
}
