/*
 * Keeps two images of a chip's memory, the bytes received and the bytes to send, and compares them
 * to tell whether the device or one page is dirty. The page checks take their ranges from the
 * geometry that chip classes supply through virtual methods. Other virtual methods have neutral
 * defaults here, so a chip class overrides only what its chip has. Store times depend on the chip
 * type unless a process-wide setting replaces them.
 */
#include "device.h"

#include "bytes_p.h"

#include <QStringList>
#include <QTextStream>

namespace {

// The order must match DeviceTypes, whose values are the indexes: TypeX9408 is 7 and takes the
// eighth name. A new type needs its name at the same position.
const QStringList &deviceNames()
{
    static const QStringList names = {
        QStringLiteral("SC18IM700"), QStringLiteral("DS4520"),    QStringLiteral("ISL22343"),
        QStringLiteral("X95840"),    QStringLiteral("M25P40"),    QStringLiteral("CAT24AA02"),
        QStringLiteral("AD5144A"),   QStringLiteral("X9408"),
    };
    return names;
}

// The longest store time of each part, from its data sheet.
constexpr int CatEepromWriteMs = 5;
constexpr int Ds4520EepromWriteMs = 20;
constexpr int IntersilIvrStoreMs = 20;
constexpr int Ad5144aEepromProgramMs = 50;
constexpr int X9408StoreMs = 10;

int storeWaitSettingMs = Device::ChipStoreWait;

QString unknownDeviceName()
{
    return QStringLiteral("Device name not specified in device!!!");
}

} // namespace

// The casts keep the low 8 bits: 0x1A0 would become 0xA0. The type stays TypeSC18IM700 until a
// subclass calls setType(), and both images start empty.
Device::Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : QObject(parent),
      m_name(name),
      m_busNumber(static_cast<quint8>(busNumber)),
      m_busAddress(static_cast<quint8>(busAddress))
{
}

QString Device::deviceName() const
{
    return deviceName(m_type);
}

QString Device::deviceName(DeviceTypes type)
{
    // Since a DeviceTypes can hold any int, both ends are checked before it is used as an index.
    if (type < 0 || type >= deviceNames().size())
        return unknownDeviceName();
    return deviceNames().at(type);
}

int Device::storeTimeMs(DeviceTypes type)
{
    switch (type) {
    case TypeDS4520:
        return Ds4520EepromWriteMs;
    case TypeISL22343:
    case TypeX95840:
        return IntersilIvrStoreMs;
    case TypeCAT24AA02:
        return CatEepromWriteMs;
    case TypeAD5144A:
        return Ad5144aEepromProgramMs;
    case TypeX9408:
        return X9408StoreMs;
    // Listed by name instead of under a default, so that a compiler can warn when a new type has
    // no case. Numbers outside the list also end at 0.
    case TypeSC18IM700:
    case TypeM25P40:
        break;
    }
    return 0;
}

// A setting of 7 makes each chip wait 7 ms and 0 means no wait; at -1 a DS4520 waits its own 20
// ms.
int Device::storeWaitMs() const
{
    return storeWaitSettingMs >= 0 ? storeWaitSettingMs : storeTimeMs();
}

void Device::setStoreWaitMs(int ms)
{
    storeWaitSettingMs = ms >= 0 ? ms : ChipStoreWait;
}

// The sum of start and count may pass 255 without wrapping: start 250 and count 10 on a 256-byte
// image give 6 stored bytes and 4 zeros.
QByteArray Device::rxData(quint8 start, quint8 count) const
{
    return DeviceBytes::slice(m_rxBuffer, start, count);
}

QByteArray Device::txData(quint8 start, quint8 count) const
{
    return DeviceBytes::slice(m_txBuffer, start, count);
}

void Device::setRxData(quint8 offset, const QByteArray &bytes)
{
    DeviceBytes::copyInto(m_rxBuffer, offset, bytes);
}

// Replaces the whole image, its length included, where the overload with an offset keeps the bytes
// around the copy.
void Device::setRxData(const QByteArray &bytes)
{
    m_rxBuffer = bytes;
}

// Lengths count too: an image that is merely shorter makes the device dirty, even where the page
// checks, which fill up with zeros, find no difference.
bool Device::isDirty() const
{
    return m_rxBuffer != m_txBuffer;
}

bool Device::readPageIsDirty(int page) const
{
    // Pages count from 0: a negative one has no bytes to compare.
    if (page < 0)
        return false;
    return rangeIsDirty(readPageAddress(page), readPageSize(page));
}

bool Device::writePageIsDirty(int page) const
{
    if (page < 0)
        return false;
    // Uses the write geometry, which a chip class may define differently from its read pages.
    return rangeIsDirty(writePageAddress(page), writePageSize(page));
}

bool Device::rangeIsDirty(int address, int size) const
{
    // A page that runs past the end of a buffer compares as zero bytes there, like the
    // bytes a write of the page would send.
    return DeviceBytes::slice(m_rxBuffer, address, size)
           != DeviceBytes::slice(m_txBuffer, address, size);
}

// This and the pin and port methods below let callers address a chip without pins: getters answer
// false or 0, and setters do nothing.
bool Device::ioPinState(int, int) const
{
    return false;
}

bool Device::ioPinPullUpEnable(int, int) const
{
    return false;
}

quint8 Device::ioPortValue(int, int) const
{
    return 0;
}

void Device::setIoPinState(int, bool)
{
}

void Device::setIoPinPullUpEnable(int, bool)
{
}

void Device::setIoPortValue(int, quint8)
{
}

void Device::setPullUpEnables(const QByteArray &)
{
}

// Needs the subclass's memorySize(), which is pure virtual here, so the Device constructor cannot
// call it. After clearing both images the device is not dirty.
void Device::clearRxData()
{
    m_rxBuffer = QByteArray(memorySize(), '\0');
}

void Device::clearTxData()
{
    m_txBuffer = QByteArray(memorySize(), '\0');
}

void Device::setTxData(quint8 offset, const QByteArray &bytes)
{
    DeviceBytes::copyInto(m_txBuffer, offset, bytes);
}

void Device::setTxData(const QByteArray &bytes)
{
    m_txBuffer = bytes;
}

QList<Device::ProofRead> Device::proofReads(int) const
{
    return {};
}

bool Device::readsOnFromPreviousPage(int) const
{
    return false;
}

QList<Device::ControlRegister> Device::controlRegisters() const
{
    return {};
}

QString Device::partNumber() const
{
    return QString();
}

QTextStream &Device::output(QTextStream &stream)
{
    return stream;
}

// Writes only the opening tag and the head; an override calls this first, then adds its rows and
// closes the table.
QTextStream &Device::toHtml(QTextStream &stream)
{
    stream << "<table class='device-table'>" << Qt::endl;
    stream << "<thead><tr>" << Qt::endl;
    stream << "<th class='address'>Address</th>" << Qt::endl;
    stream << "<th class='description'>Description</th>" << Qt::endl;
    stream << "<th class='rxbuffer'>Rx Buffer</th>" << Qt::endl;
    stream << "<th class='txbuffer'>Tx Buffer</th>" << Qt::endl;
    stream << "</tr></thead>" << Qt::endl;
    return stream;
}
