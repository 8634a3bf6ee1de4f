/*
 * Builds the byte frames that carry I2C transfers, GPIO access and register access over the
 * bridge's serial link, and describes and prints the bridge's own image. Nothing is sent from
 * here: each frame builder returns a QByteArray for the caller to transmit. The static functions
 * assemble the frames from a few small helpers and the virtual ones forward to them, so both give
 * the same bytes. The page functions describe how the image is laid out, and two printers write
 * the buffers as text and as HTML rows.
 */
#include "sc18im700.h"

#include "devicedump_p.h"

namespace {

constexpr quint8 ReadBit = 0x01;
constexpr int ReadPageCount = 2;
constexpr int GpioStateSize = 1;
// Registers 00h-0Ah, an unused byte, then the GPIO state.
constexpr int BridgeImageSize = 12;
constexpr int GpioDumpStart = SC18IM700::RegisterCount;

// Keeps the low eight bits, whether char is signed on the platform or not: 10 gives 0A, and 300
// wraps to 2C.
char byteOfBridge(int value)
{
    return static_cast<char>(static_cast<quint8>(value));
}

// The body goes in as given, with no length byte, unlike the transfers that writePart() starts. An
// empty body leaves just the command and the stop.
QByteArray framed(char command, const QByteArray &body)
{
    QByteArray bytes;
    bytes.append(command);
    bytes.append(body);
    bytes.append(SC18IM700::StopCommand);
    return bytes;
}

// Start, write address, length, the bytes written; the caller adds the stop or a read.
QByteArray writePart(quint8 address, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(SC18IM700::StartCommand);
    bytes.append(byteOfBridge(address));
    // The length goes out as one byte, so callers must keep the data to 255 bytes or fewer.
    bytes.append(byteOfBridge(data.size()));
    bytes.append(data);
    return bytes;
}

// The address comes in its 8-bit write form, and setting bit 0 makes it the read address: 0x50
// becomes 0x51.
QByteArray readPart(quint8 address, quint8 count)
{
    QByteArray bytes;
    bytes.append(SC18IM700::StartCommand);
    bytes.append(byteOfBridge(address | ReadBit));
    bytes.append(byteOfBridge(count));
    bytes.append(SC18IM700::StopCommand);
    return bytes;
}

} // namespace

SC18IM700::SC18IM700(const QString &name, QObject *parent)
    : I2CBusController(0, 0, name, parent)
{
    setType(TypeSC18IM700);
    clearRxData();
}

QByteArray SC18IM700::readExternalDeviceCommands(const quint8 &address, const quint8 &count)
{
    return readPart(address, count);
}

// The register write ends without a stop, so the start of the read acts as a repeated start and
// the bus is held between the two. Address 0x50, register 0x08 and count 8 give 53 50 01 08 53 51
// 08 50 in hex.
QByteArray SC18IM700::readExternalDeviceCommands(const quint8 &address, const quint8 &reg,
                                                 const quint8 &count)
{
    return writePart(address, QByteArray(1, byteOfBridge(reg))) + readPart(address, count);
}

QByteArray SC18IM700::readExternalDeviceCommands(const quint8 &address, const QByteArray &prefix,
                                                 const quint8 &count)
{
    return writePart(address, prefix) + readPart(address, count);
}

// Address 0x50 with the data 08 11 gives 53 50 02 08 11 50 in hex.
QByteArray SC18IM700::writeExternalDeviceCommands(const quint8 &address, const QByteArray &data)
{
    return writePart(address, data) + StopCommand;
}

QByteArray SC18IM700::readGpioCommands()
{
    return framed(ReadGpioCommand, QByteArray());
}

QByteArray SC18IM700::writeGpioCommands(const quint8 &value)
{
    return framed(WriteGpioCommand, QByteArray(1, byteOfBridge(value)));
}

// Names registers 00 to 0A in one frame: 13 bytes with the command and the stop, answered by 11.
QByteArray SC18IM700::readInternalRegistersCommand()
{
    QByteArray registers;
    for (int reg = 0; reg < RegisterCount; ++reg)
        registers.append(byteOfBridge(reg));
    return framed(ReadRegistersCommand, registers);
}

QByteArray SC18IM700::readInternalRegisterCommand(const quint8 &reg)
{
    return framed(ReadRegistersCommand, QByteArray(1, byteOfBridge(reg)));
}

QByteArray SC18IM700::readInternalRegistersCommand(const QByteArray &registers)
{
    return framed(ReadRegistersCommand, registers);
}

// The pairs are register number, then value, and are passed on unchecked, so the caller must
// supply whole pairs.
QByteArray SC18IM700::writeInternalRegisterCommand(const QByteArray &pairs)
{
    return framed(WriteRegistersCommand, pairs);
}

// The virtual functions serve callers that hold an I2CBusController; the static builders need no
// bridge object.
QByteArray SC18IM700::readExternalDevice(const quint8 &address, const quint8 &count)
{
    return readExternalDeviceCommands(address, count);
}

QByteArray SC18IM700::readExternalDevice(const quint8 &address, const quint8 &reg,
                                         const quint8 &count)
{
    return readExternalDeviceCommands(address, reg, count);
}

QByteArray SC18IM700::readExternalDevice(const quint8 &address, const QByteArray &prefix,
                                         const quint8 &count)
{
    return readExternalDeviceCommands(address, prefix, count);
}

QByteArray SC18IM700::writeExternalDevice(const quint8 &address, const QByteArray &data)
{
    return writeExternalDeviceCommands(address, data);
}

QByteArray SC18IM700::writeExternalDevice(const quint8 &address, const quint8 &reg,
                                          const QByteArray &data)
{
    // The register travels as the first data byte and counts in the length: eight bytes of data
    // give a length of 9, so data may hold at most 254.
    return writeExternalDeviceCommands(address, byteOfBridge(reg) + data);
}

QByteArray SC18IM700::readGpio()
{
    return readGpioCommands();
}

QByteArray SC18IM700::writeGpio(const quint8 &value)
{
    return writeGpioCommands(value);
}

QByteArray SC18IM700::readInternalRegisters()
{
    return readInternalRegistersCommand();
}

// Copies by length, so zero bytes among the values are kept. A null buffer or a length of zero or
// less still yields a frame, with no pairs in it.
QByteArray SC18IM700::writeInternalRegister(const char *buffer, int length)
{
    // A negative length would make QByteArray measure a C string instead.
    const QByteArray pairs = (buffer && length > 0) ? QByteArray(buffer, length) : QByteArray();
    return writeInternalRegister(pairs);
}

QByteArray SC18IM700::writeInternalRegister(const QByteArray &pairs)
{
    return writeInternalRegisterCommand(pairs);
}

QString SC18IM700::partNumber() const
{
    return QStringLiteral("SC18IM700");
}

int SC18IM700::readPages() const
{
    return ReadPageCount;
}

// With no write pages, a loop over them does nothing for the bridge; its registers and GPIO are
// written through their own frames.
int SC18IM700::writePages() const
{
    return 0;
}

// Pages other than RegisterPage are not told apart, so page 1 and GpioPage (12) both give one
// byte.
int SC18IM700::readPageSize(int page) const
{
    return page == RegisterPage ? RegisterCount : GpioStateSize;
}

int SC18IM700::writePageSize(int) const
{
    return 0;
}

int SC18IM700::readPageAddress(int page) const
{
    return page == RegisterPage ? 0 : readPageSize(RegisterPage) + 1;
}

int SC18IM700::writePageAddress(int) const
{
    return 0;
}

int SC18IM700::memorySize() const
{
    return BridgeImageSize;
}

QTextStream &SC18IM700::output(QTextStream &stream)
{
    // Nothing here restores the number flags or the base, so the caller's stream may keep them.
    stream.setNumberFlags(QTextStream::UppercaseDigits);
    for (const DeviceDump::Block &block : DeviceDump::blocks(*this)) {
        DeviceDump::writeHeading(stream, block);
        for (int reg = 0; reg < RegisterCount; ++reg) {
            stream.setIntegerBase(DeviceDump::HexBase);
            // The literal 0 pads the number to two digits, which holds because the last register
            // is 0A.
            stream << "  0" << reg << "  : " << DeviceDump::hex(block.buffer, reg) << " IR" << reg
                   << "\n";
        }
        stream << "  GPIO: " << DeviceDump::hex(block.buffer, GpioDumpStart, -1) << "\n";
    }
    return stream;
}

// Each row shows the received byte first, then the transmit byte.
QTextStream &SC18IM700::toHtml(QTextStream &stream)
{
    Device::toHtml(stream);
    const QByteArray rx = rxBuffer();
    const QByteArray tx = txBuffer();
    for (int reg = 0; reg < RegisterCount; ++reg) {
        stream.setIntegerBase(DeviceDump::HexBase);
        stream << "<tr>" << Qt::endl;
        stream << "<td>" << reg << ":</td>" << Qt::endl;
        stream << "<td>IR" << reg << "</td>" << Qt::endl;
        stream << "<td>" << DeviceDump::hex(rx, reg) << "</td>" << Qt::endl;
        stream << "<td>" << DeviceDump::hex(tx, reg) << "</td>" << Qt::endl;
        stream << "</tr>" << Qt::endl;
    }
    stream << "<tr>" << Qt::endl;
    stream << "<td>GPIO:</td>" << Qt::endl;
    DeviceDump::closeRow(stream, QString(), DeviceDump::hex(rx, GpioDumpStart, -1),
                         DeviceDump::hex(tx, GpioDumpStart, -1));
    DeviceDump::closeTable(stream);
    return stream;
}
