// The run road, headless: the program started from its program folder on a simulated VA14-001
// of each hardware version reads it on connecting, writes an edit with verify and reads it back.
#ifndef Q_MOC_RUN
#include "shellrun.h"

#include "stagedfiles.h"
#include "va14001model.h"

#include <QDir>
#include <QTest>
#endif

class tst_Va14001RunRoad : public QObject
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

void tst_Va14001RunRoad::initTestCase()
{
    m_previousDirectory = ShellTest::enterStagedProgramFolder();
    for (const char *file : {"products/va14001/va14001.dat", "products/va14001/va14001-v2.dat",
                             "corvanedat/audiosystems.csv", "corvanedat/musicsystems.csv",
                             "corvanedat/bluetoothdevices.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
}

void tst_Va14001RunRoad::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Va14001RunRoad::connectIdentifyReadWriteVerify_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("className");
    // The first hardware's read and write are each followed by a run on its module.
    QTest::newRow("first hardware") << "va14-001.json" << "Va14001";
    QTest::newRow("second hardware") << "va14-001-v2.json" << "Va14001v2";
}

void tst_Va14001RunRoad::connectIdentifyReadWriteVerify()
{
    QFETCH(QString, image);
    QFETCH(QString, className);
    ShellTest::runRoad(image, QStringLiteral("VA14-001"), className, Va14001Model::BluetoothSourceRow);
}

SHELL_TEST_MAIN(tst_Va14001RunRoad)
#include "tst_va14001runroad.moc"
