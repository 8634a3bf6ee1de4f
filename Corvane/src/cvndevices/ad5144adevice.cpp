#include "ad5144adevice.h"

#include "devicedump_p.h"

namespace {
constexpr int WiperCount = 4;
constexpr int PageSize = 1;
constexpr quint8 WriteRdacCommand = 0x10;
constexpr quint8 ReadBackCommand = 0x30;
constexpr quint8 ReadBackRdac = 0x03;
constexpr quint8 StoreRdacCommand = 0x70;
constexpr quint8 StoreRdacToEeprom = 0x01;
constexpr FixedLayoutDevice::Layout ChipLayout = {Device::TypeAD5144A, WiperCount,
                                                  {WiperCount, PageSize, PageSize},
                                                  {WiperCount, PageSize, PageSize}};

char byteOf(int value)
{
    return static_cast<char>(static_cast<quint8>(value));
}
} // namespace

AD5144ADevice::AD5144ADevice(int busNumber, int busAddress, const QString &name, QObject *parent)
    : FixedLayoutDevice(busNumber, busAddress, name, ChipLayout, parent)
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

QTextStream &AD5144ADevice::output(QTextStream &stream)
{
    DeviceDump::useUpperCaseHex(stream);
    for (const DeviceDump::Block &block : DeviceDump::blocks(*this)) {
        DeviceDump::writeHeading(stream, block);
        for (int wiper = 0; wiper < WiperCount; ++wiper)
            stream << "  Data     : " << DeviceDump::hex(block.buffer, wiper) << " RDAC"
                   << QString::number(wiper + 1) << "\n";
    }
    return stream;
}

QTextStream &AD5144ADevice::toHtml(QTextStream &stream)
{
    Device::toHtml(stream);
    stream.setIntegerBase(DeviceDump::HexBase);
    const QByteArray rx = rxBuffer();
    const QByteArray tx = txBuffer();
    for (int wiper = 0; wiper < WiperCount; ++wiper)
        DeviceDump::valueRow(stream, QStringLiteral("0%1").arg(wiper),
                             QStringLiteral("RDAC%1 DATA").arg(wiper + 1),
                             DeviceDump::hex(rx, wiper), DeviceDump::hex(tx, wiper));
    DeviceDump::closeTable(stream);
    return stream;
}
