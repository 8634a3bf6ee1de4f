#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QObject>
#include <QString>
#endif

// One WAV sound file held in memory: the whole file image, its canonical 44-byte header,
// the file name it came from or went to and a CRC-32 of the image. It does not decode audio
// and does not check that the bytes are a WAV file.
class VACORE_EXPORT Wav : public QObject
{
    Q_OBJECT

public:
#pragma pack(push, 1)
    // The canonical PCM header as it stands in the file (numbers little-endian).
    struct wavheader_t
    {
        char ChunkId[4];
        quint32 ChunkSize;
        char Format[4];
        char SubChunk1Id[4];
        quint32 SubChunk1Size;
        quint16 audioFormat;
        quint16 numChannels;
        quint32 sampleRate;
        quint32 byteRate;
        quint16 blockAlign;
        quint16 bitsPerSample;
        char SubChunk2Id[4];
        quint32 subChunk2Size;
    };
#pragma pack(pop)

    static constexpr int HeaderSize = 44;

    explicit Wav(QObject *parent = nullptr);

    virtual bool saveFile(const QString &fileName);
    virtual void setRawData(const QByteArray &bytes);
    virtual void setAudioData(const QByteArray &audio);
    virtual void setFileName(const QString &fileName);
    virtual void clear();

    bool readFile(const QString &fileName);
    void setWavHeader(const QByteArray &bytes);
    void setWavHeader(const wavheader_t &header);

    QString fileName() const { return m_fileName; }
    QByteArray rawData() const { return m_rawData; }
    wavheader_t wavHeader() const { return m_header; }
    uint crc() const { return m_crc; }

    QString chunkId() const;
    uint chunkSize() const;
    QString format() const;
    QString formatId() const;
    uint formatSize() const;
    ushort audioFormat() const;
    ushort numChannels() const;
    uint sampleRate() const;
    uint byteRate() const;
    ushort blockAlign() const;
    ushort bitsPerSample() const;
    QString dataId() const;
    uint dataSize() const;

    QByteArray audioData() const;
    uint calculateCrc() const;
    double duration() const;
    QString formatString() const;

protected:
    QString m_fileName;
    QByteArray m_rawData;
    wavheader_t m_header;
    uint m_crc = 0;
};

static_assert(sizeof(Wav::wavheader_t) == Wav::HeaderSize, "the WAV header record must be 44 bytes");
