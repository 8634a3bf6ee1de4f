#include "vprocess.h"

#include "logger.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

const int StartTimeoutMs = 30000;
// A tool that has not ended by then hangs: a report of many pages takes well under it.
const int DefaultTimeLimitMs = 120000;
// How often a run looks at its limit and its cancel flag.
const int PollMs = 100;
// A killed program is gone at once; this only bounds the wait for its exit to be seen.
const int KillWaitMs = 5000;
// How long a stopped program's group may take to end on its own before it is killed.
const int TerminateGraceMs = 1000;

std::atomic_int s_timeLimitMs{DefaultTimeLimitMs};

VProcess::CancelFlag &threadCancelFlag()
{
    static thread_local VProcess::CancelFlag flag;
    return flag;
}

QString quotedArgument(const QString &argument)
{
    const bool needsQuotes = argument.isEmpty() || argument.contains(QLatin1Char('"'))
                             || std::any_of(argument.cbegin(), argument.cend(),
                                            [](QChar c) { return c.isSpace(); });
    if (!needsQuotes)
        return argument;
    // Inside quotes, three quotes stand for one literal quote.
    QString quoted = argument;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

VProcess::VProcess(QObject *parent) : QProcess(parent)
{
}

QString VProcess::commandLine(const QString &program, const QStringList &arguments)
{
    QStringList parts;
    parts << quotedArgument(program);
    for (const QString &argument : arguments)
        parts << quotedArgument(argument);
    return parts.join(QLatin1Char(' '));
}

void VProcess::setTimeLimit(int ms)
{
    s_timeLimitMs = qMax(0, ms);
}

int VProcess::timeLimit()
{
    return s_timeLimitMs;
}

VProcess::CancelFlag VProcess::newCancelFlag()
{
    return std::make_shared<std::atomic_bool>(false);
}

VProcess::CancelScope::CancelScope(CancelFlag flag)
    : m_previous(threadCancelFlag())
{
    threadCancelFlag() = std::move(flag);
}

VProcess::CancelScope::~CancelScope()
{
    threadCancelFlag() = m_previous;
}

bool VProcess::cancelled()
{
    const CancelFlag &flag = threadCancelFlag();
    return flag && flag->load();
}

// Waits for the program in short steps, so that a hung one is stopped at the limit or when the
// run is cancelled. Empty when it ended by itself, else why it was stopped.
QString VProcess::waitOrStop()
{
    QElapsedTimer clock;
    clock.start();
    QString stopped;
    while (!waitForFinished(PollMs)) {
        if (state() == QProcess::NotRunning)
            return error() == QProcess::Timedout ? QString() : QStringLiteral("Error executing process.");
        // A limit changed meanwhile holds for this run too.
        const int limit = s_timeLimitMs;
        if (cancelled())
            stopped = QStringLiteral("was cancelled.");
        else if (limit > 0 && clock.elapsed() >= limit)
            stopped = QStringLiteral("did not end within %1 s and was stopped.").arg(limit / 1000.0);
        if (!stopped.isEmpty()) {
            stopWhole();
            return stopped;
        }
    }
    return QString();
}

#ifdef Q_OS_UNIX
void VProcess::setupChildProcess()
{
    // In the child, between fork and exec: only async-signal-safe calls.
    ::setsid();
}

void VProcess::stopWhole()
{
    const auto group = pid_t(processId());
    if (group <= 0) {
        kill();
        waitForFinished(KillWaitMs);
        return;
    }
    // Asked first, so that a tool can remove its temporary files; then killed, children too,
    // also those that outlive the program they were started by.
    ::kill(-group, SIGTERM);
    waitForFinished(TerminateGraceMs);
    ::kill(-group, SIGKILL);
    if (state() != QProcess::NotRunning)
        waitForFinished(KillWaitMs);
}
#else
void VProcess::stopWhole()
{
    kill();
    waitForFinished(KillWaitMs);
}
#endif

bool VProcess::exec(const QString &program, const QStringList &arguments)
{
    connect(this, &QProcess::readyReadStandardError, this, &VProcess::readFromStderr);
    m_stderrThisRun = false;

    const QString command = commandLine(program, arguments);
    LOG_TRACE().noquote() << command;

    // The text names the tool, for a message to the user; the log has the whole command line.
    const QString tool = QFileInfo(program).fileName();
    const auto sayStopped = [this, &tool, &command](const QString &why) {
        m_errorText = tool + QLatin1Char(' ') + why;
        LOG_ERROR().noquote() << QStringLiteral("'%1' %2").arg(command, why);
    };
    bool ok = false;
    QString stopped;
    if (cancelled()) {
        sayStopped(QStringLiteral("was cancelled."));
        disconnect(this, nullptr, nullptr, nullptr);
        return false;
    }
    start(program, arguments, QIODevice::ReadWrite);
    if (!waitForStarted(StartTimeoutMs)) {
        m_errorText = QStringLiteral("Error command in '%1' not found.").arg(command);
        LOG_ERROR().noquote() << m_errorText;
    } else if (!(stopped = waitOrStop()).isEmpty()) {
        // Said after whatever the program wrote to its error output before it was stopped.
        sayStopped(stopped);
    } else if (exitStatus() == QProcess::NormalExit && exitCode() == 0) {
        LOG_TRACE() << "Process finished.";
        ok = true;
    } else {
        LOG_ERROR().noquote() << QStringLiteral("Process crashed. Exit Code=%1").arg(exitCode());
    }

    // Callers and subclasses connect afresh before each run.
    disconnect(this, nullptr, nullptr, nullptr);
    return ok;
}

void VProcess::readFromStderr()
{
    QByteArray bytes = readAllStandardError();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString text = QString::fromUtf8(bytes);
    m_errorText = m_stderrThisRun ? m_errorText + text : text;
    m_stderrText = m_stderrThisRun ? m_stderrText + text : text;
    m_stderrThisRun = true;
    if (m_logStandardError)
        LOG_ERROR().noquote() << text;
}
