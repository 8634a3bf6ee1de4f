// The VRX2-001's product commands through the running program's command server and a real
// socket, with the simulated unit connected and its control link open: the two words write every
// live value over the control link, in any letter case; another word sends nothing.
#ifndef Q_MOC_RUN
#include "controllinktcpcases.h"

#include "cvnmodel.h"
#include "vrx2001.h"
#include "vrx2001frontpanel.h"
#endif

using Vrx2001TcpRun = ShellTest::ControlLinkTcpRun<Vrx2001>;

class tst_Vrx2001Tcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void command_writesOverTheControlLink_data() { Vrx2001TcpRun::commandRows(); }
    void command_writesOverTheControlLink() { m_tcp.checkCommand(); }
    void setData_heldToWhatTheControlOffers_data();
    void setData_heldToWhatTheControlOffers();

private:
    Vrx2001TcpRun m_tcp;
};

// The program connected to the unit and done with its read, the control link open, and a client
// of its server.
void tst_Vrx2001Tcp::initTestCase()
{
    m_tcp.start({QStringLiteral("products/vrx2001/vrx2001.dat"), QStringLiteral("products/vrx2001/vrx2001-v2.dat"),
                 QStringLiteral("corvanedat/legendsconvert.dat")},
                QStringLiteral("vrx2-001.json"), QStringLiteral("Finished reading data from the VRX2-001."),
                [](Vrx2001 *product) { return product->frontPanel()->enableRemoteControlAction; });
}

void tst_Vrx2001Tcp::setData_heldToWhatTheControlOffers_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("legend of the button's list") << 4 << QStringLiteral("HF1") << true;
    QTest::newRow("legend no list holds") << 4 << QStringLiteral("7.50") << false;
    QTest::newRow("switch position") << 39 << QStringLiteral("1") << true;
    QTest::newRow("switch has no such position") << 39 << QStringLiteral("5") << false;
}

// "-u" gives a legend or a switch only what its control offers; a refusal changes nothing and
// the log names the row and the value.
void tst_Vrx2001Tcp::setData_heldToWhatTheControlOffers()
{
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(bool, taken);
    CvnModel *model = m_tcp.app()->connectedProduct()->model;
    const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
    const QString before = model->data(index, Qt::EditRole).toString();
    CorvaneTest::LogCapture log;
    m_tcp.client()->write("-u" + QByteArray::number(row) + ' ' + value.toLatin1() + "\n-v\n");
    const QByteArray version(Application::Version);
    QVERIFY(QTest::qWaitFor([&] { return m_tcp.client()->bytesAvailable() >= version.size(); }, 10000));
    QCOMPARE(m_tcp.client()->readAll(), version);
    QCOMPARE(model->data(index, Qt::EditRole).toString(), taken ? value : before);
    const QString refused = QStringLiteral("Refused: row %1 of the VRX2-001 takes no value '%2'.").arg(row).arg(value);
    QCOMPARE(log.contains(Logger::Warning, refused), !taken);
}

void tst_Vrx2001Tcp::cleanupTestCase()
{
    m_tcp.stop();
}

SHELL_TEST_MAIN(tst_Vrx2001Tcp)
#include "tst_vrx2001tcp.moc"
