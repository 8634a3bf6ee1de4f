#include "isl22343device.h"

#include "devicedump_p.h"

namespace {
constexpr int ImageSize = 0x0F;
constexpr int WiperCount = 4;
constexpr int EepromStart = 0x04;
constexpr int EepromSize = ImageSize - EepromStart;
constexpr int WritePageSize = 1;
constexpr FixedLayoutDevice::Layout ChipLayout = {Device::TypeISL22343, ImageSize,
                                                  {1, ImageSize, 0},
                                                  {ImageSize, WritePageSize, WritePageSize}};
} // namespace

ISL22343Device::ISL22343Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : FixedLayoutDevice(busNumber, busAddress, name, ChipLayout, parent)
{
}

QTextStream &ISL22343Device::output(QTextStream &stream)
{
    DeviceDump::useUpperCaseHex(stream);
    for (const DeviceDump::Block &block : DeviceDump::blocks(*this)) {
        DeviceDump::writeHeading(stream, block);
        for (int wiper = 0; wiper < WiperCount; ++wiper)
            stream << "  0" << wiper << "  : " << DeviceDump::hex(block.buffer, wiper) << " IVR"
                   << wiper << "\n";
        stream << "  04-0E: " << DeviceDump::hex(block.buffer, EepromStart, EepromSize)
               << " EEPROM\n";
    }
    return stream;
}

QTextStream &ISL22343Device::toHtml(QTextStream &stream)
{
    Device::toHtml(stream);
    stream.setIntegerBase(DeviceDump::HexBase);
    const QByteArray rx = rxBuffer();
    const QByteArray tx = txBuffer();
    for (int wiper = 0; wiper < WiperCount; ++wiper)
        DeviceDump::valueRow(stream, QString::number(wiper, DeviceDump::HexBase),
                             QStringLiteral("IVR%1").arg(wiper), DeviceDump::hex(rx, wiper),
                             DeviceDump::hex(tx, wiper));
    DeviceDump::valueRow(stream, QStringLiteral("4-E"), QStringLiteral("EEPROM"),
                         DeviceDump::hex(rx, EepromStart, EepromSize),
                         DeviceDump::hex(tx, EepromStart, EepromSize));
    DeviceDump::closeTable(stream);
    return stream;
}
