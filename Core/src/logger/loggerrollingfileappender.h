#pragma once

#include "loggerfileappender.h"

// A file appender that starts a new file when the date pattern's period ends; the finished
// file gets the pattern appended to its name, and only the newest logFilesLimit files are kept.
class VALOG_EXPORT LoggerRollingFileAppender : public LoggerFileAppender
{
public:
    enum DatePattern { MinutelyRollover, HourlyRollover, HalfDailyRollover, DailyRollover,
                       WeeklyRollover, MonthlyRollover };

    explicit LoggerRollingFileAppender(const QString &fileName = QString());

    DatePattern datePattern() const;
    void setDatePattern(DatePattern pattern);
    QString datePatternString() const;

    int logFilesLimit() const;
    void setLogFilesLimit(int limit);

    // For tests and for a file that already exists: where the current period began.
    void rollOverAt(const QDateTime &now);

protected:
    void append(const QDateTime &timeStamp, Logger::LogLevel level, const char *file, int line,
                const char *function, const QString &category, const QString &message) override;

private:
    static QString patternString(DatePattern pattern);
    QDateTime periodStart(const QDateTime &time) const;
    void rollOver(const QDateTime &newPeriod);
    void removeOldFiles();

    DatePattern m_pattern = DailyRollover;
    int m_filesLimit = 0;
    QDateTime m_periodStart;
    mutable QMutex m_rollMutex;
};
