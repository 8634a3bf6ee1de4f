#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QProcess>
#include <QString>
#include <QStringList>
#endif

#include <atomic>
#include <memory>

// Runs one outside program synchronously and keeps an error text for the caller to read after
// a failed run. The program gets its arguments as a list, never through a shell or a
// command-line text, so blanks and quotes in an argument cannot change what is run.
class VACORE_EXPORT VProcess : public QProcess
{
    Q_OBJECT

public:
    explicit VProcess(QObject *parent = nullptr);

    // Starts program with arguments and waits until it ends, at most the time limit. True when
    // it started, finished and exited normally with exit code 0. A program still running at the
    // limit, or when the run is cancelled, is ended with every process it started (it runs in a
    // process group of its own) and the run fails saying so. Every
    // connection made to this object's signals is gone afterwards; the program's standard
    // output stays readable.
    bool exec(const QString &program, const QStringList &arguments);

    // How long a run may take, for every run on any thread, those under way included; 0: no
    // limit.
    static void setTimeLimit(int ms);
    static int timeLimit();

    // Set from any thread, a flag ends the runs of the threads that hold it in a CancelScope.
    using CancelFlag = std::shared_ptr<std::atomic_bool>;
    static CancelFlag newCancelFlag();
    // While it lives, the runs of this thread end when flag is set.
    class VACORE_EXPORT CancelScope
    {
    public:
        explicit CancelScope(CancelFlag flag);
        ~CancelScope();
        CancelScope(const CancelScope &) = delete;
        CancelScope &operator=(const CancelScope &) = delete;

    private:
        CancelFlag m_previous;
    };
    // Whether this thread's runs are cancelled.
    static bool cancelled();

    // The run as one line for logs and messages: arguments that hold blanks or quotes are
    // quoted the way QProcess::splitCommand reads them back.
    static QString commandLine(const QString &program, const QStringList &arguments);

    // Standard error is logged as it arrives (at Error), unless the caller takes it after the
    // run to log it as it means it.
    void setStandardErrorLogged(bool logged) { m_logStandardError = logged; }
    // What the last run wrote to its standard error, whole; empty when it wrote nothing.
    QString standardErrorOfRun() const { return m_stderrThisRun ? m_stderrText : QString(); }

    // The last failure text or standard-error output; kept from run to run. A stopped or
    // cancelled run's text names the tool by its file name ("pdftk was cancelled."); the log
    // line names the whole command.
    QString errorText() const { return m_errorText; }

public slots:
    void readFromStderr();

protected:
    QString waitOrStop();
    // Ends the program and every process it started that still runs in its group.
    void stopWhole();
#ifdef Q_OS_UNIX
    // The program leads a session and process group of its own: a wrapper script's children
    // (pdftk's Java machine, say) can be ended with it.
    void setupChildProcess() override;
#endif

    bool m_error = false;
    QString m_errorText;
    // Standard error can arrive in several pieces: one run's pieces make one error text.
    bool m_stderrThisRun = false;
    QString m_stderrText;
    bool m_logStandardError = true;
};
