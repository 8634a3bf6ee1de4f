// A client of the command server with a simulated VA38-001 connected: a product the client names
// other than the connected one is refused, and its row settings reach no unit; a value the row's
// read cannot show is refused by "-u" and nothing is written, and in a data file an earlier
// version saved from a read it is taken as today's read of that byte shows it.
#ifndef Q_MOC_RUN
#include "connectedtcprun.h"

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "productsim.h"
#include "tcpserver.h"
#include "vcore.h"
#include "va38001.h"
#include "va38001model.h"

#include <QFile>
#include <QSettings>
#include <QFileInfo>
#include <QTest>
#endif

using ShellTest::ConnectedTcpRun;

namespace {

const QString ReadDone = QStringLiteral("Finished reading data from the VA38-001.");
const QString UpdateDone = QStringLiteral("Data updated in the VA38-001.");

} // namespace

class tst_Va38001Tcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void otherProductNamed_refusedAndRowNotApplied();
    void pinValueNoReadShows_refusedByClient_takenFromEarlierFileAsRead();

private:
    // Sends the lines and waits for the version sent behind them: every line was handled.
    bool settle(const QByteArray &lines);

    ConnectedTcpRun m_tcp;
};

void tst_Va38001Tcp::initTestCase()
{
    // The relay pulse after every read and write holds the test up for no gain here.
    Va38001::setRelayPulseMs(1);
    m_tcp.start({QStringLiteral("products/va38001/va38001.dat"), QStringLiteral("products/va38001/va38001-v2.dat"),
                 QStringLiteral("corvanedat/legendsconvert.dat")},
                QStringLiteral("va38-001-v2.json"), ReadDone);
}

void tst_Va38001Tcp::cleanupTestCase()
{
    m_tcp.stop();
    Va38001::setRelayPulseMs(Va38001::DefaultRelayPulseMs);
}

bool tst_Va38001Tcp::settle(const QByteArray &lines)
{
    QTcpSocket *client = m_tcp.client();
    const QByteArray version(Application::Version);
    client->write(lines + "-v\n");
    client->flush();
    const bool answered = QTest::qWaitFor([&] { return client->bytesAvailable() >= version.size(); },
                                          ConnectedTcpRun::WaitMs);
    return answered && client->readAll() == version;
}

void tst_Va38001Tcp::otherProductNamed_refusedAndRowNotApplied()
{
    Application *app = m_tcp.app();
    CvnProduct *product = app->connectedProduct();
    QVERIFY(product);
    QCOMPARE(app->currentProduct(), product);
    const int row = Va38001Model::J1Pin1Row;
    const QModelIndex pin = product->model->index(row, 0);
    const int before = pin.data(Qt::EditRole).toInt();
    const QByteArray setRow = "-u" + QByteArray::number(row) + ' ' + QByteArray::number(before == 1 ? 0 : 1) + '\n';

    CorvaneTest::LogCapture log;
    QVERIFY(settle("-dVA12-001\n" + setRow + "-cgetbuttonlegends\n"));
    QCOMPARE(app->currentProduct(), product);
    QCOMPARE(pin.data(Qt::EditRole).toInt(), before);
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Updating the VA38-001")));
    const QString warnings = log.messages(Logger::Warning).join(QLatin1Char('\n'));
    QVERIFY2(warnings.contains(QStringLiteral("Refused: cannot select the VA12-001 while the VA38-001 is connected.")),
             qPrintable(warnings));
    QVERIFY2(warnings.contains(QStringLiteral("Refused: row %1: this client named the VA12-001, but the VA38-001 is connected.")
                                   .arg(row)),
             qPrintable(warnings));
    QVERIFY2(warnings.contains(QStringLiteral("Refused: command 'getbuttonlegends': this client named the VA12-001, "
                                              "but the VA38-001 is connected.")),
             qPrintable(warnings));

    // Named as connected, the same row reaches the unit.
    QVERIFY(settle("-dVA38-001\n" + setRow));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, UpdateDone), ConnectedTcpRun::WaitMs);
    QCOMPARE(pin.data(Qt::EditRole).toInt(), before == 1 ? 0 : 1);
}

// Pin 1/20 shows "DIRECT AUDIO 1" for 0 and "LEFT CVR" for anything else; a read shows it as 0
// or 1. A 200 would show "LEFT CVR" while the unit held C8h: refused by "-u", the row named, and
// nothing goes to the unit. An earlier version saved a read of C8h as 200: such a file opens, the
// row taking what a read of C8h shows today, and the log says so.
void tst_Va38001Tcp::pinValueNoReadShows_refusedByClient_takenFromEarlierFileAsRead()
{
    Application *app = m_tcp.app();
    CvnProduct *product = app->connectedProduct();
    QVERIFY(product);
    const int row = Va38001Model::J1Pin1Row;
    const QModelIndex pin = product->model->index(row, 0);
    const QVariant before = pin.data(Qt::EditRole);
    CorvaneTest::LogCapture log;
    m_tcp.sim()->clearReceived();

    QVERIFY(settle("-dVA38-001\n-u" + QByteArray::number(row) + " 200\n"));
    QCOMPARE(pin.data(Qt::EditRole), before);
    const QString warnings = log.messages(Logger::Warning).join(QLatin1Char('\n'));
    QVERIFY2(warnings.contains(QStringLiteral("Refused: row %1 ('J1Pin1/20') of the VA38-001 takes no value '200'; "
                                              "it takes 0 or 1.")
                                   .arg(row)),
             qPrintable(warnings));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Updating the VA38-001")));
    QCOMPARE(m_tcp.sim()->received().toHex(), QByteArray());

    // The file an earlier version saved from a read of C8h.
    const QString name = VCore::programPath(QStringLiteral("data/pin200.cvn"));
    QDir().mkpath(QFileInfo(name).path());
    QVERIFY(product->model->writeFile(name, false));
    {
        // Written as Qt writes the key, whose "/" is no group.
        QSettings settings(name, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("Data/J1Pin1/20")).toString(), before.toString());
        settings.setValue(QStringLiteral("Data/J1Pin1/20"), QStringLiteral("200"));
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    const QString shown = product->model->readShownValue(row, QByteArray(1, char(200))).toString();
    QCOMPARE(shown, QStringLiteral("1"));

    QTcpSocket *client = m_tcp.client();
    const QByteArray answer = TcpServer::fileReply(true) + QByteArray(Application::Version);
    client->write("-fpin200.cvn\n-v\n");
    client->flush();
    QVERIFY(QTest::qWaitFor([&] { return client->bytesAvailable() >= answer.size(); }, ConnectedTcpRun::WaitMs));
    QCOMPARE(client->readAll(), answer);
    QCOMPARE(pin.data(Qt::EditRole).toString(), shown);
    QVERIFY2(log.contains(Logger::Info, QStringLiteral("'J1Pin1/20=200' was saved from a read by an earlier version; "
                                                       "taken as today's read shows it (byte C8h): '1'.")),
             qPrintable(log.messages(Logger::Info).join(QLatin1Char('\n'))));
}

SHELL_TEST_MAIN(tst_Va38001Tcp)
#include "tst_va38001tcp.moc"
