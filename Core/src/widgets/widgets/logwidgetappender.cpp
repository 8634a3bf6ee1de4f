/*
 * Sets the line format once at construction, then emits each record as a formatted line.
 */
#include "logwidgetappender.h"

LogWidgetAppender::LogWidgetAppender(QObject *parent) : QObject(parent)
{
    setFormat(QStringLiteral("%{Type:-5} %{time}{HH:mm:ss.zzz} %{message}"));
}

void LogWidgetAppender::append(const QDateTime &timeStamp, Logger::LogLevel logLevel,
                               const char *file, int line, const char *function,
                               const QString &category, const QString &message)
{
    // The level travels as a plain int, which queued connections carry without type registration.
    emit logMessage(formattedString(timeStamp, logLevel, file, line, function, category, message),
                    logLevel);
}
