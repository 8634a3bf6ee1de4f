// The run road on a simulated VA12-001, headless: the program started from its program folder
// identifies the unit and reads it on connecting, writes an edit of the passenger direct audio
// switch with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "va12001.h"

#include <QDir>
#include <QTest>
#endif

class tst_Va12001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Va12001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // The relay pulse after every read and write holds the road up for no gain here.
    Va12001::setRelayPulseMs(30);
}

void tst_Va12001RunRoad::cleanupTestCase()
{
    Va12001::setRelayPulseMs(Va12001::DefaultRelayPulseMs);
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va12001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellTest::runRoad(QStringLiteral("va12-001.json"), QStringLiteral("VA12-001"), QStringLiteral("Va12001"),
                       Va12001::PaxDirectAudioRow);
}

SHELL_TEST_MAIN(tst_Va12001RunRoad)
#include "tst_va12001runroad.moc"
