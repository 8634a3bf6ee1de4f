#pragma once

#include "loggerabstractstringappender.h"

#ifndef Q_MOC_RUN
#include <QFile>
#include <QTextStream>
#endif

// Appends formatted records to a text file. A file that cannot be opened is reported once on
// standard error and the records are dropped.
class VALOG_EXPORT LoggerFileAppender : public LoggerAbstractStringAppender
{
public:
    explicit LoggerFileAppender(const QString &fileName = QString());
    ~LoggerFileAppender() override;

    QString fileName() const;
    void setFileName(const QString &fileName);

protected:
    void append(const QDateTime &timeStamp, Logger::LogLevel level, const char *file, int line,
                const char *function, const QString &category, const QString &message) override;
    bool openFile();
    void closeFile();

private:
    QFile m_file;
    QTextStream m_stream;
    mutable QMutex m_fileMutex;
    bool m_reportedFailure = false;
};
