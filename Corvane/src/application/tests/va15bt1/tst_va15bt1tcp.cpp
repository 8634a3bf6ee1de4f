// The VA15-BT1's module command line through the running program's command server and a real
// socket, with the simulated adapter connected: a client's line reaches the module as one line,
// and the link is the bridge's again afterwards.
#ifndef Q_MOC_RUN
#include "connectedtcprun.h"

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
#endif

using ShellTest::ConnectedTcpRun;

namespace {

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
    ConnectedTcpRun m_tcp;
};

// The program connected to the adapter and done with its read, and a client of its server.
void tst_Va15BT1Tcp::initTestCase()
{
    m_tcp.start({QStringLiteral("products/va15001/va15001.dat"), QStringLiteral("products/va15bt1/va15bt1.dat"),
                 QStringLiteral("corvanedat/audiosystems.csv"), QStringLiteral("corvanedat/non-aircraftradios.csv")},
                QStringLiteral("va15-bt1.json"), Va15BT1TcpReadDone);
    if (QTest::currentTestFailed())
        return;
    // The read ended with the module's.
    const QStringList commands = m_tcp.sim()->bluetoothCommands();
    QCOMPARE(commands.mid(commands.size() - 3), (QStringList{"volume", "set", "pio get"}));
}

void tst_Va15BT1Tcp::cleanupTestCase()
{
    m_tcp.stop();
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
    ProductSim *sim = m_tcp.sim();
    QTcpSocket *client = m_tcp.client();
    const int before = sim->bluetoothCommands().size();
    CorvaneTest::LogCapture log;
    QSignalSpy reopened(g_cvnCom, &CvnCom::connectionOpened);
    // The version asked behind the command answers once the command has been carried out.
    client->write(line + "-v\n");
    const QByteArray version(Application::Version);
    QVERIFY(QTest::qWaitFor([&] { return client->bytesAvailable() >= version.size(); }, ConnectedTcpRun::WaitMs));
    // The command itself answers nothing.
    QCOMPARE(client->readAll(), version);
    QCOMPARE(sim->bluetoothCommands().mid(before), sent);
    QCOMPARE(sim->bluetoothSettings().value(QStringLiteral("name")).toString(), name);
    QCOMPARE(log.contains(Logger::Warning, QStringLiteral("refused a module line")), sent.isEmpty());
    // The link is back with the bridge at its speed, the product still connected and not
    // identified again.
    QCOMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);
    QCOMPARE(g_cvnCom->serialPort()->port()->baudRate(), 9600);
    QVERIFY(m_tcp.app()->connectedProduct());
    QVERIFY(reopened.isEmpty());
}

SHELL_TEST_MAIN(tst_Va15BT1Tcp)
#include "tst_va15bt1tcp.moc"
