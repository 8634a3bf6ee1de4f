/*
 * Writes the text and HTML dumps shared by four-wiper chips. The wiper number is also the byte's
 * index in the image, so both loops read bytes 0 to 3. The text dump repeats the wipers for each
 * block, while the HTML dump sets received and transmitted bytes side by side in one row.
 */
#include "potentiometerdevice.h"

#include "devicedump_p.h"

namespace {

// A text may lack either marker and then stays as it is; "W%1 (%2)" gives "W0 (1)" for wiper 0.
QString wiperText(const char *text, int wiper)
{
    return QString::fromLatin1(text)
        .replace(QLatin1String("%1"), QString::number(wiper))
        .replace(QLatin1String("%2"), QString::number(wiper + 1));
}

} // namespace

// Copying the texts copies only their pointers, so the strings must outlive the device, as
// literals do.
PotentiometerDevice::PotentiometerDevice(int busNumber, int busAddress, const QString &name,
                                         const Layout &layout, const WiperTexts &texts,
                                         QObject *parent)
    : FixedLayoutDevice(busNumber, busAddress, name, layout, parent),
      m_texts(texts)
{
}

QTextStream &PotentiometerDevice::output(QTextStream &stream)
{
    DeviceDump::useUpperCaseHex(stream);
    for (const DeviceDump::Block &block : DeviceDump::blocks(*this)) {
        DeviceDump::writeHeading(stream, block);
        for (int wiper = 0; wiper < WiperCount; ++wiper)
            stream << wiperText(m_texts.label, wiper) << DeviceDump::hex(block.buffer, wiper)
                   << " " << wiperText(m_texts.name, wiper) << "\n";
        outputTail(stream, block.buffer);
    }
    return stream;
}

QTextStream &PotentiometerDevice::toHtml(QTextStream &stream)
{
    Device::toHtml(stream);
    stream.setIntegerBase(DeviceDump::HexBase);
    const QByteArray rx = rxBuffer();
    const QByteArray tx = txBuffer();
    for (int wiper = 0; wiper < WiperCount; ++wiper)
        DeviceDump::valueRow(stream, wiperText(m_texts.address, wiper),
                             wiperText(m_texts.description, wiper), DeviceDump::hex(rx, wiper),
                             DeviceDump::hex(tx, wiper));
    htmlTail(stream, rx, tx);
    // Ends the table, so htmlTail() has to write its rows before this.
    DeviceDump::closeTable(stream);
    return stream;
}

void PotentiometerDevice::outputTail(QTextStream &, const QByteArray &)
{
}

void PotentiometerDevice::htmlTail(QTextStream &, const QByteArray &, const QByteArray &)
{
}
