#pragma once

// Header only: WAV file images for tests, 16-bit samples.

#include "wav.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QtEndian>
#endif

#include <cstring>

namespace CorvaneTest {

// The defaults are the VA17 recordings': mono at 22050 samples a second (44100 bytes a second).
struct WavFormat
{
    quint16 channels = 1;
    quint32 sampleRate = 22050;
    quint16 audioFormat = 1; // integer PCM
};

// The canonical 44-byte header of dataBytes of audio, its numbers little-endian as in a file.
inline Wav::wavheader_t wavHeader(quint32 dataBytes, const WavFormat &format = {})
{
    constexpr quint16 bitsPerSample = 16;
    const quint16 blockAlign = quint16(format.channels * bitsPerSample / 8);
    Wav::wavheader_t header;
    std::memcpy(header.ChunkId, "RIFF", 4);
    header.ChunkSize = qToLittleEndian<quint32>(36 + dataBytes);
    std::memcpy(header.Format, "WAVE", 4);
    std::memcpy(header.SubChunk1Id, "fmt ", 4);
    header.SubChunk1Size = qToLittleEndian<quint32>(16);
    header.audioFormat = qToLittleEndian(format.audioFormat);
    header.numChannels = qToLittleEndian(format.channels);
    header.sampleRate = qToLittleEndian(format.sampleRate);
    header.byteRate = qToLittleEndian<quint32>(format.sampleRate * blockAlign);
    header.blockAlign = qToLittleEndian(blockAlign);
    header.bitsPerSample = qToLittleEndian(bitsPerSample);
    std::memcpy(header.SubChunk2Id, "data", 4);
    header.subChunk2Size = qToLittleEndian(dataBytes);
    return header;
}

// A whole WAV file image: the header, then the audio bytes. claimedBytes, where not negative, is
// the data size the header states instead of the audio's own.
inline QByteArray wavImage(const QByteArray &audio, const WavFormat &format = {}, qint64 claimedBytes = -1)
{
    const Wav::wavheader_t header = wavHeader(quint32(claimedBytes < 0 ? audio.size() : claimedBytes), format);
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header) + audio;
}

} // namespace CorvaneTest
