#include "wav.h"

#include "vcrc.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace {

QString fourCharacters(const char (&id)[4])
{
    // One character per byte, NULs included, so an empty header still shows four characters.
    return QString::fromLatin1(id, 4);
}

} // namespace

Wav::Wav(QObject *parent) : QObject(parent)
{
    std::memset(&m_header, 0, sizeof(m_header));
}

bool Wav::saveFile(const QString &fileName)
{
    // Written beside the old file and swapped in only when complete, so a failed save
    // leaves the old file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(m_rawData);
    // commit() also fails when any write failed.
    if (!file.commit())
        return false;
    setFileName(fileName);
    return true;
}

void Wav::setRawData(const QByteArray &bytes)
{
    clear();
    m_rawData = bytes;
    // A short image leaves the missing header bytes zero.
    std::memcpy(&m_header, bytes.constData(), qMin<size_t>(size_t(bytes.size()), sizeof(m_header)));
}

void Wav::setAudioData(const QByteArray &audio)
{
    m_rawData.append(audio);
    m_crc = calculateCrc();
}

void Wav::setFileName(const QString &fileName)
{
    m_fileName = fileName;
}

void Wav::clear()
{
    m_fileName.clear();
    m_rawData.clear();
    std::memset(&m_header, 0, sizeof(m_header));
    m_crc = 0;
}

bool Wav::readFile(const QString &fileName)
{
    clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    setRawData(file.readAll());
    file.close();
    setFileName(fileName);
    return true;
}

void Wav::setWavHeader(const QByteArray &bytes)
{
    clear();
    m_rawData = bytes;
    if (bytes.size() == HeaderSize)
        std::memcpy(&m_header, bytes.constData(), sizeof(m_header));
}

void Wav::setWavHeader(const wavheader_t &header)
{
    clear();
    m_header = header;
    m_rawData = QByteArray(reinterpret_cast<const char *>(&header), sizeof(header));
}

QString Wav::chunkId() const
{
    return fourCharacters(m_header.ChunkId);
}

uint Wav::chunkSize() const
{
    return qFromLittleEndian(m_header.ChunkSize);
}

QString Wav::format() const
{
    return fourCharacters(m_header.Format);
}

QString Wav::formatId() const
{
    return fourCharacters(m_header.SubChunk1Id);
}

uint Wav::formatSize() const
{
    return qFromLittleEndian(m_header.SubChunk1Size);
}

ushort Wav::audioFormat() const
{
    return qFromLittleEndian(m_header.audioFormat);
}

ushort Wav::numChannels() const
{
    return qFromLittleEndian(m_header.numChannels);
}

uint Wav::sampleRate() const
{
    return qFromLittleEndian(m_header.sampleRate);
}

uint Wav::byteRate() const
{
    return qFromLittleEndian(m_header.byteRate);
}

ushort Wav::blockAlign() const
{
    return qFromLittleEndian(m_header.blockAlign);
}

ushort Wav::bitsPerSample() const
{
    return qFromLittleEndian(m_header.bitsPerSample);
}

QString Wav::dataId() const
{
    return fourCharacters(m_header.SubChunk2Id);
}

uint Wav::dataSize() const
{
    return qFromLittleEndian(m_header.subChunk2Size);
}

QByteArray Wav::audioData() const
{
    if (m_rawData.size() <= HeaderSize)
        return QByteArray();
    return m_rawData.mid(HeaderSize);
}

uint Wav::calculateCrc() const
{
    return VCrc::crc32(m_rawData, m_rawData.size());
}

double Wav::duration() const
{
    const uint rate = byteRate();
    if (rate == 0)
        return 0.0;
    return double(dataSize()) / double(rate);
}

QString Wav::formatString() const
{
    QString text;
    text += QStringLiteral("ChunkId:<b>%1</b><br>").arg(chunkId());
    text += QStringLiteral("ChunkSize:<b>%1 Bytes</b><br>").arg(chunkSize());
    text += QStringLiteral("Format:<b>%1</b><br>").arg(format());
    text += QStringLiteral("SubChunk1Id:<b>%1</b><br>").arg(formatId());
    text += QStringLiteral("SubChunk1Size:<b>%1</b><br>").arg(formatSize());
    text += QStringLiteral("audioFormat:<b>%1</b><br>").arg(audioFormat());
    text += QStringLiteral("numChannels:<b>%1</b><br>").arg(numChannels());
    text += QStringLiteral("sampleRate:<b>%1</b><br>").arg(sampleRate());
    text += QStringLiteral("byteRate:<b>%1</b><br>").arg(byteRate());
    text += QStringLiteral("blockAlign:<b>%1</b><br>").arg(blockAlign());
    text += QStringLiteral("bitsPerSample:<b>%1</b><br>").arg(bitsPerSample());
    text += QStringLiteral("SubChunk2Id:<b>%1</b><br>").arg(dataId());
    text += QStringLiteral("subChunk2Size:<b>%1</b><br>").arg(dataSize());
    text += QStringLiteral("duration:<b>%1 secs</b>").arg(QString::number(duration(), 'g', 6));
    return text;
}
