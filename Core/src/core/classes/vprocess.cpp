#include "vprocess.h"

#include "logger.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

const int StartTimeoutMs = 30000;
// A tool that has not ended by then hangs: a report of many pages takes well under it.
const int DefaultTimeLimitMs = 120000;
// How often a run looks at its limit and its cancel flag.
const int PollMs = 100;
// A killed program is gone at once; this only bounds the wait for its exit to be seen.
const int KillWaitMs = 5000;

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
QString VProcess::waitOrStop(const QString &command)
{
    const int limit = s_timeLimitMs;
    QElapsedTimer clock;
    clock.start();
    QString stopped;
    while (!waitForFinished(PollMs)) {
        if (state() == QProcess::NotRunning)
            return error() == QProcess::Timedout ? QString() : QStringLiteral("Error executing process.");
        if (cancelled())
            stopped = QStringLiteral("'%1' was cancelled.").arg(command);
        else if (limit > 0 && clock.elapsed() >= limit)
            stopped = QStringLiteral("'%1' did not end within %2 s and was stopped.").arg(command).arg(limit / 1000.0);
        if (!stopped.isEmpty()) {
            kill();
            waitForFinished(KillWaitMs);
            return stopped;
        }
    }
    return QString();
}

bool VProcess::exec(const QString &program, const QStringList &arguments)
{
    connect(this, &QProcess::readyReadStandardError, this, &VProcess::readFromStderr);
    m_stderrThisRun = false;

    const QString command = commandLine(program, arguments);
    LOG_TRACE().noquote() << command;

    bool ok = false;
    QString stopped;
    if (cancelled()) {
        m_errorText = QStringLiteral("'%1' was cancelled.").arg(command);
        LOG_ERROR().noquote() << m_errorText;
        disconnect(this, nullptr, nullptr, nullptr);
        return false;
    }
    start(program, arguments, QIODevice::ReadWrite);
    if (!waitForStarted(StartTimeoutMs)) {
        m_errorText = QStringLiteral("Error command in '%1' not found.").arg(command);
        LOG_ERROR().noquote() << m_errorText;
    } else if (!(stopped = waitOrStop(command)).isEmpty()) {
        // Said after whatever the program wrote to its error output before it was stopped.
        m_errorText = stopped;
        LOG_ERROR().noquote() << m_errorText;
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
    m_stderrThisRun = true;
    LOG_ERROR().noquote() << text;
}
