#pragma once

#include "valog_export.h"

#ifndef Q_MOC_RUN
#include <QDateTime>
#include <QDebug>
#include <QString>
#include <QtGlobal>
#endif

class LoggerAbstractAppender;
class LoggerPrivate;

// The one process logger. Records reach every registered appender whose details level
// is at or below the record's level.
class VALOG_EXPORT Logger
{
    Q_DISABLE_COPY(Logger)

public:
    enum LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };

    Logger();
    ~Logger();

    // Created on first use; installs itself as Qt's message handler at that moment.
    static Logger *globalInstance();

    static QString levelToString(LogLevel level);
    static LogLevel levelFromString(const QString &text);

    // Routes qDebug()/qWarning()... to the appenders; returns the handler it replaced.
    static QtMessageHandler installQtMessageHandler();

    void registerAppender(LoggerAbstractAppender *appender);
    void registerCategoryAppender(const QString &category, LoggerAbstractAppender *appender);
    void removeAppender(LoggerAbstractAppender *appender);
    QList<LoggerAbstractAppender *> appenders() const;

    void setDefaultCategory(const QString &category);
    QString defaultCategory() const;

    void write(const QDateTime &timeStamp, LogLevel level, const char *file, int line,
               const char *function, const char *category, const QString &message);
    void write(LogLevel level, const char *file, int line, const char *function,
               const char *category, const QString &message);

    // Whether any appender takes records of this level. A fatal record is always taken: it ends
    // the process.
    bool takes(LogLevel level) const;

private:
    LoggerPrivate *d;
};

#define cuteLogger (Logger::globalInstance())

#include "cutemessagelogger.h"

// LOG_DEBUG() << a << b;   or   LOG_DEBUG("printf %d", n);
// As with Qt's category logging, a record no appender takes is neither formatted nor time-stamped:
// its items are not evaluated.
#define CORVANE_LOG_AT(level)                                                                      \
    for (bool corvaneLogTaken = cuteLogger->takes(level); corvaneLogTaken; corvaneLogTaken = false) \
        CuteMessageLogger(cuteLogger, level, __FILE__, __LINE__, Q_FUNC_INFO).write
#define LOG_TRACE   CORVANE_LOG_AT(Logger::Trace)
#define LOG_DEBUG   CORVANE_LOG_AT(Logger::Debug)
#define LOG_INFO    CORVANE_LOG_AT(Logger::Info)
#define LOG_WARNING CORVANE_LOG_AT(Logger::Warning)
#define LOG_ERROR   CORVANE_LOG_AT(Logger::Error)
#define LOG_FATAL   CORVANE_LOG_AT(Logger::Fatal)
