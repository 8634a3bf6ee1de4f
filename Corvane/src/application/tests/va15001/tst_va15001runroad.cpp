// The run road, headless: the program started from its program folder on a simulated VA15-001
// reads it on connecting, writes an edit with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "va15001model.h"

#include <QDir>
#include <QTest>
#endif

class tst_Va15001RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Va15001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    for (const char *file : {"products/va15001/va15001.dat", "corvanedat/audiosystems.csv",
                             "corvanedat/non-aircraftradios.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
}

void tst_Va15001RunRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va15001RunRoad::connectIdentifyReadWriteVerify()
{
    ShellTest::runRoad(QStringLiteral("va15-001.json"), QStringLiteral("VA15-001"), QStringLiteral("Va15001"),
                       Va15001Model::SidetoneEnabledRow);
}

SHELL_TEST_MAIN(tst_Va15001RunRoad)
#include "tst_va15001runroad.moc"
