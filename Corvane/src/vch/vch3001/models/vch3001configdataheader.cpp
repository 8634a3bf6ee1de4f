/*
 * Builds and reads the 36-byte configuration header image. Writing and reading are separate paths:
 * data(dataCrc) assembles a fresh image from the program version, the clock and the caller's CRC,
 * while setData keeps a received image in m_rawData and the read methods decode fields from those
 * bytes on demand. The identifier alone decides validity; a caller that wants to know about damage
 * compares readHeaderCrc with calculateReadHeaderCrc.
 */
#include "vch3001configdataheader.h"

#include "vcrc.h"
#include "vhex.h"

#include <QCoreApplication>

namespace {
constexpr int Vch3001UintWidth = 4;

QString vch3001ReadText(const QByteArray &image, int offset, int width)
{
    QByteArray bytes = image.mid(offset, width);
    const int nul = bytes.indexOf('\0');
    // A text that fills its field has no NUL and is taken at full width.
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

QByteArray vch3001Field(const QString &text, int width)
{
    // Cutting first keeps the padding count from going negative, so the result has exactly width
    // bytes; the 14-character identifier gets two NULs in its 16.
    QByteArray bytes = text.toLatin1().left(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}
} // namespace

Vch3001ConfigDataHeader::Vch3001ConfigDataHeader(QObject *parent)
    : AbstractProductDataHeader(parent), m_now([] { return QDateTime::currentSecsSinceEpoch(); })
{
    clear();
}

QString Vch3001ConfigDataHeader::identifier()
{
    return QStringLiteral("VCH3-001CONFIG");
}

QString Vch3001ConfigDataHeader::name() const
{
    return m_name;
}

void Vch3001ConfigDataHeader::setName(const QString &name)
{
    m_name = name;
}

void Vch3001ConfigDataHeader::setTimeSource(TimeSource source)
{
    m_now = std::move(source);
}

void Vch3001ConfigDataHeader::clear()
{
    AbstractProductDataHeader::clear();
}

QByteArray Vch3001ConfigDataHeader::data()
{
    return data(0);
}

QByteArray Vch3001ConfigDataHeader::data(uint dataCrc) const
{
    QByteArray image = vch3001Field(identifier(), IdentifierWidth);
    image += vch3001Field(QCoreApplication::applicationVersion(), VersionWidth);
    image += VHex::UintToBuffer(dataCrc);
    image += VHex::UintToBuffer(uint(m_now()));
    // Must come last: it covers the 32 bytes before it (16 + 8 + 4 + 4), the same range that
    // calculateReadHeaderCrc takes.
    image += VHex::UintToBuffer(VCrc::crc32(image, image.size()));
    return image;
}

bool Vch3001ConfigDataHeader::isValid() const
{
    return readIdentifier() == identifier();
}

bool Vch3001ConfigDataHeader::setData(const QByteArray &image)
{
    clear();
    if (image.size() < size())
        return false;
    m_rawData = image.left(size());
    // isValid reads the identifier out of m_rawData, so the bytes have to be stored first. A long
    // enough image with a wrong identifier stays readable, but changed is not emitted for it.
    m_valid = isValid();
    if (!m_valid)
        return false;
    emit changed();
    return true;
}

int Vch3001ConfigDataHeader::size() const
{
    return HeaderSize;
}

bool Vch3001ConfigDataHeader::isEqual(const AbstractProductDataHeader &other) const
{
    const auto *header = qobject_cast<const Vch3001ConfigDataHeader *>(&other);
    // The time stamp is among the compared bytes, so images of the same data built at different
    // seconds are not equal.
    return header && header->m_rawData == m_rawData;
}

void Vch3001ConfigDataHeader::copy(const AbstractProductDataHeader &other)
{
    if (const auto *header = qobject_cast<const Vch3001ConfigDataHeader *>(&other))
        setData(header->m_rawData);
}

QTextStream &Vch3001ConfigDataHeader::output(QTextStream &stream) const
{
    return stream;
}

QString Vch3001ConfigDataHeader::readIdentifier() const
{
    return vch3001ReadText(m_rawData, 0, IdentifierWidth);
}

QString Vch3001ConfigDataHeader::readCorvaneVer() const
{
    return vch3001ReadText(m_rawData, VersionOffset, VersionWidth);
}

uint Vch3001ConfigDataHeader::readConfigDataCrc() const
{
    return VHex::BufferToUint(m_rawData.mid(DataCrcOffset, Vch3001UintWidth));
}

QDateTime Vch3001ConfigDataHeader::readProgrammedDateTime() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(VHex::BufferToUint(m_rawData.mid(ProgrammedOffset, Vch3001UintWidth))));
}

uint Vch3001ConfigDataHeader::readHeaderCrc() const
{
    return VHex::BufferToUint(m_rawData.right(Vch3001UintWidth));
}

uint Vch3001ConfigDataHeader::calculateReadHeaderCrc() const
{
    return VCrc::crc32(m_rawData, m_rawData.size() - Vch3001UintWidth);
}
