#include "x9408device.h"

#include "sc18im700.h"

namespace {
constexpr int X9408Taps = 64;
constexpr int X9408WiperCount = PotentiometerDevice::WiperCount;
constexpr int X9408WritePageSize = 1;
constexpr quint8 WriteWcrCommand = 0xA0;
constexpr quint8 SaveWcrCommand = 0xE0;
constexpr quint8 ReadWcrCommand = 0x90;
constexpr quint8 ReadDataRegisterCommand = 0xB0;
constexpr int X9408WiperBits = 0x03;
constexpr int X9408RegisterShift = 2;
// The data register a save writes.
constexpr quint8 SavedRegister = 0;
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

QByteArray X9408Device::readWiperInstruction(const quint8 &wiper)
{
    return QByteArray(1, byteOfX9408(ReadWcrCommand | (wiper & X9408WiperBits)));
}

QByteArray X9408Device::readDataRegisterInstruction(const quint8 &wiper, const quint8 &reg)
{
    return QByteArray(1, byteOfX9408(ReadDataRegisterCommand | ((reg & X9408WiperBits) << X9408RegisterShift)
                                     | (wiper & X9408WiperBits)));
}

QList<Device::ProofRead> X9408Device::proofReads(int page) const
{
    if (page < 0 || page >= writePages())
        return {};
    const auto wiper = static_cast<quint8>(writePageAddress(page));
    const QString wcr = QStringLiteral("WCR%1").arg(wiper);
    return {{readWiperInstruction(wiper), wcr},
            {readDataRegisterInstruction(wiper, SavedRegister), QStringLiteral("%1 R%2").arg(wcr).arg(SavedRegister)}};
}

int X9408Device::taps() const
{
    return X9408Taps;
}
