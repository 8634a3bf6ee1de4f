// The run road, headless: the program started from its program folder on the simulated
// V516C-001 of the run script reads it on connecting, writes an edit with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "v516c001.h"
#include "v516c001model.h"

#include <QDir>
#include <QTest>
#endif

class tst_V516C001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_V516C001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/v516c001/v516c001.dat")));
    // The relay pulse after every read and write holds the road up for no gain here.
    V516C001::setRelayPulseMs(1);
}

void tst_V516C001RunRoad::cleanupTestCase()
{
    V516C001::setRelayPulseMs(V516C001::DefaultRelayPulseMs);
    QDir::setCurrent(m_previousDirectory);
}

void tst_V516C001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellTest::runRoad(QStringLiteral("v516c-001.json"), QStringLiteral("V516C-001"), QStringLiteral("V516C001"),
                       V516C001Model::J1Pin40Row);
}

SHELL_TEST_MAIN(tst_V516C001RunRoad)
#include "tst_v516c001runroad.moc"
