/*
 * Opens the log file lazily: append() takes m_fileMutex, asks openFile() for an open file and
 * writes the formatted record through m_stream. fileName(), setFileName() and closeFile() take the
 * mutex themselves, while openFile() relies on the caller holding it. A failed open is tried again
 * at the next record.
 */
#include "loggerfileappender.h"

#include <cstdio>

LoggerFileAppender::LoggerFileAppender(const QString &fileName)
{
    setFileName(fileName);
}

LoggerFileAppender::~LoggerFileAppender()
{
    closeFile();
}

QString LoggerFileAppender::fileName() const
{
    QMutexLocker lock(&m_fileMutex);
    return m_file.fileName();
}

void LoggerFileAppender::setFileName(const QString &fileName)
{
    QMutexLocker lock(&m_fileMutex);
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(fileName);
    // A new name gets its own failure message.
    m_reportedFailure = false;
}

bool LoggerFileAppender::openFile()
{
    if (m_file.isOpen())
        return true;
    if (m_file.fileName().isEmpty())
        return false;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (!m_reportedFailure) {
            std::fprintf(stderr, "LoggerFileAppender: cannot open %s: %s\n",
                         qPrintable(m_file.fileName()), qPrintable(m_file.errorString()));
            m_reportedFailure = true;
        }
        return false;
    }
    m_stream.setDevice(&m_file);
    m_stream.setCodec("UTF-8");
    return true;
}

void LoggerFileAppender::closeFile()
{
    QMutexLocker lock(&m_fileMutex);
    // Detaching flushes the stream, so it must come while the file is still open.
    m_stream.setDevice(nullptr);
    m_file.close();
}

void LoggerFileAppender::append(const QDateTime &timeStamp, Logger::LogLevel level,
                                const char *file, int line, const char *function,
                                const QString &category, const QString &message)
{
    QMutexLocker lock(&m_fileMutex);
    if (!openFile())
        return;
    m_stream << formattedString(timeStamp, level, file, line, function, category, message);
    // Puts the record in the file at once, so other readers see it while the file stays open.
    m_stream.flush();
}
