// The README's run road, headless: the program started from its program folder on the simulated
// VA39-001 of the run script reads it on connecting, writes an edit with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "va39001model.h"

#include <QDir>
#include <QTest>
#endif

class tst_Va39001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Va39001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
}

void tst_Va39001RunRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va39001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellTest::runRoad(QStringLiteral("va39-001.json"), QStringLiteral("VA39-001"), QStringLiteral("Va39001"),
                       Va39001Model::MultiFunctionSwitchRow);
}

SHELL_TEST_MAIN(tst_Va39001RunRoad)
#include "tst_va39001runroad.moc"
