#pragma once

#include "loggerabstractappender.h"

#ifndef Q_MOC_RUN
#include <QReadWriteLock>
#endif

// An appender that turns records into text with a format of placeholders:
//   %{type} %{Type} %{TYPE}  level name (lower, capitalised, upper case); %{type:-5} pads it
//   %{time} or %{time}{<QDateTime format>}  the time stamp (default "HH:mm:ss.zzz")
//   %{file} (base name) %{File} (full path) %{line}
//   %{function} (qualified name without return type and arguments) %{Function} (as compiled)
//   %{message} %{category} %{appname} %{pid} %{threadid}
// Every placeholder takes an optional :[-]width (negative: left-aligned).
class VALOG_EXPORT LoggerAbstractStringAppender : public LoggerAbstractAppender
{
public:
    LoggerAbstractStringAppender();

    static const char *defaultFormat();

    QString format() const;
    void setFormat(const QString &format);

    QString formattedString(const QDateTime &timeStamp, Logger::LogLevel level, const char *file,
                            int line, const char *function, const QString &category,
                            const QString &message) const;

    static QString stripFunctionName(const char *function);

private:
    mutable QReadWriteLock m_formatLock;
    QString m_format;
};
