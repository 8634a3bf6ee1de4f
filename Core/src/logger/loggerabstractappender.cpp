/*
 * Drops records below the appender's level and passes the rest to append(), one at a time. The
 * level has its own mutex, so Logger::takes() can read it while a slow append() holds the write
 * mutex.
 */
#include "loggerabstractappender.h"

LoggerAbstractAppender::LoggerAbstractAppender() = default;
LoggerAbstractAppender::~LoggerAbstractAppender() = default;

Logger::LogLevel LoggerAbstractAppender::detailsLevel() const
{
    QMutexLocker lock(&m_levelMutex);
    return m_detailsLevel;
}

void LoggerAbstractAppender::setDetailsLevel(Logger::LogLevel level)
{
    QMutexLocker lock(&m_levelMutex);
    m_detailsLevel = level;
}

void LoggerAbstractAppender::setDetailsLevel(const QString &level)
{
    setDetailsLevel(Logger::levelFromString(level));
}

void LoggerAbstractAppender::write(const QDateTime &timeStamp, Logger::LogLevel level,
                                   const char *file, int line, const char *function,
                                   const QString &category, const QString &message)
{
    if (level < detailsLevel())
        return;
    // The mutex is not recursive, so append() must not log anything that comes back to this same
    // appender.
    QMutexLocker lock(&m_writeMutex);
    append(timeStamp, level, file, line, function, category, message);
}
