#pragma once

#include "valog_export.h"

#ifndef Q_MOC_RUN
#include <QDebug>
#include <QString>
#endif

class Logger;

// One record under construction: collects the message and hands it to the logger when the
// statement that made it ends.
class VALOG_EXPORT CuteMessageLogger
{
    Q_DISABLE_COPY(CuteMessageLogger)

public:
    CuteMessageLogger(Logger *logger, int level, const char *file, int line, const char *function,
                      const char *category = nullptr);
    ~CuteMessageLogger();

    void write(const char *format, ...)
#if defined(Q_CC_GNU)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    void write(const QString &message);
    QDebug write();

private:
    Logger *m_logger;
    int m_level;
    const char *m_file;
    int m_line;
    const char *m_function;
    const char *m_category;
    QString m_message;
    bool m_streamed = false;
};
