#pragma once

#include "valog_export.h"

#include <QDateTime>
#include <QDebug>
#include <QString>
#include <QtGlobal>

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

private:
    LoggerPrivate *d;
};

#define cuteLogger (Logger::globalInstance())

#include "cutemessagelogger.h"

// LOG_DEBUG() << a << b;   or   LOG_DEBUG("printf %d", n);
#define LOG_TRACE   CuteMessageLogger(cuteLogger, Logger::Trace, __FILE__, __LINE__, Q_FUNC_INFO).write
#define LOG_DEBUG   CuteMessageLogger(cuteLogger, Logger::Debug, __FILE__, __LINE__, Q_FUNC_INFO).write
#define LOG_INFO    CuteMessageLogger(cuteLogger, Logger::Info, __FILE__, __LINE__, Q_FUNC_INFO).write
#define LOG_WARNING CuteMessageLogger(cuteLogger, Logger::Warning, __FILE__, __LINE__, Q_FUNC_INFO).write
#define LOG_ERROR   CuteMessageLogger(cuteLogger, Logger::Error, __FILE__, __LINE__, Q_FUNC_INFO).write
#define LOG_FATAL   CuteMessageLogger(cuteLogger, Logger::Fatal, __FILE__, __LINE__, Q_FUNC_INFO).write
