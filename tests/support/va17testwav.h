#pragma once

#include "wav.h"

#include <QByteArray>

#include <cstring>

// The recordings of the VA17 tests: 16-bit mono at 22050 samples a second (44100 bytes a second).
inline Wav::wavheader_t va17WavHeader(quint32 dataBytes)
{
    Wav::wavheader_t header;
    std::memcpy(header.ChunkId, "RIFF", 4);
    header.ChunkSize = 36 + dataBytes;
    std::memcpy(header.Format, "WAVE", 4);
    std::memcpy(header.SubChunk1Id, "fmt ", 4);
    header.SubChunk1Size = 16;
    header.audioFormat = 1;
    header.numChannels = 1;
    header.sampleRate = 22050;
    header.byteRate = 44100;
    header.blockAlign = 2;
    header.bitsPerSample = 16;
    std::memcpy(header.SubChunk2Id, "data", 4);
    header.subChunk2Size = dataBytes;
    return header;
}

// A whole WAV file image: the 44-byte header, then the audio bytes.
inline QByteArray va17WavImage(const QByteArray &audio)
{
    const Wav::wavheader_t header = va17WavHeader(quint32(audio.size()));
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header) + audio;
}
