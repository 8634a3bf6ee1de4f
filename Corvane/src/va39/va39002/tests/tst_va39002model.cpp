/*
 * Compares both VA39-002 revisions with a literal table of rows, then edits single rows and checks
 * what follows in others. init() gives a test function or data row a new first-revision model with
 * the defaults loaded; tests of the second revision build their own. Edits go through setData() by
 * setRow(), or through setCurrentValue() to plant a stored value, and value() reads the edit value
 * back, which for some rows is worked out from another row. Where a change must reach the views, a
 * QSignalSpy is set up before the edit and its dataChanged signals are searched.
 */
#ifndef Q_MOC_RUN
#include "va39002model.h"
#include "va39002modelv2.h"

#include "modalanswerer.h"
#include "rtsfile.h"
#include "rtstablemodel.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Every row of both revisions with the default legends and radios: key, first-revision place,
// second-revision place, default, caption and the default as shown.
struct Va39002ExpectedRow
{
    int row;
    const char *key;
    const char *firstAddress;
    // Legends from row 10 on sit one place lower: row 10 moves from E:1.A8.24.04 to E:1.A8.20.04,
    // where row 9 was, and row 17 wraps from E:1.AA.00.04 back to E:1.A8.3C.04.
    const char *secondAddress;
    // Text of the DefaultValueColumn. A row can have a default and still show something else, as
    // row 9 holds NAV2 and shows N/A.
    const char *defaultValue;
    // Taken from nameDisplayRole(), where row 25 gets its FM3 from the legend in row 6.
    const char *caption;
    // Display text of column 0, compared exactly: the trailing space of the default radio names
    // counts.
    const char *shown;
};

// One entry for each of the 103 rows; a row added to the model needs an entry here, or the count
// check in the dump fails. Defaults are kept as text with their decimals, since 7.75 and 1.000 are
// compared as strings.
const Va39002ExpectedRow Va39002ExpectedRows[] = {
    {0, "Comments", "", "", "", "", ""},
    {1, "Button_0", "E:1.A8.00.04", "E:1.A8.00.04", "COM1", "", "COM1"},
    {2, "Button_1", "E:1.A8.04.04", "E:1.A8.04.04", "COM2", "", "COM2"},
    {3, "Button_2", "E:1.A8.08.04", "E:1.A8.08.04", "AUX", "", "AUX"},
    {4, "Button_3", "E:1.A8.0C.04", "E:1.A8.0C.04", "FM1", "", "FM1"},
    {5, "Button_4", "E:1.A8.10.04", "E:1.A8.10.04", "FM2", "", "FM2"},
    {6, "Button_5", "E:1.A8.14.04", "E:1.A8.14.04", "FM3", "", "FM3"},
    {7, "Button_6", "E:1.A8.18.04", "E:1.A8.18.04", "NAV1", "", "NAV1"},
    {8, "Button_7", "E:1.A8.1C.04", "E:1.A8.1C.04", "ADF", "", "ADF"},
    {9, "Button_8 (Not Used)", "E:1.A8.20.04", "", "NAV2", "", "N/A"},
    {10, "Button_9", "E:1.A8.24.04", "E:1.A8.20.04", "NAV2", "", "NAV2"},
    {11, "Button_10", "E:1.A8.28.04", "E:1.A8.24.04", "M/D", "", "M/D"},
    {12, "Button_11", "E:1.A8.2C.04", "E:1.A8.28.04", "EMER", "", "EMER"},
    {13, "Button_12", "E:1.A8.30.04", "E:1.A8.2C.04", "XMIT", "", "XMIT"},
    {14, "Button_13", "E:1.A8.34.04", "E:1.A8.30.04", "\u266B/io", "", "\u266B/io"},
    {15, "Button_14", "E:1.A8.38.04", "E:1.A8.34.04", "CALL", "", "CALL"},
    {16, "Button_15", "E:1.A8.3C.04", "E:1.A8.38.04", "NORM", "", "NORM"},
    {17, "Button_16", "E:1.AA.00.04", "E:1.A8.3C.04", "ICS", "", "ICS"},
    {18, "Button_17", "E:1.AA.04.04", "E:1.AA.00.04", "TX", "", "TX"},
    {19, "Button_18 (Not Used)", "E:1.AA.08.04", "", "PA", "", "N/A"},
    {20, "Rt_0", "B:0.A2.04", "B:1.AA.0C", "1", "COM1:", "Default Transceiver "},
    {21, "Rt_1", "B:0.A2.05", "B:1.AA.0D", "1", "COM2:", "Default Transceiver "},
    {22, "Rt_2", "B:0.A2.06", "B:1.AA.0E", "1", "AUX:", "Default Transceiver "},
    {23, "Rt_3", "B:0.A2.07", "B:1.AA.0F", "1", "FM1:", "Default Transceiver "},
    {24, "Rt_4", "B:0.A2.08", "B:1.AA.10", "1", "FM2:", "Default Transceiver "},
    {25, "Rt_5", "B:0.A2.09", "B:1.AA.11", "1", "FM3:", "Default Transceiver "},
    {26, "Rt_6", "B:0.A2.0A", "B:1.AA.12", "2", "NAV1:", "Default Receiver "},
    {27, "Rt_7", "B:0.A2.0B", "B:1.AA.13", "2", "ADF:", "Default Receiver "},
    {28, "Rt_8", "B:0.A2.0C", "B:1.AA.14", "2", "M/D (MKR):", "Default Receiver "},
    {29, "Rt_9", "B:0.A2.0D", "B:1.AA.15", "2", "NAV2:", "Default Receiver "},
    {30, "Rt_10", "B:0.A2.0E", "B:1.AA.16", "2", "M/D (DME):", "Default Receiver "},
    {31, "Rt_11", "B:0.A4.04", "B:1.AA.17", "2", "DIRECT1:", "Default Receiver "},
    {32, "Rt_12", "B:0.A4.05", "B:1.AA.18", "2", "DIRECT2:", "Default Receiver "},
    {33, "RxInputLevel_0", "D:0.A2.00", "D:0.52.00", "7.75", "COM1", "7.75 Vrms"},
    {34, "RxInputLevel_1", "D:0.A2.01", "D:0.52.03", "7.75", "COM2", "7.75 Vrms"},
    {35, "RxInputLevel_2", "D:0.A2.02", "D:0.52.02", "7.75", "AUX", "7.75 Vrms"},
    {36, "RxInputLevel_3", "D:0.A2.03", "D:0.52.01", "7.75", "FM1", "7.75 Vrms"},
    {37, "RxInputLevel_4", "D:0.A4.00", "D:0.54.00", "7.75", "FM2", "7.75 Vrms"},
    {38, "RxInputLevel_5", "D:0.A4.03", "D:0.54.01", "7.75", "FM3", "7.75 Vrms"},
    {39, "RxInputLevel_6", "D:0.A4.01", "D:0.54.03", "7.75", "NAV1", "7.75 Vrms"},
    {40, "RxInputLevel_7", "D:0.A6.00", "D:0.56.00", "7.75", "ADF", "7.75 Vrms"},
    {41, "RxInputLevel_8", "D:0.A6.02", "D:0.56.02", "7.75", "M/D (MKR)", "7.75 Vrms"},
    {42, "RxInputLevel_9", "D:0.A4.02", "D:0.54.02", "7.75", "NAV2", "7.75 Vrms"},
    {43, "RxInputLevel_10", "D:0.A6.01", "D:0.56.03", "7.75", "M/D (DME)", "7.75 Vrms"},
    {44, "RxInputLevel_11", "D:0.A6.03", "D:0.56.01", "7.75", "DIRECT1", "7.75 Vrms"},
    {45, "RxAudioDetectorLevel", "D:0.A8.01", "D:0.58.03", "-15", "Level:", "-15 dB"},
    {46, "RxCompositeOutputLevel", "D:0.A8.02", "D:0.58.02", "1.00", "Receive Composite:", "1.00 Vrms"},
    {47, "TxLevel_0", "D:1.A2.00", "D:1.52.00", "0.250", "COM1", "0.250 Vrms"},
    {48, "TxLevel_1", "D:1.A2.01", "D:1.52.03", "0.250", "COM2", "0.250 Vrms"},
    {49, "TxLevel_2", "D:1.A2.02", "D:1.52.02", "0.250", "AUX", "0.250 Vrms"},
    {50, "TxLevel_3", "D:1.A2.03", "D:1.52.01", "0.250", "FM1", "0.250 Vrms"},
    {51, "TxLevel_4", "D:1.A4.00", "D:1.54.00", "0.250", "FM2", "0.250 Vrms"},
    {52, "TxLevel_5", "D:1.A4.01", "D:1.54.03", "0.250", "FM3", "0.250 Vrms"},
    {53, "TxSettingTimeout", "I:1.A8.00", "I:1.A8.00", "0", "Transmit Time-out (90 Sec.)", "Disabled"},
    {54, "TxSettingFM2Duplex", "I:1.A8.05.LE", "I:1.A8.05.LE", "0", "FM2 Duplex", "Disabled"},
    {55, "SideToneRxLevel", "D:0.A8.00", "D:0.58.00", "-12", "COM1 thru FM3 RX input Level on PHN output:", "-12 dB"},
    {56, "SideTonePaLevel (Not Used)", "", "", "-12", "PA MIC output signal Level on PHN output:", "N/A"},
    {57, "MultiFunctionSwitch", "", "", "0", "Switch Operation:", "PILOT TX and ICS PTT"},
    {58, "J1Pin14", "I:0.A0.04", "I:0.A0.04", "0", "Pin 14/33:", "MUSIC LEFT HI/LO INPUT"},
    {59, "J1Pin15", "", "", "0", "Pin 15/34:", "MUSIC RIGHT HI/LO INPUT"},
    {60, "J1Pin16", "", "", "0", "Pin 16/35:", "ICS TIE HI/LO INPUT/OUTPUT"},
    {61, "J2Pin6", "", "", "0", "Pin 6:", "PAX 1 TX PTT INPUT"},
    {62, "J2Pin11", "", "", "0", "Pin 11:", "PAX 1 ICS PTT INPUT"},
    {63, "J2Pin12", "", "", "0", "Pin 12:", "ALERT 2 KEY INPUT"},
    {64, "J2Pin13", "", "", "1", "Pin 13:", "FM3 OUTPUT"},
    {65, "MuteAudioRx", "I:0.A0.00", "I:0.A0.00", "1", "Mute RX Audio", "Enabled"},
    {66, "MuteAudioIcs", "I:1.A8.04", "I:1.A8.04", "1", "Mute ICS Audio", "Enabled"},
    {67, "MuteAudioAlert", "I:1.A8.03.LE", "I:1.A8.03.LE", "0", "Mute Alert Audio", "Disabled"},
    {68, "MuteAudioMusic", "", "", "1", "Mute Music Audio (Note: always enabled)", "Enabled"},
    {69, "CvrRt", "B:0.A4.06", "B:1.AA.19", "4", "CVR:", "Default CVR "},
    {70, "CvrOutputLevel", "D:0.A8.03", "D:0.58.01", "0.500", "Receive Only", "0.500 Vrms"},
    {71, "CvrOutputLevelDouble", "", "", "1.000", "Pilot Mic Only", "1.000 Vrms"},
    {72, "CvrOutputLevelHalf", "", "", "0.250", "Music Only", "0.250 Vrms"},
    {73, "MusicOutputLevel", "D:1.A6.02", "D:1.56.02", "-9", "Output Level:", "-9 dB"},
    {74, "MusicAttenuationLevel", "D:1.A0.02", "D:1.50.02", "-18", "Attenuation Level (During Mute Function):", "-18 dB"},
    {75, "MusicDme1RearMusicSelector", "I:0.A0.05", "I:0.A0.05", "0", "Configure M/D Switch as Rear Music Selector", "Disabled"},
    {76, "MusicLeftInputLevel", "", "", "0.400", "Music Left (Front Panel & Rear Connector):", "0.40 Vrms"},
    {77, "MusicRightInputLevel", "", "", "0.400", "Music Right (Front Panel & Rear Connector):", "0.40 Vrms"},
    {78, "IcsType", "I:1.AA.08", "I:1.AA.08", "1", "Rated Input and Output Levels:", "Type 2 (NAT Super Tie: 1.2 Vrms)"},
    {79, "IcsType1Loads", "D:1.A0.03", "D:1.50.01", "0", "Type 1 External Loads:", "0"},
    {80, "IcsType2Loads", "D:1.A0.01", "D:1.50.03", "1", "Type 2 External Loads:", "1"},
    {81, "LightingInputLevel", "D:1.A4.03", "D:1.54.01", "2", "Rated Input Level:", "+28 Vdc"},
    {82, "VoxOffDelayTime", "D:1.A0.00", "D:1.50.00", "1.00", "VOX OFF Delay Time:", "1.00 s"},
    {83, "VoxPaxDropCordMode", "I:1.AA.07.LE", "I:1.AA.07.LE", "0", "PAX Drop Cord Enable. (Sets VOX Threshold for passengers to a minimum level when VOX Pot is set to maximum.)", "Disabled"},
    {84, "AlertsStoreInFile", "", "", "0", "Store alerts in data file", "Disabled"},
    {85, "AlertAudioFile_0", "", "", "", "Alert 1 (6s max):", ""},
    {86, "AlertAudioFile_1", "", "", "", "Alert 2 (6s max):", ""},
    {87, "AlertAudioFile_2 (Not Used)", "", "", "", "Alert 3 (6s max):", "N/A"},
    {88, "AlertLevel_0", "D:1.A6.00", "D:1.56.00", "-6", "Alert 1:", "-6 dB"},
    {89, "AlertLevel_1", "D:1.A6.01", "D:1.56.03", "-6", "Alert 2:", "-6 dB"},
    {90, "AlertLevel_2 (Not Used)", "", "", "-6", "Alert 3:", "N/A"},
    {91, "ThirdCrewTx", "I:1.A8.07", "I:1.A8.07", "No Value", "", "1"},
    {92, "FourthCrew", "I:1.A8.08", "I:1.A8.08", "No Value", "", "0"},
    {93, "ThirdCrewIcs", "I:1.AA.00", "I:1.AA.00", "No Value", "", "1"},
    {94, "Alert2Enable", "I:1.AA.01.LE", "I:1.AA.01.LE", "No Value", "", "1"},
    {95, "Mfsw2Enable", "I:1.AA.02", "I:1.AA.02", "No Value", "", "0"},
    {96, "CallEnable", "I:1.AA.03.LE", "I:1.AA.03.LE", "No Value", "", "0"},
    {97, "PAPttEnable", "I:1.AA.04", "I:1.AA.04", "No Value", "", "1"},
    {98, "J1Pin20", "", "", "0", "Pin 1/20:", "CVR HI/LO OUTPUT"},
    {99, "CvrSelectSet", "I:0.A0.07", "I:0.A0.07", "No Value", "", "1"},
    {100, "CvrSelectReset", "I:0.A0.08", "I:0.A0.08", "No Value", "", "0"},
    {101, "AlertAudioData_0", "", "", "", "", "Audio Data"},
    {102, "AlertAudioData_1", "", "", "", "", "Audio Data"},
};

// Radio ids of the program's radio table.
const int NoRadio = 0;
// Has to be an id the radio table knows, because locateRtId() must find it for the expected
// caption.
const int ModelKnownRadio = 10;

} // namespace

class tst_Va39002Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowGroups();
    void rowTable_fullDump_data();
    void rowTable_fullDump();
    void headerData_otherRolesFromBase();
    void selectionPins_followJ1Pin20_data();
    void selectionPins_followJ1Pin20();
    void j1Pin20_disablesCvrLevel();
    void mkrDmeLegend_renamesCaptions();
    void sixthLegend_renamesItsRows();
    void sixthTransceiver_ownsTxLevel();
    void directTwo_leavesTxLevelAlone();
    void fixedRows_acceptAnyEdit();
    void unusedRows_data();
    void unusedRows();
    void choiceLists();

private:
    void setRow(int row, const QVariant &value);
    QVariant value(int row) const;

    // Replaced by init() and freed by cleanup(), so no index or pointer taken from it may outlive
    // a test.
    std::unique_ptr<Va39002Model> m_model;
};

// The second-revision level table is staged as well because Va39002Modelv2 reads va39001-v2.dat in
// place of va39001.dat. Staging comes before RtsFile opens its files and before a model is built.
void tst_Va39002Model::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    RtsFile::instance()->openFiles();
}

// QtTest runs this for each data row too, so values planted in one do not reach the next.
void tst_Va39002Model::init()
{
    m_model = std::make_unique<Va39002Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va39002Model::cleanup()
{
    m_model.reset();
}

// Edits as a view would, so the model's side effects and signals run. The result is dropped; tests
// that need it call setData() themselves.
void tst_Va39002Model::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Returns what data() gives for editing, which may be computed: in a new file row 99 stores the
// text No Value and reads 1.
QVariant tst_Va39002Model::value(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::EditRole);
}

void tst_Va39002Model::shape_fixedAnswers()
{
    // Fixed answers need no file, so this one is set up without newFile().
    Va39002Modelv2 second;
    second.afterCreated();
    QCOMPARE(m_model->rowCount(), 103);
    QCOMPARE(m_model->columnCount(), 15);
    QCOMPARE(m_model->objectName(), QStringLiteral("Va39002Model"));
    QCOMPARE(second.objectName(), QStringLiteral("Va39002Modelv2"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA39-002"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Seven User - 6 Transceivers - Audio Controller"));
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(second.modelVersion(), 2);
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA39-002"));
    QCOMPARE(m_model->legendsGroupName(), QStringLiteral("Legends-002"));
    QCOMPARE(m_model->alertAudio().size(), 2);
    QVERIFY(m_model->toJsonObject().isEmpty());
    // The second revision reads the VA39-001 second-revision level tables.
    QVERIFY(second.productDataFile().endsWith(QLatin1String("va39001/va39001-v2.dat")));
    QVERIFY(m_model->productDataFile().endsWith(QLatin1String("va39001/va39001.dat")));

    // Rows 91 to 97, the two select pins 99 and 100 and the alert data 101 and 102 have no widget;
    // row 98 is the exception past 90.
    for (int row = 0; row < 103; ++row) {
        QCOMPARE(m_model->rowHasWidget(row), row <= 90 || row == 98);
        // Legends 12 to 18 are left out, while 98 is in because pin and box texts depend on it.
        const bool connectors = (row >= 1 && row <= 11) || (row >= 19 && row <= 32) || (row >= 57 && row <= 64)
                                || row == 69 || row == 81 || row == 98;
        QCOMPARE(m_model->rowEffectsConnectors(row), connectors);
    }
    // Maps an interconnect box to the row of its radio. Box order is not row order: J1 box 9 takes
    // row 29 and box 10 row 27.
    QCOMPARE(m_model->j1InterfaceMap(), (QMap<int, int>{{1, 69}, {2, 20}, {3, 21}, {4, 22}, {5, 23}, {6, 24}, {7, 25},
                                                         {8, 26}, {9, 29}, {10, 27}, {11, 30}, {12, 28}, {13, 31}}));
    QCOMPARE(m_model->j2InterfaceMap(), (QMap<int, int>{{1, 20}, {2, 21}, {3, 22}, {4, 23}, {5, 24}, {6, 25}}));
}

void tst_Va39002Model::rowGroups()
{
    QCOMPARE(m_model->transceiverRows(), (QList<int>{20, 21, 22, 23, 24, 25}));
    QCOMPARE(m_model->receiverRows(), (QList<int>{26, 27, 28, 29, 30, 31, 32}));
    QVERIFY(m_model->paRows().isEmpty());
    QCOMPARE(m_model->cvrRows(), QList<int>{69});
    QCOMPARE(m_model->alertAudioDataRows(), (QList<int>{101, 102}));
    QCOMPARE(m_model->alertAudioFileRows(), (QList<int>{85, 86}));
    QCOMPARE(m_model->alertAudioLevelRows(), (QList<int>{88, 89}));
    QCOMPARE(m_model->alertCount(), 2);
    // The 19 legends are rows 1 to 19 and so include the unused 9 and 19. The 6 transceivers and 7
    // receivers add up to the 13 of rtCount(); the CVR in row 69 is counted apart.
    QCOMPARE(m_model->buttonLegendCount(), 19);
    QCOMPARE(m_model->receiveLevelCount(), 12);
    QCOMPARE(m_model->rtCount(), 13);
    QCOMPARE(m_model->transmitLevelCount(), 6);
    // -1 stands for no button. Rows 28 and 30 share button row 11, since the one M/D legend serves
    // both MKR and DME.
    const QMap<int, int> buttons{{19, -1}, {20, 1}, {25, 6}, {27, 8}, {28, 11}, {29, 10},
                                 {30, 11}, {31, -1}, {32, -1}, {69, -1}};
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        QCOMPARE(m_model->rtButtonModelRow(it.key()), it.value());
}

void tst_Va39002Model::rowTable_fullDump_data()
{
    QTest::addColumn<bool>("secondRevision");
    QTest::newRow("first revision") << false;
    QTest::newRow("second revision") << true;
}

// Builds its own model, since the revision depends on the data row and m_model is a first-revision
// one.
void tst_Va39002Model::rowTable_fullDump()
{
    QFETCH(bool, secondRevision);
    // Both branches must meet in one pointer type: the derived pointer converts to the base, and
    // QObject's virtual destructor frees either one correctly.
    std::unique_ptr<Va39002Model> model(secondRevision ? new Va39002Modelv2 : new Va39002Model);
    model->afterCreated();
    model->newFile();

    // A row missing from the table would be skipped by the loop, so the counts are compared first.
    QCOMPARE(int(sizeof(Va39002ExpectedRows) / sizeof(Va39002ExpectedRows[0])), model->rowCount());
    for (const Va39002ExpectedRow &expected : Va39002ExpectedRows) {
        const int row = expected.row;
        // The order key, place, default, caption, shown text must match that of wanted, because
        // the lists are compared whole and one message shows the full row.
        const QStringList dumped{model->headerData(row, Qt::Vertical).toString(), model->memoryDotAddress(row),
                                 model->data(model->index(row, Va39002Model::DefaultValueColumn), Qt::EditRole).toString(),
                                 model->nameDisplayRole(row).toString(),
                                 model->data(model->index(row, 0), Qt::DisplayRole).toString()};
        const QStringList wanted{QString::fromUtf8(expected.key),
                                 QString::fromLatin1(secondRevision ? expected.secondAddress : expected.firstAddress),
                                 QString::fromUtf8(expected.defaultValue), QString::fromUtf8(expected.caption),
                                 QString::fromUtf8(expected.shown)};
        QVERIFY2(dumped == wanted, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
        // A new file starts from the defaults.
        QCOMPARE(model->currentValue(row).toString(), QString::fromUtf8(expected.defaultValue));
    }
}

void tst_Va39002Model::headerData_otherRolesFromBase()
{
    Va39001Model base;
    base.afterCreated();
    for (int row : {9, 98, 101}) {
        QCOMPARE(m_model->headerData(row, Qt::Vertical, Qt::ToolTipRole), base.headerData(row, Qt::Vertical, Qt::ToolTipRole));
        // Passes the row numbers as column sections: 9 is one of the 15 columns, 98 and 101 lie
        // past the last, and the answer must be the VA39-001's in both cases.
        QCOMPARE(m_model->headerData(row, Qt::Horizontal), base.headerData(row, Qt::Horizontal));
    }
    QCOMPARE(m_model->headerData(9, Qt::Horizontal).toString(), base.headerData(9, Qt::Horizontal).toString());
}

// Row 99 expects 1 unless the selection is 1, row 100 expects 1 unless it is 0. A selection of 2
// therefore gives 1 on both, unlike either real choice.
void tst_Va39002Model::selectionPins_followJ1Pin20_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("reset");
    QTest::newRow("CVR output") << 0 << 1 << 0;
    QTest::newRow("direct audio 2 input") << 1 << 0 << 1;
    QTest::newRow("other value") << 2 << 1 << 1;
}

// The pin rows are first given the opposite of the expected levels: for selection 0, row 99 stores
// 0 and row 100 stores 1. A model that passed on the stored value would then fail.
void tst_Va39002Model::selectionPins_followJ1Pin20()
{
    QFETCH(int, selection);
    QFETCH(int, set);
    QFETCH(int, reset);
    // Whatever the pin rows hold, the written level comes from row 98.
    m_model->setCurrentValue(99, 1 - set);
    m_model->setCurrentValue(100, 1 - reset);
    m_model->setCurrentValue(98, selection);
    QCOMPARE(value(99).toInt(), set);
    QCOMPARE(value(100).toInt(), reset);
    // One byte holding the number itself, so 1 is the byte 1 and not the digit character.
    QCOMPARE(m_model->toEmbedded(99), QByteArray(1, char(set)));
    QCOMPARE(m_model->toEmbedded(100), QByteArray(1, char(reset)));
    QCOMPARE(m_model->data(m_model->index(99, Va39002Model::EmbeddedValueColumn), Qt::EditRole).toByteArray(),
             QByteArray(1, char(set)));
}

void tst_Va39002Model::j1Pin20_disablesCvrLevel()
{
    const QModelIndex level = m_model->index(70, 0);
    QVERIFY(m_model->flags(level) & Qt::ItemIsEnabled);
    // Created before the edit, since a spy records from its creation on.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(98, 1);
    QVERIFY(!(m_model->flags(level) & Qt::ItemIsEnabled));
    // The edit may report several cells, so the signals are searched for one whose first corner is
    // the level. Without that signal a view could keep drawing row 70 as enabled.
    bool levelReported = false;
    for (const QList<QVariant> &signal : changed)
        levelReported = levelReported || signal.at(0).toModelIndex() == level;
    QVERIFY(levelReported);
    QCOMPARE(m_model->data(m_model->index(98, 0), Qt::DisplayRole).toString(), QStringLiteral("DIRECT AUDIO 2 HI/LO INPUT"));
    QCOMPARE(m_model->data(m_model->index(98, 0), Va39002Model::UndoNameDisplayRole).toString(), QStringLiteral("J1 Pin 1/20"));
    setRow(98, 0);
    QVERIFY(m_model->flags(level) & Qt::ItemIsEnabled);
    QCOMPARE(m_model->data(m_model->index(98, 0), Qt::DisplayRole).toString(), QStringLiteral("CVR HI/LO OUTPUT"));
    // Row 98 has two choices, so value 2 has no label and gives an invalid QVariant.
    QVERIFY(!m_model->labelDisplayRole(98, 2).isValid());
}

// The legend in row 11 is part of four captions: radio rows 28 and 30, with a colon, and level
// rows 41 and 43, without.
void tst_Va39002Model::mkrDmeLegend_renamesCaptions()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(11, QStringLiteral("MKR"));
    QCOMPARE(m_model->nameDisplayRole(28).toString(), QStringLiteral("MKR (MKR):"));
    QCOMPARE(m_model->nameDisplayRole(30).toString(), QStringLiteral("MKR (DME):"));
    QCOMPARE(m_model->nameDisplayRole(41).toString(), QStringLiteral("MKR (MKR)"));
    QCOMPARE(m_model->nameDisplayRole(43).toString(), QStringLiteral("MKR (DME)"));
    QList<int> reported;
    for (const QList<QVariant> &signal : changed) {
        const QModelIndex first = signal.at(0).toModelIndex();
        // Keeps signals for one single cell in the name column. An empty role list means that all
        // roles may have changed, so a view redraws the caption whatever role it uses.
        if (first == signal.at(1).toModelIndex() && first.column() == Va39002Model::NameColumn
            && signal.at(2).value<QVector<int>>().isEmpty())
            reported.append(first.row());
    }
    // Each of the four has to be reported on its own, as a range from 28 to 43 is filtered out
    // above.
    for (int row : {28, 30, 41, 43})
        QVERIFY2(reported.contains(row), qPrintable(QString::number(row)));
}

// Row 6 feeds the transmit level caption (row 52), the radio caption (row 25) and the text of J2
// pin 13 (row 64).
void tst_Va39002Model::sixthLegend_renamesItsRows()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(6, QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(52).toString(), QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(25).toString(), QStringLiteral("HF1:"));
    QCOMPARE(m_model->labelDisplayRole(64, 1).toString(), QStringLiteral("HF1 OUTPUT"));
    QCOMPARE(m_model->data(m_model->index(64, 0), Qt::DisplayRole).toString(), QStringLiteral("HF1 OUTPUT"));
    QList<QModelIndex> reported;
    for (const QList<QVariant> &signal : changed)
        reported.append(signal.at(0).toModelIndex());
    // For row 52 the caption changes, so its name column is reported; for row 64 the shown value
    // changes, so column 0 is.
    QVERIFY(reported.contains(m_model->index(52, Va39002Model::NameColumn)));
    QVERIFY(reported.contains(m_model->index(64, 0)));
}

void tst_Va39002Model::sixthTransceiver_ownsTxLevel()
{
    const QModelIndex level = m_model->index(52, 0);
    const RtsTableModel *radios = RtsTableModel::instance();
    QVERIFY(m_model->flags(level) & Qt::ItemIsSelectable);
    // 0.500 differs from the default of 0.250, so the edit can be told from an untouched level.
    setRow(52, QStringLiteral("0.500"));
    QCOMPARE(value(52).toString(), QStringLiteral("0.500"));

    // No radio: the level cannot be chosen; a new radio takes its transmit level.
    setRow(25, NoRadio);
    QVERIFY(!(m_model->flags(level) & Qt::ItemIsSelectable));
    // Planted again while there is no radio, so the next line has an old level to replace.
    setRow(52, QStringLiteral("0.500"));
    setRow(25, ModelKnownRadio);
    QVERIFY(m_model->flags(level) & Qt::ItemIsSelectable);
    QCOMPARE(value(52), m_model->defaultValue(52));
    // Guards the line above: if the radio's own default were 0.500, an untouched level would pass
    // it.
    QVERIFY(value(52).toString() != QLatin1String("0.500"));
    const QModelIndex radio = radios->locateRtId(unsigned(ModelKnownRadio));
    // With a known radio the second caption is its name and model with a colon, built here from
    // the same radio table.
    QCOMPARE(m_model->name2DisplayRole(52).toString(),
             QStringLiteral("%1 %2:").arg(radios->rtName(radio), radios->rtModel(radio)));
}

// Row 32 is the DIRECT2 receiver, which has no transmit level. Neither clearing it nor choosing a
// radio may reset row 52 or rename it, in contrast to row 25.
void tst_Va39002Model::directTwo_leavesTxLevelAlone()
{
    setRow(52, QStringLiteral("0.500"));
    const QString caption2 = m_model->name2DisplayRole(52).toString();
    setRow(32, NoRadio);
    QCOMPARE(value(52).toString(), QStringLiteral("0.500"));
    QVERIFY(m_model->flags(m_model->index(52, 0)) & Qt::ItemIsSelectable);
    setRow(32, ModelKnownRadio);
    QCOMPARE(value(52).toString(), QStringLiteral("0.500"));
    QCOMPARE(m_model->name2DisplayRole(52).toString(), caption2);
}

// setData() reports success but the value stays fixed: row 64 reads 1 after edits to 0, 2 and 1,
// and row 97 stays 1 with it. The third alert file reads empty after a path is written.
void tst_Va39002Model::fixedRows_acceptAnyEdit()
{
    for (const QVariant &edit : {QVariant(0), QVariant(2), QVariant(1)}) {
        QVERIFY(m_model->setData(m_model->index(64, 0), edit, Qt::EditRole));
        QCOMPARE(value(64).toInt(), 1);
        QCOMPARE(value(97).toInt(), 1);
    }
    QVERIFY(m_model->setData(m_model->index(87, 0), QStringLiteral("/tmp/third.wav"), Qt::EditRole));
    QCOMPARE(value(87).toString(), QString());
    // No flags at all: the cell is neither enabled nor selectable nor editable.
    QCOMPARE(m_model->flags(m_model->index(64, 0)), Qt::NoItemFlags);
    QCOMPARE(m_model->flags(m_model->index(90, 0)), Qt::NoItemFlags);
    // Other columns keep the model base's flags.
    QVERIFY(m_model->flags(m_model->index(64, Va39002Model::NameColumn)) != Qt::NoItemFlags);
}

// The legends export four dashes and the two levels one zero byte. That byte is built with a
// count, because a zero in a plain string literal would end it and leave the array empty. Row 87
// has an empty array, which tells the test to skip its bytes.
void tst_Va39002Model::unusedRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("button 9") << 9 << QByteArray("----");
    QTest::newRow("button 19") << 19 << QByteArray("----");
    QTest::newRow("PA sidetone") << 56 << QByteArray(1, '\0');
    QTest::newRow("third alert file") << 87 << QByteArray();
    QTest::newRow("third alert level") << 90 << QByteArray(1, '\0');
}

void tst_Va39002Model::unusedRows()
{
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    // Shown as not used whatever they hold.
    m_model->setCurrentValue(row, QStringLiteral("7"));
    QCOMPARE(m_model->data(m_model->index(row, 0), Qt::DisplayRole).toString(), QStringLiteral("N/A"));
    if (!bytes.isEmpty())
        QCOMPARE(m_model->toEmbedded(row), bytes);
    // The alert data rows show one fixed text and not their content.
    for (int alertRow : {101, 102})
        QCOMPARE(m_model->data(m_model->index(alertRow, 0), Qt::DisplayRole).toString(), QStringLiteral("Audio Data"));
}

void tst_Va39002Model::choiceLists()
{
    // A choice's position in the list is the value it stands for: 0 the CVR output, 1 direct audio
    // 2.
    QCOMPARE(m_model->data(m_model->index(98, 0), Va39002Model::LookupValuesRole).toStringList(),
             (QStringList{QStringLiteral("CVR HI/LO OUTPUT"), QStringLiteral("DIRECT AUDIO 2 HI/LO INPUT")}));
    // The group changes between the sixth transceiver's legend and the first receiver's, so FM3
    // counts as a group 1 legend.
    QCOMPARE(m_model->data(m_model->index(6, 0), Va39002Model::LegendGroupRole).toInt(), 1);
    QCOMPARE(m_model->data(m_model->index(7, 0), Va39002Model::LegendGroupRole).toInt(), 2);
    // Row 63 gets three flags, and the last one is off.
    QCOMPARE(m_model->buttonsEnableRole(63).value<QList<bool>>(), (QList<bool>{true, true, false}));
    // Each button's default legend is among its own choices, from the VA39-002's group.
    for (int row = 1; row <= 19; ++row) {
        // The unused buttons have a default but show N/A, so their choices are not checked.
        if (row == 9 || row == 19)
            continue;
        const QStringList choices = m_model->data(m_model->index(row, 0), Va39002Model::LookupValuesRole).toStringList();
        QVERIFY2(choices.contains(m_model->defaultValue(row).toString()), qPrintable(QString::number(row)));
    }
}

CORVANE_TEST_MAIN(tst_Va39002Model)
#include "tst_va39002model.moc"
