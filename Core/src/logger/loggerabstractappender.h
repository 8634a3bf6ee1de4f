#pragma once

#include "logger.h"
#include "valog_export.h"

#ifndef Q_MOC_RUN
#include <QMutex>
#endif

// Base of every appender: a details level and a thread-safe entry point.
class VALOG_EXPORT LoggerAbstractAppender
{
public:
    LoggerAbstractAppender();
    virtual ~LoggerAbstractAppender();

    Logger::LogLevel detailsLevel() const;
    void setDetailsLevel(Logger::LogLevel level);
    void setDetailsLevel(const QString &level);

    // Called by the logger from any thread; serialises calls to append().
    void write(const QDateTime &timeStamp, Logger::LogLevel level, const char *file, int line,
               const char *function, const QString &category, const QString &message);

protected:
    virtual void append(const QDateTime &timeStamp, Logger::LogLevel level, const char *file,
                        int line, const char *function, const QString &category,
                        const QString &message) = 0;

private:
    mutable QMutex m_levelMutex;
    QMutex m_writeMutex;
    Logger::LogLevel m_detailsLevel = Logger::Debug;
};
