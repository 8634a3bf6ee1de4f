#pragma once

#include "loggerabstractstringappender.h"

// The debugger output channel. Linux has no OutputDebugString: records go to standard error,
// which is what a debugger or an IDE shows there.
class VALOG_EXPORT LoggerOutputDebugAppender : public LoggerAbstractStringAppender
{
public:
    LoggerOutputDebugAppender();

protected:
    void append(const QDateTime &timeStamp, Logger::LogLevel level, const char *file, int line,
                const char *function, const QString &category, const QString &message) override;
};
