/*
 * Checks what a Va17300Model answers in memory, row by row, after newFile(): keys, captions,
 * defaults, addresses, level tables, limits and undo names. The level files are staged once for
 * the whole run, while init() builds a new model before each test function and data row and
 * cleanup() drops it, so a value set in one case can't reach the next. Rows are given as plain
 * numbers, and the tests lean on fixed distances between blocks of rows, so inserting a row in the
 * model shifts many expectations. The threshold choices come from the staged files and change with
 * them.
 */
#ifndef Q_MOC_RUN
#include "va17300model.h"

#include "lookuptable.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <QFile>

#include <memory>
#endif

namespace {

// Both paths are relative to the program's directory: identity() expects productDataFile() to be
// programPath() of the second one.
const char *const va17300ModelBaseLevels = "products/va17001/va17001.dat";
const char *const va17300ModelLevels = "products/va17300/va17300.dat";

} // namespace

// The VA17-300's rows and their plain answers.
class tst_Va17300Model : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by their names: initTestCase() runs once before the first test,
    // init() and cleanup() around each test function and, in a data-driven test, around each of
    // its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void rowTable_everyRow();
    void identity();
    // Qt Test pairs a slot with its "_data" slot by name. Rename both together, or the test runs
    // without its data and QFETCH fails.
    void sensorAndTriggerChoices_data();
    void sensorAndTriggerChoices();
    void discreteDefault_followsItsTrigger_data();
    void discreteDefault_followsItsTrigger();
    void triggerCaptions_greaterOrLessThan_data();
    void triggerCaptions_greaterOrLessThan();
    void lookupTable_thermocoupleOnlyForItsSensor_data();
    void lookupTable_thermocoupleOnlyForItsSensor();
    void maximum_bySensorType_data();
    void maximum_bySensorType();
    void rowFunctions_data();
    void rowFunctions();
    void widgetAndConnectorRows();
    void undoNames_data();
    void undoNames();

private:
    // Asks through index() and data() with the edit role, as a view would, not through
    // defaultValue(). Both callers here pass DefaultValueColumn.
    QVariant edit(int row, int column = 0) const { return m_model->data(m_model->index(row, column), Qt::EditRole); }

    // Null between tests, so it may be used only from init() to cleanup().
    std::unique_ptr<Va17300Model> m_model;
};

void tst_Va17300Model::initTestCase()
{
    // The files must be in place before init() makes the first model. A failed check here makes Qt
    // Test skip the test functions, so none of them runs against missing tables.
    QVERIFY(StagedFiles::install(QString::fromLatin1(va17300ModelBaseLevels)));
    QVERIFY(StagedFiles::install(QString::fromLatin1(va17300ModelLevels)));
}

void tst_Va17300Model::init()
{
    m_model = std::make_unique<Va17300Model>();
    m_model->afterCreated();
    // Comes last so that each test starts from a new file's values.
    // discreteDefault_followsItsTrigger() counts on the triggers being 0, and
    // widgetAndConnectorRows() on a model that isn't modified yet.
    m_model->newFile();
}

void tst_Va17300Model::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so the model goes away even when a QCOMPARE
    // returned early.
    m_model.reset();
}

// Key, caption, place, default and level table of every row. A derived default is what the row's
// value gives for "No Value".
void tst_Va17300Model::rowTable_everyRow()
{
    const QStringList expected = {
        "0|Comments|<none>|||-",
        "1|Rx1InputToPhones1Gain|Gain:|D:0.A6.03|0|RxLevels",
        "2|Rx1InputToPhones2Gain|Gain:|D:0.A6.01|0|RxLevels",
        "3|Rx2InputToPhones1Gain|Gain:|D:0.A6.02|0|RxLevels",
        "4|Rx2InputToPhones2Gain|Gain:|D:0.A6.00|0|RxLevels",
        "5|Rx1InputToPhones1InputLevel|Input Level:||No Value|-",
        "6|Rx1InputToPhones2InputLevel|Input Level:||No Value|-",
        "7|Rx2InputToPhones1InputLevel|Input Level:||No Value|-",
        "8|Rx2InputToPhones2InputLevel|Input Level:||No Value|-",
        "9|Rx1InputToPhones1OutputLevel|Output Level:||<derived>|-",
        "10|Rx1InputToPhones2OutputLevel|Output Level:||<derived>|-",
        "11|Rx2InputToPhones1OutputLevel|Output Level:||<derived>|-",
        "12|Rx2InputToPhones2OutputLevel|Output Level:||<derived>|-",
        "13|J1Pin10|Pin 10/22:|I:0.A0.06|0|-",
        "14|J1Pin13|Pin 13/25:||0|-",
        "15|Message1Trigger1|Pin 2: MESSAGE 1 TRIGGER A||0|-",
        "16|Message1Trigger2|Pin 3: MESSAGE 1 TRIGGER B||0|-",
        "17|Message2Trigger1|Pin 4: MESSAGE 2 TRIGGER A||0|-",
        "18|Message2Trigger2|Pin 5: MESSAGE 2 TRIGGER B||0|-",
        "19|Message3Trigger1|Pin 6: MESSAGE 3 TRIGGER A|D:0.A2.03|0|Message3TriggerLevels",
        "20|Message3Trigger2|Pin 7: MESSAGE 3 TRIGGER B||0|-",
        "21|Message1PlayBack|Message 1:|I:0.A0.02|0|-",
        "22|Message2PlayBack|Message 2:|I:0.A0.05|0|-",
        "23|Message3PlayBack|Message 3:|I:0.A0.08|0|-",
        "24|MessageTriggerPriority|Message Trigger Priority|D:0.A4.03|0|TriggerPriorityLevels",
        "25|Phones1Message1Level|Message 1:|D:0.A2.00|-10|PhonesLevels",
        "26|Phones1Message2Level|Message 2:|D:0.A2.01|-10|PhonesLevels",
        "27|Phones1Message3Level|Message 3:|D:0.A2.02|-10|PhonesLevels",
        "28|Phones2Message1Level|Message 1:|D:0.A4.00|-10|PhonesLevels",
        "29|Phones2Message2Level|Message 2:|D:0.A4.01|-10|PhonesLevels",
        "30|Phones2Message3Level|Message 3:|D:0.A4.02|-10|PhonesLevels",
        "31|MessagesStoreInFile|Store messages in data file||1|-",
        "32|MessageFile1|Message 1 (11s max):|||-",
        "33|MessageFile2|Message 2 (11s max):|||-",
        "34|MessageFile3|Message 3 (11s max):|||-",
        "35|MessageAudioData1|<none>|||-",
        "36|MessageAudioData2|<none>|||-",
        "37|MessageAudioData3|<none>|||-",
        "38|Message1 Sensor Type|MESSAGE 1 SENSOR TYPE:|B:0.A8.00|0|-",
        "39|Message2 Sensor Type|MESSAGE 2 SENSOR TYPE:|B:0.A8.01|0|-",
        "40|Message3 Sensor Type|MESSAGE 3 SENSOR TYPE:|B:0.A8.02|0|-",
        "41|Message1 Analog Trigger|Pin 2, 3 Analog Input:|B:0.A8.03|0|-",
        "42|Message2 Analog Trigger|Pin 4, 5 Analog Input:|B:0.A8.04|0|-",
        "43|Message3 Analog Trigger|Pin 6, 7 Analog Input:|B:0.A8.05|0|-",
        "44|Message1 Analog Trigger Value|<none>||0|-",
        "45|Message2 Analog Trigger Value|<none>||0|-",
        "46|Message3 Analog Trigger Value|<none>||0|-",
        "47|Message1 Trigger Priority|<none>||No Value|-",
        "48|Message2 Trigger Priority|<none>||No Value|-",
        "49|Message3 Trigger Priority|<none>||No Value|-",
        "50|Message1 Discrete Trigger A Value|<none>||3|DiscreteTriggerLevels",
        "51|Message1 Discrete Trigger B Value|<none>||3|DiscreteTriggerLevels",
        "52|Message2 Discrete Trigger A Value|<none>||3|DiscreteTriggerLevels",
        "53|Message2 Discrete Trigger B Value|<none>||3|DiscreteTriggerLevels",
        "54|Message3 Discrete Trigger A Value|<none>||3|DiscreteTriggerLevels",
        "55|Message3 Discrete Trigger B Value|<none>||3|DiscreteTriggerLevels",
        "56|DEV A0A I/O_0|<none>|I:0.A0.00|<derived>|-",
        "57|DEV A0A I/O_1|<none>|I:0.A0.01|<derived>|-",
        "58|DEV A0A I/O_3|<none>|I:0.A0.03|<derived>|-",
        "59|DEV A0A I/O_4|<none>|I:0.A0.04|<derived>|-",
        "60|DEV A0A I/O_7|<none>|I:0.A0.07|<derived>|-",
        "61|DEV A5A I/O_0|<none>|I:0.AA.00|<derived>|-",
        "62|DEV A5A I/O_1|<none>|I:0.AA.01|<derived>|-",
        "63|DEV A5A I/O_2|<none>|I:0.AA.02|<derived>|-",
        "64|DEV A5A I/O_3|<none>|I:0.AA.03|<derived>|-",
        "65|DEV A5A I/O_4|<none>|I:0.AA.04|<derived>|-",
        "66|DEV A5A I/O_5|<none>|I:0.AA.05|<derived>|-",
        "67|DEV A5A I/O_6|<none>|I:0.AA.06|<derived>|-",
        "68|DEV A5A I/O_7|<none>|I:0.AA.07|<derived>|-",
        "69|DEV A5A I/O_8|<none>|I:0.AA.08|<derived>|-",
        "70|DEV A6A I/O_0-7|<none>|P:0.AC.00|<derived>|-",
        "71|DEV A7A I/O_0-7|<none>|P:0.AE.00|<derived>|-",
        "72|DEV A7A I/O_8|<none>|I:0.AE.08|<derived>|-",
        "73|DEV A4B I/O_0-7|<none>|P:1.A8.00|<derived>|-",
        "74|DEV A5B I/O_0-7|<none>|P:1.AA.00|<derived>|-",
        "75|DEV A5B I/O_8|<none>|I:1.AA.08|<derived>|-",
        "76|DEV A6B I/O_0-7|<none>|P:1.AC.00|<derived>|-",
        "77|DEV A7B I/O_0-7|<none>|P:1.AE.00|<derived>|-",
        "78|DEV A7B I/O_8|<none>|I:1.AE.08|<derived>|-",
        "79|DEV 50A RDAC1|<none>|D:0.50.00|<derived>|-",
        "80|DEV 50A RDAC2|<none>|D:0.50.01|<derived>|-",
        "81|DEV 50A RDAC3|<none>|D:0.50.02|<derived>|-",
        "82|DEV 50A RDAC4|<none>|D:0.50.03|<derived>|-",
        "83|DEV 53A RDAC1|<none>|D:0.56.00|<derived>|-",
        "84|DEV 53A RDAC3|<none>|D:0.56.02|<derived>|-",
    };
    QCOMPARE(m_model->rowCount(), 85);
    // The count doesn't depend on the parent: a valid index gets the same 85 as the root, where
    // Qt's own flat list models answer 0.
    QCOMPARE(m_model->rowCount(m_model->index(3, 0)), 85);
    QCOMPARE(m_model->columnCount(), 15);
    QStringList rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QVariant caption = m_model->nameDisplayRole(row);
        const LookUpTable *table = m_model->lookupTable(row);
        const QVariant defaultValue = edit(row, CvnModel::DefaultValueColumn);
        // The expected text decides whether a default may be shown as "<derived>". Such a row gets
        // the mark only if its default equals valueEditRole(row, "No Value"); otherwise its real
        // default is printed and the comparison fails with that text in view. Rows 5 to 8 and 47
        // to 49 hold the words "No Value" themselves and are compared as they stand.
        const bool derived = expected.value(row).contains(QLatin1String("<derived>"));
        // The row number goes in by its own arg() call, as the form with several arguments takes
        // strings. That form fills %2 to %6 in one pass, so a percent sign in a caption can't be
        // taken for a place marker.
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(row)
                    .arg(m_model->headerData(row, Qt::Vertical).toString(),
                         caption.isValid() ? caption.toString() : QStringLiteral("<none>"),
                         m_model->memoryDotAddress(row),
                         derived && defaultValue == m_model->valueEditRole(row, QStringLiteral("No Value"))
                             ? QStringLiteral("<derived>")
                             : defaultValue.toString(),
                         table ? table->groupName() : QStringLiteral("-"));
    }
    // The list index is the row number, so the index that QCOMPARE reports for the first
    // difference names the failing row.
    QCOMPARE(rows, expected);
    // The rows run from 0 to 84, so 85 is the first one past the end.
    QVERIFY(!m_model->nameDisplayRole(85).isValid());
    // Past the rows, and for other roles, the base answers the header.
    QCOMPARE(m_model->headerData(85, Qt::Vertical), m_model->CvnModel::headerData(85, Qt::Vertical));
    QCOMPARE(m_model->headerData(40, Qt::Vertical, Qt::ToolTipRole),
             m_model->CvnModel::headerData(40, Qt::Vertical, Qt::ToolTipRole));
    QCOMPARE(m_model->headerData(1, Qt::Horizontal), m_model->CvnModel::headerData(1, Qt::Horizontal));
}

void tst_Va17300Model::identity()
{
    QCOMPARE(m_model->objectName(), QStringLiteral("Va17300Model"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA17-300"));
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA17-300"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Aural Message Generator - 3 Channel - Analog Inputs"));
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(m_model->messageCount(), 3);
    // There is one wave entry for each of the three messages.
    QCOMPARE(m_model->messageWaves.size(), 3);
    QVERIFY(m_model->toJsonObject().isEmpty());
    QCOMPARE(m_model->productDataFile(), VCore::programPath(QString::fromLatin1(va17300ModelLevels)));
    // A model made without its level file has these same two numbers, as tst_va17300modelfile.cpp
    // shows, so they don't prove that the file was read.
    QCOMPARE(m_model->tachometerCountPeriodThreshold, 594);
    QCOMPARE(m_model->tachometerCountPeriodDividend, 357142);
    // An invalid index has row -1, so data() must turn it away before it uses the row to look
    // anything up.
    QVERIFY(!m_model->data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(!m_model->data(QModelIndex(), CvnModel::LookupValuesRole).isValid());
}

void tst_Va17300Model::sensorAndTriggerChoices_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("choices");
    // The position in the list is the number the sensor row stores, and its meaning depends on the
    // message. Type 2 is the 0 to 5 V input for messages 1 and 3 but the 0 to 100 mV input for
    // message 2; type 3 is the thermocouple for messages 1 and 2 but the 0 to 100 mV input for
    // message 3.
    QTest::newRow("message 1 sensor") << 38 << QStringList{"Discrete", "Tachometer", "0 to 5Vdc Transducer", "K-Type Thermocouple"};
    QTest::newRow("message 2 sensor") << 39 << QStringList{"Discrete", "Tachometer", "0 to 100mVdc Transducer", "K-Type Thermocouple"};
    QTest::newRow("message 3 sensor") << 40 << QStringList{"Discrete", "Tachometer", "0 to 5Vdc Transducer", "0 to 100mVdc Transducer"};
    QTest::newRow("message 1 trigger") << 41 << QStringList{"Greater Than", "Less Than"};
    QTest::newRow("message 3 trigger") << 43 << QStringList{"Greater Than", "Less Than"};
    // The VA17-001's two-state rows keep their button texts.
    QTest::newRow("trigger level") << 17 << QStringList{"ACTIVE LO", "ACTIVE HI"};
    QTest::newRow("discrete value") << 50 << QStringList{"3", "8"};
    // In a new file the sensor of message 1 is 0, discrete. Row 44 then has no table and so offers
    // no choices.
    QTest::newRow("analog value") << 44 << QStringList();
}

// The lookup values (role 258) of a row.
void tst_Va17300Model::sensorAndTriggerChoices()
{
    QFETCH(int, row);
    QFETCH(QStringList, choices);
    QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::LookupValuesRole).toStringList(), choices);
}

void tst_Va17300Model::discreteDefault_followsItsTrigger_data()
{
    QTest::addColumn<int>("valueRow");
    QTest::addColumn<int>("triggerRow");
    // Threshold rows 50 to 55 lie 35 above trigger rows 15 to 20 in the same order. Row 52,
    // threshold A of message 2, belongs to row 17, trigger A of message 2.
    for (int row = 50; row <= 55; ++row)
        QTest::addRow("row %d", row) << row << row - 35;
}

// 8 V for an active high trigger, 3 V for an active low one; the other rows keep theirs.
void tst_Va17300Model::discreteDefault_followsItsTrigger()
{
    QFETCH(int, valueRow);
    QFETCH(int, triggerRow);
    QCOMPARE(m_model->defaultValue(valueRow).toInt(), 3);
    m_model->setCurrentValue(triggerRow, 1);
    QCOMPARE(m_model->defaultValue(valueRow).toInt(), 8);
    // The default column must agree with defaultValue(), so that a view shows the same number.
    QCOMPARE(edit(valueRow, CvnModel::DefaultValueColumn).toInt(), 8);
    // Only one trigger was raised, so the five other thresholds must stay at 3. This catches a
    // default that depends on the wrong trigger row.
    for (int row = 50; row <= 55; ++row) {
        if (row != valueRow)
            QCOMPARE(m_model->defaultValue(row).toInt(), 3);
    }
    // The default falls back with the trigger: it is worked out from the trigger's present state
    // and not kept from the time it was raised.
    m_model->setCurrentValue(triggerRow, 0);
    QCOMPARE(m_model->defaultValue(valueRow).toInt(), 3);
}

void tst_Va17300Model::triggerCaptions_greaterOrLessThan_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    // A QVariant, not a string, so that a row without a caption is expected as invalid and an
    // empty text would fail.
    QTest::addColumn<QVariant>("caption");
    QTest::newRow("15 at 0") << 15 << QVariant(0) << QVariant(QStringLiteral("Less Than"));
    QTest::newRow("15 at 1") << 15 << QVariant(1) << QVariant(QStringLiteral("Greater Than"));
    // The values of this case and the next are strings: a trigger row may hold "1" as well as 1,
    // and the caption must be the same for both.
    QTest::newRow("20 at 1") << 20 << QVariant(QStringLiteral("1")) << QVariant(QStringLiteral("Greater Than"));
    QTest::newRow("19 at 0") << 19 << QVariant(QStringLiteral("0")) << QVariant(QStringLiteral("Less Than"));
    QTest::newRow("not a trigger") << 21 << QVariant(1) << QVariant();
    QTest::newRow("sensor row") << 38 << QVariant(1) << QVariant();
}

// In place of the priority texts, whatever the priority row holds.
void tst_Va17300Model::triggerCaptions_greaterOrLessThan()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QVariant, caption);
    // Row 24 is the message trigger priority. A caption that still followed it would differ
    // between the two passes, and one of them would fail.
    for (int priority : {0, 1}) {
        m_model->setCurrentValue(24, priority);
        m_model->setCurrentValue(row, value);
        QCOMPARE(m_model->name2DisplayRole(row), caption);
    }
}

void tst_Va17300Model::lookupTable_thermocoupleOnlyForItsSensor_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sensorType");
    QTest::addColumn<QString>("table");
    QTest::newRow("45, thermocouple") << 45 << 3 << "ThermocoupleLevels";
    QTest::newRow("44, thermocouple") << 44 << 3 << "ThermocoupleLevels";
    QTest::newRow("45, 0-100 mV") << 45 << 2 << "";
    QTest::newRow("44, tachometer") << 44 << 1 << "";
    QTest::newRow("44, discrete") << 44 << 0 << "";
    // Message 3 has no thermocouple.
    QTest::newRow("46, type 3") << 46 << 3 << "";
    // A threshold row keeps its one table whatever the sensor type, even for a thermocouple.
    QTest::newRow("50, type 3") << 50 << 3 << "DiscreteTriggerLevels";
}

// The table of a trigger value row follows its message's sensor row; no row is bound to it.
void tst_Va17300Model::lookupTable_thermocoupleOnlyForItsSensor()
{
    QFETCH(int, row);
    QFETCH(int, sensorType);
    QFETCH(QString, table);
    // messageNumberFromRow() counts from 0, so it is the distance from row 38 to the message's own
    // sensor row: row 45 gives 1 and sets row 39.
    m_model->setCurrentValue(38 + m_model->messageNumberFromRow(row), sensorType);
    const LookUpTable *found = m_model->lookupTable(row);
    // A null and an empty QString compare equal, so a missing table matches the empty names in the
    // data.
    QCOMPARE(found ? found->groupName() : QString(), table);
    // Row 45 is checked in every case, whichever row is under test. If it has a table, that must
    // be the very object the base keeps under ThermocoupleLevelsKey, not a copy, hence the
    // comparison of pointers.
    const LookUpTable *thermocouple = m_model->lookupTable(45);
    QVERIFY(!thermocouple || thermocouple == m_model->CvnModel::lookupTable(Va17300Model::ThermocoupleLevelsKey));
    // Asked directly with the row number, the base finds nothing, so the table seen at row 45
    // comes from the choice made by sensor type.
    QCOMPARE(m_model->CvnModel::lookupTable(45), nullptr);
}

void tst_Va17300Model::maximum_bySensorType_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sensorType");
    QTest::addColumn<QString>("maximum");
    QTest::newRow("46 tachometer") << 46 << 1 << "31998";
    QTest::newRow("46 0-5 V") << 46 << 2 << "244";
    // Type 3 gives 255 here and 1200 for rows 44 and 45, because message 3 has the 0 to 100 mV
    // input in that position.
    QTest::newRow("46 0-100 mV") << 46 << 3 << "255";
    QTest::newRow("46 discrete") << 46 << 0 << "255";
    // 7 is outside the four choices; an unknown type falls back to 255, the same limit as for a
    // discrete sensor.
    QTest::newRow("46 unknown type") << 46 << 7 << "255";
    QTest::newRow("44 tachometer") << 44 << 1 << "31998";
    QTest::newRow("44 0-5 V") << 44 << 2 << "244";
    QTest::newRow("44 thermocouple") << 44 << 3 << "1200";
    QTest::newRow("45 0-100 mV") << 45 << 2 << "255";
    QTest::newRow("45 thermocouple") << 45 << 3 << "1200";
    QTest::newRow("45 discrete") << 45 << 0 << "255";
}

// The maximum value (role 261) of an analog trigger value row.
void tst_Va17300Model::maximum_bySensorType()
{
    QFETCH(int, row);
    QFETCH(int, sensorType);
    QFETCH(QString, maximum);
    // Value rows 44 to 46 match sensor rows 38 to 40 one to one: row 46 gives 38 + 46 - 44 = 40.
    m_model->setCurrentValue(38 + row - 44, sensorType);
    QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::MaximumValueRole).toString(), maximum);
}

void tst_Va17300Model::rowFunctions_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("message");
    QTest::newRow("message 1") << QList<int>{15, 16, 38, 41, 44, 47, 50, 51} << 0;
    QTest::newRow("message 2") << QList<int>{17, 18, 39, 42, 45, 48, 52, 53} << 1;
    QTest::newRow("message 3") << QList<int>{19, 20, 40, 43, 46, 49, 54, 55} << 2;
    // Rows that belong to no message also answer 0, the number of message 1, and so do -1 and 85,
    // which lie outside the model. A caller can't tell from a 0 that the row belongs to message 1.
    QTest::newRow("other rows") << QList<int>{-1, 0, 14, 21, 24, 37, 56, 84, 85} << 0;
}

// A row's message, its sensor type, and the trigger and threshold rows that belong together.
void tst_Va17300Model::rowFunctions()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, message);
    // Three different types, so that triggerType() shows which sensor row it read. They are chosen
    // as message number plus 1: row 45 is message 1, its sensor row 39 holds 2, and 2 is expected.
    m_model->setCurrentValue(38, 1);
    m_model->setCurrentValue(39, 2);
    m_model->setCurrentValue(40, 3);
    for (int row : rows) {
        QCOMPARE(m_model->messageNumberFromRow(row), message);
        QCOMPARE(m_model->triggerType(row), message + 1);
        const bool trigger = row >= 15 && row <= 20;
        const bool threshold = row >= 50 && row <= 55;
        // 0 means that there is no partner row. It can't be mistaken for one, as row 0 holds the
        // comments. The two functions undo each other: 17 gives 52, and 52 gives 17.
        QCOMPARE(m_model->discreteValueRowFromTriggerRow(row), trigger ? row + 35 : 0);
        QCOMPARE(m_model->discreteTriggerRowFromValueRow(row), threshold ? row - 35 : 0);
    }
}

void tst_Va17300Model::widgetAndConnectorRows()
{
    QList<int> withoutWidget;
    QList<int> connectorRows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->rowHasWidget(row))
            withoutWidget << row;
        if (m_model->rowEffectsConnectors(row))
            connectorRows << row;
    }
    // The rows without a widget are the three that hold message audio and the device rows from 56
    // to the end.
    QCOMPARE(withoutWidget, (QList<int>{35, 36, 37} + CvnModel::rowRange(56, 84)));
    QCOMPARE(connectorRows, (QList<int>{13, 14, 38, 39, 40}));
    // Edits of a device row leave the model unmodified.
    QVERIFY(m_model->setData(m_model->index(70, 0), 5));
    QVERIFY(!m_model->isModified());
    QVERIFY(m_model->setData(m_model->index(52, 0), 8));
    QVERIFY(m_model->isModified());
}

void tst_Va17300Model::undoNames_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    // An undo name is the caption without its colons, not just without the last one: row 16, "Pin
    // 3: MESSAGE 1 TRIGGER B", becomes "Pin 3 MESSAGE 1 TRIGGER B".
    QTest::newRow("38") << 38 << "MESSAGE 1 SENSOR TYPE";
    QTest::newRow("40") << 40 << "MESSAGE 3 SENSOR TYPE";
    QTest::newRow("42") << 42 << "Pin 4, 5 Analog Input";
    // Rows 44 and 84 have no caption, so their undo name is empty.
    QTest::newRow("44") << 44 << "";
    QTest::newRow("84") << 84 << "";
    QTest::newRow("VA17-001 row") << 16 << "Pin 3 MESSAGE 1 TRIGGER B";
}

void tst_Va17300Model::undoNames()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::UndoNameDisplayRole).toString(), name);
}

CORVANE_TEST_MAIN(tst_Va17300Model)
#include "tst_va17300model.moc"
