#pragma once

#include "loggerabstractstringappender.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QMutex>
#endif

#include <functional>

namespace CorvaneTest {

struct LogRecord
{
    Logger::LogLevel level;
    QString message;
    QString file;
    QString function;
    int line;
};

// Captures every log record (Trace and up) for as long as it lives.
class LogCapture : public LoggerAbstractStringAppender
{
public:
    LogCapture();
    ~LogCapture() override;

    QList<LogRecord> records() const;
    QStringList messages(Logger::LogLevel level) const;
    // True when a record of that level contains the text (messages keep the logger's form:
    // items separated and followed by one blank, QString items quoted).
    bool contains(Logger::LogLevel level, const QString &text) const;
    int count(Logger::LogLevel level, const QString &text = QString()) const;
    void clear();
    // Called with each record as it is logged, on the logging thread, before the code that
    // logged it goes on (a test arms a fault at the moment a step begins).
    void setHook(std::function<void(const LogRecord &)> hook);

protected:
    void append(const QDateTime &timeStamp, Logger::LogLevel level, const char *file, int line,
                const char *function, const QString &category, const QString &message) override;

private:
    mutable QMutex m_mutex;
    QList<LogRecord> m_records;
    std::function<void(const LogRecord &)> m_hook;
};

} // namespace CorvaneTest
