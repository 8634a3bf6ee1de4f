#pragma once

// The VRX-001 tests' words for the control link: frames as hex text and value maps. Header only.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Vrx001ControlBytes {

inline QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

inline QByteArray bytes(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1());
}

// Frames of the control link as hex text, blanks allowed in the frames.
inline QString frames(const QStringList &frames)
{
    return frames.join(QString()).remove(QLatin1Char(' '));
}

// "3=2,15=1": value codes and their values.
inline QMap<int, QVariant> values(const QString &text)
{
    QMap<int, QVariant> values;
    for (const QString &pair : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char('='));
        values.insert(parts.at(0).toInt(), parts.at(1).toInt());
    }
    return values;
}

} // namespace Vrx001ControlBytes
