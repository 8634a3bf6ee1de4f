/*
 * Declares a string appender that overrides only append(), so the handling of the format comes
 * unchanged from the base class.
 */
#pragma once

#include "loggerabstractstringappender.h"

// Writes formatted records to standard error.
class VALOG_EXPORT LoggerConsoleAppender : public LoggerAbstractStringAppender
{
public:
    LoggerConsoleAppender();

protected:
    void append(const QDateTime &timeStamp, Logger::LogLevel level, const char *file, int line,
                const char *function, const QString &category, const QString &message) override;
};
