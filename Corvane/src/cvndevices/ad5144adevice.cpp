#include "ad5144adevice.h"

namespace {
constexpr int Ad5144aTaps = 256;
constexpr int WiperCount = PotentiometerDevice::WiperCount;
constexpr int PageSize = 1;
constexpr quint8 WriteRdacCommand = 0x10;
constexpr quint8 ReadBackCommand = 0x30;
constexpr quint8 ReadBackRdac = 0x03;
constexpr quint8 StoreRdacCommand = 0x70;
constexpr quint8 StoreRdacToEeprom = 0x01;
constexpr FixedLayoutDevice::Layout ChipLayout = {Device::TypeAD5144A, WiperCount,
                                                  {WiperCount, PageSize, PageSize},
                                                  {WiperCount, PageSize, PageSize}};
constexpr PotentiometerDevice::WiperTexts ChipTexts = {"  Data     : ", "RDAC%2", "0%1",
                                                       "RDAC%2 DATA"};

char byteOf(int value)
{
    return static_cast<char>(static_cast<quint8>(value));
}
} // namespace

AD5144ADevice::AD5144ADevice(int busNumber, int busAddress, const QString &name, QObject *parent)
    : PotentiometerDevice(busNumber, busAddress, name, ChipLayout, ChipTexts, parent)
{
}

QByteArray AD5144ADevice::readBackPrefix(const quint8 &wiper)
{
    QByteArray bytes;
    bytes.append(byteOf(ReadBackCommand | wiper));
    bytes.append(byteOf(ReadBackRdac));
    return bytes;
}

QByteArray AD5144ADevice::writeWiperData(const quint8 &wiper, const QByteArray &levels)
{
    return byteOf(WriteRdacCommand | wiper) + levels;
}

QByteArray AD5144ADevice::storeWiperData(const quint8 &wiper)
{
    QByteArray bytes;
    bytes.append(byteOf(StoreRdacCommand | wiper));
    bytes.append(byteOf(StoreRdacToEeprom));
    return bytes;
}

int AD5144ADevice::taps() const
{
    return Ad5144aTaps;
}
