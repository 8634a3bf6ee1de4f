// The VA14-001's module command line through the running program's command server and a real
// socket, with the simulated adapter connected: a client's line reaches the module as one line.
#ifndef Q_MOC_RUN
#include "connectedtcprun.h"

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
#endif

using ShellTest::ConnectedTcpRun;

namespace {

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
    ConnectedTcpRun m_tcp;
};

// The program connected to the adapter and done with its read, and a client of its server.
void tst_Va14001Tcp::initTestCase()
{
    m_tcp.start({QStringLiteral("products/va14001/va14001.dat"), QStringLiteral("corvanedat/audiosystems.csv"),
                 QStringLiteral("corvanedat/musicsystems.csv"), QStringLiteral("corvanedat/bluetoothdevices.csv")},
                QStringLiteral("va14-001.json"), Va14001TcpReadDone);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_tcp.app()->currentProduct(), m_tcp.app()->connectedProduct());
}

void tst_Va14001Tcp::cleanupTestCase()
{
    m_tcp.stop();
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
    ProductSim *sim = m_tcp.sim();
    QTcpSocket *client = m_tcp.client();
    const int before = sim->bluetoothCommands().size();
    // The version asked behind the command answers once the command has been carried out.
    client->write(line + "-v\n");
    const QByteArray version(Application::Version);
    QVERIFY(QTest::qWaitFor([&] { return client->bytesAvailable() >= version.size(); }, ConnectedTcpRun::WaitMs));
    // The command itself answers nothing.
    QCOMPARE(client->readAll(), version);
    QCOMPARE(sim->bluetoothCommands().mid(before), sent);
    // The run is over: the link is back with the bridge and the product still connected.
    QCOMPARE(g_cvnCom->comMode(), CvnCom::ProtocolMode);
    QVERIFY(m_tcp.app()->connectedProduct());
}

SHELL_TEST_MAIN(tst_Va14001Tcp)
#include "tst_va14001tcp.moc"
