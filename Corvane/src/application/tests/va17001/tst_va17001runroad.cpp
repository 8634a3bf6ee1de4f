// The run road, headless: the program started from its program folder on the simulated
// VA17-001 of the run script reads it on connecting, writes an edit with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "va17001model.h"

#include <QDir>
#include <QTest>
#endif

class tst_Va17001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Va17001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
}

void tst_Va17001RunRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va17001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellTest::runRoad(QStringLiteral("va17-001.json"), QStringLiteral("VA17-001"), QStringLiteral("Va17001"),
                       Va17001Model::J1Pin10Row);
}

SHELL_TEST_MAIN(tst_Va17001RunRoad)
#include "tst_va17001runroad.moc"
