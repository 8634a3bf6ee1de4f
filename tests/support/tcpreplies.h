#pragma once

// The command server's replies as a client reads them. Header only.

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#endif

namespace CorvaneTest {

// A 4-byte reply ("-f": 0 read, 1 not) as it arrives: big-endian, written here independently of
// the server's own encoder.
inline QByteArray bigEndian32(qint32 value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << value;
    return bytes;
}

} // namespace CorvaneTest
