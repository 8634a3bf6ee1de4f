// The VA40-002 model of both revisions: its 109 rows against the product's row table, the pilot's
// emergency radio pair and the pins that carry it, and the receive levels with tables of their own.
#ifndef Q_MOC_RUN
#include "va40002model.h"
#include "va40002modelv2.h"

#include "cvnwav.h"
#include "lookuptable.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39002modelv2.h"

#include <QSignalSpy>

#include <memory>
#endif

namespace
{

// Every row of both revisions with the default legends and radios: key, first-revision place,
// second-revision place, default, caption and the default as shown.
struct Va40002ExpectedRow {
    // The dump test indexes the model with this number, so each row from 0 to 108 has to be listed
    // once for the whole model to be covered.
    int row;
    const char *key;
    // An empty text stands for a row without a place. The two places differ where the boards do:
    // rows 9 and 19 have one on the first revision only, so legend row 10 moves from E:1.A8.24.04
    // to E:1.A8.20.04 and the legends after it move up in the same way.
    const char *firstAddress;
    const char *secondAddress;
    // Compared twice, with the default-value column and with the value a new file stores. The pin
    // rows keep the text No Value in both.
    const char *defaultValue;
    const char *caption;
    // Can differ from the default, because it is the display text: row 53 stores 0 and shows
    // Disabled, and row 102 stores No Value but shows 1, the level worked out from row 101.
    const char *shown;
};

// Only the place has a column for each revision, so key, default, caption and shown text must be
// the same on both. Texts outside ASCII, such as the legend of row 14, are why the test reads
// these columns as UTF-8.
const Va40002ExpectedRow Va40002ExpectedRows[] = {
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
    {46, "RxCompositeOutputLevel", "D:0.A8.02", "D:0.58.02", "1.00",
     "Receive Composite:", "1.00 Vrms"},
    {47, "TxLevel_0", "D:1.A2.00", "D:1.52.00", "0.250", "COM1", "0.250 Vrms"},
    {48, "TxLevel_1", "D:1.A2.01", "D:1.52.03", "0.250", "COM2", "0.250 Vrms"},
    {49, "TxLevel_2", "D:1.A2.02", "D:1.52.02", "0.250", "AUX", "0.250 Vrms"},
    {50, "TxLevel_3", "D:1.A2.03", "D:1.52.01", "0.250", "FM1", "0.250 Vrms"},
    {51, "TxLevel_4", "D:1.A4.00", "D:1.54.00", "0.250", "FM2", "0.250 Vrms"},
    {52, "TxLevel_5", "D:1.A4.01", "D:1.54.03", "0.250", "FM3", "0.250 Vrms"},
    {53, "TxSettingTimeout", "I:1.A8.00", "I:1.A8.00", "0", "Transmit Time-out (90 Sec.)",
     "Disabled"},
    {54, "TxSettingFM2Duplex", "I:1.A8.05.LE", "I:1.A8.05.LE", "0", "FM2 Duplex", "Disabled"},
    {55, "SideToneRxLevel", "D:0.A8.00", "D:0.58.00", "-12",
     "COM1 thru FM3 RX input Level on PHN output:", "-12 dB"},
    {56, "SideTonePaLevel (Not Used)", "", "", "-12",
     "PA MIC output signal Level on PHN output:", "N/A"},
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
    {74, "MusicAttenuationLevel", "D:1.A0.02", "D:1.50.02", "-18",
     "Attenuation Level (During Mute Function):", "-18 dB"},
    {75, "MusicDme1RearMusicSelector", "I:0.A0.05", "I:0.A0.05", "0",
     "Configure M/D Switch as Rear Music Selector", "Disabled"},
    {76, "MusicLeftInputLevel", "", "", "0.400",
     "Music Left (Front Panel & Rear Connector):", "0.40 Vrms"},
    {77, "MusicRightInputLevel", "", "", "0.400",
     "Music Right (Front Panel & Rear Connector):", "0.40 Vrms"},
    {78, "IcsType", "I:1.AA.08", "I:1.AA.08", "1",
     "Rated Input and Output Levels:", "Type 2 (NAT Super Tie: 1.2 Vrms)"},
    {79, "IcsType1Loads", "D:1.A0.03", "D:1.50.01", "0", "Type 1 External Loads:", "0"},
    {80, "IcsType2Loads", "D:1.A0.01", "D:1.50.03", "1", "Type 2 External Loads:", "1"},
    {81, "LightingInputLevel", "D:1.A4.03", "D:1.54.01", "2", "Rated Input Level:", "+28 Vdc"},
    {82, "VoxOffDelayTime", "D:1.A0.00", "D:1.50.00", "1.00", "VOX OFF Delay Time:", "1.00 s"},
    {83, "VoxPaxDropCordMode", "I:1.AA.07.LE", "I:1.AA.07.LE", "0",
     "PAX Drop Cord Enable. (Sets VOX Threshold for passengers to a minimum level when VOX Pot is "
     "set to maximum.)",
     "Disabled"},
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
    {101, "PilotEmergSelection", "", "", "0", "Pilot:", "COM1 &&& NAV1"},
    {102, "Com1Nav1EmergSelect", "I:0.A0.03", "I:0.A0.03", "No Value", "", "1"},
    {103, "Com2Nav2EmergSelect", "I:0.A0.06", "I:0.A0.06", "No Value", "", "0"},
    {104, "Com1EmergSelect", "I:1.A8.01", "I:1.A8.01", "No Value", "", "1"},
    {105, "Com2EmergSelect", "I:1.A8.02", "I:1.A8.02", "No Value", "", "0"},
    {106, "AlertAudioData_0", "", "", "", "", "Audio Data"},
    {107, "AlertAudioData_1", "", "", "", "", "Audio Data"},
    {108, "AlertAudioData_2 (Not Used)", "", "", "", "", "Audio Data"},
};

using Rows40 = Va40002Model;

// Returns a model in the state the tests start from, owned by the caller. Both revisions come back
// as the first revision's type, so the second one's answers are reached through the virtual
// methods.
std::unique_ptr<Va40002Model> makeVa40002Model(bool secondRevision)
{
    std::unique_ptr<Va40002Model> model(secondRevision ? new Va40002Modelv2 : new Va40002Model);
    model->afterCreated();
    // Fills the rows with their defaults, which later checks count on: row 101 at 0, and legends
    // 1, 2, 7 and 10 at COM1, COM2, NAV1 and NAV2.
    model->newFile();
    return model;
}

} // namespace

// Runs the model without any widgets. The shared m_model is a first-revision model, and tests that
// need the second revision make one of their own. Changes that must act like an edit go through
// setRow(); setCurrentValue() places a value in a row directly, also one that no control offers.
class tst_Va40002Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_fullDump_data();
    void rowTable_fullDump();
    void headerData_otherRolesFromBase();
    void emergencyPins_followPilotChoice_data();
    void emergencyPins_followPilotChoice();
    void pilotChoice_labelsFollowLegends();
    void rxInputLevels_ownTables_data();
    void rxInputLevels_ownTables();
    void alertData_thirdAlertAnswersItsValue();

private:
    void setRow(int row, const QVariant &value);
    QVariant value(int row) const;

    // Replaced for each test function and each of its data rows, so a renamed legend or a changed
    // choice does not reach the next one.
    std::unique_ptr<Va40002Model> m_model;
};

// The level-table files have to be in place before init() makes the first model, whose tables are
// looked up in them. A failure here keeps the test functions from running.
void tst_Va40002Model::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    // The file name doubles as the failure message, so a file that cannot be installed is named in
    // the test log.
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/va40002/va40002.dat",
                             "products/va40002/va40002-v2.dat"})
        QVERIFY2(StagedFiles::install(QString::fromLatin1(file)), file);
    // Comes after the installs so that the files are there when they are opened.
    RtsFile::instance()->openFiles();
}

void tst_Va40002Model::init()
{
    // The argument false asks for the first revision.
    m_model = makeVa40002Model(false);
}

void tst_Va40002Model::cleanup()
{
    m_model.reset();
}

// Writes column 0 through setData() with the edit role, as a view does. The legend test depends on
// this route, since it listens for the change reports that follow an edit.
void tst_Va40002Model::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Reads what the edit role answers, which is not always what the row stores: for rows 102 to 105
// it is the level computed from row 101. Use currentValue() to see the stored value.
QVariant tst_Va40002Model::value(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::EditRole);
}

// Checks the answers that are fixed for the product, and which of them the second revision
// changes: object name, version number and level-table file.
void tst_Va40002Model::shape_fixedAnswers()
{
    const auto second = makeVa40002Model(true);
    // Rows 0 to 108 make 109, so this must agree with the last alert data row checked below.
    QCOMPARE(m_model->rowCount(), 109);
    QCOMPARE(m_model->columnCount(), 15);
    QCOMPARE(m_model->objectName(), QStringLiteral("Va40002Model"));
    QCOMPARE(second->objectName(), QStringLiteral("Va40002Modelv2"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA40-002"));
    QCOMPARE(m_model->productDescription(),
             QStringLiteral("Audio Controller with RX Volume Controls"));
    // The VA40-002 model does not override the type or the family, so both texts come from the
    // classes below it.
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(second->modelVersion(), 2);
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA40-002"));
    QVERIFY(m_model->toJsonObject().isEmpty());
    // The path is the one bindOwnLevelTables() sets last. If the base ran after it, another file
    // name would be found here.
    QVERIFY(m_model->productDataFile().endsWith(QLatin1String("/products/va40002/va40002.dat")));
    QVERIFY(second->productDataFile().endsWith(QLatin1String("/products/va40002/va40002-v2.dat")));

    QCOMPARE(m_model->firstAlertAudioDataRow(), 106);
    QCOMPARE(m_model->lastAlertAudioDataRow(), 108);
    QCOMPARE(m_model->alertAudioDataRows(), (QList<int>{106, 107, 108}));
    // There are three data rows but only two alerts, because the third is marked as not used in
    // the row table. Code that walks the data rows therefore cannot use the row's offset as an
    // alert index without a check.
    QCOMPARE(m_model->alertCount(), 2);
    QCOMPARE(m_model->alertAudio().size(), 2);
    // These counts match spans of the row table: legends in rows 1 to 19, receive levels in 33 to
    // 44, radio types in 20 to 32 and transmit levels in 47 to 52.
    QCOMPARE(m_model->buttonLegendCount(), 19);
    QCOMPARE(m_model->receiveLevelCount(), 12);
    QCOMPARE(m_model->rtCount(), 13);
    QCOMPARE(m_model->transmitLevelCount(), 6);
    for (int row = 0; row < 109; ++row) {
        // Rows 91 to 97, 99 and 100 are pins without a control, and so are the four pins in 102 to
        // 105. Of the rows the VA40-002 adds, 101 alone has a widget.
        QCOMPARE(m_model->rowHasWidget(row), row <= 90 || row == 98 || row == 101);
        // From row 99 on, the choice in row 101 is the only one that may change the connector
        // sheets. Earlier rows are left out of this check, as their answers come from the base
        // model.
        if (row >= 99)
            QCOMPARE(m_model->rowEffectsConnectors(row), row == 101);
    }
}

// The same expected table is run once for each revision, and the flag selects both the model and
// the place column.
void tst_Va40002Model::rowTable_fullDump_data()
{
    QTest::addColumn<bool>("secondRevision");
    QTest::newRow("first revision") << false;
    QTest::newRow("second revision") << true;
}

// Compares five texts of each row with the expected table, then the stored value of the new file
// with the default. A change to a caption, a place or a default in any class below this model
// shows up here.
void tst_Va40002Model::rowTable_fullDump()
{
    QFETCH(bool, secondRevision);
    const auto model = makeVa40002Model(secondRevision);

    // The cast is needed because QCOMPARE wants the same type on both sides, and rowCount() is an
    // int. The check catches a row added to the model without an entry in the table.
    QCOMPARE(int(sizeof(Va40002ExpectedRows) / sizeof(Va40002ExpectedRows[0])), model->rowCount());
    for (const Va40002ExpectedRow &expected : Va40002ExpectedRows) {
        const int row = expected.row;
        // The order is key, place, default, caption and shown text. It has to match the wanted
        // list below, since the lists are compared by position.
        const QStringList dumped{
            model->headerData(row, Qt::Vertical).toString(), model->memoryDotAddress(row),
            model->data(model->index(row, Rows40::DefaultValueColumn), Qt::EditRole).toString(),
            model->nameDisplayRole(row).toString(),
            model->data(model->index(row, 0), Qt::DisplayRole).toString()};
        // The revision selects the place alone; the other four texts are expected to be equal for
        // both.
        const QStringList wanted{
            QString::fromUtf8(expected.key),
            QString::fromLatin1(secondRevision ? expected.secondAddress : expected.firstAddress),
            QString::fromUtf8(expected.defaultValue), QString::fromUtf8(expected.caption),
            QString::fromUtf8(expected.shown)};
        // The whole row is compared at once so that the message can print all five texts, which
        // shows at a glance what has moved.
        QVERIFY2(dumped == wanted,
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
        // A new file starts from the defaults.
        QCOMPARE(model->currentValue(row).toString(), QString::fromUtf8(expected.defaultValue));
    }
}

// The VA40-002 replaces the vertical display text alone. Tool tips and the horizontal headers must
// stay what the VA39-002 model gives, even for sections that have an entry in the product's row
// table.
void tst_Va40002Model::headerData_otherRolesFromBase()
{
    Va39002Model base;
    base.afterCreated();
    // One row of each kind: the pilot's choice, a pin and an alert data row, the last being the
    // end of the table.
    for (int row : {101, 105, 108}) {
        QCOMPARE(m_model->headerData(row, Qt::Vertical, Qt::ToolTipRole),
                 base.headerData(row, Qt::Vertical, Qt::ToolTipRole));
        QCOMPARE(m_model->headerData(row, Qt::Horizontal), base.headerData(row, Qt::Horizontal));
    }
    // Row 100 is the last one before the product's own entries, so its key shows that the lookup
    // hands over to the base at the right place.
    QCOMPARE(m_model->headerData(100, Qt::Vertical).toString(), QStringLiteral("CvrSelectReset"));
}

// The pins are listed in row order, 102 to 105. The last two repeat the first two, because rows
// 104 and 105 read their levels from rows 102 and 103.
void tst_Va40002Model::emergencyPins_followPilotChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("pins");
    QTest::newRow("COM1 and NAV1") << 0 << QList<int>{1, 0, 1, 0};
    QTest::newRow("COM2 and NAV2") << 1 << QList<int>{0, 1, 0, 1};
    // A value outside the two pairs raises all four pins: row 102 goes to 0 for a choice of 1
    // only, and row 103 goes to 0 for a choice of 0 only, so 2 leaves both at 1.
    QTest::newRow("other value") << 2 << QList<int>{1, 1, 1, 1};
}

// Checks the levels by three routes, the edit value, toEmbedded() and the embedded-value column,
// which must agree. Each pin first stores the opposite of its expected level, so a route that used
// the stored value would fail.
void tst_Va40002Model::emergencyPins_followPilotChoice()
{
    QFETCH(int, choice);
    QFETCH(QList<int>, pins);
    // Whatever the pin rows hold, the written levels come from row 101.
    for (int i = 0; i < 4; ++i)
        m_model->setCurrentValue(Rows40::Com1Nav1EmergSelectRow + i, 1 - pins.at(i));
    // Stored directly, because the data includes the value 2, for which there is no label.
    m_model->setCurrentValue(Rows40::PilotEmergSelectionRow, choice);
    for (int i = 0; i < 4; ++i) {
        const int row = Rows40::Com1Nav1EmergSelectRow + i;
        QCOMPARE(value(row).toInt(), pins.at(i));
        // A pin is written as a single byte that holds its level, so level 1 is the byte 1.
        QCOMPARE(m_model->toEmbedded(row), QByteArray(1, char(pins.at(i))));
        QCOMPARE(m_model->data(m_model->index(row, Rows40::EmbeddedValueColumn), Qt::EditRole)
                     .toByteArray(),
                 QByteArray(1, char(pins.at(i))));
    }
    // A value without a pair has no label.
    QCOMPARE(m_model->data(m_model->index(Rows40::PilotEmergSelectionRow, 0), Qt::DisplayRole)
                 .toString(),
             m_model->labelDisplayRole(Rows40::PilotEmergSelectionRow, choice).toString());
}

// Checks that the two labels are put together from the legends as they are now, and that views
// hear of it when one of the four legends changes.
void tst_Va40002Model::pilotChoice_labelsFollowLegends()
{
    // Can be kept through the test because edits change values and neither add nor remove rows.
    const QModelIndex pilot = m_model->index(Rows40::PilotEmergSelectionRow, 0);
    QCOMPARE(m_model->data(pilot, Rows40::LookupValuesRole).toStringList(),
             (QStringList{QStringLiteral("COM1 &&& NAV1"), QStringLiteral("COM2 &&& NAV2")}));
    // The values just outside the range, 2 and -1, must give an invalid variant and not the label
    // of a neighbouring pair.
    QVERIFY(!m_model->labelDisplayRole(Rows40::PilotEmergSelectionRow, 2).isValid());
    QVERIFY(!m_model->labelDisplayRole(Rows40::PilotEmergSelectionRow, -1).isValid());
    setRow(Rows40::PilotEmergSelectionRow, 1);
    QCOMPARE(m_model->data(pilot, Qt::DisplayRole).toString(), QStringLiteral("COM2 &&& NAV2"));
    // Goes back to the first pair, so that the display text checked after the renaming is the one
    // that contains legend 7.
    setRow(Rows40::PilotEmergSelectionRow, 0);

    // Legend 7 renamed: only the label changes, and the choice's controls are told.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(7, QStringLiteral("NAV3"));
    QCOMPARE(m_model->data(pilot, Rows40::LookupValuesRole).toStringList(),
             (QStringList{QStringLiteral("COM1 &&& NAV3"), QStringLiteral("COM2 &&& NAV2")}));
    QCOMPARE(m_model->data(pilot, Qt::DisplayRole).toString(), QStringLiteral("COM1 &&& NAV3"));
    // A legend edit makes row 101 report a change without touching its value, so both the edit
    // value and the stored value must still be 0.
    QCOMPARE(value(Rows40::PilotEmergSelectionRow).toInt(), 0);
    QCOMPARE(m_model->currentValue(Rows40::PilotEmergSelectionRow).toInt(), 0);
    // Looks through the recorded signals for one whose first index is row 101, column 0. Other
    // rows report their own changes, so the number of signals would prove nothing. Captured by
    // reference, the spy can be cleared and the lambda used again.
    auto pilotReported = [&changed, &pilot] {
        for (const QList<QVariant> &signal : changed) {
            if (signal.at(0).toModelIndex() == pilot)
                return true;
        }
        return false;
    };
    QVERIFY(pilotReported());

    // The second pair follows legends 2 and 10; a legend outside the pairs leaves the row alone.
    changed.clear();
    setRow(10, QStringLiteral("VOR2"));
    QVERIFY(pilotReported());
    QCOMPARE(m_model->labelDisplayRole(Rows40::PilotEmergSelectionRow, 1).toString(),
             QStringLiteral("COM2 &&& VOR2"));
    // The report caused by legend 10 has to go first, or the check below would find it and fail.
    changed.clear();
    // Row 3 is not among rows 1, 2, 7 and 10, so namesRadioPair() is false and row 101 is not
    // notified.
    setRow(3, QStringLiteral("HF1"));
    QVERIFY(!pilotReported());
}

// The second column is the byte expected for the level 10.00, which is 127 in the first revision's
// file and 63 in the second's. As the two differ, a model that read the other revision's file
// would be caught.
void tst_Va40002Model::rxInputLevels_ownTables_data()
{
    QTest::addColumn<bool>("secondRevision");
    QTest::addColumn<int>("topCode");
    QTest::newRow("first revision") << false << 0x7F;
    QTest::newRow("second revision") << true << 0x3F;
}

// Checks that rows 41 and 43 are bound to groups of their own, that the other receive levels still
// share one, and that the choices and codes come from the file of the model's revision.
void tst_Va40002Model::rxInputLevels_ownTables()
{
    QFETCH(bool, secondRevision);
    QFETCH(int, topCode);
    const auto model = makeVa40002Model(secondRevision);
    // Rows missing from this map are expected in the shared group, which the lookup below gives as
    // its fallback.
    const QMap<int, QString> groups{{41, QStringLiteral("RxInputLevels-8")},
                                    {43, QStringLiteral("RxInputLevels-10")}};
    for (int row = 33; row <= 44; ++row) {
        LookUpTable *table = model->lookupTable(row);
        // Stops the test before a missing table is dereferenced.
        QVERIFY(table);
        QCOMPARE(table->groupName(), groups.value(row, QStringLiteral("RxInputLevels")));
        // A count of 2 would mean that the row was appended twice, and 0 that it was removed and
        // not bound again.
        QCOMPARE(table->rows().count(row), 1);
    }
    // The choices offered are those of the product's own file.
    const QStringList mkr =
        model->data(model->index(41, 0), Rows40::LookupValuesRole).toStringList();
    const QStringList dme =
        model->data(model->index(43, 0), Rows40::LookupValuesRole).toStringList();
    const QStringList shared =
        model->data(model->index(42, 0), Rows40::LookupValuesRole).toStringList();
    // The three lists differ in both length and first entry, so a row bound to the wrong group
    // cannot pass.
    QCOMPARE(mkr.size(), 40);
    QCOMPARE(mkr.first(), QStringLiteral("0.25"));
    QCOMPARE(dme.size(), 37);
    QCOMPARE(dme.first(), QStringLiteral("1.00"));
    QCOMPARE(shared.size(), 39);
    QCOMPARE(shared.first(), QStringLiteral("0.50"));
    for (int row : {41, 43}) {
        // The path is compared by its end, because the folder in front of it depends on where the
        // test files are installed.
        QVERIFY(model->lookupTable(row)->fileName().endsWith(
            secondRevision ? QLatin1String("va40002/va40002-v2.dat")
                           : QLatin1String("va40002/va40002.dat")));
        // The level 10.00 is looked up in the row's own table when it is encoded, which ties the
        // choice offered to the byte written.
        model->setCurrentValue(row, QStringLiteral("10.00"));
        QCOMPARE(model->toEmbedded(row), QByteArray(1, char(topCode)));
    }
    // Read again later (not bound anew), the tables keep their rows.
    model->readModelData(false);
    // With false, bindOwnLevelTables() returns after setting the path, so neither the binding nor
    // the 40 choices of row 41 may change.
    QCOMPARE(model->lookupTable(41)->groupName(), QStringLiteral("RxInputLevels-8"));
    QCOMPARE(model->data(model->index(41, 0), Rows40::LookupValuesRole).toStringList().size(), 40);
}

// Shows the two ways an alert data row answers: from its stored value when there is no audio
// object, and from the audio object when there is one with a file.
void tst_Va40002Model::alertData_thirdAlertAnswersItsValue()
{
    // The third alert has no audio object: a file name in row 87 leaves row 108 as it is.
    m_model->setCurrentValue(87, QStringLiteral("/tmp/third.wav"));
    // A plain text serves as a marker here, since it can be recognised when it comes back
    // unchanged.
    m_model->setCurrentValue(108, QStringLiteral("kept"));
    QCOMPARE(value(108).toString(), QStringLiteral("kept"));
    // The display text stays the same whatever the row stores, so the stored value is seen through
    // the edit role alone.
    QCOMPARE(m_model->data(m_model->index(108, 0), Qt::DisplayRole).toString(),
             QStringLiteral("Audio Data"));
    // The first alert's audio comes from its audio object once it has a file.
    m_model->setCurrentValue(85, QStringLiteral("/tmp/first.wav"));
    // Stored after the file name, so that the next check fails if the edit role returns the stored
    // text in place of the audio object's bytes.
    m_model->setCurrentValue(106, QStringLiteral("stale"));
    // Row 106 is the first data row and belongs to the audio object at index 0.
    QCOMPARE(value(106).toByteArray(), m_model->alertAudio().at(0)->rawData());
}

// The moc file has to be included below because the class with Q_OBJECT is declared in this source
// file and not in a header.
CORVANE_TEST_MAIN(tst_Va40002Model)
#include "tst_va40002model.moc"
