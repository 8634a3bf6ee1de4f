#include "x95840device.h"

#include "devicedump_p.h"

namespace {
constexpr int WiperCount = 4;
constexpr int WritePageSize = 1;
} // namespace

X95840Device::X95840Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : Device(busNumber, busAddress, name, parent)
{
    setType(TypeX95840);
    clearRxData();
    clearTxData();
}

QString X95840Device::partNumber() const
{
    return QStringLiteral("X95840");
}

int X95840Device::readPages() const
{
    return 1;
}

int X95840Device::writePages() const
{
    return WiperCount;
}

int X95840Device::readPageSize(int) const
{
    return WiperCount;
}

int X95840Device::writePageSize(int) const
{
    return WritePageSize;
}

int X95840Device::readPageAddress(int) const
{
    return 0;
}

int X95840Device::writePageAddress(int page) const
{
    return writePageSize(page) * page;
}

int X95840Device::memorySize() const
{
    return WiperCount;
}

QTextStream &X95840Device::output(QTextStream &stream)
{
    DeviceDump::useUpperCaseHex(stream);
    for (const DeviceDump::Block &block : DeviceDump::blocks(*this)) {
        DeviceDump::writeHeading(stream, block);
        for (int wiper = 0; wiper < WiperCount; ++wiper)
            stream << "  0" << wiper << "   : " << DeviceDump::hex(block.buffer, wiper) << " IVR"
                   << wiper << "\n";
        stream << "  04-07: XX Not Used\n";
    }
    return stream;
}

QTextStream &X95840Device::toHtml(QTextStream &stream)
{
    Device::toHtml(stream);
    stream.setIntegerBase(DeviceDump::HexBase);
    const QByteArray rx = rxBuffer();
    const QByteArray tx = txBuffer();
    for (int wiper = 0; wiper < WiperCount; ++wiper)
        DeviceDump::valueRow(stream, QStringLiteral("0%1").arg(wiper),
                             QStringLiteral("IVR%1").arg(wiper), DeviceDump::hex(rx, wiper),
                             DeviceDump::hex(tx, wiper));
    DeviceDump::closeTable(stream);
    return stream;
}
