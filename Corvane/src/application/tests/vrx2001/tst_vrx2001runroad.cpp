// The run road on a simulated VRX2-001 of the second hardware version, headless: the program
// started from its program folder identifies the unit and reads it on connecting, writes an edit
// of the passenger direct audio switch with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "vrx2001.h"

#include <QDir>
#include <QTest>
#endif

class tst_Vrx2001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Vrx2001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // The relay pulse after every read and write holds the road up for no gain here.
    Vrx2001::setRelayPulseMs(30);
}

void tst_Vrx2001RunRoad::cleanupTestCase()
{
    Vrx2001::setRelayPulseMs(Vrx2001::DefaultRelayPulseMs);
    QDir::setCurrent(m_previousDirectory);
}

void tst_Vrx2001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellTest::runRoad(QStringLiteral("vrx2-001-v2.json"), QStringLiteral("VRX2-001"), QStringLiteral("Vrx2001v2"),
                       Vrx2001::PaxDirectAudioRow);
}

SHELL_TEST_MAIN(tst_Vrx2001RunRoad)
#include "tst_vrx2001runroad.moc"
