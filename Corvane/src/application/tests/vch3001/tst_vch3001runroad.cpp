// The run road, headless: the program started from its program folder on the simulated
// VCH3-001 of the run script reads it on connecting (with the flash run after the read), writes an
// edited legend with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "vch3001model.h"

#include <QDir>
#include <QTest>
#endif

class tst_Vch3001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Vch3001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
}

void tst_Vch3001RunRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Vch3001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellTest::runRoad(QStringLiteral("vch3-001.json"), QStringLiteral("VCH3-001"), QStringLiteral("Vch3001"),
                       Vch3001Model::FirstLegendRow, QStringLiteral("HF1"));
}

SHELL_TEST_MAIN(tst_Vch3001RunRoad)
#include "tst_vch3001runroad.moc"
