// The VRX2-001's product commands through the running program's command server and a real
// socket, with the simulated unit connected and its control link open: the two words write every
// live value over the control link, in any letter case; another word sends nothing.
#ifndef Q_MOC_RUN
#include "controllinktcpcases.h"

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

void tst_Vrx2001Tcp::cleanupTestCase()
{
    m_tcp.stop();
}

SHELL_TEST_MAIN(tst_Vrx2001Tcp)
#include "tst_vrx2001tcp.moc"
