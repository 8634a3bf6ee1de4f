#pragma once

// The remote audio controllers' tests' words for the control link: frames as hex text, value maps
// and verified writes. Header only.

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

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

// The verified write of an expander's I/O registers: the write, then the read of the pin levels.
inline QStringList expanderWrite(const QString &address, const QString &ioControl)
{
    const QString read = QString::number(address.toInt(nullptr, 16) + 1, 16).toUpper();
    return {QStringLiteral("53 %1 05 F0 FF 01 %2 50").arg(address, ioControl),
            QStringLiteral("53 %1 01 F8 53 %2 02 50").arg(address, read)};
}

// The verified write of one register.
inline QStringList registerWrite(const QString &address, const QString &reg, const QString &value)
{
    const QString read = QString::number(address.toInt(nullptr, 16) + 1, 16).toUpper();
    return {QStringLiteral("53 %1 02 %2 %3 50").arg(address, reg, value),
            QStringLiteral("53 %1 01 %2 53 %3 01 50").arg(address, reg, read)};
}

} // namespace Vrx001ControlBytes
