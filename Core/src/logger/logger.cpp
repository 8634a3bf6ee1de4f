/*
 * Distributes log records to registered appenders and feeds Qt's own messages into the same path.
 * The short write() asks takes() first and stamps the time, then the long write() picks the
 * appenders and calls them while holding the read lock. Registration takes the write lock, so an
 * appender must not register or remove appenders while it is handling a record. A record of level
 * Fatal ends the process once the appenders have had it.
 */
#include "logger.h"
#include "loggerabstractappender.h"

#include <QMultiMap>
#include <QMutex>
#include <QReadWriteLock>
#include <QStringList>

#include <cstdlib>

class LoggerPrivate
{
public:
    mutable QReadWriteLock lock;
    // The appenders are not owned: ~Logger() leaves them alone, so whoever made one must remove it
    // here before deleting it.
    QList<LoggerAbstractAppender *> appenders;
    QMultiMap<QString, LoggerAbstractAppender *> categoryAppenders;
    QString defaultCategory;
};

namespace {

// Indexed by LogLevel, so the order must follow the enum.
const char *const levelNames[] = {"Trace", "Debug", "Info", "Warning", "Error", "Fatal"};

Logger::LogLevel levelFromQtType(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return Logger::Debug;
    case QtInfoMsg: return Logger::Info;
    case QtWarningMsg: return Logger::Warning;
    case QtCriticalMsg: return Logger::Error;
    case QtFatalMsg: return Logger::Fatal;
    }
    return Logger::Debug;
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt may pass null for file, function and category, so appenders have to cope with null
    // pointers.
    Logger::globalInstance()->write(levelFromQtType(type), context.file, context.line,
                                    context.function, context.category, message);
}

} // namespace

Logger::Logger() : d(new LoggerPrivate) {}

Logger::~Logger()
{
    delete d;
}

Logger *Logger::globalInstance()
{
    // Initialisation of a local static runs once even when several threads arrive together, so the
    // handler is installed a single time along with the instance.
    static Logger *instance = [] {
        auto *logger = new Logger; // lives until the process ends: appenders may log at exit
        qInstallMessageHandler(qtMessageHandler);
        return logger;
    }();
    return instance;
}

QString Logger::levelToString(LogLevel level)
{
    if (level < Trace || level > Fatal)
        return QString();
    return QString::fromLatin1(levelNames[level]);
}

Logger::LogLevel Logger::levelFromString(const QString &text)
{
    // Case and surrounding blanks do not matter, so " warning " gives Warning. Unknown text falls
    // back to Debug.
    const QString t = text.trimmed();
    for (int i = Trace; i <= Fatal; ++i)
        if (t.compare(QLatin1String(levelNames[i]), Qt::CaseInsensitive) == 0)
            return LogLevel(i);
    return Debug;
}

QtMessageHandler Logger::installQtMessageHandler()
{
    globalInstance();
    return qInstallMessageHandler(qtMessageHandler);
}

void Logger::registerAppender(LoggerAbstractAppender *appender)
{
    QWriteLocker lock(&d->lock);
    if (appender && !d->appenders.contains(appender))
        d->appenders.append(appender);
}

void Logger::registerCategoryAppender(const QString &category, LoggerAbstractAppender *appender)
{
    QWriteLocker lock(&d->lock);
    if (appender && !d->categoryAppenders.contains(category, appender))
        d->categoryAppenders.insert(category, appender);
}

// Drops the appender from the general list and from each category it was registered under. Taking
// the write lock waits for running write() calls, so after the return this logger no longer uses
// the pointer.
void Logger::removeAppender(LoggerAbstractAppender *appender)
{
    QWriteLocker lock(&d->lock);
    d->appenders.removeAll(appender);
    for (auto it = d->categoryAppenders.begin(); it != d->categoryAppenders.end();) {
        if (it.value() == appender)
            it = d->categoryAppenders.erase(it);
        else
            ++it;
    }
}

QList<LoggerAbstractAppender *> Logger::appenders() const
{
    QReadLocker lock(&d->lock);
    return d->appenders;
}

void Logger::setDefaultCategory(const QString &category)
{
    QWriteLocker lock(&d->lock);
    d->defaultCategory = category;
}

QString Logger::defaultCategory() const
{
    QReadLocker lock(&d->lock);
    return d->defaultCategory;
}

bool Logger::takes(LogLevel level) const
{
    // Answered before looking at the appenders, because write() must reach its abort even when
    // none is registered.
    if (level >= Fatal)
        return true;
    QReadLocker lock(&d->lock);
    for (const LoggerAbstractAppender *appender : qAsConst(d->appenders)) {
        if (level >= appender->detailsLevel())
            return true;
    }
    // The category is not known here, so one category appender with a low level makes the answer
    // true for other records as well. It means a record may be wanted, not that it will be
    // written.
    for (const LoggerAbstractAppender *appender : qAsConst(d->categoryAppenders)) {
        if (level >= appender->detailsLevel())
            return true;
    }
    return false;
}

void Logger::write(const QDateTime &timeStamp, LogLevel level, const char *file, int line,
                   const char *function, const char *category, const QString &message)
{
    QReadLocker lock(&d->lock);
    QString cat = category ? QString::fromLatin1(category) : QString();
    // Qt names the category of plain qDebug() calls "default"; such records are treated as having
    // none and get the configured default category.
    if (cat.isEmpty() || cat == QLatin1String("default"))
        cat = d->defaultCategory;

    // A category with appenders of its own goes to those alone and bypasses the general list. A
    // category without any falls through to the general appenders, with its name still passed
    // along.
    if (!cat.isEmpty() && d->categoryAppenders.contains(cat)) {
        const auto list = d->categoryAppenders.values(cat);
        for (LoggerAbstractAppender *appender : list)
            appender->write(timeStamp, level, file, line, function, cat, message);
    } else {
        for (LoggerAbstractAppender *appender : qAsConst(d->appenders))
            appender->write(timeStamp, level, file, line, function, cat, message);
    }
    lock.unlock();

    // Comes after the loop so that the last record has reached the appenders before the process
    // stops.
    if (level == Fatal)
        std::abort();
}

void Logger::write(LogLevel level, const char *file, int line, const char *function,
                   const char *category, const QString &message)
{
    // The clock is read only for a record some appender takes.
    if (!takes(level))
        return;
    write(QDateTime::currentDateTime(), level, file, line, function, category, message);
}
