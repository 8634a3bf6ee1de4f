// The run road, headless: the program started from its program folder on a simulated VA16-100
// of each hardware version reads it on connecting, writes an edit with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "va16100model.h"

#include <QDir>
#include <QTest>
#endif

class tst_Va16100RunRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectIdentifyReadWriteVerify_data();
    void connectIdentifyReadWriteVerify();

private:
    QString m_previousDirectory;
};

void tst_Va16100RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    for (const char *file : {"products/va16100/va16100.dat", "products/va16100/va16100-v2.dat",
                             "corvanedat/audiosystems.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
}

void tst_Va16100RunRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va16100RunRoad::connectIdentifyReadWriteVerify_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("className");
    QTest::newRow("first hardware") << "va16-100.json" << "Va16100";
    QTest::newRow("second hardware") << "va16-100-v2.json" << "Va16100v2";
}

void tst_Va16100RunRoad::connectIdentifyReadWriteVerify()
{
    QFETCH(QString, image);
    QFETCH(QString, className);
    // The group mode is a two-way choice of both hardware versions.
    ShellTest::runRoad(image, QStringLiteral("VA16-100"), className, Va16100Model::GroupModeRow);
}

SHELL_TEST_MAIN(tst_Va16100RunRoad)
#include "tst_va16100runroad.moc"
