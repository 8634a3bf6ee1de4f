#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "consolewidget.h"
#include "cvncom.h"
#include "mainwindow.h"
#include "productsim.h"
#include "tcpserver.h"
#include "vcore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTest>
#endif

using ShellTest::ShellRun;

namespace {

constexpr int Port = 1;
constexpr int IdentifyTimeoutMs = 20000;
constexpr int AnsweredReplyWindowMs = 20000;

// Types a line into the console and ends it with Return, as a technician does.
void typeLine(ConsoleWidget *console, const QString &line)
{
    console->setFocus();
    QTest::keyClicks(console, line);
    QTest::keyClick(console, Qt::Key_Return);
}

// Result lines of the console with exactly that text (a log copy "Rx: ..." does not count); a
// result may follow a prompt that a log copy left behind.
int resultLines(ConsoleWidget *console, const QString &text)
{
    const QStringList lines = console->toPlainText().split(QLatin1Char('\n'));
    return lines.count(text) + lines.count(QStringLiteral("> ") + text);
}

} // namespace

class tst_ApplicationConsole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void console_bytesToBridgeAndReplyPrinted();
    void console_clientLineWaitsForTheExchange();

private:
    QString m_previousDirectory;
};

void tst_ApplicationConsole::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(QFile::exists(VCore::programPath(QStringLiteral("corvanedat/products.dat"))));
}

void tst_ApplicationConsole::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_ApplicationConsole::console_bytesToBridgeAndReplyPrinted()
{
    ShellRun run({QStringLiteral("-noread"), QStringLiteral("-rd"), QStringLiteral("-noconnect")});
    ProductSim sim;
    const QString failed = ShellTest::startRunScriptUnit(
        sim, QStringLiteral("va39-001-erased.json"), Port, ProductSim::Pieces);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    MainWindow *w = run.window();
    w->showConsoleAct->trigger();
    QVERIFY(w->consoleWidget->isVisible());
    run.app()->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(run.app()->connectedProduct(), IdentifyTimeoutMs);
    QTRY_COMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);

    // The bridge's register read of its I2C address register: R, 06, P. The reply may take its
    // time on a loaded machine; a line nobody answers keeps the program's own window.
    run.app()->setConsoleReplyWindow(AnsweredReplyWindowMs);
    ConsoleWidget *console = w->consoleWidget;
    const int earlier = resultLines(console, QStringLiteral("26"));
    typeLine(console, QStringLiteral("52 06 50"));
    QTRY_VERIFY2(resultLines(console, QStringLiteral("26")) == earlier + 1, qPrintable(console->toPlainText()));
    QCOMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);

    // A line the bridge does not answer: a new prompt, and the link is back in its protocol.
    const QString before = console->toPlainText();
    run.app()->setConsoleReplyWindow(Application::DefaultConsoleReplyWindow);
    typeLine(console, QStringLiteral("zz"));
    QTRY_VERIFY(console->toPlainText().size() > before.size() + 2);
    QTRY_COMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);
    // The same read, written without blanks between two of the bytes, still answers.
    run.app()->setConsoleReplyWindow(AnsweredReplyWindowMs);
    typeLine(console, QStringLiteral("5206 50"));
    QTRY_COMPARE(resultLines(console, QStringLiteral("26")), earlier + 2);

    run.finish();
    QTRY_VERIFY(!sim.isPortOpen());
}

// A command server client's line that arrives while a typed line waits for the bridge's reply
// would put its bytes under the exchange: it waits for the exchange's end.
void tst_ApplicationConsole::console_clientLineWaitsForTheExchange()
{
    ShellRun run({QStringLiteral("-noread"), QStringLiteral("-rd"), QStringLiteral("-noconnect"), QStringLiteral("-s"),
                  QStringLiteral("-port"), QStringLiteral("0")});
    ProductSim sim;
    sim.setReplaceLink(true);
    const QString failed = ShellTest::startRunScriptUnit(
        sim, QStringLiteral("va39-001-erased.json"), Port, ProductSim::Pieces);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    MainWindow *w = run.window();
    w->showConsoleAct->trigger();
    run.app()->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(run.app()->connectedProduct(), IdentifyTimeoutMs);
    QTRY_COMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);
    QTcpSocket client;
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), run.app()->tcpServer->serverPort());
    QVERIFY(client.waitForConnected(IdentifyTimeoutMs));

    // A reconnect resets the bridge: carried out while the console's line still waits, it cuts
    // the exchange.
    bool reconnectDuringExchange = false;
    bool reconnected = false;
    connect(run.app()->tcpServer, &TcpServer::reconnect, this, [&] {
        reconnected = true;
        reconnectDuringExchange = reconnectDuringExchange || g_cvnCom->comMode() == CvnCom::DirectMode;
    });
    // A line the bridge does not answer keeps the link for the whole window.
    run.app()->setConsoleReplyWindow(2000);
    const QString before = w->consoleWidget->toPlainText();
    typeLine(w->consoleWidget, QStringLiteral("zz"));
    QCOMPARE(g_cvnCom->comMode(), CvnCom::DirectMode);
    client.write("-r\n");
    client.flush();
    QTRY_VERIFY_WITH_TIMEOUT(reconnected, IdentifyTimeoutMs);
    QVERIFY(!reconnectDuringExchange);
    // The exchange ended with its window (a new prompt), then the reconnect went.
    QVERIFY(w->consoleWidget->toPlainText().size() > before.size() + 2);
    QTRY_VERIFY_WITH_TIMEOUT(run.app()->connectedProduct(), IdentifyTimeoutMs);
    run.finish();
}

SHELL_TEST_MAIN(tst_ApplicationConsole)
#include "tst_applicationconsole.moc"
