#pragma once

#include "loggerabstractstringappender.h"

#ifndef Q_MOC_RUN
#include <QObject>
#endif

class ConsoleWidget;
class VLoggerWidget;

// Feeds the main window's log pane, and copies the link's traffic to the console while the
// console is shown. Registered with the logger by the application; it removes itself from the
// logger when it is destroyed.
class CvnLogAppender : public QObject, public LoggerAbstractStringAppender
{
    Q_OBJECT

public:
    static const char *const DetailedScreenFormat;
    static const char *const ShortScreenFormat;

    explicit CvnLogAppender(QObject *parent = nullptr);
    ~CvnLogAppender() override;

    // Transmitted and received link traffic are told apart by the function that logged them.
    enum Traffic { NoTraffic, Transmitted, Received };
    static Traffic trafficOf(const char *function);

signals:
    void logMessage(const QString &text, int level);

protected:
    void append(const QDateTime &timeStamp, Logger::LogLevel level, const char *file, int line,
                const char *function, const QString &category, const QString &message) override;

private:
    void copyTrafficToConsole(Traffic traffic, const QString &message);
};
