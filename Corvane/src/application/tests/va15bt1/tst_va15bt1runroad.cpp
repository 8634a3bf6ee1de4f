// The run road, headless: the program started from its program folder on a simulated VA15-BT1
// reads it (and its module) on connecting, writes an edit with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "va15bt1model.h"

#include <QDir>
#include <QTest>
#endif

class tst_Va15BT1RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Va15BT1RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    for (const char *file : {"products/va15001/va15001.dat", "products/va15bt1/va15bt1.dat",
                             "corvanedat/audiosystems.csv", "corvanedat/non-aircraftradios.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
}

void tst_Va15BT1RunRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va15BT1RunRoad::connectIdentifyReadWriteVerify()
{
    ShellTest::runRoad(QStringLiteral("va15-bt1.json"), QStringLiteral("VA15-BT1"), QStringLiteral("Va15BT1"),
                       Va15BT1Model::SidetoneEnabledRow);
}

SHELL_TEST_MAIN(tst_Va15BT1RunRoad)
#include "tst_va15bt1runroad.moc"
