#include "devicecommand.h"

#include "bytes_p.h"

#include "device.h"
#include "logger.h"
#include "memory.h"
#include "sc18im700.h"
#include "vcore.h"
#include "x9408device.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int HexBase = 16;
// "S", address, count and register come before the first data byte of a register write.
constexpr int FirstDataByte = 4;
const char *const DumpFolder = "tmp";

// The last path component only, so that a dump cannot leave the dump folder.
QString plainFileName(const QString &fileName)
{
    QString name = QFileInfo(QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.clear();
    return name;
}

} // namespace

DeviceCommand::DeviceCommand(const QString &name, const QByteArray &bytes, QObject *parent)
    : QObject(parent), m_bytes(bytes), m_name(name)
{
}

DeviceCommand::DeviceCommand(const QString &name, Device *device, int page, const QByteArray &bytes,
                             QObject *parent)
    : QObject(parent), m_bytes(bytes), m_device(device), m_page(static_cast<quint8>(page)), m_name(name)
{
    // The bridge's own registers and port are no chip on a bus.
    if (device && device->type() != Device::TypeSC18IM700)
        setChip(device->busNumber(), device->busAddress());
}

void DeviceCommand::setChip(int busNumber, quint8 busAddress)
{
    m_chipBus = busNumber;
    m_chipAddress = busAddress;
}

DeviceCommand *DeviceCommand::proofRead(const QString &name, Device *device, int page, int count,
                                        const QByteArray &bytes, QObject *parent)
{
    auto *command = new DeviceCommand(name, device, page, bytes, parent);
    command->m_proofBytes = device && count > 0 ? count : 0;
    return command;
}

DeviceCommand *DeviceCommand::controlRead(const QString &name, Device *device,
                                          const Device::ControlRegister &control, const QByteArray &bytes,
                                          QObject *parent)
{
    auto *command = proofRead(name, device, 0, 1, bytes, parent);
    command->m_controlRead = true;
    command->m_control = control;
    return command;
}

bool DeviceCommand::controlAsMeant() const
{
    return m_controlRead && m_keptReply.size() == 1
           && (quint8(m_keptReply.at(0)) & m_control.mask) == (m_control.meant & m_control.mask);
}

DeviceCommand *DeviceCommand::acknowledgedTransfer(const QString &name, Device *device, const QByteArray &bytes,
                                                   QObject *parent)
{
    auto *command = new DeviceCommand(name, bytes, parent);
    command->m_device = device;
    if (device)
        command->setChip(device->busNumber(), device->busAddress());
    command->m_statusRead = true;
    command->m_proofBytes = X9408Device::StatusReads;
    const QByteArray statusRead = SC18IM700::readInternalRegistersCommand(
        QByteArray(X9408Device::StatusReads, char(SC18IM700::I2cStatusRegister)));
    command->m_endsInRegisterRead = bytes.endsWith(statusRead);
    return command;
}

bool DeviceCommand::acknowledged() const
{
    return m_statusRead && m_keptReply.size() == X9408Device::StatusReads
           && std::all_of(m_keptReply.cbegin(), m_keptReply.cend(), [](char status) { return quint8(status) == SC18IM700::I2cOk; });
}

void DeviceCommand::proveBus(int busNumber, quint8 mask, quint8 value)
{
    // A GPIO read after a register read whose stop is lost would be taken as a register number,
    // answered with the reply's count: its byte would prove a bus nobody read. Inside the register
    // read, the IOState register is answered as it is named, stop or not; a bridge left in the
    // read by a lost stop answers what comes next as registers, which fails that command or the
    // next list's ping.
    if (!hasBusProof() && m_endsInRegisterRead)
        m_bytes.insert(m_bytes.size() - 1, char(SC18IM700::IoStateRegister));
    else if (!hasBusProof())
        m_bytes += SC18IM700::readGpioCommands();
    m_busProofBus = busNumber;
    m_busMask = mask;
    m_busValue = value;
    m_busState.clear();
}

bool DeviceCommand::busProven() const
{
    if (!hasBusProof())
        return true;
    return m_busState.size() == 1 && (quint8(m_busState.at(0)) & m_busMask) == (m_busValue & m_busMask);
}

int DeviceCommand::responseBytes() const
{
    const int busState = hasBusProof() ? 1 : 0;
    if (m_proofBytes > 0)
        return m_proofBytes + busState;
    return (m_device ? m_device->readPageSize(m_page) : 0) + busState;
}

void DeviceCommand::setRxData(const QByteArray &reply)
{
    QByteArray bytes = reply;
    if (hasBusProof()) {
        m_busState = bytes.right(1);
        bytes.chop(1);
    }
    if (m_proofBytes > 0) {
        m_keptReply = bytes;
        return;
    }
    if (!m_device)
        return;
    m_device->setRxData(static_cast<quint8>(m_device->readPageAddress(m_page)), bytes);
}

QByteArray DeviceCommand::data() const
{
    if (m_proofBytes > 0)
        return m_keptReply;
    if (!m_device)
        return QByteArray();
    const int address = static_cast<quint8>(m_device->readPageAddress(m_page));
    return m_device->rxBuffer().mid(address, m_device->readPageSize(m_page));
}

void DeviceCommand::setTxData(const QByteArray &bytes)
{
    DeviceBytes::copyInto(m_bytes, FirstDataByte, bytes);
}

QTextStream &operator<<(QTextStream &stream, DeviceCommand *command)
{
    if (!command)
        return stream;
    stream << QString::fromLatin1(command->name().toLatin1()) << "\n";
    stream.setIntegerBase(HexBase);
    stream << "  Tx Command: " << Memory::ByteArrayToHexString(command->bytes()) << "\n";
    const QByteArray data = command->data();
    if (!data.isEmpty()) {
        stream.setIntegerBase(HexBase);
        stream << "        Data: " << Memory::ByteArrayToHexString(data) << "\n";
    }
    return stream;
}

QDebug operator<<(QDebug debug, DeviceCommand *command)
{
    if (!command)
        return debug;
    debug << command->name() << " Tx:" << Memory::ByteArrayToHexString(command->bytes());
    const QByteArray data = command->data();
    if (!data.isEmpty())
        debug << " Rx:" << Memory::ByteArrayToHexString(data);
    return debug;
}

bool commandsListDump(const DeviceCommandList &commands, const QString &fileName)
{
    const QString name = plainFileName(fileName);
    if (name.isEmpty()) {
        LOG_WARNING() << "Command list dump without a file name:" << fileName;
        return false;
    }
    const QString folder = VCore::programPath(QLatin1String(DumpFolder));
    if (!QDir().mkpath(folder)) {
        LOG_WARNING() << "Cannot create the dump folder" << folder;
        return false;
    }
    // A plain write: a dump is made again by the next run, and forcing it to the disk would
    // hold up the operation that made it.
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LOG_WARNING() << "Cannot write the command list dump" << file.fileName() << file.errorString();
        return false;
    }
    QTextStream stream(&file);
    for (DeviceCommand *command : commands)
        stream << command;
    stream.flush();
    file.close();
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        LOG_WARNING() << "Cannot write the command list dump" << file.fileName() << file.errorString();
        return false;
    }
    return true;
}
