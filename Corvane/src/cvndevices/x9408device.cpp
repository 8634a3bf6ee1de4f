#include "x9408device.h"

#include "sc18im700.h"

namespace {
constexpr int X9408Taps = 64;
constexpr int X9408WiperCount = PotentiometerDevice::WiperCount;
constexpr int X9408WritePageSize = 1;
constexpr quint8 WriteWcrCommand = 0xA0;
constexpr quint8 SaveWcrCommand = 0xE0;
// 0000 1xx: the I2C bus's high-speed master codes, which no device may acknowledge.
constexpr quint8 UnansweredAddress = 0x08;
// A product read reads none of it: no read pages.
constexpr FixedLayoutDevice::Layout X9408ChipLayout = {Device::TypeX9408, X9408WiperCount,
                                                  {0, 0, 0},
                                                  {X9408WiperCount, X9408WritePageSize, X9408WritePageSize}};
constexpr PotentiometerDevice::WiperTexts X9408ChipTexts = {"  0%1  : ", "WCR%1", "%1", "WCR%1"};

char byteOfX9408(int value)
{
    return static_cast<char>(static_cast<quint8>(value));
}
} // namespace

X9408Device::X9408Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : PotentiometerDevice(busNumber, busAddress, name, X9408ChipLayout, X9408ChipTexts, parent)
{
}

QByteArray X9408Device::writeWiperCommand(const quint8 &address, const quint8 &wiper,
                                          const quint8 &level)
{
    QByteArray data;
    data.append(byteOfX9408(WriteWcrCommand | wiper));
    data.append(byteOfX9408(level));
    return SC18IM700::writeExternalDeviceCommands(address, data);
}

QByteArray X9408Device::saveWiperCommand(const quint8 &address, const quint8 &wiper)
{
    return SC18IM700::writeExternalDeviceCommands(address, QByteArray(1, byteOfX9408(SaveWcrCommand | wiper)));
}

// The status register keeps the last transfer's outcome, so a transfer lost on the line would
// leave the one before it standing. The first frame writes a byte to the high-speed master code,
// which the I2C bus reserves and no device may acknowledge: a documented write that leaves "no
// acknowledge on the address", which only the transfer itself can turn into I2cOk. The status
// register is read twice, so that one register byte garbled on the line (00h reads BRG0, F0h at
// 9600 baud) cannot pass alone. One command for all three frames: the status bytes pace it.
QByteArray X9408Device::acknowledgedTransfer(const quint8 &, const QByteArray &transfer)
{
    const QByteArray statusTwice(2, byteOfX9408(SC18IM700::I2cStatusRegister));
    return SC18IM700::writeExternalDeviceCommands(UnansweredAddress, QByteArray(1, '\0')) + transfer
           + SC18IM700::readInternalRegistersCommand(statusTwice);
}

int X9408Device::taps() const
{
    return X9408Taps;
}
