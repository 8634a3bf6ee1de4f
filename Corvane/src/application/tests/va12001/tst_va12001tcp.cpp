// The VA12-001's console commands through the running program's command server and a real
// socket, with the simulated unit connected and its product control open: the two words write
// every virtual-panel value over the control link, in any letter case; another word sends nothing.
#include "shellrun.h"

#include "abstractremotecontrol.h"
#include "application.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "tcpserver.h"
#include "va12001.h"
#include "va12001virtualpanel.h"
#include "vcore.h"

#include <QAction>
#include <QDir>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using ShellTest::ShellRun;

namespace {

constexpr int Va12001TcpPort = 1;
constexpr int Va12001TcpControlPort = 2;
constexpr int Va12001TcpWaitMs = 60000;
// Long enough that no poll comes while a command is watched.
constexpr int Va12001TcpNoPollMs = 3600 * 1000;

} // namespace

class tst_Va12001Tcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void command_writesOverTheControlLink_data();
    void command_writesOverTheControlLink();

private:
    QString m_previousDirectory;
    std::unique_ptr<ShellRun> m_run;
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<QTcpSocket> m_client;
};

// The program connected to the unit and done with its read, the product control open, and a
// client of its server.
void tst_Va12001Tcp::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    for (const char *file : {"products/va12001/va12001.dat", "corvanedat/legendsconvert.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    Va12001::setRelayPulseMs(30);
    m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-nomessages"), QStringLiteral("-noconnect"),
                                                   QStringLiteral("-s"), QStringLiteral("-port"), QStringLiteral("0")});
    m_sim = std::make_unique<ProductSim>();
    const QString failed =
        ShellTest::startRunScriptUnit(*m_sim, QStringLiteral("va12-001.json"), Va12001TcpPort, ProductSim::Fast);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(m_sim->startControl(VCore::programFolder(), Va12001TcpControlPort));
    g_cvnOptions->setComPort2Number(Va12001TcpControlPort);
    CorvaneTest::LogCapture log;
    m_run->app()->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Finished reading data from the VA12-001.")),
                             Va12001TcpWaitMs);
    auto *product = qobject_cast<Va12001 *>(m_run->app()->connectedProduct());
    QVERIFY(product);
    QCOMPARE(m_run->app()->currentProduct(), m_run->app()->connectedProduct());
    QTRY_VERIFY(!product->latchingRelaysPending());
    product->virtualPanel()->enableRemoteControlAction->trigger();
    QVERIFY(product->remoteControl()->isOpen());
    product->remoteControl()->setPollInterval(Va12001TcpNoPollMs);
    m_client = std::make_unique<QTcpSocket>();
    m_client->connectToHost(QHostAddress(QHostAddress::LocalHost), m_run->app()->tcpServer->serverPort());
    QVERIFY(m_client->waitForConnected(Va12001TcpWaitMs));
}

void tst_Va12001Tcp::cleanupTestCase()
{
    m_client.reset();
    m_run.reset();
    m_sim.reset();
    Va12001::setRelayPulseMs(Va12001::DefaultRelayPulseMs);
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va12001Tcp::command_writesOverTheControlLink_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("writes");
    QTest::newRow("WriteVcpVolatile") << QByteArray("-cWriteVcpVolatile\n") << true;
    QTest::newRow("writevcpnonvolatile") << QByteArray("-cwritevcpnonvolatile\n") << true;
    QTest::newRow("writevcp") << QByteArray("-cwritevcp\n") << false;
}

void tst_Va12001Tcp::command_writesOverTheControlLink()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, writes);
    m_sim->clearControlReceived();
    // The version asked behind the command answers once the command has been carried out.
    m_client->write(line + "-v\n");
    const QByteArray version(Application::Version);
    QVERIFY(QTest::qWaitFor([&] { return m_client->bytesAvailable() >= version.size(); }, Va12001TcpWaitMs));
    QCOMPARE(m_client->readAll(), version);
    QCOMPARE(!m_sim->controlReceived().isEmpty(), writes);
}

SHELL_TEST_MAIN(tst_Va12001Tcp)
#include "tst_va12001tcp.moc"
