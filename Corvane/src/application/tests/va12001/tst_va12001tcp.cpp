// The VA12-001's console commands through the running program's command server and a real
// socket, with the simulated unit connected and its product control open: the two words write
// every virtual-panel value over the control link, in any letter case; another word sends nothing.
// Rows set by "-u" take what a user could give them there.
#ifndef Q_MOC_RUN
#include "controllinktcpcases.h"

#include "va12001.h"
#include "va12001virtualpanel.h"
#endif

using Va12001TcpRun = ShellTest::ControlLinkTcpRun<Va12001>;

class tst_Va12001Tcp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void command_writesOverTheControlLink_data() { Va12001TcpRun::commandRows(); }
    void command_writesOverTheControlLink() { m_tcp.checkCommand(); }
    void setData_heldToTheRowsValues_data();
    void setData_heldToTheRowsValues() { m_tcp.checkSetData(); }

private:
    Va12001TcpRun m_tcp;
};

// The program connected to the unit and done with its read, the product control open, and a
// client of its server.
void tst_Va12001Tcp::initTestCase()
{
    m_tcp.start({QStringLiteral("products/va12001/va12001.dat"), QStringLiteral("corvanedat/legendsconvert.dat")},
                QStringLiteral("va12-001.json"), QStringLiteral("Finished reading data from the VA12-001."),
                [](Va12001 *product) { return product->virtualPanel()->enableRemoteControlAction; });
}

// A level row takes the entries of its table; one between two entries is refused, never sent as
// the nearer entry. A legend takes its list and what the user makes on the button.
void tst_Va12001Tcp::setData_heldToTheRowsValues_data()
{
    Va12001TcpRun::setDataColumns();
    QTest::newRow("level of the row's table") << 91 << QStringLiteral("3.25") << true;
    QTest::newRow("level between two entries") << 91 << QStringLiteral("0.80") << false;
    QTest::newRow("level past the table") << 91 << QStringLiteral("99") << false;
    // The line's end blanks are not the value's: a padded legend goes as a file gives it.
    QTest::newRow("legend made by New...") << 2 << QStringLiteral("QZ12") << true;
    QTest::newRow("legend as a read shows it") << 3 << QStringLiteral("XY") << true;
    QTest::newRow("legend longer than the button's") << 2 << QStringLiteral("CABIN") << false;
}

void tst_Va12001Tcp::cleanupTestCase()
{
    m_tcp.stop();
}

SHELL_TEST_MAIN(tst_Va12001Tcp)
#include "tst_va12001tcp.moc"
