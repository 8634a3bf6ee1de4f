#include "x9408device.h"

#include "devicedump_p.h"
#include "sc18im700.h"

namespace {
constexpr int WiperCount = 4;
constexpr int WritePageSize = 1;
constexpr quint8 WriteWcrCommand = 0xA0;
constexpr quint8 SaveWcrCommand = 0xE0;
// Write-only: no read pages.
constexpr FixedLayoutDevice::Layout ChipLayout = {Device::TypeX9408, WiperCount,
                                                  {0, 0, 0},
                                                  {WiperCount, WritePageSize, WritePageSize}};

char byteOf(int value)
{
    return static_cast<char>(static_cast<quint8>(value));
}
} // namespace

X9408Device::X9408Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : FixedLayoutDevice(busNumber, busAddress, name, ChipLayout, parent)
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

QTextStream &X9408Device::output(QTextStream &stream)
{
    DeviceDump::useUpperCaseHex(stream);
    for (const DeviceDump::Block &block : DeviceDump::blocks(*this)) {
        DeviceDump::writeHeading(stream, block);
        for (int wiper = 0; wiper < WiperCount; ++wiper)
            stream << "  0" << wiper << "  : " << DeviceDump::hex(block.buffer, wiper) << " WCR"
                   << wiper << "\n";
    }
    return stream;
}

QTextStream &X9408Device::toHtml(QTextStream &stream)
{
    Device::toHtml(stream);
    stream.setIntegerBase(DeviceDump::HexBase);
    const QByteArray rx = rxBuffer();
    const QByteArray tx = txBuffer();
    for (int wiper = 0; wiper < WiperCount; ++wiper)
        DeviceDump::valueRow(stream, QString::number(wiper, DeviceDump::HexBase),
                             QStringLiteral("WCR%1").arg(wiper), DeviceDump::hex(rx, wiper),
                             DeviceDump::hex(tx, wiper));
    DeviceDump::closeTable(stream);
    return stream;
}
