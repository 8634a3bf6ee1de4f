/*
 * Formats each record and writes it to stderr in the local 8-bit encoding with a single fwrite()
 * call. The newline comes from the format set in the constructor, so a format without one runs
 * records together.
 */
#include "loggeroutputdebugappender.h"

#include <cstdio>

LoggerOutputDebugAppender::LoggerOutputDebugAppender()
{
    setFormat(QStringLiteral("[%{type}] <%{function}> %{message}\n"));
}

void LoggerOutputDebugAppender::append(const QDateTime &timeStamp, Logger::LogLevel level,
                                       const char *file, int line, const char *function,
                                       const QString &category, const QString &message)
{
    const QByteArray text =
        formattedString(timeStamp, level, file, line, function, category, message).toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
}
