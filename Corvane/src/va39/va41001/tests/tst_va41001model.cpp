/*
 * Checks the VA41-001 model from outside: its fixed answers, the text and default of each row, how
 * legend edits spread to other rows, the saved file and the front panel's widgets. init builds a
 * new model holding a new file's defaults for each run, so a test can change rows without
 * affecting the next one. Expected values come from a literal table, from literals in the tests,
 * or from a VA39-001 or VA39-002 model set up beside the one under test. The level tables and the
 * RTS file are shared by the whole run and must be ready before the first model is built.
 */
#ifndef Q_MOC_RUN
#include "va41001model.h"
#include "va41001widgets.h"

#include "cvncheckbox.h"
#include "cvnknob.h"
#include "cvnmomentarytoggleswitch.h"
#include "cvnrotaryknob.h"
#include "cvntoggleswitch.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39002model.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QUndoStack>

#include <memory>
#endif

namespace {

// Every row with the default legends and radios, lifted from the product's description: key,
// place, default, caption and the default as shown.
struct Va41001ExpectedRow
{
    // Used for each lookup in the model; the entry's position in the table is never used as the
    // row number.
    int row;
    // Compared with the vertical header, whose text is also the key under which the data file
    // stores the row.
    const char *key;
    // Empty for a row that has no address of its own, such as the virtual panel's rows.
    const char *address;
    // Compared twice: with the default value column, and with the current value after newFile.
    const char *defaultValue;
    // Many captions are built from a button legend, so they hold only while the legends are at
    // their defaults. Row 27 reads "NAV2:" because row 10 holds NAV2.
    const char *caption;
    // Can differ from the default itself: row 76 holds 0.400 and shows "0.40 Vrms", and row 19
    // holds PA but shows "N/A".
    const char *shown;
};

// Needs exactly one entry for each model row, because rowTable_fullDump compares its size with
// rowCount. The captions and shown texts depend on one another through the legends, so changing a
// default legend here means changing the rows named after it too.
const Va41001ExpectedRow Va41001ExpectedRows[] = {
    {0, "Comments", "", "", "", ""},
    {1, "Button_0", "E:1.A8.00.04", "COM1", "", "COM1"},
    {2, "Button_1", "E:1.A8.04.04", "COM2", "", "COM2"},
    {3, "Button_2", "E:1.A8.08.04", "COM3", "", "COM3"},
    {4, "Button_3", "E:1.A8.0C.04", "COM4", "", "COM4"},
    {5, "Button_4", "E:1.A8.10.04", "COM5", "", "COM5"},
    {6, "Button_5", "E:1.A8.14.04", "COM6", "", "COM6"},
    {7, "Button_6", "E:1.A8.18.04", "NAV1", "", "NAV1"},
    {8, "Button_7", "E:1.A8.1C.04", "NAV3", "", "NAV3"},
    {9, "Button_8", "E:1.A8.20.04", "NAV5", "", "NAV5"},
    {10, "Button_9", "E:1.A8.24.04", "NAV2", "", "NAV2"},
    {11, "Button_10", "E:1.A8.28.04", "NAV4", "", "NAV4"},
    {12, "Button_11", "E:1.A8.2C.04", "EMER", "", "EMER"},
    {13, "Button_12", "E:1.A8.30.04", "XMIT", "", "XMIT"},
    {14, "Button_13", "E:1.A8.34.04", "\u266B/io", "", "\u266B/io"},
    {15, "Button_14", "E:1.A8.38.04", "CALL", "", "CALL"},
    {16, "Button_15", "E:1.A8.3C.04", "NORM", "", "NORM"},
    {17, "Button_16", "E:1.AA.00.04", "ICS", "", "ICS"},
    {18, "Button_17", "E:1.AA.04.04", "TX", "", "TX"},
    {19, "Button_18 (Not Used)", "E:1.AA.08.04", "PA", "", "N/A"},
    {20, "Rt_0", "B:0.A2.04", "1", "COM1:", "Default Transceiver "},
    {21, "Rt_1", "B:0.A2.05", "1", "COM2:", "Default Transceiver "},
    {22, "Rt_2", "B:0.A2.06", "1", "COM3:", "Default Transceiver "},
    {23, "Rt_3", "B:0.A2.07", "1", "COM4:", "Default Transceiver "},
    {24, "Rt_4", "B:0.A2.08", "1", "COM5:", "Default Transceiver "},
    {25, "Rt_5", "B:0.A2.09", "1", "COM6:", "Default Transceiver "},
    {26, "Rt_6", "B:0.A2.0A", "2", "NAV1:", "Default Receiver "},
    {27, "Rt_7", "B:0.A2.0B", "2", "NAV2:", "Default Receiver "},
    {28, "Rt_8", "B:0.A2.0C", "2", "NAV3:", "Default Receiver "},
    {29, "Rt_9", "B:0.A2.0D", "2", "NAV4:", "Default Receiver "},
    {30, "Rt_10", "B:0.A2.0E", "2", "NAV5:", "Default Receiver "},
    {31, "Rt_11", "B:0.A4.04", "2", "DIRECT1:", "Default Receiver "},
    {32, "Rt_12", "B:0.A4.05", "2", "DIRECT2:", "Default Receiver "},
    {33, "RxInputLevel_0", "D:0.A2.00", "7.75", "COM1", "7.75 Vrms"},
    {34, "RxInputLevel_1", "D:0.A2.01", "7.75", "COM2", "7.75 Vrms"},
    {35, "RxInputLevel_2", "D:0.A2.02", "7.75", "COM3", "7.75 Vrms"},
    {36, "RxInputLevel_3", "D:0.A2.03", "7.75", "COM4", "7.75 Vrms"},
    {37, "RxInputLevel_4", "D:0.A4.00", "7.75", "COM5", "7.75 Vrms"},
    {38, "RxInputLevel_5", "D:0.A4.03", "7.75", "COM6", "7.75 Vrms"},
    {39, "RxInputLevel_6", "D:0.A4.01", "7.75", "NAV1", "7.75 Vrms"},
    {40, "RxInputLevel_7", "D:0.A6.00", "7.75", "NAV2", "7.75 Vrms"},
    {41, "RxInputLevel_8", "D:0.A6.02", "7.75", "NAV3", "7.75 Vrms"},
    {42, "RxInputLevel_9", "D:0.A4.02", "7.75", "NAV4", "7.75 Vrms"},
    {43, "RxInputLevel_10", "D:0.A6.01", "7.75", "NAV5", "7.75 Vrms"},
    {44, "RxInputLevel_11", "D:0.A6.03", "7.75", "DIRECT1", "7.75 Vrms"},
    {45, "RxAudioDetectorLevel", "D:0.A8.01", "-15", "Level:", "-15 dB"},
    {46, "RxCompositeOutputLevel", "D:0.A8.02", "1.00", "Receive Composite:", "1.00 Vrms"},
    {47, "TxLevel_0", "D:1.A2.00", "0.250", "COM1", "0.250 Vrms"},
    {48, "TxLevel_1", "D:1.A2.01", "0.250", "COM2", "0.250 Vrms"},
    {49, "TxLevel_2", "D:1.A2.02", "0.250", "COM3", "0.250 Vrms"},
    {50, "TxLevel_3", "D:1.A2.03", "0.250", "COM4", "0.250 Vrms"},
    {51, "TxLevel_4", "D:1.A4.00", "0.250", "COM5", "0.250 Vrms"},
    {52, "TxLevel_5", "D:1.A4.01", "0.250", "COM6", "0.250 Vrms"},
    {53, "TxSettingTimeout", "I:1.A8.00", "0", "Transmit Time-out (90 Sec.)", "Disabled"},
    {54, "TxSettingFM2Duplex", "I:1.A8.05.LE", "0", "COM5 Duplex", "Disabled"},
    {55, "SideToneRxLevel", "D:0.A8.00", "-12", "COM1 thru FM3 RX input Level on PHN output:", "-12 dB"},
    {56, "SideTonePaLevel", "D:1.A4.02", "-12", "COM6", "-12 dB"},
    {57, "MultiFunctionSwitch", "", "0", "Switch Operation:", "PILOT TX and ICS PTT"},
    {58, "J1Pin14", "I:0.A0.04", "0", "Pin 14/33:", "MUSIC LEFT HI/LO INPUT"},
    {59, "J1Pin15", "", "0", "Pin 15/34:", "MUSIC RIGHT HI/LO INPUT"},
    {60, "J1Pin16", "", "0", "Pin 16/35:", "ICS TIE HI/LO INPUT/OUTPUT"},
    {61, "J2Pin6", "", "0", "Pin 6:", "PAX 1 TX PTT INPUT"},
    {62, "J2Pin11", "", "0", "Pin 11:", "PAX 1 ICS PTT INPUT"},
    {63, "J2Pin12", "", "0", "Pin 12:", "ALERT 2 KEY INPUT"},
    {64, "J2Pin13", "", "1", "Pin 13:", "COM6 OUTPUT"},
    {65, "MuteAudioRx", "I:0.A0.00", "1", "Mute RX Audio", "Enabled"},
    {66, "MuteAudioIcs", "I:1.A8.04", "1", "Mute ICS Audio", "Enabled"},
    {67, "MuteAudioAlert", "I:1.A8.03.LE", "0", "Mute Alert Audio", "Disabled"},
    {68, "MuteAudioMusic", "", "1", "Mute Music Audio (Note: always enabled)", "Enabled"},
    {69, "CvrRt", "B:0.A4.06", "4", "CVR:", "Default CVR "},
    {70, "CvrOutputLevel", "D:0.A8.03", "0.500", "Receive Only", "0.500 Vrms"},
    {71, "CvrOutputLevelDouble", "", "1.000", "Pilot Mic Only", "1.000 Vrms"},
    {72, "CvrOutputLevelHalf", "", "0.250", "Music Only", "0.250 Vrms"},
    {73, "MusicOutputLevel", "D:1.A6.02", "-9", "Output Level:", "-9 dB"},
    {74, "MusicAttenuationLevel", "D:1.A0.02", "-18", "Attenuation Level (During Mute Function):", "-18 dB"},
    {75, "MusicDme1RearMusicSelector", "I:0.A0.05", "0", "Configure NAV4 Switch as Rear Music Selector", "Disabled"},
    {76, "MusicLeftInputLevel", "", "0.400", "Music Left:", "0.40 Vrms"},
    {77, "MusicRightInputLevel", "", "0.400", "Music Right:", "0.40 Vrms"},
    {78, "IcsType", "I:1.AA.08", "1", "Rated Input and Output Levels:", "Type 2 (NAT Super Tie: 1.2 Vrms)"},
    {79, "IcsType1Loads", "D:1.A0.03", "0", "Type 1 External Loads:", "0"},
    {80, "IcsType2Loads", "D:1.A0.01", "1", "Type 2 External Loads:", "1"},
    {81, "LightingInputLevel", "D:1.A4.03", "2", "Rated Input Level:", "+28 Vdc"},
    {82, "VoxOffDelayTime", "D:1.A0.00", "1.00", "VOX OFF Delay Time:", "1.00 s"},
    {83, "VoxPaxDropCordMode", "I:1.AA.07.LE", "0", "PAX Drop Cord Enable. (Sets VOX Threshold for passengers to a minimum level when VOX Pot is set to maximum.)", "Disabled"},
    {84, "AlertsStoreInFile", "", "0", "Store alerts in data file", "Disabled"},
    {85, "AlertAudioFile_0", "", "", "Alert 1 (6s max):", ""},
    {86, "AlertAudioFile_1", "", "", "Alert 2 (6s max):", ""},
    {87, "AlertAudioFile_2 (Not Used)", "", "", "Alert 3 (6s max):", "N/A"},
    {88, "AlertLevel_0", "D:1.A6.00", "-6", "Alert 1:", "-6 dB"},
    {89, "AlertLevel_1", "D:1.A6.01", "-6", "Alert 2:", "-6 dB"},
    {90, "AlertLevel_2 (Not Used)", "", "-6", "Alert 3:", "N/A"},
    {91, "ThirdCrewTx", "I:1.A8.07", "No Value", "", "1"},
    {92, "FourthCrew", "I:1.A8.08", "No Value", "", "0"},
    {93, "ThirdCrewIcs", "I:1.AA.00", "No Value", "", "1"},
    {94, "Alert2Enable", "I:1.AA.01.LE", "No Value", "", "1"},
    {95, "Mfsw2Enable", "I:1.AA.02", "No Value", "", "0"},
    {96, "CallEnable", "I:1.AA.03.LE", "No Value", "", "0"},
    {97, "PAPttEnable", "I:1.AA.04", "No Value", "", "1"},
    {98, "J1Pin20", "", "0", "Pin 1/20:", "CVR HI/LO OUTPUT"},
    {99, "CvrSelectSet", "I:0.A0.07", "No Value", "", "1"},
    {100, "CvrSelectReset", "I:0.A0.08", "No Value", "", "0"},
    {101, "LockButtonLegends", "", "0", "Lock Button Legends", "Disabled"},
    {102, "RxVolumeKnob", "", "0", "RX Volume", "0"},
    {103, "VoxVolumeKnob", "", "0", "VOX Volume", "0"},
    {104, "IcsVolumeKnob", "", "0", "ICS Volume", "0"},
    {105, "TxRotaryKnob", "", "0", "TX Selector", "COM1"},
    {106, "ToggleSwitch_0", "", "1", "COM1 Switch", "OFF"},
    {107, "ToggleSwitch_1", "", "1", "COM2 Switch", "OFF"},
    {108, "ToggleSwitch_2", "", "1", "COM3 Switch", "OFF"},
    {109, "ToggleSwitch_3", "", "1", "COM4 Switch", "OFF"},
    {110, "ToggleSwitch_4", "", "1", "COM5 Switch", "OFF"},
    {111, "ToggleSwitch_5", "", "1", "COM6 Switch", "OFF"},
    {112, "ToggleSwitch_6", "", "2", "NAV1-NAV2 Switch", "OFF"},
    {113, "ToggleSwitch_7", "", "2", "NAV3-NAV4 Switch", "OFF"},
    {114, "ToggleSwitch_8", "", "1", "NAV5 Switch", "OFF"},
    {115, "ToggleSwitch_9", "", "1", "EMER-NORM Switch", "NORM"},
    {116, "ToggleSwitch_10", "", "2", "XMIT-ICS Switch", "OFF"},
    {117, "AlertAudioData_0", "", "", "", "Audio Data"},
    {118, "AlertAudioData_1", "", "", "", "Audio Data"},
};

} // namespace

// Qt Test runs the private slots in declaration order and calls a slot ending in _data first, to
// supply the rows for the test of the same name. init and cleanup surround each of those data
// rows, not just each test.
class tst_Va41001Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_fullDump();
    void rtButtons_mapLegends();
    void shownValues_followLegends_data();
    void shownValues_followLegends();
    void legendEdit_renamesItsRows();
    void legend9AndPaSideTone_inUse();
    void lighting_hasNoFlags();
    void connectorTexts_receiverPins();
    void choiceLists_holdDefaults();
    void dataFile_keysAndRoundTrip();
    void dataFile_virtualPanelValuesChecked_data();
    void dataFile_virtualPanelValuesChecked();
    void widgets_virtualPanelControls();

private:
    // Writes through the model's edit role, as an editor in a view would.
    void setRow(int row, const QVariant &value);
    QString shown(int row) const;

    // Holds a model only between init and cleanup; each run gets its own.
    std::unique_ptr<Va41001Model> m_model;
};

// Runs once, before the first init. A failure here makes Qt Test skip the remaining tests.
void tst_Va41001Model::initTestCase()
{
    // QVERIFY returns from the function when it fails, so openFiles is not reached unless the
    // tables were installed.
    QVERIFY(StagedFiles::installLevelTables());
    RtsFile::instance()->openFiles();
}

// Gives each run an empty files folder and a model at its defaults.
void tst_Va41001Model::init()
{
    // removeRecursively deletes the folder itself as well as its contents, so mkpath has to
    // recreate it before a test can write there. Without the removal, a file saved by an earlier
    // test could still be found by a later one.
    QDir(VCore::programPath(QStringLiteral("files"))).removeRecursively();
    QDir().mkpath(VCore::programPath(QStringLiteral("files")));
    // The order matters: afterCreated runs on the finished object, and newFile then puts the
    // defaults in place that the tests take as their starting point.
    m_model = std::make_unique<Va41001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

// Qt Test calls this after a failed test as well, so the model is released in either case.
void tst_Va41001Model::cleanup()
{
    m_model.reset();
}

// The value lives in column 0. What setData returns is dropped, so a refused value shows up only
// in the comparisons that follow.
void tst_Va41001Model::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Reads the display text of column 0, which may name a legend where the edit value is only a
// position number.
QString tst_Va41001Model::shown(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::DisplayRole).toString();
}

// Covers the answers that do not depend on any row's value.
void tst_Va41001Model::shape_fixedAnswers()
{
    QCOMPARE(m_model->rowCount(), 119);
    QCOMPARE(m_model->columnCount(), 15);
    QCOMPARE(m_model->objectName(), QStringLiteral("Va41001Model"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA41-001"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Remote Mount Audio Controller"));
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA41-001"));
    QCOMPARE(m_model->legendsGroupName(), QStringLiteral("Legends-VA41001"));
    QVERIFY(m_model->toJsonObject().isEmpty());
    QCOMPARE(m_model->firstAlertAudioDataRow(), 117);
    // The first and last alert rows are both included, so 117 to 118 gives the two alerts counted
    // below.
    QCOMPARE(m_model->lastAlertAudioDataRow(), 118);
    QCOMPARE(m_model->alertAudioDataRows(), (QList<int>{117, 118}));
    QCOMPARE(m_model->alertCount(), 2);
    QCOMPARE(m_model->alertAudio().size(), 2);
    // The counts match the blocks in the table: legends in rows 1 to 19, receive levels in 33 to
    // 44, radios in 20 to 32 and transmit levels in 47 to 52.
    QCOMPARE(m_model->buttonLegendCount(), 19);
    QCOMPARE(m_model->receiveLevelCount(), 12);
    QCOMPARE(m_model->rtCount(), 13);
    QCOMPARE(m_model->transmitLevelCount(), 6);
    // Rows without a widget are 91 to 97, 99, 100 and the two alert data rows, 117 and 118. Row 98
    // has one although its neighbours do not.
    for (int row = 0; row < 119; ++row)
        QVERIFY2(m_model->rowHasWidget(row) == (row <= 90 || row == 98 || (row >= 101 && row <= 116)),
                 qPrintable(QString::number(row)));
    QCOMPARE(m_model->data(m_model->index(101, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("Check to prevent the Button Labels on the Faceplate from being changed."));
}

// Compares the five texts of a row as one list, so a failure prints the whole row and not just the
// first field that differs.
void tst_Va41001Model::rowTable_fullDump()
{
    // The loop below walks the table, not the model, so a model row with no entry would go
    // unnoticed without this check.
    QCOMPARE(int(sizeof(Va41001ExpectedRows) / sizeof(Va41001ExpectedRows[0])), m_model->rowCount());
    for (const Va41001ExpectedRow &expected : Va41001ExpectedRows) {
        const int row = expected.row;
        // The order of the fields must match the wanted list below, since the lists are compared
        // item by item.
        const QStringList dumped{m_model->headerData(row, Qt::Vertical).toString(), m_model->memoryDotAddress(row),
                                 m_model->data(m_model->index(row, Va41001Model::DefaultValueColumn), Qt::EditRole).toString(),
                                 m_model->nameDisplayRole(row).toString(), shown(row)};
        // The legend of row 14 has a character outside Latin-1, so the texts that can carry a
        // legend are read as UTF-8.
        const QStringList wanted{QString::fromUtf8(expected.key), QString::fromLatin1(expected.address),
                                 QString::fromUtf8(expected.defaultValue), QString::fromUtf8(expected.caption),
                                 QString::fromUtf8(expected.shown)};
        QVERIFY2(dumped == wanted, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
        // A new file starts from the defaults.
        QCOMPARE(m_model->currentValue(row).toString(), QString::fromUtf8(expected.defaultValue));
    }
    // The virtual panel's values are integers.
    for (int row = 101; row <= 116; ++row)
        QCOMPARE(m_model->data(m_model->index(row, 0), Qt::EditRole).type(), QVariant::Int);
}

// Checks which legend row names a radio row.
void tst_Va41001Model::rtButtons_mapLegends()
{
    // The mapping is not a plain offset: row 27 takes its name from legend row 10 and row 28 from
    // row 8, which is why their default captions are NAV2 and NAV3. The two DIRECT rows have no
    // button and give -1. Rows 19 and 69, which lie outside the radio block, come back unchanged.
    const QMap<int, int> buttons{{20, 1}, {25, 6}, {26, 7}, {27, 10}, {28, 8}, {29, 11}, {30, 9},
                                 {31, -1}, {32, -1}, {19, 19}, {69, 69}};
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        QCOMPARE(m_model->rtButtonModelRow(it.key()), it.value());
}

// The expected texts assume the default legends. On a switch with one legend, 0 shows that legend
// and 1 shows OFF. A switch with two legends shows one at 0 and the other at 1, with OFF at 2,
// except EMER-NORM, which has no OFF position.
void tst_Va41001Model::shownValues_followLegends_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("lock on") << 101 << 1 << "Enabled";
    QTest::newRow("RX volume") << 102 << 200 << "200";
    QTest::newRow("selector 0") << 105 << 0 << "COM1";
    QTest::newRow("selector 5") << 105 << 5 << "COM6";
    QTest::newRow("COM1 switch on") << 106 << 0 << "COM1";
    QTest::newRow("COM6 switch off") << 111 << 1 << "OFF";
    QTest::newRow("NAV1-NAV2 at 0") << 112 << 0 << "NAV1";
    QTest::newRow("NAV1-NAV2 at 1") << 112 << 1 << "NAV2";
    QTest::newRow("NAV3-NAV4 at 0") << 113 << 0 << "NAV3";
    QTest::newRow("NAV3-NAV4 at 1") << 113 << 1 << "NAV4";
    QTest::newRow("NAV5 on") << 114 << 0 << "NAV5";
    QTest::newRow("EMER-NORM at 0") << 115 << 0 << "EMER";
    QTest::newRow("EMER-NORM at 1") << 115 << 1 << "NORM";
    QTest::newRow("XMIT-ICS at 0") << 116 << 0 << "XMIT";
    QTest::newRow("XMIT-ICS at 1") << 116 << 1 << "ICS";
    QTest::newRow("XMIT-ICS at 2") << 116 << 2 << "OFF";
}

void tst_Va41001Model::shownValues_followLegends()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QString, text);
    // Read before the change, because some cases set the value the row already has. "Selector 0"
    // writes 0 over the default 0, and the model must then stay unmodified.
    const int start = m_model->data(m_model->index(row, 0), Qt::EditRole).toInt();
    setRow(row, value);
    QCOMPARE(m_model->data(m_model->index(row, 0), Qt::EditRole).toInt(), value);
    QCOMPARE(shown(row), text);
    QCOMPARE(m_model->isModified(), value != start);
}

// A legend edit has to change the captions and shown texts built from it, and also announce those
// other cells, or attached views would keep the old names.
void tst_Va41001Model::legendEdit_renamesItsRows()
{
    // Has to exist before the first edit, since a spy records only signals sent after its
    // creation.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Row 8 holds NAV3, which names radio row 28, receive level row 41 and the first half of
    // switch row 113.
    setRow(8, QStringLiteral("ADF1"));
    // Row 12 holds EMER, the first half of the name of switch row 115.
    setRow(12, QStringLiteral("AUX"));
    // Row 6 holds COM6, which names the sidetone row 56 and is the last position of the transmit
    // selector.
    setRow(6, QStringLiteral("SAT"));
    QCOMPARE(m_model->nameDisplayRole(28).toString(), QStringLiteral("ADF1:"));
    QCOMPARE(m_model->nameDisplayRole(41).toString(), QStringLiteral("ADF1"));
    QCOMPARE(m_model->nameDisplayRole(113).toString(), QStringLiteral("ADF1-NAV4 Switch"));
    QCOMPARE(m_model->nameDisplayRole(115).toString(), QStringLiteral("AUX-NORM Switch"));
    QCOMPARE(m_model->nameDisplayRole(56).toString(), QStringLiteral("SAT"));
    // The undo name adds what the row is for, as the caption alone is just the legend.
    QCOMPARE(m_model->undoNameDisplayRole(56).toString(), QStringLiteral("SAT Artificial Sidetone Level"));
    // Selector positions count from 0 and legend rows from 1, so position 5 shows the legend of
    // row 6.
    setRow(105, 5);
    QCOMPARE(shown(105), QStringLiteral("SAT"));
    // Argument 0 of dataChanged is the top left cell. Only that cell is collected, so a signal
    // covering a range counts for its first cell alone.
    QList<QModelIndex> reported;
    for (const QList<QVariant> &signal : changed)
        reported.append(signal.at(0).toModelIndex());
    // The last cell is the value cell of row 115. Its stored value does not change, but its shown
    // text is drawn from the legends, so it must be reported too.
    for (const QModelIndex &cell : {m_model->index(28, Va41001Model::NameColumn), m_model->index(41, Va41001Model::NameColumn),
                                    m_model->index(113, Va41001Model::NameColumn), m_model->index(115, Va41001Model::NameColumn),
                                    m_model->index(56, Va41001Model::NameColumn), m_model->index(115, 0)})
        QVERIFY2(reported.contains(cell), qPrintable(QStringLiteral("%1/%2").arg(cell.row()).arg(cell.column())));
}

// Follows legend 9 through each place that uses it, then checks how the sidetone level is stored.
void tst_Va41001Model::legend9AndPaSideTone_inUse()
{
    setRow(9, QStringLiteral("ADF1"));
    QCOMPARE(m_model->data(m_model->index(9, 0), Qt::EditRole).toString(), QStringLiteral("ADF1"));
    QCOMPARE(shown(9), QStringLiteral("ADF1"));
    QCOMPARE(m_model->toEmbedded(9), QByteArray("ADF1"));
    // Radio row 30 is named by legend row 9, as the mapping test shows.
    QCOMPARE(m_model->nameDisplayRole(30).toString(), QStringLiteral("ADF1:"));
    // Pin 12 of sheet 0 carries the same legend; with the default it reads "NAV5 RX HI".
    QCOMPARE(m_model->connectorText(0, 12), QStringLiteral("ADF1 RX HI"));

    // The PA sidetone level is stored as the VA39-001 stores it, where the VA39-002 writes 0.
    Va39001Model va39001;
    va39001.afterCreated();
    va39001.newFile();
    const QStringList levels = m_model->data(m_model->index(56, 0), Va41001Model::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 2);
    // Matching bytes alone would prove little if both models wrote a zero byte for both levels. At
    // least one level must give a different code.
    bool codeSeen = false;
    // The two ends of the choice list are enough here, each checked against the VA39-001 and then
    // decoded back to the same text.
    for (const QString &level : {levels.first(), levels.last()}) {
        setRow(56, level);
        va39001.setData(va39001.index(56, 0), level, Qt::EditRole);
        QCOMPARE(m_model->toEmbedded(56), va39001.toEmbedded(56));
        QCOMPARE(m_model->fromEmbedded(56, m_model->toEmbedded(56)).toString(), level);
        codeSeen = codeSeen || m_model->toEmbedded(56) != QByteArray(1, '\0');
    }
    QVERIFY(codeSeen);
}

// Only the value cell of row 81 is disabled. Its name cell keeps its flags and the value cell of
// row 82 stays editable, so the rule is limited to that one cell.
void tst_Va41001Model::lighting_hasNoFlags()
{
    QCOMPARE(m_model->flags(m_model->index(81, 0)), Qt::NoItemFlags);
    QVERIFY(m_model->flags(m_model->index(81, Va41001Model::NameColumn)) != Qt::NoItemFlags);
    QVERIFY(m_model->flags(m_model->index(82, 0)) & Qt::ItemIsEditable);
}

// Compares the connector texts with those of a VA39-002 holding the same legends.
void tst_Va41001Model::connectorTexts_receiverPins()
{
    Va39002Model va39002;
    va39002.afterCreated();
    va39002.newFile();
    // Copies the legends across, so that a difference in pin text comes from the pin assignment
    // and not from differing default legends.
    for (int row = 1; row <= 19; ++row)
        va39002.setCurrentValue(row, m_model->currentValue(row));
    // Sheets 0 and 3 give the same texts, with five pins that are stated here rather than taken
    // from the VA39-002. Pins 30 and 31 are the LO sides of pins 11 and 12, 19 higher.
    for (int sheet : {0, 3}) {
        QCOMPARE(m_model->connectorText(sheet, 11), QStringLiteral("NAV4 RX HI"));
        QCOMPARE(m_model->connectorText(sheet, 12), QStringLiteral("NAV5 RX HI"));
        QCOMPARE(m_model->connectorText(sheet, 19), QStringLiteral("SPARE"));
        QCOMPARE(m_model->connectorText(sheet, 30), QStringLiteral("NAV4 RX LO"));
        QCOMPARE(m_model->connectorText(sheet, 31), QStringLiteral("NAV5 RX LO"));
        // The five pins checked above are skipped; the rest must match the VA39-002 exactly.
        for (int pin = 1; pin <= 37; ++pin) {
            if (pin == 11 || pin == 12 || pin == 19 || pin == 30 || pin == 31)
                continue;
            QCOMPARE(m_model->connectorText(sheet, pin), va39002.connectorText(sheet, pin));
        }
    }
    // The other sheets keep the VA39-002 texts.
    for (int sheet : {1, 2, 4, 5}) {
        for (int pin = 1; pin <= 37; ++pin)
            QCOMPARE(m_model->connectorText(sheet, pin), va39002.connectorText(sheet, pin));
    }
}

// A default missing from its own choice list could not be picked again once the user had changed
// it.
void tst_Va41001Model::choiceLists_holdDefaults()
{
    // Each button's default legend is among its own choices, from the VA41-001's group.
    for (int row = 1; row <= 18; ++row) {
        const QStringList choices = m_model->data(m_model->index(row, 0), Va41001Model::LookupValuesRole).toStringList();
        QVERIFY2(choices.contains(m_model->defaultValue(row).toString()), qPrintable(QString::number(row)));
    }
    // The lists are compared in full, order included, so adding or moving a choice in the legends
    // group shows up here.
    QCOMPARE(m_model->data(m_model->index(6, 0), Va41001Model::LookupValuesRole).toStringList(),
             (QStringList{"----", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "PA"}));
    QCOMPARE(m_model->data(m_model->index(9, 0), Va41001Model::LookupValuesRole).toStringList(),
             (QStringList{"----", "NAV1", "NAV2", "NAV3", "NAV4", "NAV5", "ADF1"}));
}

// Saves changed values, inspects the file with plain QSettings, then loads it into a second model.
void tst_Va41001Model::dataFile_keysAndRoundTrip()
{
    // Each value differs from its default, for example 112 goes from 2 to 0 and 103 from 0 to 77.
    // A load that merely left the defaults in place would therefore fail the comparison.
    setRow(9, QStringLiteral("ADF1"));
    setRow(101, 1);
    setRow(103, 77);
    setRow(105, 4);
    setRow(112, 0);
    setRow(116, 1);
    const QString saved = VCore::programPath(QStringLiteral("files/saved.cvn"));
    QVERIFY(m_model->writeFile(saved, false));

    // Reading the file without the model checks the keys and texts as stored, so a mistake shared
    // by writeFile and readFile cannot hide.
    QSettings ini(saved, QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA41-001"));
    ini.beginGroup(QStringLiteral("Data"));
    const QStringList keys = ini.childKeys();
    // Stops at 116 because the two alert data keys are looked up by name in the list below.
    for (int row = 0; row <= 116; ++row)
        QVERIFY2(keys.contains(m_model->headerData(row, Qt::Vertical).toString()), qPrintable(QString::number(row)));
    for (const char *key : {"Button_8", "SideTonePaLevel", "LockButtonLegends", "RxVolumeKnob", "VoxVolumeKnob",
                            "IcsVolumeKnob", "TxRotaryKnob", "ToggleSwitch_0", "ToggleSwitch_10", "AlertAudioData_0",
                            "AlertAudioData_1"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    // One key for each model row. With the checks above, this shows that no extra key was written.
    QCOMPARE(keys.size(), 119);
    QCOMPARE(ini.value(QStringLiteral("TxRotaryKnob")).toString(), QStringLiteral("4"));
    QCOMPARE(ini.value(QStringLiteral("VoxVolumeKnob")).toString(), QStringLiteral("77"));
    ini.endGroup();

    auto reread = std::make_unique<Va41001Model>();
    reread->afterCreated();
    // Stands ready to answer a message box during the load; a load of the model's own file must
    // not raise one.
    CorvaneTest::ModalAnswerer none(QMessageBox::Ok);
    QVERIFY(reread->readFile(saved));
    QVERIFY(!none.answered());
    // Alert data rows 117 and 118 are not part of this comparison.
    for (int row = 0; row <= 116; ++row)
        QVERIFY2(CvnModel::sameValue(m_model->data(m_model->index(row, 0), Qt::EditRole),
                                     reread->data(reread->index(row, 0), Qt::EditRole)),
                 qPrintable(QString::number(row)));
    QCOMPARE(reread->data(reread->index(116, 0), Qt::DisplayRole).toString(), QStringLiteral("ICS"));
    // Values coming from a file do not count as changes by the user.
    QVERIFY(!reread->isModified());
}

// Tests the values on either side of a limit: the selector has six positions, 0 to 5, and a knob
// runs from 0 to 255. At 2, the three-way switch of row 116 is still in range, while row 115 ends
// at 1. The lock row refuses text that is not a number.
void tst_Va41001Model::dataFile_virtualPanelValuesChecked_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("selector at 5") << "TxRotaryKnob" << 105 << "5" << true;
    QTest::newRow("selector at 6") << "TxRotaryKnob" << 105 << "6" << false;
    QTest::newRow("knob at 255") << "IcsVolumeKnob" << 104 << "255" << true;
    QTest::newRow("knob at 256") << "IcsVolumeKnob" << 104 << "256" << false;
    QTest::newRow("knob negative") << "IcsVolumeKnob" << 104 << "-1" << false;
    QTest::newRow("three-way at 2") << "ToggleSwitch_10" << 116 << "2" << true;
    QTest::newRow("two-way at 2") << "ToggleSwitch_9" << 115 << "2" << false;
    QTest::newRow("lock as text") << "LockButtonLegends" << 101 << "yes" << false;
}

// Loads a small handwritten file holding a single value and checks whether the model takes it.
void tst_Va41001Model::dataFile_virtualPanelValuesChecked()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    const QString path = VCore::programPath(QStringLiteral("files/file.cvn"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Corvane]\nProduct=VA41-001\nVersion=1.0.0\n\n[Data]\n" + key.toLatin1() + "=" + text.toLatin1() + "\n");
    file.close();
    // Taken before the load, since a refused value must leave the row as it was: with "6" the
    // selector keeps its 0.
    const QString before = m_model->currentValue(row).toString();
    // Must be created before readFile, because a modal message box would otherwise hold up the
    // test until someone closed it.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // The load as a whole succeeds even when the value is refused.
    QVERIFY(m_model->readFile(path));
    // The message box appears exactly when the value is refused. For the three-way switch at 2,
    // which is also its default, this is the check that tells acceptance from refusal.
    QCOMPARE(answer.answered(), !accepted);
    QCOMPARE(m_model->currentValue(row).toString(), accepted ? text : before);
}

// Checks the type, name and order of the panel's controls, then one edit made through them.
void tst_Va41001Model::widgets_virtualPanelControls()
{
    // A local object using the model, so it is destroyed before cleanup releases the model.
    Va41001Widgets widgets(m_model.get());
    for (int row = 106; row <= 116; ++row) {
        // qobject_cast gives null for a missing widget as well as for one of another type, so one
        // check covers both.
        auto *control = qobject_cast<CvnToggleSwitch *>(widgets.widget(row));
        QVERIFY2(control, qPrintable(QString::number(row)));
        QCOMPARE(control->objectName(), QStringLiteral("toggleSwitch%1").arg(row - 106));
        // Row 116 alone uses the momentary kind, and it must still pass as a CvnToggleSwitch
        // above.
        QCOMPARE(qobject_cast<CvnMomentaryToggleSwitch *>(control) != nullptr, row == 116);
        QVERIFY(!control->parent());
    }
    for (int row = 102; row <= 104; ++row) {
        auto *knob = qobject_cast<CvnKnob *>(widgets.widget(row));
        QVERIFY(knob);
        // The volume knobs must not be of the selector's type.
        QVERIFY(!qobject_cast<CvnRotaryKnob *>(knob));
        QCOMPARE(knob->objectName(), QStringLiteral("volumeKnob%1").arg(row - 102));
    }
    QVERIFY(qobject_cast<CvnRotaryKnob *>(widgets.widget(QStringLiteral("txRotaryKnob"))));
    // Looking a control up by name or by row must lead to the same object, not to a second copy.
    QCOMPARE(widgets.widget(QStringLiteral("txRotaryKnob")), widgets.widget(105));
    QVERIFY(qobject_cast<CvnCheckBox *>(widgets.widget(QStringLiteral("lockButtonLegends"))));
    QCOMPARE(widgets.widget(QStringLiteral("lockButtonLegends")), widgets.widget(101));
    // After the VA39-002's controls, in the order the product makes them.
    const int first = widgets.widgetList.indexOf(widgets.widget(106));
    QCOMPARE(widgets.widgetList.indexOf(widgets.widget(98)), first - 1);
    // The 16 new entries are eleven switches, three knobs, the selector and the lock check box.
    // The switches take first to first + 10, which puts the RX knob at first + 11 and the check
    // box last.
    QCOMPARE(widgets.widgetList.size(), first + 16);
    QCOMPARE(widgets.widgetList.at(first + 11), widgets.widget(102));
    QCOMPARE(widgets.widgetList.last(), widgets.widget(101));
    // A user's flip is one undo step.
    widgets.setModelData(112, 0);
    // The default is 2, so the 0 was really written, and the count below shows that it went
    // through the undo stack as a single step.
    QCOMPARE(m_model->data(m_model->index(112, 0), Qt::EditRole).toInt(), 0);
    QCOMPARE(widgets.undoStack->count(), 1);
}

// The test class is declared in this source file and not in a header, so its moc code has to be
// included here, after the class.
CORVANE_TEST_MAIN(tst_Va41001Model)
#include "tst_va41001model.moc"
