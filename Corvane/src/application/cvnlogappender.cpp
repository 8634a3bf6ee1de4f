/*
 * Turns log records into lines for the log pane and, for link traffic, hex text for the console.
 * append() first offers the raw message to the console, then applies the pane's level filter,
 * formats the record and emits it from its time onwards. Records from other threads skip both
 * widget steps and go straight to formatting.
 */
#include "cvnlogappender.h"

#include "application.h"
#include "consolewidget.h"
#include "cvnoptions.h"
#include "mainwindow.h"
#include "vloggerwidget.h"

#include <QRegularExpression>
#include <QThread>

const char *const CvnLogAppender::DetailedScreenFormat =
    "%{Type:-5} %{time}{HH:mm:ss.zzz}  %{file}:%{line} <%{function}> %{message}";
const char *const CvnLogAppender::ShortScreenFormat = "%{Type:-5} %{time}{yyyy-MM-dd HH:mm:ss.zzz} %{message}";

namespace {

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

MainWindow *mainWindowOfApplication()
{
    auto *application = qobject_cast<Application *>(QCoreApplication::instance());
    return application ? application->mainWindow : nullptr;
}

} // namespace

CvnLogAppender::CvnLogAppender(QObject *parent) : QObject(parent)
{
    setFormat(QLatin1String(ShortScreenFormat));
}

CvnLogAppender::~CvnLogAppender()
{
    Logger::globalInstance()->removeAppender(this);
}

// The link logs its bytes from CvnCom::writeBuffer (sent) and CvnCom::dataReceived (received);
// the words are in the record's function, never in its message.
CvnLogAppender::Traffic CvnLogAppender::trafficOf(const char *function)
{
    if (!function)
        return NoTraffic;
    const QString name = LoggerAbstractStringAppender::stripFunctionName(function);
    if (name.contains(QLatin1String("writeBuffer")))
        return Transmitted;
    if (name.contains(QLatin1String("dataReceived")))
        return Received;
    return NoTraffic;
}

void CvnLogAppender::append(const QDateTime &timeStamp, Logger::LogLevel level, const char *file,
                            int line, const char *function, const QString &category,
                            const QString &message)
{
    // Widgets belong to the GUI thread: records of other threads only travel by the queued
    // signal below.
    const bool guiThread = onGuiThread();
    MainWindow *window = guiThread ? mainWindowOfApplication() : nullptr;
    // A GUI-thread record logged while there is no main window is dropped here; on other threads a
    // null window is normal and the record goes on.
    if (guiThread && !window)
        return;

    if (window && window->consoleWidget->isVisible()) {
        const Traffic traffic = trafficOf(function);
        if (traffic != NoTraffic)
            copyTrafficToConsole(traffic, message);
    }

    const bool logToFile = g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::LogEnabled);
    // A record below the pane's level is dropped only while file logging is off; with LogEnabled
    // set it is formatted and emitted regardless.
    if (window && !logToFile && window->logWidget->loggerLevel() > int(level))
        return;

    // Cuts everything before the time. The date's digits are followed by a dash, not a colon, so
    // the match starts at "10:11:12.345 Ready". Both screen formats keep the space before the time
    // that this needs, and the option keeps multi-line messages whole.
    static const QRegularExpression fromTime(QStringLiteral(" ([\\d]+:.*)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    const QString text = formattedString(timeStamp, level, file, line, function, category, message);
    const QRegularExpressionMatch match = fromTime.match(text);
    if (match.hasMatch())
        emit logMessage(match.captured(1), int(level));
}

void CvnLogAppender::copyTrafficToConsole(Traffic traffic, const QString &message)
{
    // Takes the first quoted run made only of hex digits: a received "0A1B" is shown as Rx: 0A1B,
    // a sent one as 0A1B.
    static const QRegularExpression hexRun(QStringLiteral("\"([A-Fa-f0-9]*)\""));
    const QRegularExpressionMatch match = hexRun.match(message);
    if (!match.hasMatch())
        return;
    MainWindow *window = mainWindowOfApplication();
    const QString hex = match.captured(1);
    window->consoleWidget->result(traffic == Received ? QStringLiteral("Rx: ") + hex : hex);
}
