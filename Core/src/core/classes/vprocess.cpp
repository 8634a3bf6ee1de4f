#include "vprocess.h"

#include "logger.h"

#include <algorithm>

namespace {

const int StartTimeoutMs = 30000;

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

bool VProcess::exec(const QString &program, const QStringList &arguments)
{
    connect(this, &QProcess::readyReadStandardError, this, &VProcess::readFromStderr);
    m_stderrThisRun = false;

    const QString command = commandLine(program, arguments);
    LOG_TRACE().noquote() << command;

    bool ok = false;
    start(program, arguments, QIODevice::ReadWrite);
    if (!waitForStarted(StartTimeoutMs)) {
        m_errorText = QStringLiteral("Error command in '%1' not found.").arg(command);
        LOG_ERROR().noquote() << m_errorText;
    } else if (!waitForFinished(-1)) {
        m_errorText = QStringLiteral("Error executing process.");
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
