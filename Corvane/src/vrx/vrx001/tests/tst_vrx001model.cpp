#include "vrx001model.h"
#include "vrx001modelv2.h"

#include "lookuptable.h"
#include "rtsfile.h"
#include "modelcells.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va39001model.h"
#include "va39002model.h"
#include "vcore.h"

#include <QFile>
#include <QSignalSpy>

#include <memory>

namespace {

// Every row of both versions with the default legends and radios, lifted from the product's
// description: key, place of the first and of the second version, default and caption.
struct Vrx001ExpectedRow
{
    int row;
    const char *key;
    const char *firstAddress;
    const char *secondAddress;
    const char *defaultValue;
    const char *caption;
};

const Vrx001ExpectedRow Vrx001ExpectedRows[] = {
    {0, "Comments", "", "", "", ""},
    {1, "Button_0", "E:1.A8.00.04", "E:1.A8.00.04", "COM1", ""},
    {2, "Button_1", "E:1.A8.04.04", "E:1.A8.04.04", "COM2", ""},
    {3, "Button_2", "E:1.A8.08.04", "E:1.A8.08.04", "COM3", ""},
    {4, "Button_3", "E:1.A8.0C.04", "E:1.A8.0C.04", "COM4", ""},
    {5, "Button_4", "E:1.A8.10.04", "E:1.A8.10.04", "COM5", ""},
    {6, "Button_5", "E:1.A8.14.04", "E:1.A8.14.04", "COM6", ""},
    {7, "Button_6", "E:1.A8.18.04", "E:1.A8.18.04", "NAV1", ""},
    {8, "Button_7", "E:1.A8.1C.04", "E:1.A8.1C.04", "NAV2", ""},
    {9, "Button_8", "E:1.A8.20.04", "", "NAV3", ""},
    {10, "Button_9", "E:1.A8.24.04", "E:1.A8.20.04", "NAV4", ""},
    {11, "Button_10", "E:1.A8.28.04", "E:1.A8.24.04", "NAV5", ""},
    {12, "Button_11", "E:1.A8.2C.04", "E:1.A8.28.04", "EMER", ""},
    {13, "Button_12", "E:1.A8.30.04", "E:1.A8.2C.04", "XMIT", ""},
    {14, "Button_13", "E:1.A8.34.04", "E:1.A8.30.04", "\u266B/io", ""},
    {15, "Button_14", "E:1.A8.38.04", "E:1.A8.34.04", "CALL", ""},
    {16, "Button_15", "E:1.A8.3C.04", "E:1.A8.38.04", "NORM", ""},
    {17, "Button_16", "E:1.AA.00.04", "E:1.A8.3C.04", "ICS", ""},
    {18, "Button_17", "E:1.AA.04.04", "E:1.AA.00.04", "TX", ""},
    {19, "Button_18 (Not Used)", "E:1.AA.08.04", "", "PA", ""},
    {20, "Rt_0", "B:0.A2.04", "B:1.AA.0C", "1", "COM1:"},
    {21, "Rt_1", "B:0.A2.05", "B:1.AA.0D", "1", "COM2:"},
    {22, "Rt_2", "B:0.A2.06", "B:1.AA.0E", "1", "COM3:"},
    {23, "Rt_3", "B:0.A2.07", "B:1.AA.0F", "1", "COM4:"},
    {24, "Rt_4", "B:0.A2.08", "B:1.AA.10", "1", "COM5:"},
    {25, "Rt_5", "B:0.A2.09", "B:1.AA.11", "1", "COM6:"},
    {26, "Rt_6", "B:0.A2.0A", "B:1.AA.12", "2", "NAV1:"},
    {27, "Rt_7", "B:0.A2.0B", "B:1.AA.13", "2", "NAV2:"},
    {28, "Rt_8", "B:0.A2.0C", "B:1.AA.14", "2", "NAV3:"},
    {29, "Rt_9", "B:0.A2.0D", "B:1.AA.15", "2", "NAV4:"},
    {30, "Rt_10", "B:0.A2.0E", "B:1.AA.16", "2", "NAV5:"},
    {31, "Rt_11", "B:0.A4.04", "B:1.AA.17", "2", "DIRECT1:"},
    {32, "Rt_12", "B:0.A4.05", "B:1.AA.18", "2", "DIRECT2:"},
    {33, "RxInputLevel_0", "D:0.A2.00", "D:0.52.00", "7.75", "COM1"},
    {34, "RxInputLevel_1", "D:0.A2.01", "D:0.52.03", "7.75", "COM2"},
    {35, "RxInputLevel_2", "D:0.A2.02", "D:0.52.02", "7.75", "COM3"},
    {36, "RxInputLevel_3", "D:0.A2.03", "D:0.52.01", "7.75", "COM4"},
    {37, "RxInputLevel_4", "D:0.A4.00", "D:0.54.00", "7.75", "COM5"},
    {38, "RxInputLevel_5", "D:0.A4.03", "D:0.54.01", "7.75", "COM6"},
    {39, "RxInputLevel_6", "D:0.A4.01", "D:0.54.03", "7.75", "NAV1"},
    {40, "RxInputLevel_7", "D:0.A4.02", "D:0.54.02", "7.75", "NAV2"},
    {41, "RxInputLevel_8", "D:0.A6.00", "D:0.56.00", "7.75", "NAV3"},
    {42, "RxInputLevel_9", "D:0.A6.01", "D:0.56.03", "7.75", "NAV4"},
    {43, "RxInputLevel_10", "D:0.A6.02", "D:0.56.02", "7.75", "NAV5"},
    {44, "RxInputLevel_11", "D:0.A6.03", "D:0.56.01", "7.75", "DIRECT1"},
    {45, "RxAudioDetectorLevel", "D:0.A8.01", "D:0.58.03", "-15", "Level:"},
    {46, "RxCompositeOutputLevel", "D:0.A8.02", "D:0.58.02", "1.00", "Receive Composite:"},
    {47, "TxLevel_0", "D:1.A2.00", "D:1.52.00", "0.250", "COM1"},
    {48, "TxLevel_1", "D:1.A2.01", "D:1.52.03", "0.250", "COM2"},
    {49, "TxLevel_2", "D:1.A2.02", "D:1.52.02", "0.250", "COM3"},
    {50, "TxLevel_3", "D:1.A2.03", "D:1.52.01", "0.250", "COM4"},
    {51, "TxLevel_4", "D:1.A4.00", "D:1.54.00", "0.250", "COM5"},
    {52, "TxLevel_5", "D:1.A4.01", "D:1.54.03", "0.250", "COM6"},
    {53, "TxSettingTimeout", "I:1.A8.00", "I:1.A8.00", "0", "Transmit Time-out (90 Sec.)"},
    {54, "TxSettingFM2Duplex", "I:1.A8.05.LE", "I:1.A8.05.LE", "0", "COM5 Duplex"},
    {55, "SideToneRxLevel", "D:0.A8.00", "D:0.58.00", "-12", "COM1 thru COM6 RX input Level on PHN output:"},
    {56, "SideTonePaLevel", "", "", "-12", "COM6 MIC output signal Level on PHN output:"},
    {57, "MultiFunctionSwitch", "", "", "0", "Switch Operation:"},
    {58, "J1Pin14", "I:0.A0.04", "I:0.A0.04", "0", "Pin 14/33:"},
    {59, "J1Pin15", "", "", "0", "Pin 15/34:"},
    {60, "J1Pin16", "", "", "0", "Pin 16/35:"},
    {61, "J2Pin6", "", "", "0", "Pin 6:"},
    {62, "J2Pin11", "", "", "0", "Pin 11:"},
    {63, "J2Pin12", "", "", "0", "Pin 12:"},
    {64, "J2Pin13", "", "", "1", "Pin 13:"},
    {65, "MuteAudioRx", "I:0.A0.00", "I:0.A0.00", "1", "Mute RX Audio"},
    {66, "MuteAudioIcs", "I:1.A8.04", "I:1.A8.04", "1", "Mute ICS Audio"},
    {67, "MuteAudioAlert", "I:1.A8.03.LE", "I:1.A8.03.LE", "0", "Mute Alert Audio"},
    {68, "MuteAudioMusic", "", "", "1", "Mute Music Audio (Note: always enabled)"},
    {69, "CvrRt", "B:0.A4.06", "B:1.AA.19", "4", "CVR:"},
    {70, "CvrOutputLevel", "D:0.A8.03", "D:0.58.01", "0.500", "Receive Only"},
    {71, "CvrOutputLevelDouble", "", "", "1.000", "Pilot Mic Only"},
    {72, "CvrOutputLevelHalf", "", "", "0.250", "Music Only"},
    {73, "MusicOutputLevel", "D:1.A6.02", "D:1.56.02", "-9", "Output Level:"},
    {74, "MusicAttenuationLevel", "D:1.A0.02", "D:1.50.02", "-18", "Attenuation Level (During Mute Function):"},
    {75, "MusicDme1RearMusicSelector", "I:0.A0.05", "I:0.A0.05", "0", "Configure NAV4 Switch as Rear Music Selector"},
    {76, "MusicLeftInputLevel", "", "", "0.400", "Music Left:"},
    {77, "MusicRightInputLevel", "", "", "0.400", "Music Right:"},
    {78, "IcsType", "I:1.AA.08", "I:1.AA.08", "1", "Rated Input and Output Levels:"},
    {79, "IcsType1Loads", "D:1.A0.03", "D:1.50.01", "1", "Type 1 External Loads:"},
    {80, "IcsType2Loads", "D:1.A0.01", "D:1.50.03", "1", "Type 2 External Loads:"},
    {81, "LightingInputLevel", "D:1.A4.03", "D:1.54.01", "2", "Rated Input Level:"},
    {82, "VoxOffDelayTime", "D:1.A0.00", "D:1.50.00", "1.00", "VOX OFF Delay Time:"},
    {83, "VoxPaxDropCordMode", "I:1.AA.07.LE", "I:1.AA.07.LE", "0", "PAX Drop Cord Enable. (Sets VOX Threshold for passengers to a minimum level when VOX Pot is set to maximum.)"},
    {84, "AlertsStoreInFile", "", "", "0", "Store alerts in data file"},
    {85, "AlertAudioFile_0", "", "", "", "Alert 1 (6s max):"},
    {86, "AlertAudioFile_1", "", "", "", "Alert 2 (6s max):"},
    {87, "AlertAudioFile_2 (Not Used)", "", "", "", "Alert 3 (6s max):"},
    {88, "AlertLevel_0", "D:1.A6.00", "D:1.56.00", "-6", "Alert 1:"},
    {89, "AlertLevel_1", "D:1.A6.01", "D:1.56.03", "-6", "Alert 2:"},
    {90, "AlertLevel_2 (Not Used)", "", "", "-6", "Alert 3:"},
    {91, "ThirdCrewTx", "I:1.A8.07", "I:1.A8.07", "No Value", ""},
    {92, "FourthCrew", "I:1.A8.08", "I:1.A8.08", "No Value", ""},
    {93, "ThirdCrewIcs", "I:1.AA.00", "I:1.AA.00", "No Value", ""},
    {94, "Alert2Enable", "I:1.AA.01.LE", "I:1.AA.01.LE", "No Value", ""},
    {95, "Mfsw2Enable", "I:1.AA.02", "I:1.AA.02", "No Value", ""},
    {96, "CallEnable", "I:1.AA.03.LE", "I:1.AA.03.LE", "No Value", ""},
    {97, "PAPttEnable", "I:1.AA.04", "I:1.AA.04", "No Value", ""},
    {98, "J1Pin20", "", "", "0", "Pin 1/20:"},
    {99, "CvrSelectSet", "I:0.A0.07", "I:0.A0.07", "No Value", ""},
    {100, "CvrSelectReset", "I:0.A0.08", "I:0.A0.08", "No Value", ""},
    {101, "Com1Nav1EmerSelect (Not Used)", "I:0.A0.03.HD", "I:0.A0.03.HD", "0", ""},
    {102, "Com2Nav2EmerSelect (Not Used)", "I:0.A0.06.HD", "I:0.A0.06.HD", "0", ""},
    {103, "ResetInputEnable", "I:0.A0.01", "I:0.A0.01", "No Value", ""},
    {104, "ResetTimerEnable", "I:0.A0.02", "I:0.A0.02", "No Value", ""},
    {105, "LockButtonLegends", "", "", "0", "Lock Button Legends"},
    {106, "J3Pin13", "", "", "0", "Pin 13:"},
    {107, "RxVolumeKnob", "", "", "0", "RX Volume"},
    {108, "VoxVolumeKnob", "", "", "0", "VOX Volume"},
    {109, "IcsVolumeKnob", "", "", "0", "ICS Volume"},
    {110, "TxRotaryKnob", "", "", "0", "TX Selector"},
    {111, "ToggleSwitch_0", "", "", "1", "COM1 Switch"},
    {112, "ToggleSwitch_1", "", "", "1", "COM2 Switch"},
    {113, "ToggleSwitch_2", "", "", "1", "COM3 Switch"},
    {114, "ToggleSwitch_3", "", "", "1", "COM4 Switch"},
    {115, "ToggleSwitch_4", "", "", "1", "COM5 Switch"},
    {116, "ToggleSwitch_5", "", "", "1", "COM6 Switch"},
    {117, "ToggleSwitch_6", "", "", "1", "NAV1 Switch"},
    {118, "ToggleSwitch_7", "", "", "1", "NAV2 Switch"},
    {119, "ToggleSwitch_8", "", "", "1", "NAV3 Switch"},
    {120, "ToggleSwitch_9", "", "", "1", "NAV4 Switch"},
    {121, "ToggleSwitch_10", "", "", "1", "NAV5 Switch"},
    {122, "ToggleSwitch_11", "", "", "1", "EMER-NORM Switch"},
    {123, "ToggleSwitch_12", "", "", "2", "XMIT-ICS Switch"},
    {124, "RtVolumeKnob_0", "", "", "0", "COM1 Volume"},
    {125, "RtVolumeKnob_1", "", "", "0", "COM2 Volume"},
    {126, "RtVolumeKnob_2", "", "", "0", "COM3 Volume"},
    {127, "RtVolumeKnob_3", "", "", "0", "COM4 Volume"},
    {128, "RtVolumeKnob_4", "", "", "0", "COM5 Volume"},
    {129, "RtVolumeKnob_5", "", "", "0", "COM6 Volume"},
    {130, "RtVolumeKnob_6", "", "", "0", "NAV1 Volume"},
    {131, "RtVolumeKnob_7", "", "", "0", "NAV2 Volume"},
    {132, "RtVolumeKnob_8", "", "", "0", "NAV3 Volume"},
    {133, "RtVolumeKnob_9", "", "", "0", "NAV4 Volume"},
    {134, "RtVolumeKnob_10", "", "", "0", "NAV5 Volume"},
    {135, "AlertAudioData_0", "", "", "", ""},
    {136, "AlertAudioData_1", "", "", "", ""},
    {137, "AlertAudioData_2 (Not Used)", "", "", "", ""},
};

std::unique_ptr<Vrx001Model> vrx001Model(bool secondVersion)
{
    std::unique_ptr<Vrx001Model> model(secondVersion ? new Vrx001Modelv2 : new Vrx001Model);
    model->afterCreated();
    model->newFile();
    return model;
}

QStringList vrx001Dump(const Vrx001Model &model, int row)
{
    return {model.headerData(row, Qt::Vertical).toString(), model.memoryDotAddress(row),
            model.data(model.index(row, Vrx001Model::DefaultValueColumn), Qt::EditRole).toString(),
            model.nameDisplayRole(row).toString()};
}

} // namespace

class tst_Vrx001Model : public QObject, private CorvaneTest::ModelCells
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
    void shownValues_data();
    void shownValues();
    void captions_followLegends();
    void resetPins_followJ3Pin13();
    void j2Pins_setTogether();
    void multiFunctionSwitch_runsNoRule();
    void fixedAnswers_lightingPinsAndJ3();
    void levelTables_direct1OwnTable_data();
    void levelTables_direct1OwnTable();
    void levelTables_rereadKeepsRows();
    void sideTonePa_va39001Conversion();
    void connectorTexts_receiverPins();

private:
    QAbstractItemModel *cellModel() const override { return m_model.get(); }

    std::unique_ptr<Vrx001Model> m_model;
};

void tst_Vrx001Model::initTestCase()
{
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/vrx001/vrx001.dat", "products/vrx001/vrx001-v2.dat"})
        QVERIFY2(StagedFiles::install(QLatin1String(file)), file);
    RtsFile::instance()->openFiles();
}

void tst_Vrx001Model::init()
{
    m_model = vrx001Model(false);
}

void tst_Vrx001Model::cleanup()
{
    m_model.reset();
}

void tst_Vrx001Model::shape_fixedAnswers_data()
{
    QTest::addColumn<bool>("secondVersion");
    QTest::addColumn<QString>("name");
    QTest::newRow("first version") << false << "Vrx001Model";
    QTest::newRow("second version") << true << "Vrx001Modelv2";
}

void tst_Vrx001Model::shape_fixedAnswers()
{
    QFETCH(bool, secondVersion);
    QFETCH(QString, name);
    const auto model = vrx001Model(secondVersion);
    QCOMPARE(model->objectName(), name);
    QCOMPARE(model->rowCount(), 138);
    QCOMPARE(model->columnCount(), 15);
    QCOMPARE(model->productDescription(), QStringLiteral("Remote Audio Controller"));
    QCOMPARE(model->modelVersion(), secondVersion ? 2 : 1);
    QCOMPARE(model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model->productModel(), QStringLiteral("VRX-001"));
    QCOMPARE(model->renderingPixMapName(), QStringLiteral("VRX-001"));
    QCOMPARE(model->legendsGroupName(), QStringLiteral("Legends"));
    QCOMPARE(model->firstAlertAudioDataRow(), 135);
    QCOMPARE(model->lastAlertAudioDataRow(), 137);
    QCOMPARE(model->alertAudioDataRows(), (QList<int>{135, 136, 137}));
    QCOMPARE(model->alertCount(), 2);
    QCOMPARE(model->alertAudio().size(), 2);
    QCOMPARE(model->buttonLegendCount(), 19);
    QCOMPARE(model->receiveLevelCount(), 12);
    QCOMPARE(model->rtCount(), 13);
    QCOMPARE(model->transmitLevelCount(), 6);
    QCOMPARE(model->transceiverRows(), (QList<int>{20, 21, 22, 23, 24, 25}));
    QCOMPARE(model->receiverRows(), (QList<int>{26, 27, 28, 29, 30, 31, 32}));
    QVERIFY(model->paRows().isEmpty());
    QCOMPARE(model->alertAudioFileRows(), (QList<int>{85, 86}));
    QCOMPARE(model->alertAudioLevelRows(), (QList<int>{88, 89}));
    QCOMPARE(model->j1InterfaceMap(), (QMap<int, int>{{1, 69}, {2, 20}, {3, 21}, {4, 22}, {5, 23}, {6, 24}, {7, 25},
                                                       {8, 26}, {9, 27}, {10, 28}, {11, 29}, {12, 30}, {13, 31}}));
    QCOMPARE(model->j2InterfaceMap(), (QMap<int, int>{{1, 20}, {2, 21}, {3, 22}, {4, 23}, {5, 24}, {6, 25}}));
    const QMap<int, int> buttons{{19, 19}, {20, 1}, {28, 9}, {30, 11}, {31, -1}, {32, -1}, {33, 33}, {69, 69}};
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        QCOMPARE(model->rtButtonModelRow(it.key()), it.value());
    for (int row = 0; row < 138; ++row) {
        const bool control = row <= 90 || row == 98 || (row >= 105 && row <= 134);
        QVERIFY2(model->rowHasWidget(row) == control, qPrintable(QString::number(row)));
    }
    QVERIFY(model->toJsonObject().isEmpty());
    QCOMPARE(model->data(model->index(105, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("Check to prevent the Button Labels on the Faceplate from being changed."));
    // Another model's cell is none of this model's business.
    Vrx001Model other;
    QVERIFY(!model->data(other.index(105, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model->data(other.index(106, 0), Vrx001Model::LookupValuesRole).isValid());
}

void tst_Vrx001Model::rowTable_fullDump_data()
{
    QTest::addColumn<bool>("secondVersion");
    QTest::newRow("first version") << false;
    QTest::newRow("second version") << true;
}

void tst_Vrx001Model::rowTable_fullDump()
{
    QFETCH(bool, secondVersion);
    const auto model = vrx001Model(secondVersion);
    QCOMPARE(int(sizeof(Vrx001ExpectedRows) / sizeof(Vrx001ExpectedRows[0])), model->rowCount());
    for (const Vrx001ExpectedRow &expected : Vrx001ExpectedRows) {
        const int row = expected.row;
        const QStringList wanted{QString::fromUtf8(expected.key),
                                 QString::fromLatin1(secondVersion ? expected.secondAddress : expected.firstAddress),
                                 QString::fromUtf8(expected.defaultValue), QString::fromUtf8(expected.caption)};
        const QStringList dumped = vrx001Dump(*model, row);
        QVERIFY2(dumped == wanted, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
        // A new file starts from the defaults.
        QCOMPARE(model->currentValue(row).toString(), QString::fromUtf8(expected.defaultValue));
    }
}

void tst_Vrx001Model::shownValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("selector 5") << 110 << QVariant(5) << "COM6";
    QTest::newRow("selector 0") << 110 << QVariant(0) << "COM1";
    QTest::newRow("selector past the buttons") << 110 << QVariant(19) << "";
    QTest::newRow("COM1 switch 0") << 111 << QVariant(0) << "COM1";
    QTest::newRow("COM1 switch 1") << 111 << QVariant(1) << "OFF";
    QTest::newRow("NAV5 switch 0") << 121 << QVariant(0) << "NAV5";
    QTest::newRow("EMER-NORM 0") << 122 << QVariant(0) << "EMER";
    QTest::newRow("EMER-NORM 1") << 122 << QVariant(1) << "NORM";
    QTest::newRow("XMIT-ICS 0") << 123 << QVariant(0) << "XMIT";
    QTest::newRow("XMIT-ICS 1") << 123 << QVariant(1) << "ICS";
    QTest::newRow("XMIT-ICS 2") << 123 << QVariant(2) << "OFF";
    QTest::newRow("lock 1") << 105 << QVariant(1) << "Enabled";
    QTest::newRow("lock 0") << 105 << QVariant(0) << "Disabled";
    QTest::newRow("J3 pin 13 0") << 106 << QVariant(0) << "RESET OUTPUT";
    QTest::newRow("J3 pin 13 1") << 106 << QVariant(1) << "RESET INPUT";
    QTest::newRow("RX volume") << 107 << QVariant(200) << "200";
    QTest::newRow("NAV5 volume") << 134 << QVariant(17) << "17";
    QTest::newRow("legend 9") << 9 << QVariant("ADF1") << "ADF1";
    QTest::newRow("PA sidetone") << 56 << QVariant("-21") << "-21 dB";
    QTest::newRow("legend 19") << 19 << QVariant("PA") << "N/A";
    QTest::newRow("alert 1 audio") << 135 << QVariant() << "Audio Data";
    QTest::newRow("alert 2 audio") << 136 << QVariant() << "Audio Data";
    QTest::newRow("alert 3 audio") << 137 << QVariant() << "N/A";
}

void tst_Vrx001Model::shownValues()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    setRow(row, value);
    QCOMPARE(shown(row), text);
    // The product gets what the user set, as a number on the virtual panel's rows.
    if (row >= 107 && row <= 134)
        QCOMPARE(edited(row), QVariant(value.toInt()));
    if (row == 9)
        QCOMPARE(edited(row), value);
}

void tst_Vrx001Model::captions_followLegends()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(12, QStringLiteral("AUX"));
    setRow(10, QStringLiteral("ADF2"));
    setRow(9, QStringLiteral("ADF1"));
    setRow(6, QStringLiteral("SAT"));
    const QMap<int, QString> captions{{122, "AUX-NORM Switch"},
                                      {75, "Configure ADF2 Switch as Rear Music Selector"},
                                      {120, "ADF2 Switch"},
                                      {133, "ADF2 Volume"},
                                      {28, "ADF1:"},
                                      {41, "ADF1"},
                                      {56, "SAT MIC output signal Level on PHN output:"}};
    for (auto it = captions.cbegin(); it != captions.cend(); ++it)
        QCOMPARE(m_model->nameDisplayRole(it.key()).toString(), it.value());
    // A view showing row 75's caption is told to fetch it again.
    QList<QModelIndex> reported;
    for (const QList<QVariant> &signal : changed)
        reported.append(signal.at(0).toModelIndex());
    QVERIFY(reported.contains(m_model->index(75, Vrx001Model::NameColumn)));
    // Button 9 is in use again: stored and sent as set.
    QCOMPARE(m_model->toEmbedded(9), QByteArray("ADF1"));
}

void tst_Vrx001Model::resetPins_followJ3Pin13()
{
    // Whatever a file left in them, the two select pins are sent as 0.
    m_model->setCurrentValue(101, 1);
    m_model->setCurrentValue(102, 1);
    QCOMPARE(edited(101), QVariant(0));
    QCOMPARE(edited(102), QVariant(0));
    QCOMPARE(edited(103), QVariant(0));
    QCOMPARE(edited(104), QVariant(1));
    setRow(106, 1);
    QCOMPARE(edited(103), QVariant(1));
    QCOMPARE(edited(104), QVariant(0));
    setRow(106, 0);
    QCOMPARE(edited(103), QVariant(0));
    QCOMPARE(edited(104), QVariant(1));
}

void tst_Vrx001Model::j2Pins_setTogether()
{
    setRow(61, 1);
    QCOMPARE(edited(62).toInt(), 2);
    setRow(62, 0);
    QCOMPARE(edited(61).toInt(), 0);
    setRow(62, 2);
    QCOMPARE(edited(61).toInt(), 1);
    setRow(61, 0);
    QCOMPARE(edited(62).toInt(), 0);
    setRow(61, 1);
    setRow(62, 1);
    QCOMPARE(edited(61).toInt(), 0);
    QCOMPARE(edited(62).toInt(), 1);
}

void tst_Vrx001Model::multiFunctionSwitch_runsNoRule()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(57, 1);
    QCOMPARE(edited(57).toInt(), 1);
    QCOMPARE(edited(61).toInt(), 0);
    QCOMPARE(edited(62).toInt(), 0);
    QVERIFY(!changed.isEmpty());
    for (const QList<QVariant> &signal : changed)
        QCOMPARE(signal.at(0).toModelIndex().row(), 57);
}

void tst_Vrx001Model::fixedAnswers_lightingPinsAndJ3()
{
    QCOMPARE(m_model->flags(m_model->index(81, 0)), Qt::NoItemFlags);
    QVERIFY(m_model->flags(m_model->index(81, Vrx001Model::NameColumn)) != Qt::NoItemFlags);
    QVERIFY(m_model->flags(m_model->index(82, 0)) & Qt::ItemIsEditable);
    // Every choice of J2 pins 6 and 11, whatever the multi-function switch.
    for (int mfsw : {0, 1}) {
        m_model->setCurrentValue(57, mfsw);
        QCOMPARE(m_model->buttonsEnableRole(61).value<QList<bool>>(), (QList<bool>{true, true}));
        QCOMPARE(m_model->buttonsEnableRole(62).value<QList<bool>>(), (QList<bool>{true, true, true}));
    }
    QCOMPARE(m_model->data(m_model->index(106, 0), Vrx001Model::LookupValuesRole).toStringList(),
             (QStringList{"RESET OUTPUT", "RESET INPUT"}));
    QCOMPARE(m_model->undoNameDisplayRole(106).toString(), QStringLiteral("J3 Pin 13"));
    QCOMPARE(m_model->labelDisplayRole(106, 2).toString(), QStringLiteral("Undefined Label"));
}

void tst_Vrx001Model::levelTables_direct1OwnTable_data()
{
    QTest::addColumn<bool>("secondVersion");
    QTest::addColumn<QString>("direct1File");
    QTest::newRow("first version") << false << "products/va39001/va39001.dat";
    QTest::newRow("second version") << true << "products/vrx001/vrx001-v2.dat";
}

void tst_Vrx001Model::levelTables_direct1OwnTable()
{
    QFETCH(bool, secondVersion);
    QFETCH(QString, direct1File);
    const auto model = vrx001Model(secondVersion);
    const LookUpTable *direct = model->lookupTable(44);
    QVERIFY(direct);
    QCOMPARE(direct->groupName(), QStringLiteral("Direct1RxInputLevels"));
    QCOMPARE(direct->fileName(), VCore::programPath(direct1File));
    QCOMPARE(direct->rows(), QList<int>{44});
    QVERIFY(direct->displayValues().size() > 2);
    QCOMPARE(model->data(model->index(44, 0), Vrx001Model::LookupValuesRole).toStringList(), direct->displayValues());
    for (int row = 33; row <= 43; ++row) {
        const LookUpTable *receive = model->lookupTable(row);
        QVERIFY(receive);
        QCOMPARE(receive->groupName(), QStringLiteral("RxInputLevels"));
        QVERIFY(!receive->rows().contains(44));
        QVERIFY(receive->displayValues() != direct->displayValues());
    }
    if (secondVersion) {
        QCOMPARE(model->productDataFile(), VCore::programPath(direct1File));
        // The legend choices come from the same file: each button's default is among them.
        for (int row = 1; row <= 18; ++row) {
            const QStringList choices = model->data(model->index(row, 0), Vrx001Model::LookupValuesRole).toStringList();
            QVERIFY2(choices.contains(model->defaultValue(row).toString()), qPrintable(QString::number(row)));
        }
    }
}

void tst_Vrx001Model::levelTables_rereadKeepsRows()
{
    const auto model = vrx001Model(true);
    const int tables = model->lookupTables().size();
    const QString path = VCore::programPath(QStringLiteral("products/vrx001/vrx001-v2.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Direct1RxInputLevels]\ncount=2\n0=1.00, 00\n1=2.00, 3F\ndefault=1.00\n");
    file.close();
    model->readModelData(false);
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx001/vrx001-v2.dat")));
    QCOMPARE(model->lookupTables().size(), tables);
    QCOMPARE(model->lookupTable(44)->groupName(), QStringLiteral("Direct1RxInputLevels"));
    QCOMPARE(model->data(model->index(44, 0), Vrx001Model::LookupValuesRole).toStringList(),
             (QStringList{"1.00", "2.00"}));
    QCOMPARE(model->lookupTable(43)->groupName(), QStringLiteral("RxInputLevels"));
}

void tst_Vrx001Model::sideTonePa_va39001Conversion()
{
    // The PA sidetone level is converted as the VA39-001 converts it, where the VA39-002 sends 0.
    Va39001Model va39001;
    va39001.afterCreated();
    va39001.newFile();
    const QStringList levels = m_model->data(m_model->index(56, 0), Vrx001Model::LookupValuesRole).toStringList();
    QVERIFY(levels.size() > 2);
    bool codeSeen = false;
    for (const QString &level : {levels.first(), levels.last()}) {
        setRow(56, level);
        va39001.setData(va39001.index(56, 0), level, Qt::EditRole);
        QCOMPARE(m_model->toEmbedded(56), va39001.toEmbedded(56));
        codeSeen = codeSeen || m_model->toEmbedded(56) != QByteArray(1, '\0');
    }
    QVERIFY(codeSeen);
}

void tst_Vrx001Model::connectorTexts_receiverPins()
{
    Va39002Model va39002;
    va39002.afterCreated();
    va39002.newFile();
    for (int row = 1; row <= 19; ++row)
        va39002.setCurrentValue(row, m_model->currentValue(row));
    const QMap<int, QString> own{{8, "NAV2 RX HI"},  {10, "NAV3 RX HI"}, {11, "NAV4 RX HI"},
                                 {12, "NAV5 RX HI"}, {19, "SPARE"},      {27, "NAV2 RX LO"},
                                 {29, "NAV3 RX LO"}, {30, "NAV4 RX LO"}, {31, "NAV5 RX LO"}};
    for (int sheet = 0; sheet <= 7; ++sheet) {
        for (int pin = 1; pin <= 37; ++pin) {
            const bool ownText = (sheet == 0 || sheet == 3) && own.contains(pin);
            QCOMPARE(m_model->connectorText(sheet, pin), ownText ? own.value(pin) : va39002.connectorText(sheet, pin));
        }
    }
    // The pins name the legends as they are now.
    setRow(9, QStringLiteral("ADF1"));
    QCOMPARE(m_model->connectorText(3, 10), QStringLiteral("ADF1 RX HI"));
    QCOMPARE(m_model->connectorText(0, 29), QStringLiteral("ADF1 RX LO"));
}

CORVANE_TEST_MAIN(tst_Vrx001Model)
#include "tst_vrx001model.moc"
