#pragma once

// Byte-array copies of the device images: reads outside the array give zeros, writes past the
// end grow the array, and indexes never wrap at 8 bits.

#ifndef Q_MOC_RUN
#include <QByteArray>
#endif

namespace DeviceBytes {

// Exactly count bytes from start on, zero where they lie outside the array.
inline QByteArray slice(const QByteArray &buffer, int start, int count)
{
    QByteArray bytes(qMax(count, 0), '\0');
    for (int i = 0; i < count; ++i) {
        const qint64 index = qint64(start) + i;
        if (index >= 0 && index < buffer.size())
            bytes[i] = buffer.at(int(index));
    }
    return bytes;
}

// Copies bytes into buffer from offset on; any gap a copy past the end leaves is zero.
inline void copyInto(QByteArray &buffer, int offset, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    const int end = offset + bytes.size();
    if (end > buffer.size())
        buffer.append(QByteArray(end - buffer.size(), '\0'));
    buffer.replace(offset, bytes.size(), bytes);
}

} // namespace DeviceBytes
