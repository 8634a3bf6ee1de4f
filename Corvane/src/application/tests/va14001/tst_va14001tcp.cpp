// The VA14-001's module command line through the running program's command server and a real
// socket, with the simulated adapter connected: a client's line reaches the module as one line.
#include "shellrun.h"

#include "application.h"
#include "clientsocket.h"
#include "cvncom.h"
#include "cvnproduct.h"
#include "logcapture.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "tcpserver.h"

#include <QDir>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using ShellTest::ShellRun;

namespace {

// The program's own port: the one it opens on connecting.
constexpr int Va14001TcpPort = 1;
constexpr int Va14001TcpWaitMs = 60000;
const QString Va14001TcpReadDone = QStringLiteral("Finished reading data from the VA14-001.");

} // namespace

class tst_Va14001Tcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writeModule_sendsTheLineOnly_data();
    void writeModule_sendsTheLineOnly();

private:
    QString m_previousDirectory;
    std::unique_ptr<ShellRun> m_run;
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<QTcpSocket> m_client;
};

// The program connected to the adapter and done with its read, and a client of its server.
void tst_Va14001Tcp::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    for (const char *file : {"products/va14001/va14001.dat", "corvanedat/audiosystems.csv",
                             "corvanedat/musicsystems.csv", "corvanedat/bluetoothdevices.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-nomessages"), QStringLiteral("-noconnect"),
                                                   QStringLiteral("-s"), QStringLiteral("-port"), QStringLiteral("0")});
    m_sim = std::make_unique<ProductSim>();
    // The module takes lines only at its own speed.
    m_sim->setLineSpeedChecked(true);
    const QString failed =
        ShellTest::startRunScriptUnit(*m_sim, QStringLiteral("va14-001.json"), Va14001TcpPort, ProductSim::Pieces);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    CorvaneTest::LogCapture log;
    m_run->app()->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, Va14001TcpReadDone), Va14001TcpWaitMs);
    QVERIFY(m_run->app()->connectedProduct());
    QCOMPARE(m_run->app()->currentProduct(), m_run->app()->connectedProduct());

    m_client = std::make_unique<QTcpSocket>();
    m_client->connectToHost(QHostAddress(QHostAddress::LocalHost), m_run->app()->tcpServer->serverPort());
    QVERIFY(m_client->waitForConnected(Va14001TcpWaitMs));
}

void tst_Va14001Tcp::cleanupTestCase()
{
    m_client.reset();
    m_run.reset();
    m_sim.reset();
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va14001Tcp::writeModule_sendsTheLineOnly_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("reset") << QByteArray("-cwritebtmodule reset\n") << QStringList{"reset"};
    // A carriage return would end the module's line and start a second command: refused whole.
    QTest::newRow("second command behind a carriage return")
        << QByteArray("-cwritebtmodule reset\rset bt name X\n") << QStringList{};
    QTest::newRow("escape") << QByteArray("-cwritebtmodule set bt name A\x1b" "B\n") << QStringList{};
}

void tst_Va14001Tcp::writeModule_sendsTheLineOnly()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, sent);
    const int before = m_sim->bluetoothCommands().size();
    // The version asked behind the command answers once the command has been carried out.
    m_client->write(line + "-v\n");
    const QByteArray version(Application::Version);
    QVERIFY(QTest::qWaitFor([&] { return m_client->bytesAvailable() >= version.size(); }, Va14001TcpWaitMs));
    // The command itself answers nothing.
    QCOMPARE(m_client->readAll(), version);
    QCOMPARE(m_sim->bluetoothCommands().mid(before), sent);
    // The run is over: the link is back with the bridge and the product still connected.
    QCOMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);
    QVERIFY(m_run->app()->connectedProduct());
}

SHELL_TEST_MAIN(tst_Va14001Tcp)
#include "tst_va14001tcp.moc"
