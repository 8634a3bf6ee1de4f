#include "x9408device.h"

#include "sc18im700.h"

namespace {
constexpr int X9408Taps = 64;
constexpr int X9408WiperCount = PotentiometerDevice::WiperCount;
constexpr int X9408WritePageSize = 1;
constexpr quint8 WriteWcrCommand = 0xA0;
constexpr quint8 SaveWcrCommand = 0xE0;
// Bit 0 of the address byte is the chip's A0, which every board wires low.
constexpr quint8 UnansweredAddressBit = 0x01;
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
// leave the one before it standing. A read of no bytes first goes to an address no X9408 answers
// (A0 is low on every board and the chip has no read bit): it leaves "no acknowledge on the
// address", and asks for nothing that an unanswered read could bring back or leave out,
// and only the transfer itself can turn that into I2cOk. One command for all three frames: the
// status byte paces it, and a frame lost within it shows as a status other than I2cOk.
QByteArray X9408Device::acknowledgedTransfer(const quint8 &address, const QByteArray &transfer)
{
    return SC18IM700::readExternalDeviceCommands(static_cast<quint8>(address | UnansweredAddressBit), 0) + transfer
           + SC18IM700::readInternalRegisterCommand(SC18IM700::I2cStatusRegister);
}

int X9408Device::taps() const
{
    return X9408Taps;
}
