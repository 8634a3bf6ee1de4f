#pragma once

#include "loggerabstractstringappender.h"
#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#endif

// Formats each log record into one line and hands it on as a signal; the logger may call it
// from any thread, so receivers on the GUI thread get the line through a queued call.
class VAWIDGETS_EXPORT LogWidgetAppender : public QObject, public LoggerAbstractStringAppender
{
    Q_OBJECT

public:
    explicit LogWidgetAppender(QObject *parent = nullptr);

signals:
    void logMessage(const QString &text, int level);

protected:
    void append(const QDateTime &timeStamp, Logger::LogLevel logLevel, const char *file, int line,
                const char *function, const QString &category, const QString &message) override;
};
