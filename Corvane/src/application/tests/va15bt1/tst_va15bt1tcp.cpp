// The VA15-BT1's module command line through the running program's command server and a real
// socket, with the simulated adapter connected: a client's line reaches the module as one line,
// and the link is the bridge's again afterwards.
#ifndef Q_MOC_RUN
#include "connectedtcprun.h"

#include "application.h"
#include "clientsocket.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnproduct.h"
#include "logcapture.h"
#include "productsim.h"
#include "serialport.h"
#include "stagedfiles.h"
#include "tcpserver.h"
#include "va15001model.h"
#include "va15bt1.h"
#include "va15bt1bluetoothcontrol.h"
#include "vcore.h"

#include <QDataStream>
#include <QDir>
#include <QJsonDocument>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>
#endif

using ShellTest::ConnectedTcpRun;

namespace {

const QString Va15BT1TcpReadDone = QStringLiteral("Finished reading data from the VA15-BT1.");
const QString Va15BT1TcpWriteDone = QStringLiteral("Finished writing data to the VA15-BT1!");
constexpr quint8 Va15BT1TcpHeaderChip = 0xA0;
// The header's last-programmed time: the one part of a write that differs from run to run.
constexpr int Va15BT1TcpTimeAt = 48;
constexpr int Va15BT1TcpTimeBytes = 4;

// What a write leaves in the unit, its time left out: the header chip's bytes and both level
// chips' whole state.
QByteArray va15bt1TcpUnitBytes(const ProductSim *sim)
{
    QByteArray header = sim->readMemory(0, Va15BT1TcpHeaderChip, 0, 256);
    header.replace(Va15BT1TcpTimeAt, Va15BT1TcpTimeBytes, QByteArray(Va15BT1TcpTimeBytes, '\0'));
    return header + QJsonDocument(sim->chipState(0, 0xA2)).toJson() + QJsonDocument(sim->chipState(0, 0xA4)).toJson();
}

// The client's "-f" reply, -1 when none came.
int va15bt1TcpFileReply(QTcpSocket *client)
{
    if (!QTest::qWaitFor([&] { return client->bytesAvailable() >= 4; }, ConnectedTcpRun::WaitMs))
        return -1;
    QDataStream stream(client->read(4));
    stream.setByteOrder(QDataStream::BigEndian);
    qint32 result = -1;
    stream >> result;
    return result;
}

} // namespace

class tst_Va15BT1Tcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writeModule_sendsTheLineOnly_data();
    void writeModule_sendsTheLineOnly();
    void rowDuringModuleRunFromWindow_waitsForIt();
    // Ends the program: the last test.
    void moduleLineDuringOtherClientsFile_waitsForIt();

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

// A module run started from the window (the settings page's pairing button) has the link in the
// module's mode: a client's row that arrives meanwhile waits for its end, then reaches the unit.
void tst_Va15BT1Tcp::rowDuringModuleRunFromWindow_waitsForIt()
{
    ProductSim *sim = m_tcp.sim();
    QTcpSocket *client = m_tcp.client();
    auto *product = qobject_cast<Va15BT1 *>(m_tcp.app()->connectedProduct());
    QVERIFY(product && product->btControl);
    const QModelIndex sidetone = product->model->index(Va15001Model::SidetoneEnabledRow, CvnModel::CurrentValueColumn);
    const int edited = sidetone.data(Qt::EditRole).toInt() == 1 ? 0 : 1;
    const QByteArray line = "-u" + QByteArray::number(Va15001Model::SidetoneEnabledRow) + ' ' + QByteArray::number(edited);
    CorvaneTest::LogCapture log;
    bool sent = false;
    const auto sending = connect(product->btControl, &WT32BlueToothControl::sendingCommand, this, [&] {
        if (sent)
            return;
        sent = true;
        client->write(line + "\n-v\n");
        client->flush();
        // The row arrives while the module's reply is awaited.
        (void)QTest::qWaitFor([&] { return log.contains(Logger::Trace, QStringLiteral("R[127.0.0.1]: '-v'")); },
                              ConnectedTcpRun::WaitMs);
    });
    // A command of the product link while the module's run goes on is one between its bytes.
    bool linkCommandDuringRun = false;
    const auto during = connect(g_cvnCom, &CvnCom::executingCommand, this,
                                [&] { linkCommandDuringRun = linkCommandDuringRun || g_cvnCom->comMode() != CvnCom::ProtocolMode; });
    product->btControl->clearPairingInfo();
    disconnect(sending);
    QVERIFY(sent);
    QCOMPARE(sim->bluetoothCommands().constLast(), QStringLiteral("set bt pair *"));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Carrying out '%1' once the command under way is done.").arg(QString::fromLatin1(line))));
    QTRY_VERIFY_WITH_TIMEOUT(client->bytesAvailable() >= qint64(qstrlen(Application::Version)), ConnectedTcpRun::WaitMs);
    client->readAll();
    disconnect(during);
    QVERIFY(!linkCommandDuringRun);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Data updated in the VA15-BT1.")), ConnectedTcpRun::WaitMs);
    QCOMPARE(sidetone.data(Qt::EditRole).toInt(), edited);
}

// A second client's module line while the first client's file goes into the unit would put the
// link in the module's mode under the write: it waits for the write, which ends as it does alone
// (the same unit bytes, answered 0), then reaches the module; "-k" then ends the program.
void tst_Va15BT1Tcp::moduleLineDuringOtherClientsFile_waitsForIt()
{
    Application *app = m_tcp.app();
    ProductSim *sim = m_tcp.sim();
    QTcpSocket *client = m_tcp.client();
    CvnProduct *product = app->connectedProduct();
    QVERIFY(product);
    const QByteArray unitBefore = sim->imageData();

    // A file of the unit with a level and the sidetone changed.
    QAbstractItemModel *values = product->model;
    const QModelIndex sidetone = values->index(Va15001Model::SidetoneEnabledRow, CvnModel::CurrentValueColumn);
    const QModelIndex level = values->index(Va15001Model::MicAttenuatePlusRow, CvnModel::CurrentValueColumn);
    const QVariant sidetoneBefore = sidetone.data(Qt::EditRole);
    const QVariant levelBefore = level.data(Qt::EditRole);
    QVERIFY(values->setData(sidetone, sidetoneBefore.toInt() == 1 ? 0 : 1, Qt::EditRole));
    const QString otherLevel = levelBefore.toString() == QLatin1String("0.100") ? QStringLiteral("0.200") : QStringLiteral("0.100");
    QVERIFY(values->setData(level, otherLevel, Qt::EditRole));
    QVERIFY(level.data(Qt::EditRole) != levelBefore);
    QDir().mkpath(VCore::programPath(QStringLiteral("data")));
    QVERIFY(product->writeFile(VCore::programPath(QStringLiteral("data/bt1.cvn"))));
    QVERIFY(values->setData(sidetone, sidetoneBefore, Qt::EditRole));
    QVERIFY(values->setData(level, levelBefore, Qt::EditRole));
    product->model->setModified(false);
    // The model edits above went to the unit as field updates: it is the image again, read anew.
    QVERIFY(sim->loadImageData(unitBefore));
    CorvaneTest::LogCapture log;
    client->write("-r\n");
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, Va15BT1TcpReadDone), ConnectedTcpRun::WaitMs);

    // Alone.
    client->write("-fbt1.cvn\n");
    QCOMPARE(va15bt1TcpFileReply(client), 0);
    QVERIFY(log.contains(Logger::Info, Va15BT1TcpWriteDone));
    const QByteArray unitAlone = va15bt1TcpUnitBytes(sim);

    // Again from the unit as it was, with the other client's module line sent while the write
    // waits for the unit's replies; paced, as the line runs.
    QVERIFY(sim->loadImageData(unitBefore));
    log.clear();
    client->write("-r\n");
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, Va15BT1TcpReadDone), ConnectedTcpRun::WaitMs);
    QTcpSocket other;
    other.connectToHost(QHostAddress(QHostAddress::LocalHost), app->tcpServer->serverPort());
    QVERIFY(other.waitForConnected(ConnectedTcpRun::WaitMs));
    const int moduleLinesBefore = sim->bluetoothCommands().size();
    bool sent = false;
    // Seen by a command of the write (or its verify) that goes after it: the line ran inside it.
    bool moduleLineDuringWrite = false;
    const auto during = connect(g_cvnCom, &CvnCom::executingCommand, this, [&](int position) {
        moduleLineDuringWrite = moduleLineDuringWrite || g_cvnCom->comMode() != CvnCom::ProtocolMode
                                || sim->bluetoothCommands().mid(moduleLinesBefore).contains(QStringLiteral("set bt name ZZZZ"));
        if (sent || position < 2 || !log.contains(Logger::Info, QStringLiteral("Writing to the VA15-BT1")))
            return;
        sent = true;
        other.write("-cwritebtmodule set bt name ZZZZ\n");
        other.flush();
    });
    sim->setDelivery(ProductSim::Paced);
    client->write("-fbt1.cvn\n");
    const int reply = va15bt1TcpFileReply(client);
    disconnect(during);
    sim->setDelivery(ProductSim::Pieces);
    QVERIFY(sent);
    QCOMPARE(reply, 0);
    QVERIFY(!moduleLineDuringWrite);
    QVERIFY(log.contains(Logger::Info, Va15BT1TcpWriteDone));
    QTRY_COMPARE_WITH_TIMEOUT(sim->bluetoothSettings().value(QStringLiteral("name")).toString(), QStringLiteral("ZZZZ"),
                              ConnectedTcpRun::WaitMs);
    // The line reached the module after the write's own module lines, alone.
    QCOMPARE(sim->bluetoothCommands().constLast(), QStringLiteral("set bt name ZZZZ"));
    QCOMPARE(sim->bluetoothCommands().mid(moduleLinesBefore).count(QStringLiteral("set bt name ZZZZ")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(g_cvnCom->comMode(), CvnCom::ProtocolMode, ConnectedTcpRun::WaitMs);
    QVERIFY(app->connectedProduct());
    // The unit as the write alone left it.
    QCOMPARE(va15bt1TcpUnitBytes(sim), unitAlone);
    QVERIFY(log.contains(Logger::Info,
                         QStringLiteral("Carrying out '-cwritebtmodule set bt name ZZZZ' once the command under way is done.")));

    // "-k" ends the program.
    other.write("-k\n");
    other.flush();
    QTimer::singleShot(ConnectedTcpRun::WaitMs, app, [app] { app->exit(1); });
    QCOMPARE(app->exec(), 0);
}

SHELL_TEST_MAIN(tst_Va15BT1Tcp)
#include "tst_va15bt1tcp.moc"
