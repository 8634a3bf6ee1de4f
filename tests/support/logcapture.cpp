/*
 * Registers with the global logger on construction, leaves it on destruction, and in between
 * stores each record that append receives for the queries to search. One mutex guards both the
 * list and the hook.
 */
#include "logcapture.h"

namespace CorvaneTest {

LogCapture::LogCapture()
{
    setDetailsLevel(Logger::Trace);
    Logger::globalInstance()->registerAppender(this);
}

LogCapture::~LogCapture()
{
    Logger::globalInstance()->removeAppender(this);
}

QList<LogRecord> LogCapture::records() const
{
    QMutexLocker lock(&m_mutex);
    return m_records;
}

QStringList LogCapture::messages(Logger::LogLevel level) const
{
    QStringList out;
    // Loops over a copy, so the mutex is free again and records logged meanwhile are not seen.
    for (const LogRecord &r : records())
        if (r.level == level)
            out << r.message;
    return out;
}

bool LogCapture::contains(Logger::LogLevel level, const QString &text) const
{
    return count(level, text) > 0;
}

int LogCapture::count(Logger::LogLevel level, const QString &text) const
{
    int n = 0;
    // An empty text matches every record of the level.
    for (const LogRecord &r : records())
        if (r.level == level && (text.isEmpty() || r.message.contains(text)))
            ++n;
    return n;
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
}

void LogCapture::setHook(std::function<void(const LogRecord &)> hook)
{
    QMutexLocker lock(&m_mutex);
    m_hook = std::move(hook);
}

void LogCapture::append(const QDateTime &, Logger::LogLevel level, const char *file, int line,
                        const char *function, const QString &, const QString &message)
{
    const LogRecord record{level, message, QString::fromLocal8Bit(file ? file : ""),
                           QString::fromLatin1(function ? function : ""), line};
    // Copied under the lock but called after its release: QMutex is not recursive by default, so a
    // hook calling records() or clear() would deadlock.
    std::function<void(const LogRecord &)> hook;
    {
        QMutexLocker lock(&m_mutex);
        m_records.append(record);
        hook = m_hook;
    }
    if (hook)
        hook(record);
}

} // namespace CorvaneTest
