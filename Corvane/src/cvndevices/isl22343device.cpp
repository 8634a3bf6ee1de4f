#include "isl22343device.h"

#include "devicedump_p.h"

namespace {
constexpr int ImageSize = 0x0F;
constexpr int WiperCount = 4;
constexpr int EepromStart = 0x04;
constexpr int EepromSize = ImageSize - EepromStart;
constexpr int WritePageSize = 1;
} // namespace

ISL22343Device::ISL22343Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : Device(busNumber, busAddress, name, parent)
{
    setType(TypeISL22343);
    clearRxData();
    clearTxData();
}

QString ISL22343Device::partNumber() const
{
    return QStringLiteral("ISL22343");
}

int ISL22343Device::readPages() const
{
    return 1;
}

int ISL22343Device::writePages() const
{
    return ImageSize;
}

int ISL22343Device::readPageSize(int) const
{
    return ImageSize;
}

int ISL22343Device::writePageSize(int) const
{
    return WritePageSize;
}

int ISL22343Device::readPageAddress(int) const
{
    return 0;
}

int ISL22343Device::writePageAddress(int page) const
{
    return writePageSize(page) * page;
}

int ISL22343Device::memorySize() const
{
    return ImageSize;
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
