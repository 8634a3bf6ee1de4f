/*
 * Describes the AD5144A to its potentiometer base class and builds the I2C bytes of its transfers.
 * Each transfer starts with a byte that joins a command in the high four bits with the wiper
 * number in the low four. The next byte selects the source or target of the value, or is the level
 * itself.
 */
#include "ad5144adevice.h"

namespace {
constexpr int Ad5144aTaps = 256;
constexpr int WiperCount = PotentiometerDevice::WiperCount;
constexpr int PageSize = 1;
constexpr quint8 WriteRdacCommand = 0x10;
constexpr quint8 ReadBackCommand = 0x30;
constexpr quint8 ReadBackRdac = 0x03;
constexpr quint8 ReadBackEeprom = 0x01;
constexpr quint8 StoreRdacCommand = 0x70;
constexpr quint8 StoreRdacToEeprom = 0x01;
constexpr FixedLayoutDevice::Layout ChipLayout = {Device::TypeAD5144A, WiperCount,
                                                  {WiperCount, PageSize, PageSize},
                                                  {WiperCount, PageSize, PageSize}};
constexpr PotentiometerDevice::WiperTexts ChipTexts = {"  Data     : ", "RDAC%2", "0%1",
                                                       "RDAC%2 DATA"};

// Joining two quint8 values with | gives an int; this narrows it back to its low 8 bits.
char byteOf(int value)
{
    return static_cast<char>(static_cast<quint8>(value));
}

// For wiper 2 and the RDAC source: 0x30 | 2 = 0x32, then 0x03. A wiper above 15 would spill into
// the command bits.
QByteArray readBackOf(quint8 wiper, quint8 source)
{
    QByteArray bytes;
    bytes.append(byteOf(ReadBackCommand | wiper));
    bytes.append(byteOf(source));
    return bytes;
}
} // namespace

AD5144ADevice::AD5144ADevice(int busNumber, int busAddress, const QString &name, QObject *parent)
    : PotentiometerDevice(busNumber, busAddress, name, ChipLayout, ChipTexts, parent)
{
}

QByteArray AD5144ADevice::readBackPrefix(const quint8 &wiper)
{
    return readBackOf(wiper, ReadBackRdac);
}

QByteArray AD5144ADevice::eepromReadBackPrefix(const quint8 &wiper)
{
    return readBackOf(wiper, ReadBackEeprom);
}

// A page outside the write pages gives an empty list. Names count from 1, so wiper 0 is reported
// as "RDAC1 EEPROM".
QList<Device::ProofRead> AD5144ADevice::proofReads(int page) const
{
    if (page < 0 || page >= writePages())
        return {};
    const auto wiper = static_cast<quint8>(writePageAddress(page));
    return {{eepromReadBackPrefix(wiper), QStringLiteral("RDAC%1 EEPROM").arg(wiper + 1)}};
}

// Wiper 1 with the level 0x80 gives 0x11, 0x80.
QByteArray AD5144ADevice::writeWiperData(const quint8 &wiper, const QByteArray &levels)
{
    return byteOf(WriteRdacCommand | wiper) + levels;
}

// Carries no level of its own, so writeWiperData() must have set the wiper before this is sent.
QByteArray AD5144ADevice::storeWiperData(const quint8 &wiper)
{
    QByteArray bytes;
    bytes.append(byteOf(StoreRdacCommand | wiper));
    bytes.append(byteOf(StoreRdacToEeprom));
    return bytes;
}

int AD5144ADevice::taps() const
{
    // Levels run from 0 to 255, which just fits the one-byte page.
    return Ad5144aTaps;
}
