/*
 * Builds and reads the fixed 336-byte block that describes one message. data() joins the fields
 * end to end and closes with a CRC; the read methods cut them out of m_rawData by offset, so a
 * changed width or order must be changed on both sides. setData() has to fill m_rawData before the
 * read methods give anything of use. It accepts an image by its identifier alone; readHeaderCrc()
 * and calculateReadHeaderCrc() give a caller the two values to compare for damaged bytes.
 */
#include "va17messageheader.h"

#include "vcrc.h"
#include "vhex.h"

#include <QCoreApplication>

#include <cstring>

namespace {
constexpr int Va17UintWidth = 4;

QString va17ReadText(const QByteArray &image, int offset, int width)
{
    QByteArray bytes = image.mid(offset, width);
    const int nul = bytes.indexOf('\0');
    // A text that fills its whole field has no NUL and is taken at full width.
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

QByteArray va17Field(const QString &text, int width)
{
    // Cutting first keeps the padding count from going negative: a 300-character name becomes 256
    // bytes with no NUL, while the 15-character identifier gets one.
    QByteArray bytes = text.toLatin1().left(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}
} // namespace

Va17MessageHeader::Va17MessageHeader(QObject *parent) : AbstractProductDataHeader(parent)
{
}

QString Va17MessageHeader::identifier()
{
    return QStringLiteral("VA17-001MESSAGE");
}

void Va17MessageHeader::clear()
{
    AbstractProductDataHeader::clear();
}

QByteArray Va17MessageHeader::data()
{
    Wav::wavheader_t empty;
    std::memset(&empty, 0, sizeof empty);
    return data(0, empty, QString());
}

QByteArray Va17MessageHeader::data(uint wavCrc, const Wav::wavheader_t &wavHeader, const QString &fileName)
{
    QByteArray image = va17Field(identifier(), IdentifierWidth);
    image += va17Field(QCoreApplication::applicationVersion(), VersionWidth);
    image += VHex::UintToBuffer(wavCrc);
    image += VHex::UintToBuffer(uint(QDateTime::currentSecsSinceEpoch()));
    // The struct's memory is stored as it is, so its layout is part of the format. It must take 44
    // bytes for the name to start at 76.
    image += QByteArray(reinterpret_cast<const char *>(&wavHeader), Wav::HeaderSize);
    image += va17Field(fileName, FileNameWidth);
    // The CRC is computed before it is appended, so it covers 16 + 8 + 4 + 4 + 44 + 256 = 332
    // bytes.
    image += VHex::UintToBuffer(VCrc::crc32(image, image.size()));
    return image;
}

bool Va17MessageHeader::isValid() const
{
    return readIdentifier() == identifier();
}

bool Va17MessageHeader::setData(const QByteArray &image)
{
    clear();
    if (image.size() < size())
        return false;
    // Stored before the check because isValid() reads the identifier from m_rawData. An image with
    // a wrong identifier therefore stays held, without changed() being emitted.
    m_rawData = image.left(size());
    m_valid = isValid();
    if (!m_valid)
        return false;
    emit changed();
    return true;
}

int Va17MessageHeader::size() const
{
    return HeaderSize;
}

bool Va17MessageHeader::isEqual(const AbstractProductDataHeader &other) const
{
    const auto *header = qobject_cast<const Va17MessageHeader *>(&other);
    // The time stamp is compared too, so the same audio programmed at two different times counts
    // as unequal.
    return header && header->m_rawData == m_rawData;
}

void Va17MessageHeader::copy(const AbstractProductDataHeader &other)
{
    if (const auto *header = qobject_cast<const Va17MessageHeader *>(&other))
        setData(header->m_rawData);
}

QTextStream &Va17MessageHeader::output(QTextStream &stream) const
{
    return stream;
}

QString Va17MessageHeader::readIdentifier() const
{
    return va17ReadText(m_rawData, 0, IdentifierWidth);
}

QString Va17MessageHeader::readCorvaneVer() const
{
    return va17ReadText(m_rawData, VersionOffset, VersionWidth);
}

uint Va17MessageHeader::readWavDataCrc() const
{
    return VHex::BufferToUint(m_rawData.mid(WavCrcOffset, Va17UintWidth));
}

QDateTime Va17MessageHeader::readProgrammedDateTime() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(VHex::BufferToUint(m_rawData.mid(ProgrammedOffset, Va17UintWidth))));
}

Wav::wavheader_t Va17MessageHeader::readWavHeader() const
{
    Wav::wavheader_t header;
    // If fewer bytes are held than the WAV header needs, the remaining fields stay zero.
    std::memset(&header, 0, sizeof header);
    const QByteArray bytes = m_rawData.mid(WavHeaderOffset, Wav::HeaderSize);
    std::memcpy(&header, bytes.constData(), size_t(bytes.size()));
    return header;
}

QString Va17MessageHeader::readFileName() const
{
    return va17ReadText(m_rawData, FileNameOffset, FileNameWidth);
}

uint Va17MessageHeader::readHeaderCrc() const
{
    return VHex::BufferToUint(m_rawData.right(Va17UintWidth));
}

uint Va17MessageHeader::calculateReadHeaderCrc() const
{
    return VCrc::crc32(m_rawData, m_rawData.size() - Va17UintWidth);
}

double Va17MessageHeader::wavDuration() const
{
    if (!isValid())
        return 0;
    Wav wav;
    wav.setWavHeader(readWavHeader());
    return wav.duration();
}
