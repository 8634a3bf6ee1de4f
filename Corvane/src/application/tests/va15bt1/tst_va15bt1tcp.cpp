// The VA15-BT1's module command line through the running program's command server and a real
// socket, with the simulated adapter connected: a client's line reaches the module as one line,
// and the link is the bridge's again afterwards.
#include "shellrun.h"

#include "application.h"
#include "clientsocket.h"
#include "cvncom.h"
#include "cvnproduct.h"
#include "logcapture.h"
#include "productsim.h"
#include "serialport.h"
#include "stagedfiles.h"
#include "tcpserver.h"

#include <QDir>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using ShellTest::ShellRun;

namespace {

// The program's own port: the one it opens on connecting.
constexpr int Va15BT1TcpPort = 1;
constexpr int Va15BT1TcpWaitMs = 60000;
const QString Va15BT1TcpReadDone = QStringLiteral("Finished reading data from the VA15-BT1.");

} // namespace

class tst_Va15BT1Tcp : public QObject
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
void tst_Va15BT1Tcp::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    for (const char *file : {"products/va15001/va15001.dat", "products/va15bt1/va15bt1.dat",
                             "corvanedat/audiosystems.csv", "corvanedat/non-aircraftradios.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-nomessages"), QStringLiteral("-noconnect"),
                                                   QStringLiteral("-s"), QStringLiteral("-port"), QStringLiteral("0")});
    m_sim = std::make_unique<ProductSim>();
    // The module takes lines only at its own speed.
    m_sim->setLineSpeedChecked(true);
    const QString failed =
        ShellTest::startRunScriptUnit(*m_sim, QStringLiteral("va15-bt1.json"), Va15BT1TcpPort, ProductSim::Pieces);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    CorvaneTest::LogCapture log;
    m_run->app()->openComPort();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, Va15BT1TcpReadDone), Va15BT1TcpWaitMs);
    QVERIFY(m_run->app()->connectedProduct());
    // The read ended with the module's.
    QCOMPARE(m_sim->bluetoothCommands().mid(m_sim->bluetoothCommands().size() - 3),
             (QStringList{"volume", "set", "pio get"}));

    m_client = std::make_unique<QTcpSocket>();
    m_client->connectToHost(QHostAddress(QHostAddress::LocalHost), m_run->app()->tcpServer->serverPort());
    QVERIFY(m_client->waitForConnected(Va15BT1TcpWaitMs));
}

void tst_Va15BT1Tcp::cleanupTestCase()
{
    m_client.reset();
    m_run.reset();
    m_sim.reset();
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va15BT1Tcp::writeModule_sendsTheLineOnly_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("name");
    // The command splits at its first blank only: the rest is the module's line, blanks and all.
    QTest::newRow("name") << QByteArray("-cwritebtmodule set bt name X\n") << QStringList{"set bt name X"} << "X";
    // A carriage return would end the module's line and start a second command: refused whole.
    QTest::newRow("second command behind a carriage return")
        << QByteArray("-cwritebtmodule set bt name Y\rreset\n") << QStringList{} << "X";
    QTest::newRow("escape") << QByteArray("-cwritebtmodule set bt name A\x1b" "B\n") << QStringList{} << "X";
}

void tst_Va15BT1Tcp::writeModule_sendsTheLineOnly()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, sent);
    QFETCH(QString, name);
    const int before = m_sim->bluetoothCommands().size();
    CorvaneTest::LogCapture log;
    QSignalSpy reopened(g_cvnCom, &CvnCom::connectionOpened);
    // The version asked behind the command answers once the command has been carried out.
    m_client->write(line + "-v\n");
    const QByteArray version(Application::Version);
    QVERIFY(QTest::qWaitFor([&] { return m_client->bytesAvailable() >= version.size(); }, Va15BT1TcpWaitMs));
    // The command itself answers nothing.
    QCOMPARE(m_client->readAll(), version);
    QCOMPARE(m_sim->bluetoothCommands().mid(before), sent);
    QCOMPARE(m_sim->bluetoothSettings().value(QStringLiteral("name")).toString(), name);
    QCOMPARE(log.contains(Logger::Warning, QStringLiteral("refused a module line")), sent.isEmpty());
    // The link is back with the bridge at its speed, the product still connected and not
    // identified again.
    QCOMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);
    QCOMPARE(g_cvnCom->serialPort()->port()->baudRate(), 9600);
    QVERIFY(m_run->app()->connectedProduct());
    QVERIFY(reopened.isEmpty());
}

SHELL_TEST_MAIN(tst_Va15BT1Tcp)
#include "tst_va15bt1tcp.moc"
