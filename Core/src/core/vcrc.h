#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#endif

// Standard CRC-32 (ISO HDLC / zlib): the checksum of product headers, data, messages and WAVs.
class VACORE_EXPORT VCrc
{
public:
    VCrc() = delete;

    // CRC of the first `length` bytes; 0 when length is 0 or negative. A length beyond the
    // array's size is clamped to the size.
    static uint crc32(const QByteArray &data, int length);
};
