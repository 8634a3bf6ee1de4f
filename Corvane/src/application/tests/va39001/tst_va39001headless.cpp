// The program without its window, serving TCP clients, on the simulated VA39-001: it reads the
// unit on connecting, its report box is answered for nobody, and it keeps serving until "-k".
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "application.h"
#include "clientsocket.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "tcpserver.h"
#include "vcore.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#endif

using ShellTest::ShellRun;

namespace {

// One test runs the program under its own event loop while a socket client steers it to its end.
// The server starts with the ShellRun, the simulated unit comes up next, and only then does
// openComPort() begin the connection that leads to the read. Inside exec() two lambdas take turns:
// the poll timer sends "-v", and the complete reply to it releases "-k", which ends the loop. They
// share reply, asked and killed with the test body, which checks them after exec() has returned.
constexpr int Port = 1;
constexpr int PollMs = 20;
constexpr int WatchdogMs = 60000;
constexpr int WatchdogExit = 2;

// A message box is a top-level window of its own, so the search needs no parent. One that exists
// but is hidden does not count as showing.
bool boxShowing()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<QMessageBox *>(window) && window->isVisible())
            return true;
    }
    return false;
}

} // namespace

class tst_Va39001Headless : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void server_outlivesAnsweredBoxes_endsOnKill();

private:
    QString m_previousDirectory;
};

void tst_Va39001Headless::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
}

void tst_Va39001Headless::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va39001Headless::server_outlivesAnsweredBoxes_endsOnKill()
{
    CorvaneTest::LogCapture log;
    // With port 0 the system picks a free port, so the client below has to ask serverPort() for
    // the number.
    ShellRun run({QStringLiteral("-nogui"), QStringLiteral("-s"), QStringLiteral("-port"), QStringLiteral("0"),
                  QStringLiteral("-noconnect")});
    Application *app = run.app();
    QVERIFY(app->tcpServer);
    QVERIFY(!app->mainWindow->isVisible());
    ProductSim sim;
    const QString failed = ShellTest::startRunScriptUnit(sim, QStringLiteral("va39-001.json"), Port,
                                                         ProductSim::Fast);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    app->openComPort();

    // A client as a test bench drives the program: once the read's box was answered and has
    // gone, it asks for the version, then tells the program to end.
    QTcpSocket client;
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QByteArray reply;
    bool asked = false;
    bool killed = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        // The log entry alone is not enough, as the box may still be up when it is written. asked
        // keeps later ticks from sending "-v" again.
        if (!asked && log.contains(Logger::Warning, QStringLiteral("Read Finished")) && !boxShowing()
            && client.state() == QAbstractSocket::ConnectedState) {
            asked = true;
            client.write("-v\n");
        }
    });
    connect(&client, &QTcpSocket::readyRead, this, [&] {
        reply += client.readAll();
        // TCP may deliver the version in several parts, so the parts are collected and "-k" waits
        // until they add up to the whole text.
        if (reply == Application::Version && !killed) {
            killed = true;
            client.write("-k\n");
        }
    });
    poll.start(PollMs);
    // Bounds exec(): should "-k" not end the program within 60000 ms, it exits with 2 and the
    // comparison with 0 fails.
    QTimer::singleShot(WatchdogMs, app, [app] { app->exit(WatchdogExit); });

    const int exitCode = app->exec();

    QCOMPARE(exitCode, 0);
    QVERIFY2(log.contains(Logger::Warning, QStringLiteral("Finished reading data from the VA39-001.")),
             "the read's box was not shown and answered");
    QVERIFY2(asked, "the program ended before it could be asked");
    QCOMPARE(reply, QByteArray(Application::Version));
    QVERIFY(killed);
    run.finish();
    QTRY_VERIFY(!sim.isPortOpen());
}

SHELL_TEST_MAIN(tst_Va39001Headless)
#include "tst_va39001headless.moc"
