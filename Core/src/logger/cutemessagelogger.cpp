/*
 * Fills one message buffer from printf arguments, a QString or a QDebug stream, and sends it from
 * the destructor. A record on which no write() was called is dropped there.
 */
#include "cutemessagelogger.h"
#include "logger.h"

#include <cstdarg>

// File, function and category are kept as bare pointers, so the strings must outlive this object.
CuteMessageLogger::CuteMessageLogger(Logger *logger, int level, const char *file, int line,
                                     const char *function, const char *category)
    : m_logger(logger), m_level(level), m_file(file), m_line(line), m_function(function),
      m_category(category)
{
}

CuteMessageLogger::~CuteMessageLogger()
{
    if (m_logger && m_streamed)
        m_logger->write(Logger::LogLevel(m_level), m_file, m_line, m_function, m_category, m_message);
}

void CuteMessageLogger::write(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    m_message = QString::vasprintf(format, args);
    va_end(args);
    m_streamed = true;
}

void CuteMessageLogger::write(const QString &message)
{
    m_message = message;
    m_streamed = true;
}

QDebug CuteMessageLogger::write()
{
    // The QDebug temporary dies before this object, so its text is complete in the destructor.
    m_streamed = true;
    return QDebug(&m_message);
}
