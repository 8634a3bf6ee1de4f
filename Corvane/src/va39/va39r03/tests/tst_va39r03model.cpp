/*
 * Checks the VA39-R03 model on both board revisions: its row table, the rules that tie the mode of
 * operation (row 98), the ICS tie line mode (row 99) and the pin labels (rows 101 to 115)
 * together, and the bytes it exchanges with the product. The tables are staged and opened once,
 * then init() puts a new first-revision model into m_model before each test, while tests that
 * cover both revisions build theirs with va39r03Model(). Edits made with setRow() go through the
 * model's rules; setCurrentValue() places a value past them. Where the unit should behave like the
 * VA39-001, a VA39-001 model supplies the expected answer.
 */
#ifndef Q_MOC_RUN
#include "va39r03model.h"
#include "va39r03modelv2.h"

#include "lookuptable.h"
#include "rtsfile.h"
#include "modelcells.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001model.h"
#include "va39001modelv2.h"
#include "vcore.h"

#include <QPoint>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Every row of both board revisions with the default legends and radios, lifted from the
// product's description: key, place on the first and on the second revision, default, caption
// and level table.
struct Va39R03ExpectedRow
{
    // The model row the entry is compared with. The number of entries is checked against
    // rowCount(), so a row added to the model needs an entry here.
    int row;
    const char *key;
    // Empty for rows to which the model gives no place in the product.
    const char *firstAddress;
    const char *secondAddress;
    // Compared as text, both with the default column and with the current value of a new file.
    const char *defaultValue;
    const char *caption;
    // The group name of the row's level table, empty for a row without one.
    const char *levelTable;
};

const Va39R03ExpectedRow Va39R03ExpectedRows[] = {
    {0, "Comments", "", "", "", "", ""},
    {1, "Button_0", "E:1.A8.00.04", "E:1.A8.00.04", "COM1", "", ""},
    {2, "Button_1", "E:1.A8.04.04", "E:1.A8.04.04", "COM2", "", ""},
    {3, "Button_2", "E:1.A8.08.04", "E:1.A8.08.04", "AUX", "", ""},
    {4, "Button_3", "E:1.A8.0C.04", "E:1.A8.0C.04", "FM1", "", ""},
    {5, "Button_4", "E:1.A8.10.04", "E:1.A8.10.04", "FM2", "", ""},
    {6, "Button_5", "E:1.A8.14.04", "E:1.A8.14.04", "NAV1", "", ""},
    {7, "Button_6", "E:1.A8.18.04", "E:1.A8.18.04", "ADF1", "", ""},
    {8, "Button_7", "E:1.A8.1C.04", "E:1.A8.1C.04", "MKR", "", ""},
    {9, "Button_8", "E:1.A8.20.04", "E:1.A8.20.04", "NAV2", "", ""},
    {10, "Button_9", "E:1.A8.24.04", "E:1.A8.24.04", "ADF2", "", ""},
    {11, "Button_10", "E:1.A8.28.04", "E:1.A8.28.04", "DME", "", ""},
    {12, "Button_11", "E:1.A8.2C.04", "E:1.A8.2C.04", "EMER", "", ""},
    {13, "Button_12", "E:1.A8.30.04", "E:1.A8.30.04", "XMIT", "", ""},
    {14, "Button_13", "E:1.A8.34.04", "E:1.A8.34.04", "\u266B/io", "", ""},
    {15, "Button_14", "E:1.A8.38.04", "E:1.A8.38.04", "CALL", "", ""},
    {16, "Button_15", "E:1.A8.3C.04", "E:1.A8.3C.04", "NORM", "", ""},
    {17, "Button_16", "E:1.AA.00.04", "E:1.AA.00.04", "ICS", "", ""},
    {18, "Button_17", "E:1.AA.04.04", "E:1.AA.04.04", "TX", "", ""},
    {19, "Button_18", "E:1.AA.08.04", "E:1.AA.08.04", "PA", "", ""},
    {20, "Rt_0", "B:0.A2.04", "B:1.AA.0C", "1", "COM1:", ""},
    {21, "Rt_1", "B:0.A2.05", "B:1.AA.0D", "1", "COM2:", ""},
    {22, "Rt_2", "B:0.A2.06", "B:1.AA.0E", "1", "AUX:", ""},
    {23, "Rt_3", "B:0.A2.07", "B:1.AA.0F", "1", "FM1:", ""},
    {24, "Rt_4", "B:0.A2.08", "B:1.AA.10", "1", "FM2:", ""},
    {25, "Rt_5", "B:0.A2.09", "B:1.AA.11", "2", "NAV1:", ""},
    {26, "Rt_6", "B:0.A2.0A", "B:1.AA.12", "2", "ADF1:", ""},
    {27, "Rt_7", "B:0.A2.0B", "B:1.AA.13", "2", "MKR:", ""},
    {28, "Rt_8", "B:0.A2.0C", "B:1.AA.14", "2", "NAV2:", ""},
    {29, "Rt_9", "B:0.A2.0D", "B:1.AA.15", "2", "ADF2:", ""},
    {30, "Rt_10", "B:0.A2.0E", "B:1.AA.16", "2", "DME:", ""},
    {31, "Rt_11", "B:0.A4.04", "B:1.AA.17", "2", "DIRECT1:", ""},
    {32, "Rt_12", "B:0.A4.05", "B:1.AA.18", "3", "PA:", ""},
    {33, "RxInputLevel_0", "D:0.A2.00", "D:0.52.00", "7.75", "COM1", "RxInputLevels"},
    {34, "RxInputLevel_1", "D:0.A2.01", "D:0.52.03", "7.75", "COM2", "RxInputLevels"},
    {35, "RxInputLevel_2", "D:0.A2.02", "D:0.52.02", "7.75", "AUX", "RxInputLevels"},
    {36, "RxInputLevel_3", "D:0.A2.03", "D:0.52.01", "7.75", "FM1", "RxInputLevels"},
    {37, "RxInputLevel_4", "D:0.A4.00", "D:0.54.00", "7.75", "FM2", "RxInputLevels"},
    {38, "RxInputLevel_5", "D:0.A4.01", "D:0.54.03", "7.75", "NAV1", "RxInputLevels"},
    {39, "RxInputLevel_6", "D:0.A4.03", "D:0.54.01", "7.75", "ADF1", "RxInputLevels"},
    {40, "RxInputLevel_7", "D:0.A6.02", "D:0.56.02", "7.75", "MKR", "RxInputLevels"},
    {41, "RxInputLevel_8", "D:0.A4.02", "D:0.54.02", "7.75", "NAV2", "RxInputLevels"},
    {42, "RxInputLevel_9", "D:0.A6.00", "D:0.56.00", "7.75", "ADF2", "RxInputLevels"},
    {43, "RxInputLevel_10", "D:0.A6.01", "D:0.56.03", "7.75", "DME", "RxInputLevels"},
    {44, "RxInputLevel_11", "D:0.A6.03", "D:0.56.01", "7.75", "DIRECT1", "RxInputLevels"},
    {45, "RxAudioDetectorLevel", "D:0.A8.01", "D:0.58.03", "-15", "Level:", "RxDetectThresholdLevels"},
    {46, "RxCompositeOutputLevel", "D:0.A8.02", "D:0.58.02", "1.00", "Receive Composite:", "RxCompositeOutputLevels"},
    {47, "TxLevel_0", "D:1.A2.00", "D:1.52.00", "0.250", "COM1", "TxMicOutputLevels"},
    {48, "TxLevel_1", "D:1.A2.01", "D:1.52.03", "0.250", "COM2", "TxMicOutputLevels"},
    {49, "TxLevel_2", "D:1.A2.02", "D:1.52.02", "0.250", "AUX", "TxMicOutputLevels"},
    {50, "TxLevel_3", "D:1.A2.03", "D:1.52.01", "0.250", "FM1", "TxMicOutputLevels"},
    {51, "TxLevel_4", "D:1.A4.00", "D:1.54.00", "0.250", "FM2", "TxMicOutputLevels"},
    {52, "TxLevel_5", "D:1.A4.01", "D:1.54.03", "0.250", "PA", "TxMicOutputLevels"},
    {53, "TxSettingTimeout", "I:1.A8.00", "I:1.A8.00", "0", "Transmit Time-out (90 Sec.)", ""},
    {54, "TxSettingFM2Duplex", "I:1.A8.05.LE", "I:1.A8.05.LE", "0", "FM2 Duplex", ""},
    {55, "SideToneRxLevel", "D:0.A8.00", "D:0.58.00", "-12", "COM1 RX input Level on PHN output:", "RxSideToneLevels"},
    {56, "SideTonePaLevel", "D:1.A4.02", "D:1.54.02", "-12", "PA MIC output signal Level on PHN output:", "PASideToneLevels"},
    {57, "MultiFunctionSwitch", "", "", "0", "Switch Operation:", ""},
    {58, "J1Pin14", "I:0.A0.04", "I:0.A0.04", "0", "Pin 14/33:", ""},
    {59, "J1Pin15", "", "", "0", "Pin 15/34:", ""},
    {60, "J1Pin16", "", "", "0", "Pin 16/35:", ""},
    {61, "J2Pin6", "", "", "0", "Pin 6:", ""},
    {62, "J2Pin11", "", "", "0", "Pin 11:", ""},
    {63, "J2Pin12", "", "", "2", "Pin 12:", ""},
    {64, "J2Pin13", "", "", "2", "Pin 13:", ""},
    {65, "MuteAudioRx", "I:0.A0.00", "I:0.A0.00", "1", "Mute RX Audio", ""},
    {66, "MuteAudioIcs", "I:1.A8.04", "I:1.A8.04", "1", "Mute ICS Audio", ""},
    {67, "MuteAudioAlert", "I:1.A8.03.LE", "I:1.A8.03.LE", "0", "Mute Alert Audio", ""},
    {68, "MuteAudioMusic", "", "", "1", "Mute Music Audio (Note: always enabled)", ""},
    {69, "CvrRt", "B:0.A4.06", "B:1.AA.19", "4", "CVR:", ""},
    {70, "CvrOutputLevel", "D:0.A8.03", "D:0.58.01", "0.500", "Receive Only", "CvrOutputLevels"},
    {71, "CvrOutputLevelDouble", "", "", "1.000", "Pilot Mic Only", "CvrOutputLevels2"},
    {72, "CvrOutputLevelHalf", "", "", "0.250", "Music Only", "CvrOutputLevels3"},
    {73, "MusicOutputLevel", "D:1.A6.02", "D:1.56.02", "-9", "Output Level:", "MusicOutputLevels"},
    {74, "MusicAttenuationLevel", "D:1.A0.02", "D:1.50.02", "-18", "Attenuation Level (During Mute Function):", "MusicAttenuationLevels"},
    {75, "MusicDme1RearMusicSelector", "I:0.A0.05", "I:0.A0.05", "0", "Configure DME Switch as Rear Music Selector", ""},
    {76, "MusicLeftInputLevel", "", "", "0.400", "Music Left (Front Panel & Rear Connector):", ""},
    {77, "MusicRightInputLevel", "", "", "0.400", "Music Right (Front Panel & Rear Connector):", ""},
    {78, "IcsType", "I:1.AA.08", "I:1.AA.08", "1", "Rated Input and Output Levels:", ""},
    {79, "IcsType1Loads", "D:1.A0.03", "D:1.50.01", "0", "Type 1 External Loads:", "Type1ExternalLoads"},
    {80, "IcsType2Loads", "D:1.A0.01", "D:1.50.03", "1", "Type 2 External Loads:", "Type2ExternalLoads"},
    {81, "LightingInputLevel", "D:1.A4.03", "D:1.54.01", "2", "Rated Input Level:", "BacklightingLevels"},
    {82, "VoxOffDelayTime", "D:1.A0.00", "D:1.50.00", "1.00", "VOX OFF Delay Time:", "VoxDelayLevels"},
    {83, "VoxPaxDropCordMode", "I:1.AA.07.LE", "I:1.AA.07.LE", "1", "PAX 5 to 7 Drop Cord Enable. (Sets the VOX Threshold level for PAX 5 to 7 to minimum. (Live Mode))", ""},
    {84, "AlertsStoreInFile", "", "", "0", "Store alerts in data file", ""},
    {85, "AlertAudioFile_0", "", "", "", "Alert 1 (6s max):", ""},
    {86, "AlertAudioFile_1", "", "", "", "Alert 2 (6s max):", ""},
    {87, "AlertAudioFile_2", "", "", "", "Alert 3 (6s max):", ""},
    {88, "AlertLevel_0", "D:1.A6.00", "D:1.56.00", "-6", "Alert 1:", "AlertAudioLevels"},
    {89, "AlertLevel_1", "D:1.A6.01", "D:1.56.03", "-6", "Alert 2:", "AlertAudioLevels"},
    {90, "AlertLevel_2", "D:1.A6.03", "D:1.56.01", "-6", "Alert 3:", "AlertAudioLevels"},
    {91, "ThirdCrewTx", "I:1.A8.07", "I:1.A8.07", "No Value", "", ""},
    {92, "FourthCrew", "I:1.A8.08", "I:1.A8.08", "No Value", "", ""},
    {93, "ThirdCrewIcs", "I:1.AA.00", "I:1.AA.00", "No Value", "", ""},
    {94, "Alert2Enable", "I:1.AA.01.LE", "I:1.AA.01.LE", "No Value", "", ""},
    {95, "Mfsw2Enable", "I:1.AA.02", "I:1.AA.02", "No Value", "", ""},
    {96, "CallEnable", "I:1.AA.03.LE", "I:1.AA.03.LE", "No Value", "", ""},
    {97, "PAPttEnable", "I:1.AA.04", "I:1.AA.04", "No Value", "", ""},
    {98, "Mode Of Operation", "B:0.A4.07", "B:1.AA.1A", "0", "Mode Of Operation", ""},
    {99, "ICS Tie Line Mode", "B:0.A4.08", "B:1.AA.1B", "0", "ICS Tie Line Mode:", ""},
    {100, "ICS Out To MIC", "", "", "0.250", "ICS Out To MIC:", "IcsOutToMicLevels"},
    {101, "J1 Pin2 Label", "", "", "0", "Pin 2/21:", ""},
    {102, "J1 Pin16 Label", "", "", "0", "Pin 16/35:", ""},
    {103, "J2 Pin1 Label", "", "", "0", "Pin 1:", ""},
    {104, "J2 Pin6 Label", "", "", "0", "Pin 6:", ""},
    {105, "J2 Pin7 Label", "", "", "0", "Pin 7:", ""},
    {106, "J2 Pin8 Label", "", "", "0", "Pin 8:", ""},
    {107, "J2 Pin9 Label", "", "", "0", "Pin 9:", ""},
    {108, "J2 Pin10 Label", "", "", "0", "Pin 10:", ""},
    {109, "J2 Pin11 Label", "", "", "0", "Pin 11:", ""},
    {110, "J2 Pin12 Label", "", "", "0", "Pin 12:", ""},
    {111, "J2 Pin13 Label", "", "", "0", "Pin 13:", ""},
    {112, "J2 Pin18 Label", "", "", "0", "Pin 18/35:", ""},
    {113, "J2 Pin27 Label", "", "", "0", "Pin 27/44:", ""},
    {114, "J2 Pin28 Label", "", "", "0", "Pin 28/45:", ""},
    {115, "J2 Pin29 Label", "", "", "0", "Pin 29/46:", ""},
    {116, "AlertAudioData_0", "", "", "", "", ""},
    {117, "AlertAudioData_1 (Not Used)", "", "", "No Value", "", ""},
    {118, "AlertAudioData_2 (Not Used)", "", "", "No Value", "", ""},
};

// Staged in addition to the common level tables. A second-revision model reads the VA39-001's
// second-revision tables first and then its own file, so it needs both "-v2" files.
const char *const Va39R03DataFiles[] = {"products/va39001/va39001-v2.dat", "products/va39r03/va39r03.dat",
                                        "products/va39r03/va39r03-v2.dat"};

// Gives a model ready for use, on its defaults. The caller owns it, and it is handled through the
// base class, so the second revision's answers come through its virtual overrides.
std::unique_ptr<Va39R03Model> va39r03Model(bool secondRevision)
{
    std::unique_ptr<Va39R03Model> model(secondRevision ? new Va39R03Modelv2 : new Va39R03Model);
    // Called on the finished object: from within the base constructor, virtual calls would not
    // reach the overrides of Va39R03Modelv2.
    model->afterCreated();
    model->newFile();
    return model;
}

// The order of the five texts has to match the list built in rowTable_fullDump(): key, address,
// default, caption, level table.
QStringList va39r03Dump(const Va39R03Model &model, int row)
{
    // Null for a row without a level table, which is dumped as an empty name.
    const LookUpTable *table = model.lookupTable(row);
    return {model.headerData(row, Qt::Vertical).toString(), model.memoryDotAddress(row),
            model.data(model.index(row, Va39R03Model::DefaultValueColumn), Qt::EditRole).toString(),
            model.nameDisplayRole(row).toString(), table ? table->groupName() : QString()};
}

// Rows shown without any item flag: functions the unit does not have and the fixed pins.
const QList<int> Va39R03InertRowList = {34, 35, 36, 37, 39, 40, 41, 42, 43, 46, 48, 49, 50, 51, 52, 54, 57, 58,
                                        59, 60, 61, 62, 63, 64, 70, 71, 72, 77, 81, 86, 87, 89, 90};

} // namespace

// QObject has to stay the first base class, as moc requires. ModelCells supplies the cell helpers
// such as setRow(), edited(), shown() and enabled().
class tst_Va39R03Model : public QObject, private CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function, and before each data row of those that have data.
    void init();
    void cleanup();

    void shape_fixedAnswers_data();
    void shape_fixedAnswers();
    void rowTable_fullDump_data();
    void rowTable_fullDump();
    void tieLine_stateMachine_data();
    void tieLine_stateMachine();
    void modeChanges_notifyViews();
    void productRead_keepsStoredModes();
    void flags_fixedAndFollowingModes();
    void choices_listsAndButtons();
    void loadsBytes_followTieMode_data();
    void loadsBytes_followTieMode();
    void pinConfiguration_fixed();
    void texts_data();
    void texts();
    void levelTables_ownFileBoundToRow100_data();
    void levelTables_ownFileBoundToRow100();
    void levelTables_rereadKeepsOneTable();

private:
    // Answers with whatever m_model holds at the time of the call, so the helpers also work on a
    // model that a test has put in its place.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

    // Replaced before each test. A test may swap in another model, as loadsBytes_followTieMode()
    // does.
    std::unique_ptr<Va39R03Model> m_model;
};

// Stages the files for both revisions up front, since tests of either can run in any selection.
void tst_Va39R03Model::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : Va39R03DataFiles)
        QVERIFY2(StagedFiles::install(QLatin1String(file)), file);
    // Comes after the staging, so that the files are there to be opened.
    RtsFile::instance()->openFiles();
}

// A first-revision model on its defaults, so that edits, stored values and the modified state of
// one test do not reach the next.
void tst_Va39R03Model::init()
{
    m_model = va39r03Model(false);
}

void tst_Va39R03Model::cleanup()
{
    m_model.reset();
}

// The expected object names are spelled with a small "r03", unlike the class names.
void tst_Va39R03Model::shape_fixedAnswers_data()
{
    QTest::addColumn<bool>("secondRevision");
    QTest::addColumn<QString>("name");
    QTest::newRow("first revision") << false << "Va39r03Model";
    QTest::newRow("second revision") << true << "Va39r03Modelv2";
}

// Holds the answers that do not depend on edits. Apart from the object name and the version
// number, both revisions have to give the same ones.
void tst_Va39R03Model::shape_fixedAnswers()
{
    QFETCH(bool, secondRevision);
    QFETCH(QString, name);
    const auto model = va39r03Model(secondRevision);
    QCOMPARE(model->objectName(), name);
    // Rows 0 to 118: 98 rows numbered as in the VA39-001, then the 21 from row 98 on.
    QCOMPARE(model->rowCount(), 119);
    QCOMPARE(model->columnCount(), 15);
    QCOMPARE(model->productDescription(), QStringLiteral("Audio Controller - Remote Mount - One Transceiver"));
    QCOMPARE(model->modelVersion(), secondRevision ? 2 : 1);
    QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model->productModel(), QStringLiteral("VA39-R03"));
    QCOMPARE(model->renderingPixMapName(), QStringLiteral("VA39-R03"));
    QVERIFY(model->toJsonObject().isEmpty());
    // One alert only: rows 117 and 118, marked as not used in the row table, must not be counted,
    // although the rows for a second and third alert still exist.
    QCOMPARE(model->firstAlertAudioDataRow(), 116);
    QCOMPARE(model->lastAlertAudioDataRow(), 116);
    QCOMPARE(model->alertAudioDataRows(), QList<int>{116});
    QCOMPARE(model->alertCount(), 1);
    QCOMPARE(model->alertAudio().size(), 1);
    // These counts match the row table: legends in rows 1 to 19, receive levels in 33 to 44, Rt
    // rows in 20 to 32 and transmit levels in 47 to 52.
    QCOMPARE(model->buttonLegendCount(), 19);
    QCOMPARE(model->receiveLevelCount(), 12);
    QCOMPARE(model->rtCount(), 13);
    QCOMPARE(model->transmitLevelCount(), 6);
    QCOMPARE(model->transceiverRows(), QList<int>{20});
    QCOMPARE(model->receiverRows(), (QList<int>{25, 31}));
    QVERIFY(model->paRows().isEmpty());
    QVERIFY(model->cvrRows().isEmpty());
    QCOMPARE(model->alertAudioFileRows(), QList<int>{85});
    QCOMPARE(model->alertAudioLevelRows(), QList<int>{88});
    for (int row = 0; row < 119; ++row) {
        // Rows 91 to 97, which hold option pins, and the alert audio data in 116 to 118 have no
        // control. That leaves 91 + 18 = 109 rows with one.
        const bool control = row <= 90 || (row >= 98 && row <= 115);
        QVERIFY2(model->rowHasWidget(row) == control, qPrintable(QString::number(row)));
    }
    // One past the last row: a row that does not exist has to answer no.
    QVERIFY(!model->rowHasWidget(119));
    Va39001Model va39001;
    for (int row = 0; row < 119; ++row) {
        // The VA39-001 is asked only below row 98, where the row numbers are shared. Of the rows
        // after that, just the two mode rows count; the label rows, which follow the mode, do not.
        const bool connectors = row == 98 || row == 99 || (row < 98 && va39001.rowEffectsConnectors(row));
        QVERIFY2(model->rowEffectsConnectors(row) == connectors, qPrintable(QString::number(row)));
    }
}

void tst_Va39R03Model::rowTable_fullDump_data()
{
    QTest::addColumn<bool>("secondRevision");
    QTest::newRow("first revision") << false;
    QTest::newRow("second revision") << true;
}

// Compares each row with the hand-written table, so a changed address, default, caption or table
// binding shows up as the row it concerns.
void tst_Va39R03Model::rowTable_fullDump()
{
    QFETCH(bool, secondRevision);
    const auto model = va39r03Model(secondRevision);
    // Checked first, so that no row of the model goes uncompared.
    QCOMPARE(int(sizeof(Va39R03ExpectedRows) / sizeof(Va39R03ExpectedRows[0])), model->rowCount());
    for (const Va39R03ExpectedRow &expected : Va39R03ExpectedRows) {
        const int row = expected.row;
        // Keys, defaults and captions are read as UTF-8 because a default can hold a character
        // beyond Latin-1, such as the note sign of Button_13.
        const QStringList wanted{QString::fromUtf8(expected.key),
                                 QString::fromLatin1(secondRevision ? expected.secondAddress : expected.firstAddress),
                                 QString::fromUtf8(expected.defaultValue), QString::fromUtf8(expected.caption),
                                 QString::fromLatin1(expected.levelTable)};
        const QStringList dumped = va39r03Dump(*model, row);
        // The message carries the dumped row, so a failure shows which of the five texts differs.
        QVERIFY2(dumped == wanted, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
        // A new file starts from the defaults.
        QCOMPARE(model->currentValue(row).toString(), QString::fromUtf8(expected.defaultValue));
    }
}

// Each row plays a short series of edits on a new model. Together they cover the rule that a tie
// line mode other than 0 forces the mode of operation to 0 and locks it.
void tst_Va39R03Model::tieLine_stateMachine_data()
{
    // Edits in order (row, value), then what the modes, the pin labels and the controls show.
    QTest::addColumn<QList<QPoint>>("edits");
    // Expected in row 98, in each label row and as the edit value of row 62.
    QTest::addColumn<int>("mode");
    // True only while the tie line mode is 0.
    QTest::addColumn<bool>("modeEnabled");
    // The alert level is usable only in headset expansion, where J2 pin 11 becomes the alert key
    // input.
    QTest::addColumn<bool>("alertLevelEnabled");
    // The names shown for the COM1 receive level (row 33) and, in the next column, the COM1
    // transmit level (row 47).
    QTest::addColumn<QString>("phonesCaption");
    QTest::addColumn<QString>("micCaption");
    QTest::addColumn<QString>("j2Pin11");

    const QString com1 = QStringLiteral("COM1");
    // The plain case: with the tie line mode at 0 the user may choose headset expansion, and
    // captions, labels and the alert level follow.
    QTest::newRow("headset expansion") << QList<QPoint>{{98, 1}} << 1 << true << true << "ICS Expansion Phones"
                                       << "ICS Expansion Mic" << "ALERT 1 KEY INPUT";
    QTest::newRow("back to ICS expansion") << QList<QPoint>{{98, 1}, {98, 0}} << 0 << true << false << com1 << com1
                                           << "PAX 3 ICS PTT INPUT";
    // Row 98 was 1 when the tie line mode changed. It falls back to 0, and the labels and captions
    // go back with it.
    QTest::newRow("GMA while headset") << QList<QPoint>{{98, 1}, {99, 2}} << 0 << false << false << com1 << com1
                                       << "PAX 3 ICS PTT INPUT";
    QTest::newRow("Andrea while headset") << QList<QPoint>{{98, 1}, {99, 1}} << 0 << false << false << com1 << com1
                                          << "PAX 3 ICS PTT INPUT";
    // Returning the tie line mode to 0 unlocks the mode of operation but does not bring the
    // earlier 1 back: the user has to choose it again.
    QTest::newRow("bidirectional again") << QList<QPoint>{{98, 1}, {99, 2}, {99, 0}} << 0 << true << false << com1
                                         << com1 << "PAX 3 ICS PTT INPUT";
    // The unlocked mode accepts headset expansion again after a detour through GMA.
    QTest::newRow("headset after bidirectional again")
        << QList<QPoint>{{99, 2}, {99, 0}, {98, 1}} << 1 << true << true << "ICS Expansion Phones"
        << "ICS Expansion Mic" << "ALERT 1 KEY INPUT";
}

// Plays the edits through the rules, then compares the whole state they should lead to, not only
// the row edited last.
void tst_Va39R03Model::tieLine_stateMachine()
{
    QFETCH(QList<QPoint>, edits);
    QFETCH(int, mode);
    QFETCH(bool, modeEnabled);
    QFETCH(bool, alertLevelEnabled);
    QFETCH(QString, phonesCaption);
    QFETCH(QString, micCaption);
    QFETCH(QString, j2Pin11);

    // x is the row and y the value. The order is part of the case.
    for (const QPoint &edit : edits)
        setRow(edit.x(), edit.y());
    QCOMPARE(edited(98).toInt(), mode);
    // The fifteen label rows take the mode's own value: 1 in row 98 means 1 in rows 101 to 115.
    for (int row = 101; row <= 115; ++row)
        QVERIFY2(edited(row).toInt() == mode, qPrintable(QString::number(row)));
    QCOMPARE(enabled(98), modeEnabled);
    QCOMPARE(enabled(88), alertLevelEnabled);
    QCOMPARE(m_model->nameDisplayRole(33).toString(), phonesCaption);
    QCOMPARE(m_model->nameDisplayRole(47).toString(), micCaption);
    QCOMPARE(shown(109), j2Pin11);
    // J2 pin 11 is the alert key input in headset expansion: the product is told so.
    QCOMPARE(edited(62).toInt(), mode);
}

// A view repaints only what dataChanged names, so a row that changes as a consequence of another
// edit has to be reported as well.
void tst_Va39R03Model::modeChanges_notifyViews()
{
    // Created after the model's set-up, so the signals of newFile() are not among those recorded.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Hands out the top left cell of each signal since the last call and empties the spy, so each
    // step sees its own signals only. The second corner of a range is not looked at: a cell counts
    // as reported only when a signal starts with it.
    auto reported = [&changed]() {
        QList<QModelIndex> cells;
        for (const QList<QVariant> &signal : qAsConst(changed))
            cells.append(signal.at(0).toModelIndex());
        changed.clear();
        return cells;
    };
    setRow(98, 1);
    QList<QModelIndex> cells = reported();
    // The names of rows 33 and 47 depend on the mode, hence the name column and not the value
    // column.
    QVERIFY(cells.contains(m_model->index(33, Va39R03Model::NameColumn)));
    QVERIFY(cells.contains(m_model->index(47, Va39R03Model::NameColumn)));
    // The value of row 88 stays as it is. What changes is whether it can be edited.
    QVERIFY(cells.contains(m_model->index(88, 0)));
    setRow(99, 2);
    // The tie line edit resets and locks row 98, which a view can only learn through this signal.
    QVERIFY(reported().contains(m_model->index(98, 0)));
}

// Separates values read from the product, written to the embedded column, from edits by the user.
// The rule between the two mode rows acts on edits only.
void tst_Va39R03Model::productRead_keepsStoredModes()
{
    // Bytes read from the product: headset expansion with the GMA tie mode stays as found.
    m_model->setData(m_model->index(98, Va39R03Model::EmbeddedValueColumn), QByteArray(1, '\x01'), Qt::EditRole);
    // As an edit, a 2 here would have set row 98 back to 0.
    m_model->setData(m_model->index(99, Va39R03Model::EmbeddedValueColumn), QByteArray(1, '\x02'), Qt::EditRole);
    QCOMPARE(edited(98).toInt(), 1);
    QCOMPARE(edited(99).toInt(), 2);
    // The labels do follow a mode that was read.
    QCOMPARE(edited(115).toInt(), 1);
    // The lock depends on the tie line mode alone, so row 98 is locked while it still holds 1.
    QVERIFY(!enabled(98));
    // An edit after the read applies the rule again.
    setRow(99, 1);
    // Changing from one locking tie line mode to another is enough: the kept 1 is dropped and the
    // labels return to 0.
    QCOMPARE(edited(98).toInt(), 0);
    QCOMPARE(edited(101).toInt(), 0);
}

// Inert rows must have no item flags at all, which also rules out selecting them, whatever the
// modes are.
void tst_Va39R03Model::flags_fixedAndFollowingModes()
{
    // In every state of the modes and of the VA39-001 rules behind them.
    for (const QPoint &edit : {QPoint(98, 0), QPoint(98, 1), QPoint(99, 2)}) {
        // The edits add up on one model: after the third, the tie line mode is 2 and has pulled
        // the mode of operation back from 1 to 0.
        setRow(edit.x(), edit.y());
        for (int row : Va39R03InertRowList)
            QVERIFY2(m_model->flags(m_model->index(row, 0)) == Qt::NoItemFlags, qPrintable(QString::number(row)));
        // The VA39-001 disables the drop cord while its J2 pin 11 is 0: here it is always enabled.
        QVERIFY(enabled(83));
        QVERIFY(enabled(82));
    }
    // Puts the 0 into row 62 directly, as a stored value, to show that the drop cord does not
    // depend on what is stored there.
    m_model->setCurrentValue(62, 0);
    QVERIFY(enabled(83));
    // Only the current value changes: the name column is as the VA39-001 gives it.
    QVERIFY(m_model->flags(m_model->index(34, Va39R03Model::NameColumn)).testFlag(Qt::ItemIsEnabled));
    // An invalid index, as for the root of a view, has to give no flags.
    QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);
}

// The position of a text in its list is the value of the row: in row 99, Andrea is 1 and GMA is 2.
void tst_Va39R03Model::choices_listsAndButtons()
{
    const int lookup = Va39R03Model::LookupValuesRole;
    QCOMPARE(m_model->data(m_model->index(98, 0), lookup).toStringList(),
             (QStringList{"ICS EXPANSION", "HEADSET EXPANSION"}));
    QCOMPARE(m_model->data(m_model->index(99, 0), lookup).toStringList(),
             (QStringList{"Varnel/NAT Bidirectional", "Andrea TIE Line", "GMA Headset Expansion"}));
    QCOMPARE(m_model->data(m_model->index(102, 0), lookup).toStringList(),
             (QStringList{"ICS TIE HI/LO INPUT/OUTPUT", "SPARE 11 / SPARE 23"}));
    // The labels follow the mode, so each has one text for either mode, and both of its buttons
    // are off.
    for (int row = 101; row <= 115; ++row) {
        QCOMPARE(m_model->data(m_model->index(row, 0), lookup).toStringList().size(), 2);
        QCOMPARE(m_model->buttonsEnableRole(row).value<QList<bool>>(), (QList<bool>{false, false}));
    }
    // The level row lists its levels; other rows keep the VA39-001's lists.
    QCOMPARE(m_model->data(m_model->index(100, 0), lookup).toStringList(), m_model->lookupTable(100)->displayValues());
    QCOMPARE(m_model->data(m_model->index(78, 0), lookup).toStringList().size(), 2);
    QCOMPARE(m_model->buttonsEnableRole(59).value<QList<bool>>(), (QList<bool>{true, false}));
    // The tie line mode has the values 0 to 2 and the mode of operation 0 and 1. The first value
    // past the end gets this text instead of reading beyond the list.
    QCOMPARE(m_model->labelDisplayRole(99, 3).toString(), QStringLiteral("Undefined Label"));
    QCOMPARE(m_model->labelDisplayRole(98, 2).toString(), QStringLiteral("Undefined Label"));
    QVERIFY(!m_model->data(QModelIndex(), lookup).isValid());
    // An index belongs to the model that made it. Row 98 exists in both, yet an index from another
    // instance must give nothing.
    Va39R03Model other;
    QVERIFY(!m_model->data(other.index(98, 0), lookup).isValid());
}

// Covers the three tie line modes on both revisions, with either ICS type on the first, to show
// that the type does not alter the bytes a tie line mode imposes.
void tst_Va39R03Model::loadsBytes_followTieMode_data()
{
    QTest::addColumn<bool>("secondRevision");
    QTest::addColumn<int>("tieMode");
    QTest::addColumn<int>("icsType");
    // The Andrea tie line's type 2 loads at the top tap of the wiper: 128 taps on the first
    // revision, 64 on the second. The ICS-to-microphone level 0.500 on each revision's taps.
    QTest::addColumn<QByteArray>("andreaType2");
    QTest::addColumn<QByteArray>("micLevel");
    const QByteArray top1("\x7F");
    const QByteArray top2("\x3F");
    // Level 0.500 is hex 40, or 64 of 128 taps, on the first revision and hex 20, or 32 of 64, on
    // the second: halfway in both cases.
    const QByteArray mic1("\x40");
    const QByteArray mic2("\x20");
    QTest::newRow("bidirectional, type 1") << false << 0 << 0 << top1 << mic1;
    QTest::newRow("bidirectional, type 2") << false << 0 << 1 << top1 << mic1;
    QTest::newRow("Andrea, type 1") << false << 1 << 0 << top1 << mic1;
    QTest::newRow("Andrea, type 2") << false << 1 << 1 << top1 << mic1;
    QTest::newRow("GMA, type 1") << false << 2 << 0 << top1 << mic1;
    QTest::newRow("GMA, type 2") << false << 2 << 1 << top1 << mic1;
    QTest::newRow("rev2 bidirectional") << true << 0 << 1 << top2 << mic2;
    QTest::newRow("rev2 Andrea, type 1") << true << 1 << 0 << top2 << mic2;
    QTest::newRow("rev2 Andrea, type 2") << true << 1 << 1 << top2 << mic2;
    QTest::newRow("rev2 GMA") << true << 2 << 1 << top2 << mic2;
}

// The load rows 79 and 80 keep their values in each tie line mode. Only the bytes made from them
// change, and the expected ones start from a VA39-001 with the same settings.
void tst_Va39R03Model::loadsBytes_followTieMode()
{
    QFETCH(bool, secondRevision);
    QFETCH(int, tieMode);
    QFETCH(int, icsType);
    QFETCH(QByteArray, andreaType2);
    QFETCH(QByteArray, micLevel);
    // Replaces the model made by init(), so that setRow() acts on the revision under test.
    m_model = va39r03Model(secondRevision);
    // Of the same revision, because the two boards give different bytes for the same level.
    std::unique_ptr<Va39001Model> va39001(secondRevision ? new Va39001Modelv2 : new Va39001Model);
    va39001->afterCreated();
    va39001->newFile();
    // Both models get the same three values in the same order, so a difference in the bytes can
    // only come from the tie line mode.
    for (const QPair<int, QVariant> &value :
         {qMakePair(78, QVariant(icsType)), qMakePair(79, QVariant("3")), qMakePair(80, QVariant("6"))}) {
        setRow(value.first, value.second);
        va39001->setData(va39001->index(value.first, 0), value.second, Qt::EditRole);
    }
    setRow(100, QStringLiteral("0.500"));
    setRow(99, tieMode);

    // Row 100 has no address of its own. Its byte reaches the product only in GMA mode, in the
    // place of the type 2 loads.
    const QByteArray levelBytes = m_model->toEmbedded(100);
    QCOMPARE(levelBytes.toHex(), micLevel.toHex());
    // The expectation for tie line mode 0, where the loads go out as the VA39-001 converts them.
    // The branches below replace it for the other two modes.
    QByteArray type1 = va39001->toEmbedded(79);
    QByteArray type2 = va39001->toEmbedded(80);
    if (tieMode == 1) {
        type1 = QByteArray(1, '\x10');
        type2 = andreaType2;
    } else if (tieMode == 2) {
        // One byte of value zero. Built from a count and a character because the literal "\x00"
        // alone would give an empty array.
        type1 = QByteArray(1, '\x00');
        // On the first revision with level 0.500 the type 2 byte is therefore hex 40, whatever
        // load row 80 holds.
        type2 = levelBytes;
    }
    // Compared as hex text so that a failure prints readable bytes.
    QCOMPARE(m_model->toEmbedded(79).toHex(), type1.toHex());
    QCOMPARE(m_model->toEmbedded(80).toHex(), type2.toHex());
    // The bytes the product is sent are these.
    QCOMPARE(m_model->data(m_model->index(80, Va39R03Model::EmbeddedValueColumn), Qt::EditRole).toByteArray(), type2);
    // The values are the VA39-001's: what comes back from the product is its conversion.
    QCOMPARE(m_model->fromEmbedded(80, QByteArray(1, '\x24')), va39001->fromEmbedded(80, QByteArray(1, '\x24')));
}

// Rows 57 to 64 are settings of the VA39-001 that this unit has fixed. An edit or a stored value
// must not show through, while J2 pin 11 (row 62) follows the mode of operation.
void tst_Va39R03Model::pinConfiguration_fixed()
{
    // The edit values of rows 57 to 64 in order: 0 for the first six and 2 for J2 pins 12 and 13.
    // The entry for row 62 holds in ICS expansion, the default mode.
    const QList<int> fixed{0, 0, 0, 0, 0, 0, 2, 2};
    for (int row = 57; row <= 64; ++row) {
        const QVariant stored = m_model->currentValue(row);
        // The edit is reported as accepted although nothing is stored, so the return value says
        // nothing about a change.
        QVERIFY(m_model->setData(m_model->index(row, 0), 1, Qt::EditRole));
        QCOMPARE(m_model->currentValue(row), stored);
        QCOMPARE(edited(row).toInt(), fixed.at(row - 57));
    }
    // Ignored edits must not leave the file marked as changed.
    QVERIFY(!m_model->isModified());
    // Whatever a file left in them, the edit values are the fixed ones.
    for (int row = 57; row <= 64; ++row)
        m_model->setCurrentValue(row, 1);
    // A loop of its own, after the 1s are in all eight rows, so that no answer can lean on a
    // neighbour that still holds its fixed value.
    for (int row = 57; row <= 64; ++row)
        QCOMPARE(edited(row).toInt(), fixed.at(row - 57));
    // A read of J1 pin 14's expander pin leaves the row as it was.
    m_model->setCurrentValue(58, 0);
    // Row 58 is the one row of this block with an address, so a byte for it can come in from the
    // product. It must be ignored although it differs from the stored 0.
    m_model->setData(m_model->index(58, Va39R03Model::EmbeddedValueColumn), QByteArray(1, '\x01'), Qt::EditRole);
    QCOMPARE(m_model->currentValue(58).toInt(), 0);
    // What goes out for the pin is fixed as well: one zero byte.
    QCOMPARE(m_model->toEmbedded(58), QByteArray(1, '\0'));
    // J2 pin 11 follows the mode of operation, and so do the option pins derived from it.
    const QByteArray icsExpansion = m_model->toEmbedded(93);
    // Row 93 is not touched here. Its byte changes because it is derived from row 62, whose edit
    // value goes from 0 to 1 with the mode.
    setRow(98, 1);
    QCOMPARE(edited(62).toInt(), 1);
    QVERIFY(m_model->toEmbedded(93) != icsExpansion);
}

// Values come as numbers, as text or as an invalid variant, since a row can hold either kind or
// nothing.
void tst_Va39R03Model::texts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    // A level is shown with three decimals and its unit whether it is held as a number, as here,
    // or as text, as in the next case.
    QTest::newRow("ICS out to MIC 0.5") << 100 << QVariant(0.5) << "0.500 Vrms";
    QTest::newRow("ICS out to MIC 1") << 100 << QVariant("1.000") << "1.000 Vrms";
    QTest::newRow("mode 1") << 98 << QVariant(1) << "HEADSET EXPANSION";
    QTest::newRow("tie mode 1") << 99 << QVariant(1) << "Andrea TIE Line";
    QTest::newRow("tie mode 2") << 99 << QVariant(2) << "GMA Headset Expansion";
    QTest::newRow("J1 pin 2 label 0") << 101 << QVariant(0) << "COM1 RX HI/LO INPUT";
    QTest::newRow("J2 pin 29 label 0") << 115 << QVariant(0) << "PAX 7 MIC HI/LO";
    QTest::newRow("drop cord") << 83 << QVariant(0) << "Disabled";
    // With no audio stored the row still shows a fixed text.
    QTest::newRow("alert audio") << 116 << QVariant() << "Audio Data";
}

// Compares the text shown for a stored value, then two names for the undo list.
void tst_Va39R03Model::texts()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    // Stored directly, so that the text is tested for the value as given, without the rules
    // between the rows.
    m_model->setCurrentValue(row, value);
    QCOMPARE(shown(row), text);
    QCOMPARE(m_model->nameDisplayRole(83).toString(),
             QStringLiteral("PAX 5 to 7 Drop Cord Enable. (Sets the VOX Threshold level for PAX 5 to 7 to minimum. "
                            "(Live Mode))"));
    // The undo name is a shortened caption: the explanation in parentheses is left out here, and
    // the closing colon of "ICS Tie Line Mode:" below.
    QCOMPARE(m_model->undoNameDisplayRole(83).toString(), QStringLiteral("PAX 5 to 7 Drop Cord Enable."));
    QCOMPARE(m_model->undoNameDisplayRole(99).toString(), QStringLiteral("ICS Tie Line Mode"));
}

// Each revision has its own file, because the level codes differ with the number of taps.
void tst_Va39R03Model::levelTables_ownFileBoundToRow100_data()
{
    QTest::addColumn<bool>("secondRevision");
    QTest::addColumn<QString>("file");
    QTest::newRow("first revision") << false << "products/va39r03/va39r03.dat";
    QTest::newRow("second revision") << true << "products/va39r03/va39r03-v2.dat";
}

// Follows the level table of row 100 from its file to the row, and checks that the tables of the
// VA39-001 stay available beside it.
void tst_Va39R03Model::levelTables_ownFileBoundToRow100()
{
    QFETCH(bool, secondRevision);
    QFETCH(QString, file);
    const auto model = va39r03Model(secondRevision);
    const LookUpTable *table = model->lookupTable(100);
    // Stops the test here when there is no table, before the pointer is used.
    QVERIFY(table);
    QCOMPARE(table->groupName(), QStringLiteral("IcsOutToMicLevels"));
    QCOMPARE(table->fileName(), VCore::programPath(file));
    // Bound to this row alone, once.
    QCOMPARE(table->rows(), QList<int>{100});
    QVERIFY(table->displayValues().size() > 2);
    // A default missing from the list could not be shown as a choice in a new file.
    QVERIFY(table->displayValues().contains(table->defaultValue()));
    // The VA39-001's tables are loaded too, but the file named as the product's must be this
    // unit's own.
    QCOMPARE(model->productDataFile(), VCore::programPath(file));
    // The legend choices still come from the VA39-001 file: each button's default is among them.
    for (int row = 1; row <= 19; ++row) {
        // Found through the model and not in the file, so this covers both the loading and the
        // binding to the legend rows.
        const QStringList choices = model->data(model->index(row, 0), Va39R03Model::LookupValuesRole).toStringList();
        QVERIFY2(choices.size() >= 2 && choices.contains(model->defaultValue(row).toString()),
                 qPrintable(QString::number(row)));
    }
    // The loads wiper of each revision holds every level's code.
    const int top = secondRevision ? 0x3F : 0x7F;
    // Goes through unsigned char because char may be signed: a code of hex 80 would otherwise turn
    // negative and pass the comparison.
    for (const char code : table->values())
        QVERIFY(int(static_cast<unsigned char>(code)) <= top);
}

// Reading the tables a second time, with false for the initial flag, has to reuse what is there.
// The count is taken before the read so that an added table would show.
void tst_Va39R03Model::levelTables_rereadKeepsOneTable()
{
    const int tables = m_model->lookupTables().size();
    m_model->readModelData(false);
    QCOMPARE(m_model->lookupTables().size(), tables);
    // A second binding would appear here as row 100 listed twice.
    QCOMPARE(m_model->lookupTable(100)->rows(), QList<int>{100});
    QCOMPARE(m_model->productDataFile(), VCore::programPath(QStringLiteral("products/va39r03/va39r03.dat")));
}

CORVANE_TEST_MAIN(tst_Va39R03Model)
#include "tst_va39r03model.moc"
