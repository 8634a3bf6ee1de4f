// The run road on a simulated VA38-001 of the second board revision, headless: the program
// started from its program folder identifies the unit and reads it on connecting, writes an edit
// of the left CVR relay with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "va38001.h"
#include "va38001model.h"

#include <QDir>
#include <QTest>
#endif

class tst_Va38001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Va38001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38001/va38001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // The relay pulse after every read and write holds the road up for no gain here.
    Va38001::setRelayPulseMs(1);
}

void tst_Va38001RunRoad::cleanupTestCase()
{
    Va38001::setRelayPulseMs(Va38001::DefaultRelayPulseMs);
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va38001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellTest::runRoad(QStringLiteral("va38-001-v2.json"), QStringLiteral("VA38-001"), QStringLiteral("Va38001v2"),
                       Va38001Model::J1Pin1Row);
}

SHELL_TEST_MAIN(tst_Va38001RunRoad)
#include "tst_va38001runroad.moc"
