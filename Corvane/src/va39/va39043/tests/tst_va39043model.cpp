// The VA39-043 model of both board revisions: every row against the VA39-001 table with the
// VA39-043's changes, the fixed contacts and the rules that differ from the VA39-001's.
#ifndef Q_MOC_RUN
#include "va39043model.h"
#include "va39043modelv2.h"

#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"

#include <memory>
#endif

namespace {

// Every row with the default legends and radios: key, first-revision place, second-revision
// place, default, caption and the default as shown.
struct Va39043ExpectedRow
{
    // The model row to read. The checks use this number and not the entry's position in the table.
    int row;
    // The row's vertical header text.
    const char *key;
    // What memoryDotAddress() returns for Va39043Model; empty for a row that has no place.
    const char *firstAddress;
    // The same for Va39043Modelv2. In this table the places starting with E: or I: are equal in
    // both revisions, and those starting with B: or D: differ.
    const char *secondAddress;
    // Checked twice: against the default value column and against the current value after
    // newFile().
    const char *defaultValue;
    // The text of nameDisplayRole(); for radio and level rows it holds names such as COM1 in rows
    // 20 and 33.
    const char *caption;
    // The display text of column 0, which can differ from the stored value: row 33 holds 2.50 and
    // shows "2.50 Vrms", row 53 holds 0 and shows "Disabled".
    const char *shown;
};

// Rows 40 and 43 have the second-revision places D:0.56.03 and D:0.56.02, which Va39043Modelv2
// answers from its own short list; its other places come from Va39001Modelv2. Row 62 is the J2 pin
// 11 contact and defaults to 1, not 0 like the contacts around it. Rows 91 to 97 have "No Value"
// as default and still show a 0 or 1. A row added to the model needs a line here, or the count
// check in rowTable_fullDump() fails.
const Va39043ExpectedRow Va39043ExpectedRows[] = {
    {0, "Comments", "", "", "", "", ""},
    {1, "Button_0", "E:1.A8.00.04", "E:1.A8.00.04", "COM1", "", "COM1"},
    {2, "Button_1", "E:1.A8.04.04", "E:1.A8.04.04", "COM2", "", "COM2"},
    {3, "Button_2", "E:1.A8.08.04", "E:1.A8.08.04", "AUX", "", "AUX"},
    {4, "Button_3", "E:1.A8.0C.04", "E:1.A8.0C.04", "FM1", "", "FM1"},
    {5, "Button_4", "E:1.A8.10.04", "E:1.A8.10.04", "FM2", "", "FM2"},
    {6, "Button_5", "E:1.A8.14.04", "E:1.A8.14.04", "NAV1", "", "NAV1"},
    {7, "Button_6", "E:1.A8.18.04", "E:1.A8.18.04", "ADF1", "", "ADF1"},
    {8, "Button_7", "E:1.A8.1C.04", "E:1.A8.1C.04", "DME", "", "DME"},
    {9, "Button_8", "E:1.A8.20.04", "E:1.A8.20.04", "NAV2", "", "NAV2"},
    {10, "Button_9", "E:1.A8.24.04", "E:1.A8.24.04", "ADF2", "", "ADF2"},
    {11, "Button_10", "E:1.A8.28.04", "E:1.A8.28.04", "MKR", "", "MKR"},
    {12, "Button_11", "E:1.A8.2C.04", "E:1.A8.2C.04", "EMER", "", "EMER"},
    {13, "Button_12", "E:1.A8.30.04", "E:1.A8.30.04", "TAPE", "", "TAPE"},
    {14, "Button_13", "E:1.A8.34.04", "E:1.A8.34.04", "\u266B/io", "", "\u266B/io"},
    {15, "Button_14", "E:1.A8.38.04", "E:1.A8.38.04", "CALL", "", "CALL"},
    {16, "Button_15", "E:1.A8.3C.04", "E:1.A8.3C.04", "NORM", "", "NORM"},
    {17, "Button_16", "E:1.AA.00.04", "E:1.AA.00.04", "OFF", "", "OFF"},
    {18, "Button_17", "E:1.AA.04.04", "E:1.AA.04.04", "TX", "", "TX"},
    {19, "Button_18", "E:1.AA.08.04", "E:1.AA.08.04", "PA", "", "PA"},
    {20, "Rt_0", "B:0.A2.04", "B:1.AA.0C", "5", "COM1:", "Default 043 Transceiver "},
    {21, "Rt_1", "B:0.A2.05", "B:1.AA.0D", "5", "COM2:", "Default 043 Transceiver "},
    {22, "Rt_2", "B:0.A2.06", "B:1.AA.0E", "5", "AUX:", "Default 043 Transceiver "},
    {23, "Rt_3", "B:0.A2.07", "B:1.AA.0F", "5", "FM1:", "Default 043 Transceiver "},
    {24, "Rt_4", "B:0.A2.08", "B:1.AA.10", "5", "FM2:", "Default 043 Transceiver "},
    {25, "Rt_5", "B:0.A2.09", "B:1.AA.11", "6", "NAV1:", "Default 043 Receiver "},
    {26, "Rt_6", "B:0.A2.0A", "B:1.AA.12", "6", "ADF1:", "Default 043 Receiver "},
    {27, "Rt_7", "B:0.A2.0B", "B:1.AA.13", "6", "DME:", "Default 043 Receiver "},
    {28, "Rt_8", "B:0.A2.0C", "B:1.AA.14", "6", "NAV2:", "Default 043 Receiver "},
    {29, "Rt_9", "B:0.A2.0D", "B:1.AA.15", "6", "ADF2:", "Default 043 Receiver "},
    {30, "Rt_10", "B:0.A2.0E", "B:1.AA.16", "6", "MKR:", "Default 043 Receiver "},
    {31, "Rt_11", "B:0.A4.04", "B:1.AA.17", "6", "DIRECT1:", "Default 043 Receiver "},
    {32, "Rt_12", "B:0.A4.05", "B:1.AA.18", "3", "PA:", "Default PA "},
    {33, "RxInputLevel_0", "D:0.A2.00", "D:0.52.00", "2.50", "COM1", "2.50 Vrms"},
    {34, "RxInputLevel_1", "D:0.A2.01", "D:0.52.03", "2.50", "COM2", "2.50 Vrms"},
    {35, "RxInputLevel_2", "D:0.A2.02", "D:0.52.02", "2.50", "AUX", "2.50 Vrms"},
    {36, "RxInputLevel_3", "D:0.A2.03", "D:0.52.01", "2.50", "FM1", "2.50 Vrms"},
    {37, "RxInputLevel_4", "D:0.A4.00", "D:0.54.00", "2.50", "FM2", "2.50 Vrms"},
    {38, "RxInputLevel_5", "D:0.A4.01", "D:0.54.03", "2.50", "NAV1", "2.50 Vrms"},
    {39, "RxInputLevel_6", "D:0.A4.03", "D:0.54.01", "2.50", "ADF1", "2.50 Vrms"},
    {40, "RxInputLevel_7", "D:0.A6.02", "D:0.56.03", "2.50", "DME", "2.50 Vrms"},
    {41, "RxInputLevel_8", "D:0.A4.02", "D:0.54.02", "2.50", "NAV2", "2.50 Vrms"},
    {42, "RxInputLevel_9", "D:0.A6.00", "D:0.56.00", "2.50", "ADF2", "2.50 Vrms"},
    {43, "RxInputLevel_10", "D:0.A6.01", "D:0.56.02", "2.50", "MKR", "2.50 Vrms"},
    {44, "RxInputLevel_11", "D:0.A6.03", "D:0.56.01", "2.50", "DIRECT1", "2.50 Vrms"},
    {45, "RxAudioDetectorLevel", "D:0.A8.01", "D:0.58.03", "-15", "Level:", "-15 dB"},
    {46, "RxCompositeOutputLevel", "D:0.A8.02", "D:0.58.02", "1.00", "Receive Composite:", "1.00 Vrms"},
    {47, "TxLevel_0", "D:1.A2.01", "D:1.52.00", "0.250", "COM1", "0.250 Vrms"},
    {48, "TxLevel_1", "D:1.A2.00", "D:1.52.03", "0.250", "COM2", "0.250 Vrms"},
    {49, "TxLevel_2", "D:1.A2.02", "D:1.52.02", "0.250", "AUX", "0.250 Vrms"},
    {50, "TxLevel_3", "D:1.A2.03", "D:1.52.01", "0.250", "FM1", "0.250 Vrms"},
    {51, "TxLevel_4", "D:1.A4.00", "D:1.54.00", "0.250", "FM2", "0.250 Vrms"},
    {52, "TxLevel_5", "D:1.A4.01", "D:1.54.03", "0.250", "PA", "0.250 Vrms"},
    {53, "TxSettingTimeout", "I:1.A8.00", "I:1.A8.00", "0", "Transmit Time-out (90 Sec.)", "Disabled"},
    {54, "TxSettingFM2Duplex", "I:1.A8.05.LE", "I:1.A8.05.LE", "0", "FM2 Duplex", "Disabled"},
    {55, "SideToneRxLevel", "D:0.A8.00", "D:0.58.00", "-12", "COM1 thru FM2 RX input Level on PHN output:", "-12 dB"},
    {56, "SideTonePaLevel", "D:1.A4.02", "D:1.54.02", "-12", "PA MIC output signal Level on PHN output:", "-12 dB"},
    {57, "MultiFunctionSwitch", "", "", "0", "Switch Operation:", "PILOT ICS PTT (TX Disabled)"},
    {58, "J1Pin14", "I:0.A0.04", "I:0.A0.04", "0", "Pin 14/33:", "MUSIC LEFT HI/LO INPUT"},
    {59, "J1Pin15", "", "", "0", "Pin 15/34:", "MUSIC RIGHT HI/LO INPUT"},
    {60, "J1Pin16", "", "", "0", "Pin 16/35:", "ICS TIE HI/LO INPUT/OUTPUT"},
    {61, "J2Pin6", "", "", "0", "Pin 6:", "REAR HAND PTT"},
    {62, "J2Pin11", "", "", "1", "Pin 11:", "ALERT 1 KEY INPUT"},
    {63, "J2Pin12", "", "", "0", "Pin 12:", "ALERT 2 KEY INPUT"},
    {64, "J2Pin13", "", "", "0", "Pin 13:", "ALERT 3 KEY INPUT"},
    {65, "MuteAudioRx", "I:0.A0.00", "I:0.A0.00", "1", "Mute RX Audio", "Enabled"},
    {66, "MuteAudioIcs", "I:1.A8.04", "I:1.A8.04", "1", "Mute ICS Audio", "Enabled"},
    {67, "MuteAudioAlert", "I:1.A8.03.LE", "I:1.A8.03.LE", "0", "Mute Alert Audio", "Disabled"},
    {68, "MuteAudioMusic", "", "", "1", "Mute Music Audio (Note: always enabled)", "Enabled"},
    {69, "CvrRt", "B:0.A4.06", "B:1.AA.19", "4", "DIRECT2:", "Default CVR "},
    {70, "CvrOutputLevel", "D:0.A8.03", "D:0.58.01", "0.500", "Receive Only", "0.500 Vrms"},
    {71, "CvrOutputLevelDouble", "", "", "1.000", "Pilot Mic Only", "1.000 Vrms"},
    {72, "CvrOutputLevelHalf", "", "", "0.250", "Music Only", "0.250 Vrms"},
    {73, "MusicOutputLevel", "D:1.A6.02", "D:1.56.02", "-9", "Output Level:", "-9 dB"},
    {74, "MusicAttenuationLevel", "D:1.A0.02", "D:1.50.02", "-18", "Attenuation Level (During Mute Function):", "-18 dB"},
    {75, "MusicDme1RearMusicSelector", "I:0.A0.05", "I:0.A0.05", "0", "Configure MKR Switch as Rear Music Selector", "Disabled"},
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
    {87, "AlertAudioFile_2", "", "", "", "Alert 3 (6s max):", ""},
    {88, "AlertLevel_0", "D:1.A6.00", "D:1.56.00", "-6", "Alert 1:", "-6 dB"},
    {89, "AlertLevel_1", "D:1.A6.01", "D:1.56.03", "-6", "Alert 2:", "-6 dB"},
    {90, "AlertLevel_2", "D:1.A6.03", "D:1.56.01", "-6", "Alert 3:", "-6 dB"},
    {91, "ThirdCrewTx", "I:1.A8.07", "I:1.A8.07", "No Value", "", "1"},
    {92, "FourthCrew", "I:1.A8.08", "I:1.A8.08", "No Value", "", "0"},
    {93, "ThirdCrewIcs", "I:1.AA.00", "I:1.AA.00", "No Value", "", "0"},
    {94, "Alert2Enable", "I:1.AA.01.LE", "I:1.AA.01.LE", "No Value", "", "1"},
    {95, "Mfsw2Enable", "I:1.AA.02", "I:1.AA.02", "No Value", "", "0"},
    {96, "CallEnable", "I:1.AA.03.LE", "I:1.AA.03.LE", "No Value", "", "0"},
    {97, "PAPttEnable", "I:1.AA.04", "I:1.AA.04", "No Value", "", "0"},
    {98, "AlertAudioData_0", "", "", "", "", "Audio Data"},
    {99, "AlertAudioData_1", "", "", "", "", "Audio Data"},
    {100, "AlertAudioData_2", "", "", "", "", "Audio Data"},
};

// One flag per choice button of the row. A variant that holds no QList<bool> gives an empty list,
// so a missing role fails the comparison instead of passing.
QList<bool> va39043Enabled(const Va39043Model &model, int row)
{
    return model.data(model.index(row, 0), CvnModel::ButtonsEnableRole).value<QList<bool>>();
}

// The choice texts in button order, so an index here matches the same index in va39043Enabled().
QStringList va39043Choices(const Va39043Model &model, int row)
{
    return model.data(model.index(row, 0), CvnModel::LookupValuesRole).toStringList();
}

} // namespace

// m_model is a first-revision model; tests that also need the second revision or the VA39-001
// build their own beside it.
class tst_Va39043Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_fullDump_data();
    void rowTable_fullDump();
    void legends_defaultsAmongTheirChoices_data();
    void legends_defaultsAmongTheirChoices();
    void j2Pin11_editsAsAlertKeyWhateverItHolds_data();
    void j2Pin11_editsAsAlertKeyWhateverItHolds();
    void pinRows_buttonsAndChoices_data();
    void pinRows_buttonsAndChoices();
    void cvrLevels_columnZeroWithoutFlags();
    void labels_rearHandPtt();

private:
    // Writes through setData() with the edit role, the standard Qt route for an edit, where other
    // tests store a value directly with setCurrentValue().
    void setRow(int row, const QVariant &value);

    // Replaced before and released after each data row, so changed legends and contacts do not
    // carry over.
    std::unique_ptr<Va39043Model> m_model;
};

void tst_Va39043Model::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    // The second-revision model names this file as its product data file, so it is staged along
    // with the level tables before openFiles() runs.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va39001/va39001-v2.dat")));
    RtsFile::instance()->openFiles();
}

void tst_Va39043Model::init()
{
    m_model = std::make_unique<Va39043Model>();
    // Every model here gets afterCreated() before newFile(); the tests then start from the default
    // values.
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va39043Model::cleanup()
{
    m_model.reset();
}

void tst_Va39043Model::setRow(int row, const QVariant &value)
{
    // Column 0 is the column the tests read and edit a row's value in.
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

void tst_Va39043Model::shape_fixedAnswers()
{
    // This model gets no newFile(): it is asked only for its names, version, data file and box
    // map, not for row values.
    Va39043Modelv2 second;
    second.afterCreated();
    // The same 101 rows as the expected table, numbered 0 to 100.
    QCOMPARE(m_model->rowCount(), 101);
    QCOMPARE(m_model->columnCount(), 15);
    // The derived constructor sets its name after the base constructor has run, so the second
    // revision ends up with its own.
    QCOMPARE(m_model->objectName(), QStringLiteral("Va39043Model"));
    QCOMPARE(second.objectName(), QStringLiteral("Va39043Modelv2"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA39-043"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Audio Controller - AMS43 Compatible"));
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    // Va39043Model does not override modelVersion(), so the 1 is inherited; Va39043Modelv2 returns
    // 2.
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(second.modelVersion(), 2);
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA39-043"));
    // The group name is written out instead of taken from LegendsGroup, so changing that constant
    // makes this check fail.
    QCOMPARE(m_model->legendsGroupName(), QStringLiteral("Legends-043"));
    QCOMPARE(second.legendsGroupName(), QStringLiteral("Legends-043"));
    QCOMPARE(m_model->alertAudio().size(), 3);
    QCOMPARE(m_model->alertCount(), 3);
    // Rows 98 to 100 are three rows, one for each of the three alerts counted above.
    QCOMPARE(m_model->firstAlertAudioDataRow(), 98);
    QCOMPARE(m_model->lastAlertAudioDataRow(), 100);
    // The counts match the row table: legends in rows 1 to 19, receive levels in 33 to 44, radios
    // in 20 to 32 and transmit levels in 47 to 52. The radio in row 69 is not among the 13.
    QCOMPARE(m_model->buttonLegendCount(), 19);
    QCOMPARE(m_model->receiveLevelCount(), 12);
    QCOMPARE(m_model->rtCount(), 13);
    QCOMPARE(m_model->transmitLevelCount(), 6);
    QVERIFY(m_model->toJsonObject().isEmpty());
    // Both revisions read the VA39-001's data files. Only the end of the path is compared, as the
    // folder before it depends on where the test runs.
    QVERIFY(m_model->productDataFile().endsWith(QLatin1String("va39001/va39001.dat")));
    QVERIFY(second.productDataFile().endsWith(QLatin1String("va39001/va39001-v2.dat")));
    // The last ten rows, 91 to 100, have no widget: the derived contact settings and the alert
    // audio data.
    for (int row = 0; row < 101; ++row)
        QCOMPARE(m_model->rowHasWidget(row), row <= 90);

    // No CVR radio: the RTs page lists none.
    QVERIFY(m_model->cvrRows().isEmpty());
    // Together the three lists hold rows 20 to 32 once each, 5 + 7 + 1 = 13 as rtCount() says. Row
    // 69 is in none of them, and cvrRows() is empty too.
    QCOMPARE(m_model->transceiverRows(), (QList<int>{20, 21, 22, 23, 24}));
    QCOMPARE(m_model->receiverRows(), (QList<int>{25, 26, 27, 28, 29, 30, 31}));
    QCOMPARE(m_model->paRows(), QList<int>{32});

    // P1 pins 2 and 3 carry legends 2 and 1: J1 boxes 1 and 2 name their radios.
    QCOMPARE(m_model->j1InterfaceMap(), (QMap<int, int>{{1, 21}, {2, 20}, {3, 22}, {4, 23}, {5, 24}, {6, 25}, {7, 28},
                                                         {8, 26}, {9, 29}, {10, 30}, {11, 27}, {12, 31}, {13, 69}}));
    // Unlike J1, boxes 1 and 2 lead to rows 20 and 21 in that order. Box 17 leads to the PA radio
    // in row 32.
    QCOMPARE(m_model->j2InterfaceMap(), (QMap<int, int>{{1, 20}, {2, 21}, {3, 22}, {4, 23}, {5, 24}, {17, 32}}));
    QCOMPARE(second.j1InterfaceMap(), m_model->j1InterfaceMap());
}

void tst_Va39043Model::rowTable_fullDump_data()
{
    // Selects both the model class and the address column of the expected table.
    QTest::addColumn<bool>("secondRevision");
    QTest::newRow("first revision") << false;
    QTest::newRow("second revision") << true;
}

void tst_Va39043Model::rowTable_fullDump()
{
    QFETCH(bool, secondRevision);
    // Both kinds are held through the first-revision type, so the calls below reach the second
    // revision's overrides virtually. QObject's virtual destructor lets this pointer delete either
    // one.
    std::unique_ptr<Va39043Model> model(secondRevision ? new Va39043Modelv2 : new Va39043Model);
    model->afterCreated();
    model->newFile();

    // Makes sure that the table and the model have the same length before any row is compared. The
    // cast gives both sides the type int, which QCOMPARE needs to match.
    QCOMPARE(int(sizeof(Va39043ExpectedRows) / sizeof(Va39043ExpectedRows[0])), model->rowCount());
    for (const Va39043ExpectedRow &expected : Va39043ExpectedRows) {
        const int row = expected.row;
        // Five texts in the order key, place, default, caption, shown. The wanted list must keep
        // the same order, since the two are compared as whole lists.
        const QStringList dumped{model->headerData(row, Qt::Vertical).toString(), model->memoryDotAddress(row),
                                 model->data(model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString(),
                                 model->nameDisplayRole(row).toString(),
                                 model->data(model->index(row, 0), Qt::DisplayRole).toString()};
        // The texts are read as UTF-8 because the legend of row 14 holds a character outside
        // Latin-1; the places are plain ASCII.
        const QStringList wanted{QString::fromUtf8(expected.key),
                                 QString::fromLatin1(secondRevision ? expected.secondAddress : expected.firstAddress),
                                 QString::fromUtf8(expected.defaultValue), QString::fromUtf8(expected.caption),
                                 QString::fromUtf8(expected.shown)};
        // Comparing the whole row at once puts all five texts in the message, for example "row 40:
        // RxInputLevel_7 | D:0.56.03 | 2.50 | DME | 2.50 Vrms". The first row that differs ends
        // the test for that revision.
        QVERIFY2(dumped == wanted, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
        // A new file starts from the defaults.
        QCOMPARE(model->currentValue(row).toString(), QString::fromUtf8(expected.defaultValue));
    }
}

void tst_Va39043Model::legends_defaultsAmongTheirChoices_data()
{
    QTest::addColumn<int>("row");
    // Buttons are numbered from 0 and rows from 1, so row 1 is reported as "button 0", in line
    // with its key Button_0.
    for (int row = Va39001Model::FirstButtonRow; row <= Va39001Model::LastButtonRow; ++row)
        QTest::addRow("button %d", row - 1) << row;
}

void tst_Va39043Model::legends_defaultsAmongTheirChoices()
{
    QFETCH(int, row);
    // A legend once changed comes back only through its list: every default is in it.
    const QString legend = m_model->defaultValue(row).toString();
    const QStringList choices = va39043Choices(*m_model, row);
    // The message gives the legend and the full list, so a failure shows which default is missing
    // from which choices.
    QVERIFY2(choices.contains(legend), qPrintable(legend + QStringLiteral(" not in ") + choices.join(QLatin1Char(','))));
    // Every legend list opens with the same "----" entry, the value labels_rearHandPtt() sets on
    // legend 13.
    QCOMPARE(choices.first(), QStringLiteral("----"));
}

void tst_Va39043Model::j2Pin11_editsAsAlertKeyWhateverItHolds_data()
{
    QTest::addColumn<int>("held");
    // The held values are indexes into the choices of row 62, which
    // pinRows_buttonsAndChoices_data() lists in the same order.
    QTest::newRow("PAX 1 ICS PTT") << 0;
    QTest::newRow("alert 1 key") << 1;
    QTest::newRow("MF SW 1 output") << 2;
}

void tst_Va39043Model::j2Pin11_editsAsAlertKeyWhateverItHolds()
{
    QFETCH(int, held);
    // The held value stays in the row, as the next check shows; what changes is the answer on
    // reading. With 0 held, currentValue() gives 0 while the edit role gives 1 and the display
    // role gives the alert 1 key text.
    m_model->setCurrentValue(Va39001Model::J2Pin11Row, held);
    QCOMPARE(m_model->currentValue(Va39001Model::J2Pin11Row).toInt(), held);
    QCOMPARE(m_model->data(m_model->index(Va39001Model::J2Pin11Row, 0), Qt::EditRole).toInt(), 1);
    QCOMPARE(m_model->data(m_model->index(Va39001Model::J2Pin11Row, 0), Qt::DisplayRole).toString(),
             QStringLiteral("ALERT 1 KEY INPUT"));
    // The pins the product gets: third-crew ICS off (alert 1 key on), the others as for setting 1.
    QCOMPARE(m_model->toEmbedded(Va39001Model::ThirdCrewIcsRow), QByteArray(1, '\0'));
    // The embedded value column must agree with toEmbedded(). QByteArray(1, '\0') is one byte
    // holding zero, which is not equal to an empty array.
    QCOMPARE(m_model->data(m_model->index(Va39001Model::ThirdCrewIcsRow, CvnModel::EmbeddedValueColumn), Qt::EditRole)
                 .toByteArray(),
             QByteArray(1, '\0'));
    // These bytes match the row table, where ThirdCrewTx shows 1 and Mfsw2Enable shows 0 with row
    // 62 at its default of 1. A held 0 or 2 must not alter them.
    QCOMPARE(m_model->toEmbedded(Va39001Model::ThirdCrewTxRow), QByteArray(1, '\1'));
    QCOMPARE(m_model->toEmbedded(Va39001Model::Mfsw2EnableRow), QByteArray(1, '\0'));
}

void tst_Va39043Model::pinRows_buttonsAndChoices_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<QStringList>("choices");
    // The second choice names legend 13, TAPE by default, and its button is disabled, leaving the
    // rear hand PTT.
    QTest::newRow("J2 pin 6") << 61 << QList<bool>{true, false}
                              << QStringList{"REAR HAND PTT", "MF SW 2 OUTPUT (TAPE)"};
    // The enabled button is the middle one, index 1, which is also the row's default and the value
    // its edit role gives.
    QTest::newRow("J2 pin 11") << 62 << QList<bool>{false, true, false}
                               << QStringList{"PAX 1 ICS PTT INPUT", "ALERT 1 KEY INPUT", "MF SW 1 OUTPUT (OFF)"};
    QTest::newRow("J2 pin 12") << 63 << QList<bool>{true, false} << QStringList{"ALERT 2 KEY INPUT", "CALL INPUT"};
    // Three choices with the first enabled, in line with the row's default of 0.
    QTest::newRow("J2 pin 13") << 64 << QList<bool>{true, false, false}
                               << QStringList{"ALERT 3 KEY INPUT", "PA PTT OUTPUT", "PAX 2 ICS PTT INPUT"};
    QTest::newRow("J1 pin 15") << 59 << QList<bool>{true, false}
                               << QStringList{"MUSIC RIGHT HI/LO INPUT", "DIGITAL TIE +/- INPUT"};
}

void tst_Va39043Model::pinRows_buttonsAndChoices()
{
    QFETCH(int, row);
    QFETCH(QList<bool>, enabled);
    QFETCH(QStringList, choices);
    QCOMPARE(va39043Enabled(*m_model, row), enabled);
    QCOMPARE(va39043Choices(*m_model, row), choices);
    // Only the first enabled choice can be picked: the buttons and the choices pair up.
    QCOMPARE(enabled.size(), choices.size());
}

void tst_Va39043Model::cvrLevels_columnZeroWithoutFlags()
{
    // A VA39-001 model built in the same way supplies the flags to compare with, so the test need
    // not spell them out.
    Va39001Model base;
    base.afterCreated();
    base.newFile();
    // The three levels that belong to the CVR output on the VA39-001.
    for (int row : {70, 71, 72}) {
        // An empty flag set means the cell is neither enabled, selectable nor editable.
        QCOMPARE(m_model->flags(m_model->index(row, 0)), Qt::ItemFlags());
        // From column 1 on, the flags must be the VA39-001's; the override is meant for column 0
        // alone.
        for (int column = 1; column < m_model->columnCount(); ++column)
            QCOMPARE(m_model->flags(m_model->index(row, column)), base.flags(base.index(row, column)));
    }
    // The rows around them keep the VA39-001 flags.
    for (int row : {69, 73})
        QCOMPARE(m_model->flags(m_model->index(row, 0)), base.flags(base.index(row, 0)));
    // Shows that the empty flags above come from the VA39-043: on the VA39-001 the same cell is
    // enabled.
    QVERIFY(base.flags(base.index(70, 0)) & Qt::ItemIsEnabled);
}

void tst_Va39043Model::labels_rearHandPtt()
{
    QCOMPARE(m_model->labelDisplayRole(61, 0).toString(), QStringLiteral("REAR HAND PTT"));
    // Row 61 has two choices, 0 and 1, so 2 is past the end and gets the fallback text.
    QCOMPARE(m_model->labelDisplayRole(61, 2).toString(), QStringLiteral("Undefined Label"));
    // The second label follows legend 13 as on the VA39-001.
    setRow(13, QStringLiteral("----"));
    // The label is put together from the current legend: "MF SW 2 OUTPUT (TAPE)" by default, and
    // "----" in the brackets once legend 13 is changed.
    QCOMPARE(m_model->labelDisplayRole(61, 1).toString(), QStringLiteral("MF SW 2 OUTPUT (----)"));
}

// The .moc include has to follow the class definition, because the generated code refers to
// tst_Va39043Model and its slots.
CORVANE_TEST_MAIN(tst_Va39043Model)
#include "tst_va39043model.moc"
