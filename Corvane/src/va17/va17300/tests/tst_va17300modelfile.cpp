/*
 * Checks what the model takes from the two level files on disk, and what it writes to a data file
 * and accepts from one. Both level files are installed again before each test, because one test
 * removes or replaces the product's own. The tables and settings are read while makeModel() sets
 * up a model, so that test changes the file first and then makes a second model. The data file
 * tests save with writeFile(), inspect or alter the result as an INI file through QSettings, and
 * the last one opens it in another model with readWholeFile().
 */
#ifndef Q_MOC_RUN
#include "va17300model.h"

#include "lookuptable.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <memory>
#endif

namespace {

const char *const va17300FileBaseLevels = "products/va17001/va17001.dat";
const char *const va17300FileLevels = "products/va17300/va17300.dat";

} // namespace

// The VA17-300's level-table file beside the VA17-001's, and its data files.
class tst_Va17300ModelFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void levelFile_tablesAndTachometerSettings_data();
    void levelFile_tablesAndTachometerSettings();
    void laterRead_keepsTheFlashSettingsOfTheBaseFile();
    void dataFile_holdsEveryRowAndTheAudio();
    void dataFile_thermocoupleLevelsHeldToTheirTable_data();
    void dataFile_thermocoupleLevelsHeldToTheirTable();

private:
    void makeModel();
    QStringList tableTexts(const char *group) const;

    std::unique_ptr<Va17300Model> m_model;
};

void tst_Va17300ModelFile::init()
{
    QVERIFY(StagedFiles::install(QString::fromLatin1(va17300FileBaseLevels)));
    QVERIFY(StagedFiles::install(QString::fromLatin1(va17300FileLevels)));
    makeModel();
}

void tst_Va17300ModelFile::cleanup()
{
    m_model.reset();
}

void tst_Va17300ModelFile::makeModel()
{
    // When called again within a test, the new model is constructed before the assignment destroys
    // the old one. Table pointers taken from the old model are invalid afterwards.
    m_model = std::make_unique<Va17300Model>();
    m_model->afterCreated();
    m_model->newFile();
}

QStringList tst_Va17300ModelFile::tableTexts(const char *group) const
{
    for (const LookUpTable *table : m_model->lookupTables()) {
        if (table->groupName() == QLatin1String(group))
            return table->displayValues();
    }
    // Keeps a missing table apart from an empty one: a table without entries gives an empty list,
    // while this list has one entry and so fails even where a size of 0 is expected.
    return {QStringLiteral("<no table>")};
}

void tst_Va17300ModelFile::levelFile_tablesAndTachometerSettings_data()
{
    QTest::addColumn<QByteArray>("file"); // the product's own file; none when empty
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<QStringList>("discrete");
    QTest::addColumn<int>("thermocoupleEntries");
    // "installed" is a marker that the test compares with, not file content; it leaves the staged
    // file and the model from init() as they are.
    QTest::newRow("installed") << QByteArray("installed") << 594 << 357142 << QStringList{"3", "8"} << 12;
    // Without the file the tachometer settings have the same values as with it, and both tables
    // exist but are empty.
    QTest::newRow("no level file") << QByteArray() << 594 << 357142 << QStringList() << 0;
    // This file has no thermocouple group, so that table stays empty, while the settings under
    // [Options] replace 594 and 357142.
    QTest::newRow("own settings")
        << QByteArray("[DiscreteTriggerLevels]\ncount=1\n0=8, 08\ndefault=8\n[Options]\n"
                      "TachometerCountPeriodThreshold=600\nTachometerCountPeriodDividend=400000\n")
        << 600 << 400000 << QStringList{"8"} << 0;
}

// The two tables and the tachometer settings come from the product's file, the VA17-001's tables
// and flash settings from the VA17-001's.
void tst_Va17300ModelFile::levelFile_tablesAndTachometerSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(int, threshold);
    QFETCH(int, dividend);
    QFETCH(QStringList, discrete);
    QFETCH(int, thermocoupleEntries);
    if (file != "installed") {
        const QString path = VCore::programPath(QString::fromLatin1(va17300FileLevels));
        QVERIFY(QFile::remove(path));
        if (!file.isEmpty()) {
            // The file is closed, and its content written out, when this block ends. That has to
            // happen before makeModel() reads it.
            QFile own(path);
            QVERIFY(own.open(QIODevice::WriteOnly));
            QCOMPARE(own.write(file), file.size());
        }
        makeModel();
    }
    QCOMPARE(m_model->tachometerCountPeriodThreshold, threshold);
    QCOMPARE(m_model->tachometerCountPeriodDividend, dividend);
    QCOMPARE(tableTexts("DiscreteTriggerLevels"), discrete);
    QCOMPARE(tableTexts("ThermocoupleLevels").size(), thermocoupleEntries);
    // The rows stay bound to their table even when it is empty, so lookupTable() can be
    // dereferenced here in all three cases.
    for (int row = 50; row <= 55; ++row)
        QCOMPARE(m_model->lookupTable(row)->groupName(), QStringLiteral("DiscreteTriggerLevels"));
    // The VA17-001's own, whatever this file holds.
    QCOMPARE(tableTexts("RxLevels").size(), 13);
    QCOMPARE(m_model->flashReadBaudRate, 115200);
    QCOMPARE(m_model->productDataFile(), VCore::programPath(QString::fromLatin1(va17300FileLevels)));
    QStringList groups;
    for (const LookUpTable *table : m_model->lookupTables())
        groups << table->groupName();
    // The order counts too: the VA17-001's four tables come first, then the two of this product.
    QCOMPARE(groups, (QStringList{"PhonesLevels", "RxLevels", "Message3TriggerLevels", "TriggerPriorityLevels",
                                  "DiscreteTriggerLevels", "ThermocoupleLevels"}));
}

// A later read (the user's re-read of the plug-in data) takes both files again and makes no
// table.
void tst_Va17300ModelFile::laterRead_keepsTheFlashSettingsOfTheBaseFile()
{
    // 1 is not what either file gives, so the values compared below can only come from the new
    // read.
    m_model->flashReadBaudRate = 1;
    m_model->tachometerCountPeriodThreshold = 1;
    m_model->readModelData(false);
    QCOMPARE(m_model->flashReadBaudRate, 115200);
    QCOMPARE(m_model->flashWriteBaudRate, 115200);
    QCOMPARE(m_model->tachometerCountPeriodThreshold, 594);
    QCOMPARE(m_model->lookupTables().size(), 6);
    // The base file is read as well, but its path must not remain as the product's data file.
    QCOMPARE(m_model->productDataFile(), VCore::programPath(QString::fromLatin1(va17300FileLevels)));
}

// One key per row but the audio rows, and the three messages' audio keys: 85 in all.
void tst_Va17300ModelFile::dataFile_holdsEveryRowAndTheAudio()
{
    // The three edits differ from the defaults 0, 0 and 3, so the values read from the file below
    // show that edits are saved.
    QVERIFY(m_model->setData(m_model->index(39, 0), 2));
    QVERIFY(m_model->setData(m_model->index(43, 0), 1));
    QVERIFY(m_model->setData(m_model->index(52, 0), 8));
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));
    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA17-300"));
    ini.beginGroup(QStringLiteral("Data"));
    // Keys such as "DEV A0A I/O_0" contain a slash, which QSettings takes as a group separator.
    // allKeys() also lists the keys of nested groups, with their full names; childKeys() would
    // miss these.
    const QStringList keys = ini.allKeys();
    QCOMPARE(keys.size(), 85);
    QStringList expected;
    for (int row = 0; row < m_model->rowCount(); ++row)
        expected << m_model->headerData(row, Qt::Vertical).toString();
    // Together with the count of 85, finding each header among the keys shows that the file holds
    // no further key.
    for (const QString &key : expected)
        QVERIFY2(keys.contains(key), qPrintable(key));
    QCOMPARE(ini.value(QStringLiteral("Message2 Sensor Type")).toString(), QStringLiteral("2"));
    QCOMPARE(ini.value(QStringLiteral("Message3 Analog Trigger")).toString(), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("Message2 Discrete Trigger A Value")).toString(), QStringLiteral("8"));
    // The key is there, as the loop has checked, but it is empty because no message was loaded.
    QCOMPARE(ini.value(QStringLiteral("MessageAudioData3")).toByteArray(), QByteArray());
}

void tst_Va17300ModelFile::dataFile_thermocoupleLevelsHeldToTheirTable_data()
{
    QTest::addColumn<int>("sensor");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("edited");
    // The keys that readWholeFile() is expected to turn away; an empty list means that the file
    // opens.
    QTest::addColumn<QStringList>("refused");
    const QString level = QStringLiteral("Message1 Analog Trigger Value");
    const QString wiper = QStringLiteral("DEV 50A RDAC2");
    // Saved after a read of a unit: the wiper rows hold the table's level of the code read.
    QTest::newRow("thermocouple at 1200") << int(Va17300Model::ThirdSensor) << 0xF5 << QString() << QString()
                                          << QStringList();
    QTest::newRow("thermocouple at 300") << int(Va17300Model::ThirdSensor) << 0x3D << QString() << QString()
                                         << QStringList();
    QTest::newRow("no thermocouple") << int(Va17300Model::DiscreteSensor) << 0xFF << QString() << QString()
                                     << QStringList();
    QTest::newRow("unused wiper of a new file") << int(Va17300Model::DiscreteSensor) << 0xFF << wiper << "255"
                                                << QStringList();
    // 1150 is not a level of the thermocouple table, so this row's key is refused and the read
    // returns false.
    QTest::newRow("level between entries") << int(Va17300Model::ThirdSensor) << 0xF5 << level << "1150"
                                           << QStringList{level};
    // The device rows' stored values have no effect on what goes out: any value is taken.
    QTest::newRow("wiper between entries") << int(Va17300Model::ThirdSensor) << 0xF5 << wiper << "1150"
                                           << QStringList();
    // 61 is 0x3D in decimal, the code of the 300 case above: a device row takes the bare number as
    // well as a level.
    QTest::newRow("wiper as a byte") << int(Va17300Model::ThirdSensor) << 0xF5 << wiper << "61" << QStringList();
    QTest::newRow("other wiper as a byte") << int(Va17300Model::ThirdSensor) << 0xF5 << "DEV 50A RDAC1" << "128"
                                           << QStringList();
    QTest::newRow("pin beyond 1") << int(Va17300Model::DiscreteSensor) << 0xFF << "DEV A0A I/O_0" << "2"
                                  << QStringList();
    QTest::newRow("port as text") << int(Va17300Model::DiscreteSensor) << 0xFF << "DEV A6A I/O_0-7" << "x"
                                  << QStringList();
}

// A thermocouple level is one of its table's on the level row; the file saved after a read
// opens again, whatever the level, and the device rows take what a file gives them without
// changing what goes out.
void tst_Va17300ModelFile::dataFile_thermocoupleLevelsHeldToTheirTable()
{
    QFETCH(int, sensor);
    QFETCH(int, code);
    QFETCH(QString, key);
    QFETCH(QString, edited);
    QFETCH(QStringList, refused);
    // As a read leaves the rows: the sensor type, the wipers' levels of their codes, the level.
    m_model->setCurrentValue(Va17300Model::FirstSensorTypeRow, QString::number(sensor));
    for (const int row : {int(Va17300Model::Message1ThermocoupleWiperRow), int(Va17300Model::Message2ThermocoupleWiperRow)})
        m_model->setCurrentValue(row, m_model->fromEmbedded(row, QByteArray(1, char(code))));
    // The level is copied from the wiper row, so it is the table's level for the code: 0xF5 gives
    // 1200. Without a thermocouple the level row keeps its value from the new file.
    if (sensor == Va17300Model::ThirdSensor)
        m_model->setCurrentValue(Va17300Model::FirstAnalogTriggerValueRow,
                                 m_model->currentValue(Va17300Model::Message1ThermocoupleWiperRow));
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    const QString saved = VCore::programPath(QStringLiteral("files/thermocouple.cvn"));
    QVERIFY(m_model->writeFile(saved, false));
    // The temporary QSettings writes the change to disk when it is destroyed at the end of this
    // statement, before the file is opened again.
    if (!key.isEmpty())
        QSettings(saved, QSettings::IniFormat).setValue(QStringLiteral("Data/") + key, edited);

    Va17300Model reopened;
    reopened.afterCreated();
    reopened.newFile();
    QStringList keys;
    // The result must be true exactly when no key is refused.
    QCOMPARE(reopened.readWholeFile(saved, &keys), refused.isEmpty());
    QCOMPARE(keys, refused);
    if (refused.isEmpty()) {
        // The edited row must hold the text from the file, and the other rows what the first model
        // holds.
        for (int row = Va17300Model::FirstSensorTypeRow; row <= Va17300Model::LastDeviceRow; ++row)
            QCOMPARE(reopened.currentValue(row).toString(), key.isEmpty() || reopened.headerData(row, Qt::Vertical).toString() != key
                                                                ? m_model->currentValue(row).toString()
                                                                : edited);
        // Compares the bytes for the device with those of the first model, which never saw the
        // edit. As hex, a difference can be read in the test output.
        for (int row = Va17300Model::FirstDeviceRow; row <= Va17300Model::LastDeviceRow; ++row)
            QCOMPARE(reopened.toEmbedded(row).toHex(), m_model->toEmbedded(row).toHex());
    }
}

CORVANE_TEST_MAIN(tst_Va17300ModelFile)
#include "tst_va17300modelfile.moc"
