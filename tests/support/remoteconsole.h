#pragma once

// What a remote control's console shows, as tests read it. Header only.

#ifndef Q_MOC_RUN
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#endif

namespace CorvaneTest {

// The console's lines (its plain text) without their time stamps ("hh:mm:ss.zzz>  ").
inline QStringList consoleMessages(const QString &text)
{
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d>  "));
    QStringList result;
    for (QString line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        result << line.remove(stamp);
    return result;
}

// Whether the texts appear among the lines in this order (other lines between them allowed).
inline bool inOrder(const QStringList &lines, const QStringList &texts)
{
    int at = 0;
    for (const QString &text : texts) {
        at = lines.indexOf(text, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace CorvaneTest
