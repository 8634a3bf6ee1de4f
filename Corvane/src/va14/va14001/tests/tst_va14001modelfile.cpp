/*
 * Checks what the models of both hardware versions keep, and what they report, when a data file
 * holds good values, refused values or no usable data. The tables and product files are staged
 * once for the whole run, before the shared device list is made. Each data row then gets a fresh
 * model of its version, brought to a new file, and hands it to the shared checker, which receives
 * the model alone and so has to take the other columns from the current test row.
 */
#ifndef Q_MOC_RUN
#include "va14001model.h"
#include "va14001modelv2.h"

#include "audiosystemsmodel.h"
#include "bluetoothdevices.h"
#include "malformedfile.h"
#include "musicsystemsmodel.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <memory>
#endif

using CorvaneTest::DataFileValues;
using CorvaneTest::refusedKeys;

class tst_Va14001ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void malformedFile_refusedValuesKept_data();
    void malformedFile_refusedValuesKept();
};

void tst_Va14001ModelFile::initTestCase()
{
    for (const char *file : {"products/va14001/va14001.dat", "products/va14001/va14001-v2.dat",
                             "corvanedat/audiosystems.csv", "corvanedat/musicsystems.csv",
                             "corvanedat/bluetoothdevices.csv"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    // The shared instances are dropped after the files are installed, so one created from here on
    // finds the staged tables in place.
    AudioSystemsModel::destroyInstance();
    MusicSystemsModel::destroyInstance();
    g_bluetoothDevices = new BluetoothDevices;
}

void tst_Va14001ModelFile::cleanupTestCase()
{
    delete g_bluetoothDevices;
    // Nulled so that nothing later in the process follows the pointer to the deleted list.
    g_bluetoothDevices = nullptr;
    AudioSystemsModel::destroyInstance();
    MusicSystemsModel::destroyInstance();
}

void tst_Va14001ModelFile::malformedFile_refusedValuesKept_data()
{
    QTest::addColumn<int>("version");
    CorvaneTest::malformedFileColumns();
    const QString va14 = QStringLiteral("VA14-001");
    for (const int version : {1, 2}) {
        // Streams the version first, as it is column 0, and returns the row so that the caller
        // goes on with the shared columns. With version 1 and "level" the row is called "v1
        // level"; newRow() copies the name, so the temporary string may go.
        const auto row = [version](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("v%1 %2").arg(version).arg(QLatin1String(name)))) << version;
        };
        row("level") << va14 << DataFileValues{{"Music Left+ Attenuate", "1.25"}} << true << "Music Left+ Attenuate"
                     << "1.25" << "";
        row("level past the table") << va14 << DataFileValues{{"Music Left+ Attenuate", "2.25"}} << true
                                    << "Music Left+ Attenuate" << "" << refusedKeys("Music Left+ Attenuate");
        row("level not a number") << va14 << DataFileValues{{"Music Right- Attenuate", "loud"}} << true
                                  << "Music Right- Attenuate" << "" << refusedKeys("Music Right- Attenuate");
        row("byte") << va14 << DataFileValues{{"A/C Audio System", "2"}} << true << "A/C Audio System" << "2" << "";
        row("byte past 255") << va14 << DataFileValues{{"A/C Audio System", "300"}} << true << "A/C Audio System"
                             << "" << refusedKeys("A/C Audio System");
        row("byte negative") << va14 << DataFileValues{{"BT Security", "-1"}} << true << "BT Security" << ""
                             << refusedKeys("BT Security");
        row("byte text too long") << va14 << DataFileValues{{"A/C Music System", "1111111111111111"}} << true
                                  << "A/C Music System" << "" << refusedKeys("A/C Music System");
        // Two keys in one file: the comment is still read while only BT Security is reported, so
        // one refusal does not spoil the rest.
        row("refused beside read") << va14 << DataFileValues{{"Comments", "hangar 2"}, {"BT Security", "x"}} << true
                                   << "Comments" << "hangar 2" << refusedKeys("BT Security");
        // Here the flag is false: the file as a whole is turned down, unlike a file with single
        // refused values, which keeps true.
        row("no data group") << va14 << DataFileValues() << false << "Comments" << ""
                             << "holds no configuration data.";
        row("other product") << QStringLiteral("VA38-001") << DataFileValues{{"Comments", "other"}} << false
                             << "Comments" << "" << "The file was saved for a VA38-001.";
    }
    QTest::newRow("v2 pin") << 2 << va14 << DataFileValues{{"IO_8 CONFIG RESET", "0"}} << true
                            << "IO_8 CONFIG RESET" << "0" << "";
    QTest::newRow("v2 pin past 1") << 2 << va14 << DataFileValues{{"Mic Bias", "2"}} << true << "Mic Bias" << ""
                                   << refusedKeys("Mic Bias");
    QTest::newRow("v2 input level past the table")
        << 2 << va14 << DataFileValues{{"MIC Input Level", "1e9"}} << true << "MIC Input Level" << ""
        << refusedKeys("MIC Input Level");
}

void tst_Va14001ModelFile::malformedFile_refusedValuesKept()
{
    QFETCH(int, version);
    const std::unique_ptr<Va14001Model> model =
        version == 2 ? std::make_unique<Va14001Modelv2>() : std::make_unique<Va14001Model>();
    model->afterCreated();
    model->newFile();
    CorvaneTest::checkMalformedFile(*model);
}

CORVANE_TEST_MAIN(tst_Va14001ModelFile)
#include "tst_va14001modelfile.moc"
