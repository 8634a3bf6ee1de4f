/*
 * Checks both revisions of the VA39-R04 model against fixed expectations: what each row is, and
 * the rules by which one row's value decides the texts, flags and device bytes of others.
 * initTestCase() stages the data files once, and init() then builds a new first-revision model
 * before each data row of a test; tests that take a revision build their own with r04Model(). Rows
 * are changed and read through the ModelCells helpers, which reach the model by cellModel(). A
 * QSignalSpy read with r04ReportedRows() shows which rows the model reported. Rows appear as bare
 * numbers, and R04ExpectedRows is the key to them.
 */
#ifndef Q_MOC_RUN
#include "va39r04model.h"
#include "va39r04modelv2.h"

#include "lookuptable.h"
#include "rtsfile.h"
#include "modelcells.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"

#include <QSignalSpy>

#include <memory>
#endif

// Row to its shown text.
using R04RowTexts = QMap<int, QString>;

namespace {

// Every row of both revisions with the default legends and radios, lifted from the product's
// description: key, place on the first and on the second revision, default, caption and level
// table.
struct R04ExpectedRow
{
    // The dump asks the model for this row, so the number decides what is compared and not the
    // entry's position in the array.
    int row;
    const char *key;
    // Empty for a row without a place of its own on the device. Rows 100 and 101 are such rows: in
    // the Andrea mode their levels travel in the bytes of rows 80 and 79.
    const char *firstAddress;
    const char *secondAddress;
    // Compared as text, so the zeros at the end count: "0.250" would not match "0.25". Rows 91 to
    // 97 have the text "No Value" here.
    const char *defaultValue;
    const char *caption;
    // Group name of the row's level table, empty where lookupTable() gives none.
    const char *levelTable;
};

const R04ExpectedRow R04ExpectedRows[] = {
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
    {76, "MusicLeftInputLevel", "", "", "0.400", "Music Left (Rear Connector):", ""},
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
    {98, "Mode Of Operation", "B:0.A4.07", "B:1.AA.1A", "0", "Mode Of Operation:", ""},
    {99, "ICS Mode", "B:0.A4.08", "B:1.AA.1B", "1", "ICS Mode:", ""},
    {100, "ICS Output Level (Andreas Mode)", "", "", "1.000", "ICS Output Level Adjust:", "IcsOutputLevels"},
    {101, "ICS Input Level (Andreas Mode)", "", "", "0.500", "ICS Input Level Adjust:", "IcsInputLevels"},
    {102, "ICS Output Level (Headset Expansion Type B)", "", "", "1.000", "HEADSET Expansion Mic Output to J1 pins 16/35:", "IcsOutputLevels"},
    {103, "ICS Expansion Mic Output (COM1 Tx Level)", "", "", "0.250", "HEADSET Expansion Mic Output to J2 pins 18/35:", "TxMicOutputLevels"},
    {104, "ICS Expansion Phones Input (COM1 Rx Level)", "", "", "7.75", "HEADSET Expansion Phones Input from J1 pins 2/21:", "RxInputLevels"},
    {105, "ICS Expansion Phones Input (DIRECT Rx Level)", "", "", "7.75", "HEADSET Expansion Phones Input from J1 pins 13/22:", "RxInputLevels"},
    {106, "VOX Control", "I:1.A8.01", "I:1.A8.01", "0", "VOX Control", ""},
    {107, "J1 Pin2 Label", "", "", "0", "Pin 2/21:", ""},
    {108, "J1 Pin13 Label", "", "", "0", "Pin 13/32:", ""},
    {109, "J1 Pin15 Label", "", "", "0", "Pin 15/34:", ""},
    {110, "J1 Pin16 Label", "", "", "0", "Pin 16/35:", ""},
    {111, "J2 Pin1 Label", "", "", "0", "Pin 1:", ""},
    {112, "J2 Pin6 Label", "", "", "0", "Pin 6:", ""},
    {113, "J2 Pin7 Label", "", "", "0", "Pin 7:", ""},
    {114, "J2 Pin8 Label", "", "", "0", "Pin 8:", ""},
    {115, "J2 Pin9 Label", "", "", "0", "Pin 9:", ""},
    {116, "J2 Pin10 Label", "", "", "0", "Pin 10:", ""},
    {117, "J2 Pin11 Label", "", "", "0", "Pin 11:", ""},
    {118, "J2 Pin12 Label", "", "", "0", "Pin 12:", ""},
    {119, "J2 Pin13 Label", "", "", "0", "Pin 13:", ""},
    {120, "J2 Pin18 Label", "", "", "0", "Pin 18/35:", ""},
    {121, "J2 Pin27 Label", "", "", "0", "Pin 27/44:", ""},
    {122, "J2 Pin28 Label", "", "", "0", "Pin 28/45:", ""},
    {123, "J2 Pin29 Label", "", "", "0", "Pin 29/46:", ""},
    {124, "AlertAudioData_0", "", "", "", "", ""},
    {125, "AlertAudioData_1 (Not Used)", "", "", "No Value", "", ""},
    {126, "AlertAudioData_2 (Not Used)", "", "", "No Value", "", ""},
};

// Makes a model of either revision, ready for use. The second revision derives from the first, so
// both fit the same pointer, and the virtual destructor of QObject lets it delete either.
// newFile() comes last and leaves the rows at their defaults, which the tests take as their
// starting point.
std::unique_ptr<Va39R04Model> r04Model(bool secondRevision)
{
    std::unique_ptr<Va39R04Model> model(secondRevision ? new Va39R04Modelv2 : new Va39R04Model);
    model->afterCreated();
    model->newFile();
    return model;
}

// Gathers what the model says of a row in the order in which rowTable_fullDump() lists the
// expected texts; the two lists have to keep the same order. A row without a level table gives a
// null string, which compares equal to the empty text of the expected row.
QStringList r04Dump(const Va39R04Model &model, int row)
{
    const LookUpTable *table = model.lookupTable(row);
    return {model.headerData(row, Qt::Vertical).toString(), model.memoryDotAddress(row),
            model.data(model.index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString(),
            model.nameDisplayRole(row).toString(), table ? table->groupName() : QString()};
}

// Rows that a dataChanged signal of the spy covered in a column.
QList<int> r04ReportedRows(const QSignalSpy &spy, int column)
{
    // A row that several signals cover is listed once for each of them. mirrors_copyBothWays()
    // counts on that to see that a row changed exactly once, so the list must not be made unique.
    QList<int> rows;
    for (const QList<QVariant> &signal : spy) {
        const QModelIndex first = signal.at(0).toModelIndex();
        const QModelIndex last = signal.at(1).toModelIndex();
        // A signal covers a block of columns, so it counts if the column lies anywhere within it:
        // a block from column 2 to 4 covers 3 but not 5.
        if (first.column() > column || last.column() < column)
            continue;
        for (int row = first.row(); row <= last.row(); ++row)
            rows.append(row);
    }
    return rows;
}

} // namespace

// The helpers come from ModelCells by private inheritance and work on whatever cellModel()
// returns, which is m_model. A test that builds its own model for a revision has to call that
// model directly, as the helpers would still reach the one from init().
class tst_Va39R04Model : public QObject, private CorvaneTest::ModelCells
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers_data();
    void shape_fixedAnswers();
    void rowTable_fullDump_data();
    void rowTable_fullDump();
    void levelTables_boundOnCreation_data();
    void levelTables_boundOnCreation();
    void levelTables_rereadBindsNothing_data();
    void levelTables_rereadBindsNothing();
    void modeOfOperation_setsLabelsAndEnables_data();
    void modeOfOperation_setsLabelsAndEnables();
    void mirrors_copyBothWays_data();
    void mirrors_copyBothWays();
    void pinConfiguration_fixed();
    void pinConfiguration_readLeavesIt();
    void icsMode_enablesTieLineRows_data();
    void icsMode_enablesTieLineRows();
    void outOfUseRows_noFlags();
    void tieLineBytes_followModes_data();
    void tieLineBytes_followModes();
    void andreaLevels_fromTieLineBytes();
    void texts_labelsAndChoices_data();
    void texts_labelsAndChoices();
    void pinLabels_onlyCurrentModeButton();

private:
    // Asked for at the time of use, since init() puts a new model in place for each run and a
    // pointer kept from before would dangle.
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

    // A first-revision model that lives from init() to cleanup().
    std::unique_ptr<Va39R04Model> m_model;
};

void tst_Va39R04Model::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    // The VA39-001 file is staged as well because this product takes its legend choices and most
    // of its level tables from there. The message names the file that could not be installed.
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/va39r04/va39r04.dat",
                             "products/va39r04/va39r04-v2.dat"})
        QVERIFY2(StagedFiles::install(QLatin1String(file)), file);
    // Comes after the staging, so that the files are in place when they are opened.
    RtsFile::instance()->openFiles();
}

void tst_Va39R04Model::init()
{
    m_model = r04Model(false);
}

void tst_Va39R04Model::cleanup()
{
    // Without this the next init() would build its model while the old one still lives, as the
    // assignment deletes the old one last.
    m_model.reset();
}

void tst_Va39R04Model::shape_fixedAnswers_data()
{
    QTest::addColumn<bool>("secondRevision");
    QTest::addColumn<QString>("name");
    QTest::newRow("first revision") << false << "Va39r04Model";
    QTest::newRow("second revision") << true << "Va39r04Modelv2";
}

void tst_Va39R04Model::shape_fixedAnswers()
{
    QFETCH(bool, secondRevision);
    QFETCH(QString, name);
    const auto model = r04Model(secondRevision);
    QCOMPARE(model->objectName(), name);
    QCOMPARE(model->rowCount(), 127);
    QCOMPARE(model->columnCount(), 15);
    QCOMPARE(model->productDescription(), QStringLiteral("Audio Controller - Remote Mount - One Transceiver - ICS Tie Mute"));
    QCOMPARE(model->modelVersion(), secondRevision ? 2 : 1);
    QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model->productModel(), QStringLiteral("VA39-R04"));
    QCOMPARE(model->renderingPixMapName(), QStringLiteral("VA39-R04"));
    QCOMPARE(model->firstAlertAudioDataRow(), 124);
    // First and last are the same row because one alert is in use; rows 125 and 126 are marked as
    // not used in their keys.
    QCOMPARE(model->lastAlertAudioDataRow(), 124);
    QCOMPARE(model->alertAudioDataRows(), QList<int>{124});
    QCOMPARE(model->alertCount(), 1);
    QCOMPARE(model->alertAudio().size(), 1);
    QCOMPARE(model->buttonLegendCount(), 19);
    QCOMPARE(model->receiveLevelCount(), 12);
    QCOMPARE(model->rtCount(), 13);
    QCOMPARE(model->transmitLevelCount(), 6);
    // Three of the 13 Rt rows have a radio here: COM1 at 20, NAV1 at 25 and DIRECT1 at 31. Their
    // receive levels lie 13 rows further on, at 33, 38 and 44, and those are the receive level
    // rows that outOfUseRows_noFlags() expects to stay in use.
    QCOMPARE(model->transceiverRows(), QList<int>{20});
    QCOMPARE(model->receiverRows(), (QList<int>{25, 31}));
    QVERIFY(model->paRows().isEmpty());
    QVERIFY(model->cvrRows().isEmpty());
    QCOMPARE(model->alertAudioFileRows(), QList<int>{85});
    QCOMPARE(model->alertAudioLevelRows(), QList<int>{88});
    // The legend row is the Rt row less 19 at both ends of the plain range, 20 giving 1 and 30
    // giving 11. The rows after it break the pattern: DIRECT1 has no legend and answers -1, and PA
    // and CVR both answer row 19, the PA legend.
    const QMap<int, int> buttons{{20, 1}, {30, 11}, {31, -1}, {32, 19}, {69, 19}};
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        QCOMPARE(model->rtButtonModelRow(it.key()), it.value());
    for (int row = 0; row < 127; ++row) {
        // Leaves out rows 91 to 97, whose values follow from other rows or are not edited, and
        // rows 124 to 126, the alert audio data.
        const bool control = row <= 90 || (row >= 98 && row <= 123);
        QVERIFY2(model->rowHasWidget(row) == control, qPrintable(QString::number(row)));
        const bool connectors = model->rowEffectsConnectors(row);
        // Checked from row 98 up, where the mode of operation and the VOX control are the two rows
        // that change the connector texts. The rows below are not looked at here.
        if (row >= 98)
            QVERIFY2(connectors == (row == 98 || row == 106), qPrintable(QString::number(row)));
    }
    QVERIFY(model->toJsonObject().isEmpty());
    // The undo text stops before the bracketed note that the full caption of row 83 carries.
    QCOMPARE(model->undoNameDisplayRole(83).toString(), QStringLiteral("PAX 5 to 7 Drop Cord Enable."));
    // Another model's cell is none of this model's business.
    Va39R04Model other;
    QVERIFY(!model->data(other.index(98, 0), CvnModel::LookupValuesRole).isValid());
    QVERIFY(!model->data(QModelIndex(), CvnModel::LookupValuesRole).isValid());
}

void tst_Va39R04Model::rowTable_fullDump_data()
{
    QTest::addColumn<bool>("secondRevision");
    QTest::newRow("first revision") << false;
    QTest::newRow("second revision") << true;
}

void tst_Va39R04Model::rowTable_fullDump()
{
    QFETCH(bool, secondRevision);
    const auto model = r04Model(secondRevision);
    // The loop below visits the entries of the array and not the rows of the model, so without
    // this a row that has no entry would go unnoticed.
    QCOMPARE(int(sizeof(R04ExpectedRows) / sizeof(R04ExpectedRows[0])), model->rowCount());
    for (const R04ExpectedRow &expected : R04ExpectedRows) {
        const int row = expected.row;
        // Key, default and caption are read as UTF-8 because the default of row 14 holds a note
        // sign. Addresses and table names are plain ASCII.
        const QStringList wanted{QString::fromUtf8(expected.key),
                                 QString::fromLatin1(secondRevision ? expected.secondAddress : expected.firstAddress),
                                 QString::fromUtf8(expected.defaultValue), QString::fromUtf8(expected.caption),
                                 QString::fromLatin1(expected.levelTable)};
        const QStringList dumped = r04Dump(*model, row);
        QVERIFY2(dumped == wanted, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
        // A new file starts from the defaults.
        QCOMPARE(model->currentValue(row).toString(), QString::fromUtf8(expected.defaultValue));
    }
}

void tst_Va39R04Model::levelTables_boundOnCreation_data()
{
    QTest::addColumn<bool>("secondRevision");
    QTest::addColumn<QString>("ownFile");
    QTest::addColumn<QString>("va39001File");
    // Each revision has a pair of files, its own for the Andrea levels and the VA39-001 file of
    // the same revision for the rest.
    QTest::newRow("first revision") << false << "products/va39r04/va39r04.dat" << "products/va39001/va39001.dat";
    QTest::newRow("second revision") << true << "products/va39r04/va39r04-v2.dat" << "products/va39001/va39001-v2.dat";
}

void tst_Va39R04Model::levelTables_boundOnCreation()
{
    QFETCH(bool, secondRevision);
    QFETCH(QString, ownFile);
    QFETCH(QString, va39001File);
    const auto model = r04Model(secondRevision);
    QCOMPARE(model->productDataFile(), VCore::programPath(ownFile));
    const LookUpTable *output = model->lookupTable(100);
    const LookUpTable *input = model->lookupTable(101);
    QVERIFY(output && input);
    QCOMPARE(output->groupName(), QStringLiteral("IcsOutputLevels"));
    QCOMPARE(output->fileName(), VCore::programPath(ownFile));
    // Rows 100 and 102 share one table, which lets the values they copy to each other fit on both
    // sides.
    QCOMPARE(output->rows(), (QList<int>{100, 102}));
    QCOMPARE(input->groupName(), QStringLiteral("IcsInputLevels"));
    QCOMPARE(input->fileName(), VCore::programPath(ownFile));
    QCOMPARE(input->rows(), QList<int>{101});
    // Up to the Andrea tie line's 2.75 Vrms.
    QCOMPARE(output->displayValues().last(), QStringLiteral("2.750"));
    QCOMPARE(input->displayValues().last(), QStringLiteral("2.750"));
    // The headset views use the tables of the rows they mirror, as the VA39-001 file holds them.
    QCOMPARE(model->lookupTable(103), model->lookupTable(47));
    QCOMPARE(model->lookupTable(104), model->lookupTable(33));
    QCOMPARE(model->lookupTable(105), model->lookupTable(44));
    QCOMPARE(model->lookupTable(103)->fileName(), VCore::programPath(va39001File));
    // The legend choices still come from the VA39-001 file.
    const QStringList legends = model->data(model->index(1, 0), CvnModel::LookupValuesRole).toStringList();
    // The choices come from a data file, so the test asks for a known entry and more than one
    // choice instead of the full list.
    QVERIFY(legends.size() > 1);
    QVERIFY(legends.contains(QStringLiteral("COM1")));
}

void tst_Va39R04Model::levelTables_rereadBindsNothing_data()
{
    // Takes the same columns and rows as the binding test; the VA39-001 file name is simply not
    // fetched here.
    levelTables_boundOnCreation_data();
}

// Reads the model data a second time and checks that no table gained or lost a row. The tables are
// compared by their lists of bound rows, so one that took row 100 twice would show up as a longer
// list.
void tst_Va39R04Model::levelTables_rereadBindsNothing()
{
    QFETCH(bool, secondRevision);
    QFETCH(QString, ownFile);
    const auto model = r04Model(secondRevision);
    QList<QList<int>> bound;
    for (const LookUpTable *table : model->lookupTables())
        bound.append(table->rows());
    // With the name cleared, the comparison below shows that reading puts the right file back and
    // not that the old name was left standing.
    model->setProductDataFile(QString());
    model->readModelData(false);
    QCOMPARE(model->productDataFile(), VCore::programPath(ownFile));
    QList<QList<int>> rebound;
    for (const LookUpTable *table : model->lookupTables())
        rebound.append(table->rows());
    QCOMPARE(rebound, bound);
    QCOMPARE(model->lookupTable(103), model->lookupTable(47));
}

void tst_Va39R04Model::modeOfOperation_setsLabelsAndEnables_data()
{
    // The labels are samples and not the full set. The last column covers rows 67, 85 and 88, the
    // alert rows that are open for input in type A but not in type B.
    QTest::addColumn<int>("mode");
    QTest::addColumn<R04RowTexts>("labels");
    QTest::addColumn<bool>("alertRowsEnabled");
    QTest::newRow("headset expansion type A")
        << 1
        << R04RowTexts{{117, "ALERT 1 KEY INPUT"}, {107, "HEADSET EXPANSION PHONES HI/LO INPUT"},
                              {108, "DIRECT AUDIO HI/LO"}, {111, "ICS EXPANSION PTT OUTPUT"}}
        << true;
    QTest::newRow("headset expansion type B")
        << 2
        << R04RowTexts{{117, "PAX 3 ICS PTT INPUT"}, {107, "COM1 RX HI/LO INPUT"},
                              {108, "HEADSET EXPANSION PHONES HI/LO INPUT"}, {110, "HEADSET EXPANSION MIC HI/LO"}}
        << false;
}

void tst_Va39R04Model::modeOfOperation_setsLabelsAndEnables()
{
    QFETCH(int, mode);
    // The alias is needed because the comma in QMap<int, QString> would split the arguments of the
    // macro.
    QFETCH(R04RowTexts, labels);
    QFETCH(bool, alertRowsEnabled);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(98, mode);
    // All 17 pin label rows hold the mode itself as their value, so one write to row 98 moves them
    // together and each label is the choice with the mode's number.
    for (int row = 107; row <= 123; ++row)
        QCOMPARE(edited(row).toInt(), mode);
    for (auto it = labels.cbegin(); it != labels.cend(); ++it)
        QCOMPARE(shown(it.key()), it.value());
    for (int row : {67, 85, 88})
        QCOMPARE(enabled(row), alertRowsEnabled);
    // The COM1 side tone runs the other way round from the alert rows: it is off in type A and on
    // in type B and in the ICS expansion.
    QCOMPARE(enabled(55), !alertRowsEnabled);
    // Views refetch the captions and the enabled state the mode decides.
    const QList<int> names = r04ReportedRows(changed, CvnModel::NameColumn);
    QVERIFY(names.contains(33) && names.contains(47));
    const QList<int> values = r04ReportedRows(changed, CvnModel::CurrentValueColumn);
    // Rows 79 and 80 are among them because their device bytes depend on the mode as well, as
    // tieLineBytes_followModes() shows. Without the signal a view would keep the old bytes.
    for (int row : {55, 67, 79, 80, 85, 88})
        QVERIFY2(values.contains(row), qPrintable(QString::number(row)));

    // Back to the ICS expansion undoes all of it.
    setRow(98, 0);
    for (int row = 107; row <= 123; ++row)
        QCOMPARE(edited(row).toInt(), 0);
    QCOMPARE(shown(117), QStringLiteral("PAX 3 ICS PTT INPUT"));
    QCOMPARE(shown(108), QStringLiteral("DIRECT AUDIO HI/LO"));
    for (int row : {67, 85, 88})
        QVERIFY(!enabled(row));
    QVERIFY(enabled(55));
}

void tst_Va39R04Model::mirrors_copyBothWays_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("tieLineNotified");
    // Each pair appears in both directions, since either row may be the one that is edited. Rows
    // 100 and 102 are the pair whose level also goes into the tie line bytes, hence the notice for
    // rows 79 and 80.
    QTest::newRow("COM1 receive to phones input") << 33 << 104 << "2.50" << false;
    QTest::newRow("phones input to COM1 receive") << 104 << 33 << "2.50" << false;
    QTest::newRow("DIRECT receive to phones input") << 44 << 105 << "3.00" << false;
    QTest::newRow("phones input to DIRECT receive") << 105 << 44 << "3.00" << false;
    QTest::newRow("COM1 transmit to mic output") << 47 << 103 << "0.500" << false;
    QTest::newRow("mic output to COM1 transmit") << 103 << 47 << "0.500" << false;
    QTest::newRow("type B output to Andrea output") << 102 << 100 << "2.250" << true;
    QTest::newRow("Andrea output to type B output") << 100 << 102 << "2.250" << true;
}

void tst_Va39R04Model::mirrors_copyBothWays()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, value);
    QFETCH(bool, tieLineNotified);
    // Both checks guard the test itself: the value has to be one the level table offers, and the
    // other row must not hold it yet, or a copy that did not happen would look like one that did.
    QVERIFY(m_model->data(m_model->index(from, 0), CvnModel::LookupValuesRole).toStringList().contains(value));
    QVERIFY(!CvnModel::sameValue(edited(to), value));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(from, value);
    QVERIFY(CvnModel::sameValue(edited(from), value));
    QVERIFY(CvnModel::sameValue(edited(to), value));
    // Each row changed once: the copy back finds its value there and stops.
    const QList<int> values = r04ReportedRows(changed, CvnModel::CurrentValueColumn);
    // For 33 to 104 the path is: row 33 goes from 7.75 to 2.50, its rule writes 2.50 to row 104,
    // and the rule of 104 writes it to 33 again. That last write is no change, so it sends no
    // signal and the chain ends.
    QCOMPARE(values.count(from), 1);
    QCOMPARE(values.count(to), 1);
    // Rows 79 and 80 hold other values than the mirrored rows; they are reported because the bytes
    // made for them have changed.
    QCOMPARE(values.contains(79) && values.contains(80), tieLineNotified);
}

void tst_Va39R04Model::pinConfiguration_fixed()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    for (int row = 57; row <= 64; ++row) {
        const QVariant stored = m_model->currentValue(row);
        // setData() answers true although nothing is stored, so the caller sees the write as
        // accepted. The stored value, the signals and the modified state show that it had no
        // effect.
        QVERIFY(m_model->setData(m_model->index(row, 0), 1, Qt::EditRole));
        QCOMPARE(m_model->currentValue(row), stored);
    }
    QVERIFY(changed.isEmpty());
    QVERIFY(!m_model->isModified());
    // Whatever a file left in them, the pins read as the product is wired.
    for (int row = 57; row <= 64; ++row)
        m_model->setCurrentValue(row, 1);
    // Listed from row 57 on, so row 63 takes entry 6. The 2s belong to J2 pins 12 and 13, rows 63
    // and 64, and every row was set to 1 just above, so none of these can come from the stored
    // value.
    const QList<int> fixed{0, 0, 0, 0, 0, 0, 2, 2};
    for (int row = 57; row <= 64; ++row) {
        // Row 62 is J2 pin 11, which is not fixed and has its own loop below.
        if (row != 62)
            QCOMPARE(edited(row).toInt(), fixed.at(row - 57));
    }
    // J2 pin 11 follows the mode of operation, and the option pins the fixed configuration.
    for (int mode : {0, 1, 2, 0}) {
        // The list ends with 0 again to see the rows return to the ICS expansion after both
        // headset modes.
        setRow(98, mode);
        QCOMPARE(edited(62).toInt(), mode);
        QCOMPARE(edited(93).toInt(), mode == 0 ? 1 : 0); // third crew ICS
        QCOMPARE(edited(92).toInt(), 1);                  // fourth crew: pins 12 and 13 at 2
    }
    // The ICS type pin follows the ICS mode.
    for (int icsMode : {0, 1, 2}) {
        setRow(99, icsMode);
        // Only type 1 gives 0. Type 2 and Andrea both give 1, so the pin alone cannot tell these
        // two apart and row 99 has to be asked.
        QCOMPARE(edited(78).toInt(), icsMode == 0 ? 0 : 1);
    }
}

void tst_Va39R04Model::pinConfiguration_readLeavesIt()
{
    // Follows what reading a unit does to the pin rows: bytes arrive in the embedded column, and
    // values are then written to the option pins. The stored configuration must come through
    // unchanged, so it is noted first.
    QList<QVariant> before;
    for (int row = 57; row <= 64; ++row)
        before.append(m_model->currentValue(row));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // The bytes received for J1 pin 14, then the VA39-001 mapping of the option pins.
    m_model->setData(m_model->index(58, CvnModel::EmbeddedValueColumn), QByteArray(1, '\x01'), Qt::EditRole);
    // The received bytes are kept as they came, even though the value of the row does not follow
    // them.
    QCOMPARE(m_model->rxEmbeddedValue(58), QByteArray(1, '\x01'));
    for (int row : {57, 61, 62, 63, 64})
        m_model->setData(m_model->index(row, 0), 1, Qt::EditRole);
    for (int row = 57; row <= 64; ++row)
        QCOMPARE(m_model->currentValue(row), before.at(row - 57));
    // Only the received bytes' column changed; no rule ran for the pins.
    QCOMPARE(r04ReportedRows(changed, CvnModel::CurrentValueColumn), QList<int>());
    QCOMPARE(r04ReportedRows(changed, CvnModel::EmbeddedRxValueColumn), QList<int>{58});
}

void tst_Va39R04Model::icsMode_enablesTieLineRows_data()
{
    QTest::addColumn<int>("icsMode");
    QTest::addColumn<QList<bool>>("enabledRows"); // rows 79, 80, 100, 101
    // Exactly one group is open for each ICS mode: the type 1 loads, the type 2 loads, or the
    // Andrea output and input together.
    QTest::newRow("type 1") << 0 << QList<bool>{true, false, false, false};
    QTest::newRow("type 2") << 1 << QList<bool>{false, true, false, false};
    QTest::newRow("Andrea") << 2 << QList<bool>{false, false, true, true};
}

void tst_Va39R04Model::icsMode_enablesTieLineRows()
{
    QFETCH(int, icsMode);
    QFETCH(QList<bool>, enabledRows);
    // The VA39-001 rule would read the ICS type pin's stored value: leave it the other way.
    m_model->setCurrentValue(78, icsMode == 0 ? 1 : 0);
    // Type 2 is the default of row 99, so setting it on a new model would be no change and send no
    // signal. Going to type 1 first makes the later write a real one, and the spy starts after
    // this step.
    if (icsMode == 1)
        setRow(99, 0);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(99, icsMode);
    const QList<int> rows{79, 80, 100, 101};
    for (int i = 0; i < rows.size(); ++i) {
        QVERIFY2(enabled(rows.at(i)) == enabledRows.at(i), qPrintable(QString::number(rows.at(i))));
        // Reported for all four rows, also for those whose state stays the same: from type 2 to
        // Andrea, row 79 is closed before and after and still has to be in the list.
        QVERIFY(r04ReportedRows(changed, CvnModel::CurrentValueColumn).contains(rows.at(i)));
    }
}

void tst_Va39R04Model::outOfUseRows_noFlags()
{
    // Rows this product does not use, which get no flags at all. Rows that a mode merely closes
    // are not listed: in the ICS expansion row 67 is not enabled, yet it must keep some flag.
    const QList<int> outOfUse{34, 35, 36, 37, 39, 40, 41, 42, 43, 46, 48, 49, 50, 51, 52, 54, 57,
                              58, 59, 60, 61, 62, 63, 64, 70, 71, 72, 77, 81, 86, 87, 89, 90};
    for (int row = 0; row < 127; ++row) {
        const Qt::ItemFlags flags = m_model->flags(m_model->index(row, 0));
        // Tests both directions at once, so a listed row with a flag fails just as an unlisted row
        // without one does.
        QVERIFY2((flags == Qt::NoItemFlags) == outOfUse.contains(row), qPrintable(QString::number(row)));
        // The other columns stay as the VA39-001 has them.
        QVERIFY(m_model->flags(m_model->index(row, CvnModel::NameColumn)) != Qt::NoItemFlags);
    }
    // The drop cord mode takes input whatever J2 pins 11 and 13 hold.
    m_model->setCurrentValue(62, 0);
    QVERIFY(enabled(83));
    m_model->setCurrentValue(62, 1);
    m_model->setCurrentValue(64, 2);
    QVERIFY(enabled(83));
    // Rows without a rule keep the model base's flags.
    for (int row : {98, 99, 102, 106, 117})
        QCOMPARE(m_model->flags(m_model->index(row, 0)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
}

void tst_Va39R04Model::tieLineBytes_followModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("icsMode");
    QTest::addColumn<QByteArray>("type1Loads");
    QTest::addColumn<QByteArray>("type2Loads");
    QTest::addColumn<QByteArray>("icsTypePin");
    // Type 1 loads at 2 (code 55), type 2 loads at 5 (5B), the last entries 7F; Andrea output at
    // 2.500 (72), input at 0.500 (0D).
    QTest::newRow("ICS type 1") << 0 << 0 << QByteArray("\x55") << QByteArray("\x7F") << QByteArray("\x01");
    // A zero byte is written with a length, since QByteArray made from the C string "\0" would be
    // empty.
    QTest::newRow("ICS type 2") << 0 << 1 << QByteArray("\x7F") << QByteArray("\x5B") << QByteArray(1, '\0');
    // The two rows cross over from what their numbers suggest: row 79 carries the level of row
    // 101, the input, and row 80 that of row 100, the output.
    QTest::newRow("ICS Andrea") << 0 << 2 << QByteArray("\x0D") << QByteArray("\x72") << QByteArray(1, '\0');
    // Type A sends zero for both rows whatever the ICS mode is; the mode still decides the type
    // pin.
    QTest::newRow("type A, type 1") << 1 << 0 << QByteArray(1, '\0') << QByteArray(1, '\0') << QByteArray("\x01");
    QTest::newRow("type A, Andrea") << 1 << 2 << QByteArray(1, '\0') << QByteArray(1, '\0') << QByteArray(1, '\0');
    // Type B sends the output level in row 80 and zero in row 79, again for each ICS mode. The
    // type 2 load of 5 therefore does not show up, although it is stored.
    QTest::newRow("type B, type 1") << 2 << 0 << QByteArray(1, '\0') << QByteArray("\x72") << QByteArray("\x01");
    QTest::newRow("type B, type 2") << 2 << 1 << QByteArray(1, '\0') << QByteArray("\x72") << QByteArray(1, '\0');
    QTest::newRow("type B, Andrea") << 2 << 2 << QByteArray(1, '\0') << QByteArray("\x72") << QByteArray(1, '\0');
}

void tst_Va39R04Model::tieLineBytes_followModes()
{
    QFETCH(int, mode);
    QFETCH(int, icsMode);
    QFETCH(QByteArray, type1Loads);
    QFETCH(QByteArray, type2Loads);
    QFETCH(QByteArray, icsTypePin);
    // Loads stored directly: the VA39-001 ICS type rule would reset the one not in use.
    m_model->setCurrentValue(79, QStringLiteral("2"));
    m_model->setCurrentValue(80, QStringLiteral("5"));
    // The copy rule puts 2.500 into row 102 as well, so the output level of type B is the same 72
    // as that of the Andrea mode.
    setRow(100, QStringLiteral("2.500"));
    setRow(101, QStringLiteral("0.500"));
    // The modes come after the levels, so the bytes have to follow from the values already stored
    // and not from a write made in the mode.
    setRow(98, mode);
    setRow(99, icsMode);
    QCOMPARE(m_model->toEmbedded(79), type1Loads);
    QCOMPARE(m_model->toEmbedded(80), type2Loads);
    QCOMPARE(m_model->toEmbedded(78), icsTypePin);
    // What a write sends.
    QCOMPARE(m_model->data(m_model->index(79, CvnModel::EmbeddedValueColumn), Qt::EditRole).toByteArray(), type1Loads);
    if (mode == 0 && icsMode == 2) {
        // Ties the crossed pair together without naming codes: the bytes stay right if the level
        // table changes, as long as both rows use the same entry.
        QCOMPARE(m_model->toEmbedded(79), m_model->toEmbedded(101));
        QCOMPARE(m_model->toEmbedded(80), m_model->toEmbedded(100));
    }
}

// The way back from the device: rows 100 and 101 have no address, so in the modes that use them
// their levels are found in the bytes received for rows 80 and 79. In the other modes the bytes
// passed in decide.
void tst_Va39R04Model::andreaLevels_fromTieLineBytes()
{
    setRow(99, 2);
    // The potentiometers hold the Andrea levels' codes.
    m_model->setData(m_model->index(80, CvnModel::EmbeddedValueColumn), QByteArray("\x72"), Qt::EditRole);
    m_model->setData(m_model->index(79, CvnModel::EmbeddedValueColumn), QByteArray("\x0D"), Qt::EditRole);
    // The argument is empty, so 2.500 and 0.500 can come only from the 72 and 0D received above.
    QCOMPARE(m_model->fromEmbedded(100, QByteArray()).toString(), QStringLiteral("2.500"));
    QCOMPARE(m_model->fromEmbedded(101, QByteArray()).toString(), QStringLiteral("0.500"));
    setRow(98, 2);
    QCOMPARE(m_model->fromEmbedded(100, QByteArray()).toString(), QStringLiteral("2.500"));
    // Type B has no Andrea input: the given bytes count.
    QCOMPARE(m_model->fromEmbedded(101, QByteArray("\x26")).toString(), QStringLiteral("1.000"));
    setRow(98, 1);
    // Rows 79 and 80 still hold their received bytes here. They would give 0.500 and 2.500, so the
    // answer 1.000 for 26 shows that they are left aside in type A.
    QCOMPARE(m_model->fromEmbedded(100, QByteArray("\x26")).toString(), QStringLiteral("1.000"));
    setRow(98, 0);
    setRow(99, 1);
    // The same for the ICS expansion with type 2: the mode of operation fits, but without the
    // Andrea ICS mode the loads rows carry loads and not levels.
    QCOMPARE(m_model->fromEmbedded(100, QByteArray("\x26")).toString(), QStringLiteral("1.000"));
    QCOMPARE(m_model->fromEmbedded(101, QByteArray("\x26")).toString(), QStringLiteral("1.000"));
}

void tst_Va39R04Model::texts_labelsAndChoices_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("mode 0") << 98 << QVariant(0) << "ICS EXPANSION\nVarnel/NAT/Andrea";
    QTest::newRow("mode 2") << 98 << QVariant(2) << "HEADSET EXPANSION\nType B";
    QTest::newRow("ICS mode 2") << 99 << QVariant(2) << "Andrea TIE Line";
    // A number and a text both come out with three decimals: 1.2 is shown as 1.200 Vrms, and the
    // text 2.50 as 2.500 Vrms.
    QTest::newRow("mic output 1.2") << 103 << QVariant(1.2) << "1.200 Vrms";
    QTest::newRow("Andrea output") << 100 << QVariant("0.5") << "0.500 Vrms";
    QTest::newRow("phones input") << 104 << QVariant("2.50") << "2.500 Vrms";
    QTest::newRow("VOX external") << 106 << QVariant(1) << "External VOX Control";
    QTest::newRow("VOX internal") << 106 << QVariant(0) << "Internal VOX Control";
    // For the pin label rows the value is a mode of operation, and the test writes it to row 98.
    QTest::newRow("J1 pin 15 type A") << 109 << QVariant(1) << "SPARE 24";
    QTest::newRow("J2 pin 29 type A") << 123 << QVariant(1) << "SPARE 22/23";
    QTest::newRow("J2 pin 29 type B") << 123 << QVariant(2) << "PAX 7 MIC HI/LO";
}

void tst_Va39R04Model::texts_labelsAndChoices()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    // The label rows take their value from the mode, so the mode is set and the label row is left
    // to follow.
    if (row >= 107)
        setRow(98, value);
    else
        setRow(row, value);
    QCOMPARE(shown(row), text);
    // The row's value is edited as a number, while the words are for display.
    if (row == 106)
        QCOMPARE(edited(row), QVariant(value.toInt()));
}

void tst_Va39R04Model::pinLabels_onlyCurrentModeButton()
{
    // A button number outside 0 to 2 has no single answer. Rows 110 and 98 give the undefined
    // text, while 111 and 108 fall back to one of their own labels; for 108 that is the type B
    // text, although the model stands in mode 0.
    QCOMPARE(m_model->labelDisplayRole(110, 5).toString(), QStringLiteral("Undefined Label"));
    QCOMPARE(m_model->labelDisplayRole(98, 3).toString(), QStringLiteral("Undefined Label"));
    QCOMPARE(m_model->labelDisplayRole(111, 5).toString(), QStringLiteral("ICS EXPANSION PTT OUTPUT"));
    QCOMPARE(m_model->labelDisplayRole(108, -1).toString(), QStringLiteral("HEADSET EXPANSION PHONES HI/LO INPUT"));
    QCOMPARE(m_model->data(m_model->index(106, 0), CvnModel::LookupValuesRole).toStringList(),
             (QStringList{"Internal VOX Control", "External VOX Control"}));
    // Both VOX choices can be picked at any time, unlike the pin labels below, where the mode
    // leaves a single button open.
    QCOMPARE(m_model->buttonsEnableRole(106).value<QList<bool>>(), (QList<bool>{true, true}));
    QCOMPARE(m_model->data(m_model->index(99, 0), CvnModel::LookupValuesRole).toStringList(),
             (QStringList{"Type 1 (NAT Original: 340 mVrms)", "Type 2 (NAT Super Tie: 1.2 Vrms)", "Andrea TIE Line"}));
    // The choices stand in the order of the modes, so the first and third texts are equal: pins 2
    // and 21 are the COM1 receive input in the ICS expansion and in type B.
    QCOMPARE(m_model->data(m_model->index(107, 0), CvnModel::LookupValuesRole).toStringList(),
             (QStringList{"COM1 RX HI/LO INPUT", "HEADSET EXPANSION PHONES HI/LO INPUT", "COM1 RX HI/LO INPUT"}));
    // The level views keep their table's texts.
    QCOMPARE(m_model->data(m_model->index(103, 0), CvnModel::LookupValuesRole).toStringList(),
             m_model->data(m_model->index(47, 0), CvnModel::LookupValuesRole).toStringList());
    for (int mode : {0, 1, 2}) {
        setRow(98, mode);
        QList<bool> only{false, false, false};
        // In mode 1 the list becomes false, true, false. The user can thus see the labels of the
        // other modes but has to change row 98 to get them.
        only[mode] = true;
        for (int row = 107; row <= 123; ++row)
            QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::ButtonsEnableRole).value<QList<bool>>(), only);
    }
}

CORVANE_TEST_MAIN(tst_Va39R04Model)
#include "tst_va39r04model.moc"
