#include "x95840device.h"

#include "devicedump_p.h"

namespace {
constexpr int WiperCount = 4;
constexpr int WritePageSize = 1;
constexpr FixedLayoutDevice::Layout ChipLayout = {Device::TypeX95840, WiperCount,
                                                  {1, WiperCount, 0},
                                                  {WiperCount, WritePageSize, WritePageSize}};
} // namespace

X95840Device::X95840Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : FixedLayoutDevice(busNumber, busAddress, name, ChipLayout, parent)
{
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
