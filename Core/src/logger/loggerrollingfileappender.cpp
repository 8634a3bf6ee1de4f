/*
 * Renames the log file when a record falls in another period than the current one. append() first
 * calls rollOverAt(), which compares the record's period start with m_periodStart and lets
 * rollOver() close, rename and prune; the base class then opens the plain name afresh. m_rollMutex
 * guards the pattern, the limit and the period, and is taken before the base class's file mutex.
 */
#include "loggerrollingfileappender.h"

#include <QDir>
#include <QFileInfo>

LoggerRollingFileAppender::LoggerRollingFileAppender(const QString &fileName)
    : LoggerFileAppender(fileName)
{
}

LoggerRollingFileAppender::DatePattern LoggerRollingFileAppender::datePattern() const
{
    QMutexLocker lock(&m_rollMutex);
    return m_pattern;
}

void LoggerRollingFileAppender::setDatePattern(DatePattern pattern)
{
    QMutexLocker lock(&m_rollMutex);
    m_pattern = pattern;
    // Forgets the period, so the next record only sets a new start under the new pattern and does
    // not roll the file.
    m_periodStart = QDateTime();
}

QString LoggerRollingFileAppender::datePatternString() const
{
    return patternString(datePattern());
}

QString LoggerRollingFileAppender::patternString(DatePattern pattern)
{
    switch (pattern) {
    case MinutelyRollover: return QStringLiteral("'.'yyyy-MM-dd-hh-mm");
    case HourlyRollover: return QStringLiteral("'.'yyyy-MM-dd-hh");
    case HalfDailyRollover: return QStringLiteral("'.'yyyy-MM-dd-a");
    case DailyRollover: return QStringLiteral("'.'yyyy-MM-dd");
    case WeeklyRollover: return QStringLiteral("'.'yyyy-ww");
    case MonthlyRollover: return QStringLiteral("'.'yyyy-MM");
    }
    return QString();
}

int LoggerRollingFileAppender::logFilesLimit() const
{
    QMutexLocker lock(&m_rollMutex);
    return m_filesLimit;
}

void LoggerRollingFileAppender::setLogFilesLimit(int limit)
{
    QMutexLocker lock(&m_rollMutex);
    m_filesLimit = limit;
}

// Cuts a time down to the start of its period. For 13:45 the half-daily start is 12:00; for a
// Thursday the weekly start is addDays(1 - 4), the Monday before. It reads m_pattern without
// locking, so the caller must hold m_rollMutex.
QDateTime LoggerRollingFileAppender::periodStart(const QDateTime &time) const
{
    const QDate date = time.date();
    const QTime t = time.time();
    switch (m_pattern) {
    case MinutelyRollover: return QDateTime(date, QTime(t.hour(), t.minute()));
    case HourlyRollover: return QDateTime(date, QTime(t.hour(), 0));
    case HalfDailyRollover: return QDateTime(date, QTime(t.hour() < 12 ? 0 : 12, 0));
    case DailyRollover: return QDateTime(date, QTime(0, 0));
    case WeeklyRollover: return QDateTime(date.addDays(1 - date.dayOfWeek()), QTime(0, 0));
    case MonthlyRollover: return QDateTime(QDate(date.year(), date.month(), 1), QTime(0, 0));
    }
    return QDateTime(date, QTime(0, 0));
}

void LoggerRollingFileAppender::rollOverAt(const QDateTime &now)
{
    QMutexLocker lock(&m_rollMutex);
    const QDateTime start = periodStart(now);
    // The first record has nothing to compare with: it fixes the period, and a file already there
    // is appended to.
    if (!m_periodStart.isValid()) {
        m_periodStart = start;
        return;
    }
    if (start != m_periodStart)
        rollOver(start);
}

void LoggerRollingFileAppender::rollOver(const QDateTime &newPeriod)
{
    const QString name = fileName();
    // Named after the period that ended, not the new one. datePatternString() would lock
    // m_rollMutex a second time and hang, hence the static function.
    const QString suffix = m_periodStart.toString(patternString(m_pattern));
    closeFile();
    const QString rolled = name + suffix;
    // QFile::rename() does not overwrite, so an earlier file of that name has to go first.
    QFile::remove(rolled);
    QFile::rename(name, rolled);
    m_periodStart = newPeriod;
    removeOldFiles();
}

void LoggerRollingFileAppender::removeOldFiles()
{
    if (m_filesLimit <= 0)
        return;
    const QFileInfo info(fileName());
    QDir dir = info.absoluteDir();
    const QStringList rolled = dir.entryList({info.fileName() + QStringLiteral(".*")},
                                             QDir::Files, QDir::Name | QDir::Reversed);
    // Reversed name order puts the latest date first: with daily files and a limit of 1, index 0
    // stays and the rest go.
    for (int i = m_filesLimit; i < rolled.size(); ++i)
        dir.remove(rolled.at(i));
}

void LoggerRollingFileAppender::append(const QDateTime &timeStamp, Logger::LogLevel level,
                                       const char *file, int line, const char *function,
                                       const QString &category, const QString &message)
{
    rollOverAt(timeStamp);
    LoggerFileAppender::append(timeStamp, level, file, line, function, category, message);
}
