#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "processgroup.h"
#include "testmain.h"
#include "vprocess.h"

#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

QString shell()
{
    return QStandardPaths::findExecutable(QStringLiteral("sh"));
}

QString printfProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("printf"));
}

using CorvaneTest::processesOfGroup;
using CorvaneTest::processRuns;

} // namespace

class tst_VProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingProgram_failsNamingTheCommand();
    void exitStatus_data();
    void exitStatus();
    void standardError_becomesErrorText();
    void standardErrorInPieces_keepsWholeText();
    void arguments_reachProgramUnchanged_data();
    void arguments_reachProgramUnchanged();
    void commandLine_readsBackAsTheSameArguments_data();
    void commandLine_readsBackAsTheSameArguments();
    void exec_removesConnectionsAfterwards();
    void hungProgram_stoppedAtTheTimeLimit();
    void cancelFlag_stopsTheRunOfItsThread();
    void cancelledBeforeStart_runsNothing();
    void wrapperWithChild_endsWhole_data();
    void wrapperWithChild_endsWhole();
};

void tst_VProcess::initTestCase()
{
    QVERIFY(!shell().isEmpty());
    QVERIFY(!printfProgram().isEmpty());
}

void tst_VProcess::missingProgram_failsNamingTheCommand()
{
    CorvaneTest::LogCapture log;
    VProcess process;
    QVERIFY(!process.exec(QStringLiteral("/nonexistent/corvane-tool"), {QStringLiteral("in file.wav"), QStringLiteral("-q")}));
    const QString expected = QStringLiteral("Error command in '/nonexistent/corvane-tool \"in file.wav\" -q' not found.");
    QCOMPARE(process.errorText(), expected);
    QVERIFY(log.contains(Logger::Error, expected));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("/nonexistent/corvane-tool \"in file.wav\" -q")));
}

void tst_VProcess::exitStatus_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("logged");

    QTest::newRow("exit 0") << QStringLiteral("exit 0") << true << QStringLiteral("Process finished.");
    QTest::newRow("exit 1") << QStringLiteral("exit 1") << false << QStringLiteral("Process crashed. Exit Code=1");
    QTest::newRow("exit 3") << QStringLiteral("exit 3") << false << QStringLiteral("Process crashed. Exit Code=3");
    QTest::newRow("killed") << QStringLiteral("kill -KILL $$") << false << QStringLiteral("Process crashed. Exit Code=");
}

void tst_VProcess::exitStatus()
{
    QFETCH(QString, script);
    QFETCH(bool, succeeds);
    QFETCH(QString, logged);

    CorvaneTest::LogCapture log;
    VProcess process;
    // An earlier run's error text stays: a failing exit code does not replace it.
    QVERIFY(process.exec(shell(), {QStringLiteral("-c"), QStringLiteral("echo earlier >&2")}));
    QCOMPARE(process.errorText(), QStringLiteral("earlier\n"));

    QCOMPARE(process.exec(shell(), {QStringLiteral("-c"), script}), succeeds);
    QCOMPARE(process.errorText(), QStringLiteral("earlier\n"));
    QVERIFY(log.contains(succeeds ? Logger::Trace : Logger::Error, logged));
}

void tst_VProcess::standardError_becomesErrorText()
{
    CorvaneTest::LogCapture log;
    VProcess process;
    // Text after a NUL byte is not part of the error text.
    QVERIFY(process.exec(shell(), {QStringLiteral("-c"), QStringLiteral("printf 'sox: bad \\303\\244rg\\000hidden' >&2")}));
    QCOMPARE(process.errorText(), QStringLiteral("sox: bad \u00e4rg"));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("sox: bad \u00e4rg")));
}

void tst_VProcess::standardErrorInPieces_keepsWholeText()
{
    VProcess process;
    // The child pauses between its two lines, so they reach us as two pieces.
    QVERIFY(!process.exec(shell(), {QStringLiteral("-c"),
                                    QStringLiteral("printf 'Error: missing.pdf\\n' >&2; sleep 0.3; printf 'No output created.' >&2; exit 1")}));
    QCOMPARE(process.errorText(), QStringLiteral("Error: missing.pdf\nNo output created."));

    // A later run starts a new text.
    QVERIFY(!process.exec(shell(), {QStringLiteral("-c"), QStringLiteral("printf 'second' >&2; exit 1")}));
    QCOMPARE(process.errorText(), QStringLiteral("second"));
}

void tst_VProcess::arguments_reachProgramUnchanged_data()
{
    QTest::addColumn<QString>("argument");

    QTest::newRow("quotes and blanks") << QStringLiteral("C:/My Files/\"quoted\" name.pdf");
    QTest::newRow("three quotes") << QStringLiteral("a\"\"\"b");
    QTest::newRow("shell characters") << QStringLiteral("x; touch pwned $(id) `id` | cat > out &");
    QTest::newRow("empty") << QString();
}

void tst_VProcess::arguments_reachProgramUnchanged()
{
    QFETCH(QString, argument);

    QTemporaryDir dir;
    VProcess process;
    process.setWorkingDirectory(dir.path());
    QVERIFY(process.exec(printfProgram(), {QStringLiteral("[%s]"), argument}));
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QLatin1Char('[') + argument + QLatin1Char(']'));
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void tst_VProcess::commandLine_readsBackAsTheSameArguments_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("plain") << QStringList{QStringLiteral("-c"), QStringLiteral("1")};
    QTest::newRow("blanks") << QStringList{QStringLiteral("in file.wav"), QStringLiteral("out file.wav")};
    QTest::newRow("quotes") << QStringList{QStringLiteral("say \"hi\""), QStringLiteral("\"")};
}

void tst_VProcess::commandLine_readsBackAsTheSameArguments()
{
    QFETCH(QStringList, arguments);
    const QString program = QStringLiteral("/opt/My Tools/sox");
    QCOMPARE(QProcess::splitCommand(VProcess::commandLine(program, arguments)), QStringList{program} + arguments);
}

void tst_VProcess::exec_removesConnectionsAfterwards()
{
    VProcess process;
    int outputSignals = 0;
    connect(&process, &QProcess::readyReadStandardOutput, this, [&outputSignals] { ++outputSignals; });
    QVERIFY(process.exec(printfProgram(), {QStringLiteral("first")}));
    QVERIFY(outputSignals > 0);

    const int afterFirstRun = outputSignals;
    QVERIFY(process.exec(printfProgram(), {QStringLiteral("second")}));
    QCOMPARE(outputSignals, afterFirstRun);
    QCOMPARE(process.readAllStandardOutput(), QByteArrayLiteral("second"));

    // The error-output slot is connected afresh for every run.
    QVERIFY(process.exec(shell(), {QStringLiteral("-c"), QStringLiteral("printf again >&2")}));
    QCOMPARE(process.errorText(), QStringLiteral("again"));
}

// A program that does not end is killed at the limit and the run fails saying why; the limit
// holds for every later run until changed.
void tst_VProcess::hungProgram_stoppedAtTheTimeLimit()
{
    const int before = VProcess::timeLimit();
    QVERIFY(before > 0);
    VProcess::setTimeLimit(300);
    const auto restore = qScopeGuard([before] { VProcess::setTimeLimit(before); });
    CorvaneTest::LogCapture log;
    VProcess process;
    // Far longer than the test may take: a run that waits for it fails the test by its guard.
    const QStringList arguments{QStringLiteral("-c"), QStringLiteral("echo working >&2; exec sleep 600")};
    QVERIFY(!process.exec(shell(), arguments));
    // The text names the tool; the log, the whole command.
    QCOMPARE(process.errorText(), QStringLiteral("sh did not end within 0.3 s and was stopped."));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("'%1' did not end within 0.3 s and was stopped.")
                                            .arg(VProcess::commandLine(shell(), arguments))));
    QCOMPARE(process.state(), QProcess::NotRunning);

    // The next run is held to the same limit.
    QVERIFY(!process.exec(shell(), arguments));
    QCOMPARE(process.errorText(), QStringLiteral("sh did not end within 0.3 s and was stopped."));

    // A program that ends within the limit is not touched. The limit is far above its time, as
    // a loaded machine may take longer than 0.3 s to start even a shell.
    VProcess::setTimeLimit(30000);
    QVERIFY(process.exec(shell(), {QStringLiteral("-c"), QStringLiteral("sleep 0.05")}));
}

// Another thread sets the flag: the run under way ends, killed, and fails saying so.
void tst_VProcess::cancelFlag_stopsTheRunOfItsThread()
{
    const int before = VProcess::timeLimit();
    VProcess::setTimeLimit(0);
    const auto restore = qScopeGuard([before] { VProcess::setTimeLimit(before); });
    const VProcess::CancelFlag flag = VProcess::newCancelFlag();
    bool ok = true;
    QString error;
    std::atomic_bool started{false};
    const QStringList arguments{QStringLiteral("-c"), QStringLiteral("exec sleep 60")};
    std::unique_ptr<QThread> run(QThread::create([&] {
        const VProcess::CancelScope scope(flag);
        VProcess process;
        connect(&process, &QProcess::started, [&started] { started = true; });
        ok = process.exec(shell(), arguments);
        error = process.errorText();
    }));
    run->start();
    QTRY_VERIFY(started);
    // The window's own runs are not in the scope.
    QVERIFY(!VProcess::cancelled());
    flag->store(true);
    QVERIFY(run->wait(30000));
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("sh was cancelled."));
}

void tst_VProcess::cancelledBeforeStart_runsNothing()
{
    QTemporaryDir dir;
    const VProcess::CancelFlag flag = VProcess::newCancelFlag();
    flag->store(true);
    {
        const VProcess::CancelScope scope(flag);
        QVERIFY(VProcess::cancelled());
        VProcess process;
        process.setWorkingDirectory(dir.path());
        QVERIFY(!process.exec(shell(), {QStringLiteral("-c"), QStringLiteral("touch ran")}));
        QVERIFY(process.errorText().endsWith(QStringLiteral("was cancelled.")));
    }
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ran"))));
    // The scope's end gives the thread back its runs.
    QVERIFY(!VProcess::cancelled());
    VProcess process;
    QVERIFY(process.exec(shell(), {QStringLiteral("-c"), QStringLiteral("exit 0")}));
}

// A wrapper that starts its worker as a child: stopped at the limit or cancelled, the run leaves
// no process of it, the worker included.
void tst_VProcess::wrapperWithChild_endsWhole_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("at the limit") << false;
    QTest::newRow("cancelled") << true;
}

void tst_VProcess::wrapperWithChild_endsWhole()
{
    QFETCH(bool, cancel);
    const QString wrapper = QFINDTESTDATA("data/wrapperkeepsworker.sh");
    QVERIFY(!wrapper.isEmpty());
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("worker.pid"));
    // No limit until the worker runs: a loaded machine may take its time to start it.
    const int before = VProcess::timeLimit();
    VProcess::setTimeLimit(0);
    const auto restore = qScopeGuard([before] { VProcess::setTimeLimit(before); });
    CorvaneTest::LogCapture log;
    const VProcess::CancelFlag flag = VProcess::newCancelFlag();
    bool ok = true;
    QString error;
    std::atomic<qint64> leader{0};
    std::unique_ptr<QThread> run(QThread::create([&] {
        const VProcess::CancelScope scope(flag);
        VProcess process;
        connect(&process, &QProcess::started, [&] { leader = process.processId(); });
        ok = process.exec(shell(), {wrapper, pidFile});
        error = process.errorText();
    }));
    qint64 worker = 0;
    const auto stopAll = qScopeGuard([&] {
        // Whatever the outcome, nothing of the test runs on.
        flag->store(true);
        run->wait(30000);
        if (worker > 0 && processRuns(worker))
            ::kill(pid_t(worker), SIGKILL);
    });
    run->start();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 30000);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    worker = file.readAll().trimmed().toLongLong();
    QVERIFY(worker > 0);
    QVERIFY(processRuns(worker));
    // The run's thread learns the program's id when it sees it started, which the program,
    // scheduled first on a loaded machine, may outrun.
    QTRY_VERIFY_WITH_TIMEOUT(leader > 0, 30000);
    // The wrapper leads a group of its own, the worker in it; not the test's group.
    QVERIFY(leader != qint64(::getpgrp()));
    QVERIFY(processesOfGroup(leader).contains(worker));
    if (cancel)
        flag->store(true);
    else
        VProcess::setTimeLimit(1);
    QVERIFY(run->wait(30000));
    QVERIFY(!ok);
    QVERIFY2(error.endsWith(cancel ? QStringLiteral("was cancelled.") : QStringLiteral("was stopped.")), qPrintable(error));
    // A process reparented on its parent's end is reaped by whoever adopts it: not at once.
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(worker), 10000);
    // Every process of the group has been sent its kill; one the kernel has not run since is
    // still listed until it does.
    QTRY_VERIFY_WITH_TIMEOUT(processesOfGroup(leader).isEmpty(), 10000);
}

CORVANE_TEST_MAIN(tst_VProcess)

#include "tst_vprocess.moc"
