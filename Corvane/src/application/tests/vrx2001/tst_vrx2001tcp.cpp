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
    void setData_heldToWhatTheControlOffers() { m_tcp.checkSetData(); }
    void setData_legendTooLong_refusalSaysItsLength();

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

// "-u" gives a legend what its list offers or the user could make, a switch its positions.
void tst_Vrx2001Tcp::setData_heldToWhatTheControlOffers_data()
{
    Vrx2001TcpRun::setDataColumns();
    QTest::newRow("legend of the button's list") << 4 << QStringLiteral("HF1") << true;
    // The legends are five characters long on the face and kept in four bytes: what a read
    // shows of a custom one.
    QTest::newRow("legend as a read shows it") << 6 << QStringLiteral("XY") << true;
    QTest::newRow("five characters read back as four") << 7 << QStringLiteral("CABI") << true;
    QTest::newRow("legend longer than the button's") << 4 << QStringLiteral("CABIN1") << false;
    QTest::newRow("switch position") << 39 << QStringLiteral("1") << true;
    QTest::newRow("switch has no such position") << 39 << QStringLiteral("5") << false;
}

// The refusal of a legend longer than the button's says how long a legend may be, and how much
// of it the unit keeps.
void tst_Vrx2001Tcp::setData_legendTooLong_refusalSaysItsLength()
{
    const QString warnings = m_tcp.setDataWarnings(1, QStringLiteral("ABCDEFGH"));
    QVERIFY2(warnings.contains(QStringLiteral("Refused: row 1 ('USER1 COM1 Label') of the VRX2-001 takes no value "
                                              "'ABCDEFGH'; it takes one of its legends or a legend of up to 5 "
                                              "characters, of which the unit keeps the first 4.")),
             qPrintable(warnings));
}

void tst_Vrx2001Tcp::cleanupTestCase()
{
    m_tcp.stop();
}

SHELL_TEST_MAIN(tst_Vrx2001Tcp)
#include "tst_vrx2001tcp.moc"
