#pragma once

#include "vacore_export.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs one outside program synchronously and keeps an error text for the caller to read after
// a failed run. The program gets its arguments as a list, never through a shell or a
// command-line text, so blanks and quotes in an argument cannot change what is run.
class VACORE_EXPORT VProcess : public QProcess
{
    Q_OBJECT

public:
    explicit VProcess(QObject *parent = nullptr);

    // Starts program with arguments and waits until it ends. True when it started, finished
    // and exited normally with exit code 0. Every connection made to this object's signals
    // is gone afterwards; the program's standard output stays readable.
    bool exec(const QString &program, const QStringList &arguments);

    // The run as one line for logs and messages: arguments that hold blanks or quotes are
    // quoted the way QProcess::splitCommand reads them back.
    static QString commandLine(const QString &program, const QStringList &arguments);

    // The last failure text or standard-error output; kept from run to run.
    QString errorText() const { return m_errorText; }

public slots:
    void readFromStderr();

protected:
    bool m_error = false;
    QString m_errorText;
    // Standard error can arrive in several pieces: one run's pieces make one error text.
    bool m_stderrThisRun = false;
};
