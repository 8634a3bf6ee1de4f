/*
 * Checks the VA38-001 model from its fixed answers down to the bytes and files it reads and
 * writes. Each case starts with a level file copied anew and a new model at its defaults.
 * Neighbouring rows are then set through setCurrentValue, which runs no rules, while setData is
 * the way in for the cases about rules, notes and refreshes. Expectations sit in the matching data
 * functions, in the cases themselves or, for the row table, in a static array that both revisions
 * are held against.
 */
#ifndef Q_MOC_RUN
#include "va38001model.h"
#include "va38001modelv2.h"

#include "lookuptable.h"
#include "malformedfile.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "testmain.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Expected answers for one row. Plain character pointers let the whole array be constant data, and
// an empty text stands for no caption, no address or no table.
struct Va38001ExpectedRow
{
    int row;
    // Serves both as the vertical header text and as the key under which the row is saved in the
    // data file.
    const char *key;
    const char *caption;
    const char *first;
    const char *second;
    // Compared as text, so trailing zeros count: 0.250 and 0.25 would be different defaults.
    const char *defaultValue;
    // Group name of the level table. The transmit rows name TxLevels, which holds as long as the
    // serial number is not 3018 or lower.
    const char *table;
};

// rowTable_bothRevisions finds a row by its row number, not by its place here, and requires 123
// entries. Where both address texts are empty the row has no memory of its own; rows 70 and 71,
// for example, have none although row 69 does.
const Va38001ExpectedRow va38001ExpectedRows[] = {
// Lifted from the product documentation: key, caption, addresses of both revisions,
// default (with the default legends and radios) and level table of every row.
    {0, "Comments", "", "", "", "", ""},
    {1, "COM1 Label L", "", "E:1.A8.00.04", "E:1.A8.00.04", "COM1", ""},
    {2, "COM2 Label L", "", "E:1.A8.04.04", "E:1.A8.04.04", "COM2", ""},
    {3, "COM3 Label L", "", "E:1.A8.08.04", "E:1.A8.08.04", "COM3", ""},
    {4, "COM4 Label L", "", "E:1.A8.0C.04", "E:1.A8.0C.04", "COM4", ""},
    {5, "COM5 Label", "", "E:1.A8.10.04", "E:1.A8.10.04", "COM5", ""},
    {6, "COM6 Label", "", "E:1.A8.14.04", "E:1.A8.14.04", "COM6", ""},
    {7, "NAV1 Label L", "", "E:1.A8.18.04", "E:1.A8.18.04", "NAV1", ""},
    {8, "NAV2 Label L", "", "E:1.A8.1C.04", "E:1.A8.1C.04", "NAV2", ""},
    {9, "NAV3 Label L", "", "E:1.A8.20.04", "E:1.A8.20.04", "NAV3", ""},
    {10, "NAV4 Label L", "", "E:1.A8.24.04", "E:1.A8.24.04", "NAV4", ""},
    {11, "RX/IC Label L", "", "E:1.A8.28.04", "E:1.A8.28.04", "RX/IC", ""},
    {12, "TX Label L", "", "E:1.A8.2C.04", "E:1.A8.2C.04", "TX", ""},
    {13, "EMER Label", "", "E:1.A8.30.04", "E:1.A8.30.04", "EMER", ""},
    {14, "COM1 Label R", "", "", "", "COM1", ""},
    {15, "COM2 Label R", "", "", "", "COM2", ""},
    {16, "COM3 Label R", "", "", "", "COM3", ""},
    {17, "COM4 Label R", "", "", "", "COM4", ""},
    {18, "NAV1 Label R", "", "", "", "NAV1", ""},
    {19, "NAV2 Label R", "", "", "", "NAV2", ""},
    {20, "NAV3 Label R", "", "", "", "NAV3", ""},
    {21, "NAV4 Label R", "", "", "", "NAV4", ""},
    {22, "RX/IC Label R", "", "", "", "RX/IC", ""},
    {23, "TX Label R", "", "", "", "TX", ""},
    {24, "COM1", "COM1:", "B:0.A2.04", "B:1.A8.34", "1", ""},
    {25, "COM2", "COM2:", "B:0.A2.05", "B:1.A8.35", "1", ""},
    {26, "COM3", "COM3:", "B:0.A2.06", "B:1.A8.36", "1", ""},
    {27, "COM4", "COM4:", "B:0.A2.07", "B:1.A8.37", "1", ""},
    {28, "COM5", "COM5:", "B:0.A2.08", "B:1.A8.38", "1", ""},
    {29, "COM6", "COM6:", "B:0.A2.09", "B:1.A8.39", "1", ""},
    {30, "NAV1", "NAV1:", "B:0.A2.0A", "B:1.A8.3A", "2", ""},
    {31, "NAV2", "NAV2:", "B:0.A2.0B", "B:1.A8.3B", "2", ""},
    {32, "NAV3", "NAV3:", "B:0.A2.0C", "B:1.A8.3C", "2", ""},
    {33, "NAV4", "NAV4:", "B:0.A2.0D", "B:1.A8.3D", "2", ""},
    {34, "DIRECT1", "DIRECT1:", "B:0.A4.04", "B:1.AA.00", "2", ""},
    {35, "DIRECT2", "DIRECT2:", "B:0.A4.05", "B:1.AA.01", "2", ""},
    {36, "DIRECT3", "DIRECT3:", "B:0.A4.06", "B:1.AA.02", "2", ""},
    {37, "CVR L", "LEFT CVR:", "B:0.A4.07", "B:1.AA.03", "4", ""},
    {38, "CVR R", "RIGHT CVR:", "B:0.A4.08", "B:1.AA.04", "4", ""},
    {39, "COM1 Rx I/P Lvl", "COM1", "D:0.A2.02", "D:0.52.02", "7.75", "RxInputLevels"},
    {40, "COM2 Rx I/P Lvl", "COM2", "D:0.A2.01", "D:0.52.03", "7.75", "RxInputLevels"},
    {41, "COM3 Rx I/P Lvl", "COM3", "D:0.A2.03", "D:0.52.01", "7.75", "RxInputLevels"},
    {42, "COM4 Rx I/P Lvl", "COM4", "D:0.A2.00", "D:0.52.00", "7.75", "RxInputLevels"},
    {43, "COM5 Rx I/P Lvl", "COM5", "D:0.A4.03", "D:0.54.01", "7.75", "RxInputLevels"},
    {44, "COM6 Rx I/P Lvl", "COM6", "D:0.A4.02", "D:0.54.02", "7.75", "RxInputLevels"},
    {45, "NAV1 Rx I/P Lvl", "NAV1", "D:0.A6.02", "D:0.56.02", "7.75", "RxInputLevels"},
    {46, "NAV2 Rx I/P Lvl", "NAV2", "D:0.A6.03", "D:0.56.01", "7.75", "RxInputLevels"},
    {47, "NAV3 Rx I/P Lvl", "NAV3", "D:0.A6.00", "D:0.56.00", "7.75", "RxInputLevels"},
    {48, "NAV4 Rx I/P Lvl", "NAV4", "D:0.A6.01", "D:0.56.03", "7.75", "RxInputLevels"},
    {49, "DIRECT1 Rx I/P Lvl", "DIRECT1", "D:0.A4.00", "D:0.54.00", "7.75", "RxInputLevels"},
    {50, "DIRECT2 Rx I/P Lvl", "DIRECT2", "D:0.A4.01", "D:0.54.03", "7.75", "RxInputLevels"},
    {51, "DIRECT3 Rx I/P Lvl", "DIRECT3", "D:0.AE.00", "D:0.5E.00", "7.75", "RxInputLevels"},
    {52, "Rx Audio Detector Lvl L", "LEFT User Level:", "D:0.A8.00", "D:0.58.00", "-15", "RxAudioDetectLevels"},
    {53, "Rx Audio Detector Lvl R", "RIGHT User Level:", "D:0.AC.00", "D:0.5C.00", "-15", "RxAudioDetectLevels"},
    {54, "Rx Composite O/P Lvl L", "LEFT User Level:", "D:0.A8.01", "D:0.58.03", "1.00", "RxCompositeOutputLevels"},
    {55, "Rx Composite O/P Lvl R", "RIGHT User Level:", "D:0.AC.03", "D:0.5C.01", "1.00", "RxCompositeOutputLevels"},
    {56, "Direct3 Enable L", "DIRECT 3 Enabled for LEFT User", "D:0.AE.02", "D:0.5E.02", "1", "Direct3EnabledLevels"},
    {57, "Direct3 Enable R", "DIRECT 3 Enabled for RIGHT User", "D:0.AE.03", "D:0.5E.01", "1", "Direct3EnabledLevels"},
    {58, "COM1 Tx Lvl", "COM1", "D:1.A2.00", "D:1.52.00", "0.250", "TxLevels"},
    {59, "COM2 Tx Lvl", "COM2", "D:1.A2.01", "D:1.52.03", "0.250", "TxLevels"},
    {60, "COM3 Tx Lvl", "COM3", "D:1.A2.03", "D:1.52.01", "0.250", "TxLevels"},
    {61, "COM4 Tx Lvl", "COM4", "D:1.A2.02", "D:1.52.02", "0.250", "TxLevels"},
    {62, "COM5 Tx Lvl", "COM5", "D:1.A4.03", "D:1.54.01", "0.250", "TxLevels"},
    {63, "COM6 Tx Lvl", "COM6", "D:1.A4.01", "D:1.54.03", "0.250", "TxLevels"},
    {64, "TX Timeout", "Transmit Time-out (90 Sec.)", "D:1.A0.01", "D:1.50.03", "0", "TxTimeoutLevels"},
    {65, "COM5 Duplex", "COM5 Duplex", "I:1.A8.05.LE", "I:1.A8.05.LE", "0", ""},
    {66, "Rx Sidetone Lvl L", "LEFT USER COM1 thru COM6 RX input Level on PHN output:", "D:0.A8.02", "D:0.58.02", "-12", "RxSideToneLevels"},
    {67, "Rx Sidetone Lvl R", "RIGHT USER COM1 thru COM6 RX input Level on PHN output:", "D:0.AC.01", "D:0.5C.03", "-12", "RxSideToneLevels"},
    {68, "COM6 Sidetone Lvl", "COM6 MIC output signal Level on PHN output:", "D:1.A4.02", "D:1.54.02", "-12", "Com6SideToneLevels"},
    {69, "CVR O/P Lvl L", "Receive Only", "D:0.AE.01", "D:0.5E.03", "0.500", "CvrOutputLevels"},
    {70, "CVR O/P 2xLvl L", "Pilot Mic Only", "", "", "1.000", "CvrOutputLevels2"},
    {71, "CVR O/P 1/2Lvl L", "Music Only", "", "", "0.250", "CvrOutputLevels3"},
    {72, "CVR O/P Lvl R", "Receive Only", "D:0.AC.02", "D:0.5C.02", "0.500", "CvrOutputLevels"},
    {73, "CVR O/P 2xLvl R", "Pilot Mic Only", "", "", "1.000", "CvrOutputLevels2"},
    {74, "CVR O/P 1/2Lvl R", "Music Only", "", "", "0.250", "CvrOutputLevels3"},
    {75, "ICS Type", "Rated Input and Output Levels:", "I:1.AA.08", "I:1.AA.08", "1", ""},
    {76, "ICS Type1 Loads", "Type 1 External Loads:", "D:1.A0.03", "D:1.50.01", "0", "Type1ExternalLoads"},
    {77, "ICS Type2 Loads", "Type 2 External Loads:", "D:1.A0.02", "D:1.50.02", "1", "Type2ExternalLoads"},
    {78, "Lighting Voltage", "Rated Input Level:", "D:1.A4.00", "D:1.54.00", "2", "BacklightingLevels"},
    {79, "MUSIC O/P Lvl L", "Output Level:", "D:1.A6.03", "D:1.56.01", "-9", "MusicOutputLevels"},
    {80, "MUSIC O/P Lvl R", "Output Level:", "D:1.A6.02", "D:1.56.02", "-9", "MusicOutputLevels"},
    {81, "MUSIC Attenuation Lvl L", "Attenuation Level (During Mute Function):", "D:1.A6.00", "D:1.56.00", "-18", "MusicAttenuationLevels"},
    {82, "MUSIC Attenuation Lvl R", "Attenuation Level (During Mute Function):", "D:1.A6.01", "D:1.56.03", "-18", "MusicAttenuationLevels"},
    {83, "MUSIC Left I/P Lvl", "Music Left (Front Panel & Rear Connector):", "", "", "0.400", ""},
    {84, "MUSIC Right I/P Lvl", "Music Right (Front Panel & Rear Connector):", "", "", "0.400", ""},
    {85, "VOX Delay Time", "VOX OFF Delay Time:", "D:1.A0.00", "D:1.50.00", "1.00", "VoxDelayLevels"},
    {86, "MUTE Rx", "Mute Rx Audio", "I:0.A0.00.LE", "I:0.A0.00.LE", "0", ""},
    {87, "MUTE ICS", "Mute ICS Audio", "I:1.A8.04.LE", "I:1.A8.04.LE", "0", ""},
    {88, "MUTE Music", "Mute Music Audio (Note: always enabled)", "", "", "1", ""},
    {89, "COM1 Simulcast Lt", "COM1", "I:1.A8.06", "I:1.A8.06", "0", ""},
    {90, "COM2 Simulcast Lt", "COM2", "I:1.A8.07", "I:1.A8.07", "0", ""},
    {91, "COM3 Simulcast Lt", "COM3", "I:1.A8.08", "I:1.A8.08", "0", ""},
    {92, "COM4 Simulcast Lt", "COM4", "I:1.AA.00", "I:1.AA.00", "0", ""},
    {93, "COM5 Simulcast Lt", "COM5", "I:1.AA.01", "I:1.AA.01", "0", ""},
    {94, "COM6 Simulcast Lt", "COM6 Simulcast Enable Button", "", "", "0", ""},
    {95, "COM1 Simulcast Rt", "COM1", "I:1.AA.02", "I:1.AA.02", "0", ""},
    {96, "COM2 Simulcast Rt", "COM2", "I:1.AA.03", "I:1.AA.03", "0", ""},
    {97, "COM3 Simulcast Rt", "COM3", "I:1.AA.04", "I:1.AA.04", "0", ""},
    {98, "COM4 Simulcast Rt", "COM4", "I:1.AA.05", "I:1.AA.05", "0", ""},
    {99, "COM5 Simulcast Rt", "COM5", "I:1.AA.06", "I:1.AA.06", "0", ""},
    {100, "COM6 Simulcast Rt", "COM6 Simulcast Enable Button", "", "", "0", ""},
    {101, "Simulcast Label", "", "", "", "No Value", ""},
    {102, "PAX User Assignment", "Passenger Assignment:", "I:1.A8.02", "I:1.A8.02", "1", ""},
    {103, "PAX Rx Audio Enable", "Passengers Listen to Receive Audio", "I:1.A8.03.LE", "I:1.A8.03.LE", "1", ""},
    {104, "PAX Legacy ICS Mode", "Legacy Passenger ICS Mode", "D:0.A8.03", "D:0.58.01", "0", "LegacyPassengerIcsModeLevels"},
    {105, "J1Pin1/20", "Pin 1/20:", "B:0.A4.09", "B:1.AA.05", "0", ""},
    {106, "J1Pin13/32", "Pin 13/32:", "B:0.A4.0A", "B:1.AA.06", "0", ""},
    {107, "J1Pin14/33", "Pin 14/33:", "I:0.A0.04", "I:0.A0.04", "0", ""},
    {108, "J1Pin15/34", "Pin 15/34:", "", "", "0", ""},
    {109, "J2Pin6", "Pin 6:", "I:1.AA.07.LE", "I:1.AA.07.LE", "0", ""},
    {110, "J2Pin23", "Pin 23:", "", "", "0", ""},
    {111, "J2Pin40", "Pin 40:", "", "", "0", ""},
    {112, "J3Pin15", "Pin 15:", "", "", "0", ""},
    {113, "DIR Audio Routing", "Routing:", "B:0.A4.0B", "B:1.AA.07", "0", ""},
    {114, "DEV0 I/O_1", "", "", "", "No Value", ""},
    {115, "DEV0 I/O_2", "", "", "", "No Value", ""},
    {116, "DEV0 I/O_3", "", "I:0.A0.03", "I:0.A0.03", "No Value", ""},
    {117, "DEV0 I/O_5", "", "", "", "No Value", ""},
    {118, "DEV0 I/O_6", "", "", "", "No Value", ""},
    {119, "DEV0 I/O_7", "", "", "", "No Value", ""},
    {120, "DEV0 I/O_8", "", "", "", "No Value", ""},
    {121, "DEV12 I/O_0", "", "I:1.A8.00", "I:1.A8.00", "No Value", ""},
    {122, "DEV12 I/O_1", "", "I:1.A8.01", "I:1.A8.01", "No Value", ""},
};

// Relative path that va38001Install uses twice, under the test data folder as the source and under
// the program folder as the target.
const char *const va38001LevelFile = "products/va38001/va38001.dat";

// Copies a data file from the test data folder to the same relative place under the program
// folder. The answer is that of the copy alone; since the old target is removed first, a failed
// copy leaves no older file behind to be read by mistake.
bool va38001Install(const QString &relative)
{
    const QString target = VCore::programPath(relative);
    // QFile::copy creates no folders, so the target's folder has to exist first.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy refuses an existing target. Removing it lets init restore the level file before
    // each case; the result is ignored because on a first run there is nothing to remove.
    QFile::remove(target);
    return QFile::copy(QStringLiteral(VA38001_DATA_DIR "/") + relative, target);
}

// Row and value pairs set before a case, without running the rules.
using Va38001Values = QList<QPair<int, QVariant>>;

} // namespace

// Lets the list travel as a column value in QTest. In each pair first is the row and second the
// value, and an empty list means that the defaults are left as they are.
Q_DECLARE_METATYPE(Va38001Values)

class tst_Va38001Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_bothRevisions();
    void relations();
    void transmitTable_followsSerialNumber_data();
    void transmitTable_followsSerialNumber();
    void rules_data();
    void rules();
    void setData_refusals();
    void legendChange_refreshesCaptions_data();
    void legendChange_refreshesCaptions();
    void flags_data();
    void flags();
    void displayTexts_data();
    void displayTexts();
    void buttonsEnable_data();
    void buttonsEnable();
    void choiceLists();
    void missingLegendsKey_offersNoLegend();
    void conversions_data();
    void conversions();
    void fromEmbedded_data();
    void fromEmbedded();
    void editValues_data();
    void editValues();
    void dataFile_roundTrip();
    void malformedFile_refusedValuesKept_data();
    void malformedFile_refusedValuesKept();
    void legendsCutByRead_readAsTheirChoice_data();
    void legendsCutByRead_readAsTheirChoice();

private:
    void preset(const Va38001Values &values);
    void setRow(int row, const QVariant &value);
    QString text(int row) const;

    std::unique_ptr<Va38001Model> m_model;
};

// The legend conversion file stays the same throughout, so one copy is enough. The level file is
// left to init because missingLegendsKey_offersNoLegend removes a key from it.
void tst_Va38001Model::initTestCase()
{
    QVERIFY(va38001Install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

// The level file is restored before the model is built, since the model takes its legend choices
// from it. Without the fresh copy, the key removed by missingLegendsKey_offersNoLegend would be
// absent in the cases after it.
void tst_Va38001Model::init()
{
    QVERIFY(va38001Install(QString::fromLatin1(va38001LevelFile)));
    m_model = std::make_unique<Va38001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va38001Model::cleanup()
{
    m_model.reset();
}

// Writes the values past setData, so no linked row follows and no note appears. That allows
// combinations the rules would undo, such as type 2 on row 75 together with a type 1 load of 2 on
// row 76.
void tst_Va38001Model::preset(const Va38001Values &values)
{
    for (const auto &value : values)
        m_model->setCurrentValue(value.first, value.second);
}

// Goes through setData and so through the rules. The answer is dropped; callers check the outcome
// in the rows, the signals or the file instead.
void tst_Va38001Model::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Reads the edit value, not the display text: row 39 gives 7.75 without its unit. For rows 114 to
// 122 that value is worked out from other rows.
QString tst_Va38001Model::text(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::EditRole).toString();
}

// Holds the answers that do not depend on a value being set. Row 123 is the first past the table,
// as the rows run from 0 to 122.
void tst_Va38001Model::shape_fixedAnswers()
{
    Va38001Model &model = *m_model;
    QCOMPARE(model.rowCount(), 123);
    QCOMPARE(model.columnCount(), 15);
    QCOMPARE(model.objectName(), QStringLiteral("Va38001Model"));
    QCOMPARE(model.productModel(), QStringLiteral("VA38-001"));
    QCOMPARE(model.productDescription(), QStringLiteral("Eight User - 6 Transceivers - Dual Audio Controller"));
    QCOMPARE(model.productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model.productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model.renderingPixMapName(), QStringLiteral("VA38-001"));
    QCOMPARE(model.modelVersion(), 1);
    QVERIFY(model.toJsonObject().isEmpty());
    QCOMPARE(model.legendsGroupName(), QStringLiteral("Legends"));
    QCOMPARE(model.lookupTables().size(), 19);

    // Past the table and for the other orientation the base answers.
    QCOMPARE(model.headerData(123, Qt::Vertical), model.CvnModel::headerData(123, Qt::Vertical, Qt::DisplayRole));
    QCOMPARE(model.headerData(5, Qt::Horizontal), model.CvnModel::headerData(5, Qt::Horizontal, Qt::DisplayRole));
    QCOMPARE(model.headerData(5, Qt::Vertical, Qt::ToolTipRole),
             model.CvnModel::headerData(5, Qt::Vertical, Qt::ToolTipRole));
    // The static form takes the model as an argument and has to give the header text too, checked
    // here on the last row.
    QCOMPARE(Va38001Model::_headerData(&model, 122, Qt::Vertical, Qt::DisplayRole).toString(),
             QStringLiteral("DEV12 I/O_1"));

    for (int row = 0; row < 123; ++row) {
        // Rows 114 to 122 hold expander pins worked out from other rows; they are the ones without
        // a widget.
        QCOMPARE(model.rowHasWidget(row), row < 114);
        // Rows that count as changing the connector sheets: the legends 1 to 13, the radios 24 to
        // 38, the lighting voltage, the pin choices 105 to 111 and the routing. The right copies
        // 14 to 23 and row 112 are not among them.
        const bool connectors = (row >= 1 && row <= 13) || (row >= 24 && row <= 38) || row == 78
                                || (row >= 105 && row <= 111) || row == 113;
        QCOMPARE(model.rowEffectsConnectors(row), connectors);
    }
    QCOMPARE(model.memoryDotAddress(123), QString());
    QCOMPARE(model.transceiverRows(), (QList<int>{24, 25, 26, 27, 28, 29}));
    QCOMPARE(model.receiverRows(), (QList<int>{30, 31, 32, 33, 34, 35, 36}));
    QCOMPARE(model.cvrRows(), (QList<int>{37, 38}));
    QCOMPARE(model.receiveLevelRows().size(), 13);
    QCOMPARE(model.receiveLevelRows().first(), 39);
    QCOMPARE(model.transmitLevelRows(), (QList<int>{58, 59, 60, 61, 62, 63}));
    // The keys are box numbers and the values radio rows: box 1 of J1 is DIRECT1 and box 13 is
    // COM6.
    QCOMPARE(model.j1InterfaceRows().value(1), 34);
    QCOMPARE(model.j1InterfaceRows().value(13), 29);
    QCOMPARE(model.j2InterfaceRows().size(), 6);
}

// Walks the expected array once for both revisions. Captions, defaults and tables have to be the
// same in each; only the memory addresses have a value per revision.
void tst_Va38001Model::rowTable_bothRevisions()
{
    // The second revision has a level file of its own, which is put in place before afterCreated
    // is called.
    QVERIFY(va38001Install(QStringLiteral("products/va38001/va38001-v2.dat")));
    Va38001Modelv2 second;
    second.afterCreated();
    second.newFile();
    // Catches a row left out of the array, which the loop below would pass over without a sound.
    QCOMPARE(int(sizeof(va38001ExpectedRows) / sizeof(va38001ExpectedRows[0])), 123);
    for (const Va38001ExpectedRow &expected : va38001ExpectedRows) {
        const int row = expected.row;
        const QByteArray where = "row " + QByteArray::number(row);
        // The casts give both pointers one type, which the braced list needs.
        for (Va38001Model *model : {static_cast<Va38001Model *>(m_model.get()), static_cast<Va38001Model *>(&second)}) {
            QCOMPARE(model->headerData(row, Qt::Vertical).toString(), QString::fromLatin1(expected.key));
            QVERIFY2(model->nameDisplayRole(row).toString() == QString::fromLatin1(expected.caption), where.constData());
            // A row without a caption must answer an invalid QVariant, which toString alone cannot
            // tell from an empty text.
            QVERIFY2(model->nameDisplayRole(row).isValid() == (*expected.caption != '\0'), where.constData());
            QVERIFY2(model->data(model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString()
                         == QString::fromLatin1(expected.defaultValue),
                     (where + " " + model->defaultValue(row).toString().toUtf8()).constData());
            // A new file starts from the defaults.
            QVERIFY2(model->currentValue(row).toString() == QString::fromLatin1(expected.defaultValue),
                     where.constData());
            // A row without a level table answers null, matched by an empty group name in the
            // array.
            const LookUpTable *table = model->lookupTable(row);
            QVERIFY2((table ? table->groupName() : QString()) == QString::fromLatin1(expected.table), where.constData());
        }
        QVERIFY2(m_model->memoryDotAddress(row) == QString::fromLatin1(expected.first), where.constData());
        QVERIFY2(second.memoryDotAddress(row) == QString::fromLatin1(expected.second), where.constData());
        // The static form of the second revision answers its own addresses even for a model of the
        // first: row 39 gives D:0.52.02 here, against D:0.A2.02 from the model itself.
        QVERIFY2(Va38001Modelv2::_memoryDotAddress(m_model.get(), row) == QString::fromLatin1(expected.second), where.constData());
    }
    // The key 1000 is no row, yet holds the early transmit table.
    QCOMPARE(m_model->CvnModel::lookupTable(1000)->groupName(), QStringLiteral("TxLevels-3018"));
    QCOMPARE(second.objectName(), QStringLiteral("Va38001Modelv2"));
    QCOMPARE(second.modelVersion(), 2);
    QCOMPARE(second.rowCount(), 123);
    QCOMPARE(second.columnCount(), 15);
}

// The expected relations are spelled out as row ranges with offsets and compared with the model's
// answers for each row. The answer -1 means that a row has no such partner.
void tst_Va38001Model::relations()
{
    // Leads from a row that belongs to a radio to the radio's own row, 24 to 38. For COM1 the
    // offsets all meet at 24: 1 + 23, 14 + 10, 39 - 15, 58 - 34, 89 - 65 and 95 - 71.
    auto expectedRt = [](int row) {
        if ((row >= 1 && row <= 4) || (row >= 7 && row <= 10))
            return row + 23;
        if (row == 5)
            return 28;
        if (row == 6 || row == 68)
            return 29;
        if (row >= 14 && row <= 17)
            return row + 10;
        // The right copies skip COM5 and COM6, so NAV1 at row 18 needs an offset of 12 where COM1
        // at row 14 needs 10.
        if (row >= 18 && row <= 21)
            return row + 12;
        if (row >= 24 && row <= 38)
            return row;
        if (row >= 39 && row <= 51)
            return row - 15;
        if (row >= 58 && row <= 63)
            return row - 34;
        // Three output levels share one CVR row, the left ones row 37 and the right ones row 38.
        if (row >= 69 && row <= 71)
            return 37;
        if (row >= 72 && row <= 74)
            return 38;
        if (row >= 89 && row <= 94)
            return row - 65;
        if (row >= 95 && row <= 100)
            return row - 71;
        // Rows that serve no single radio end here, and so does row 65, although its caption is
        // refreshed when the legend of COM5 changes.
        return -1;
    };
    // Pairs a left legend with its right copy in both directions, so following it twice returns to
    // the start: 7 gives 18 and 18 gives 7. Rows 5, 6 and 13, the legends of COM5, COM6 and EMER,
    // have no right copy and so no buddy.
    auto expectedBuddy = [](int row) {
        if ((row >= 1 && row <= 4))
            return row + 13;
        if (row >= 14 && row <= 17)
            return row - 13;
        if (row >= 7 && row <= 10)
            return row + 11;
        if (row >= 18 && row <= 21)
            return row - 11;
        if (row == 11 || row == 12)
            return row + 11;
        if (row == 22 || row == 23)
            return row - 11;
        return -1;
    };
    // Number of the legend list behind a row, which is also its key in the Legends group of the
    // level file: row 13 uses list 3, stored as Legends/3.
    auto expectedList = [](int row) {
        if ((row >= 1 && row <= 6) || (row >= 14 && row <= 17))
            return 1;
        if ((row >= 7 && row <= 10) || (row >= 18 && row <= 21))
            return 2;
        if (row == 13)
            return 3;
        if (row == 12 || row == 23)
            return 4;
        if (row == 11 || row == 22)
            return 5;
        return 0;
    };
    // Starts at -1 and ends at 123, one outside either end, where the relations must answer -1 as
    // well.
    for (int row = -1; row <= 123; ++row) {
        const QByteArray where = "row " + QByteArray::number(row);
        QVERIFY2(m_model->assignedRt(row) == expectedRt(row), where.constData());
        QVERIFY2(m_model->buddyRow(row) == expectedBuddy(row), where.constData());
        // Rows 24 to 33 take their button text from a legend row, 23 below. The DIRECT and CVR
        // rows 34 to 38 have no such row, and rtButtonLegend gives them a fixed name.
        QVERIFY2(m_model->rtButtonLabelRow(row) == (row >= 24 && row <= 33 ? row - 23 : -1), where.constData());
        if (row >= 1 && row <= 23)
            QVERIFY2(m_model->data(m_model->index(row, 0), Va38001Model::LegendListRole).toInt() == expectedList(row), where.constData());
    }
    QCOMPARE(m_model->data(m_model->index(0, 0), Va38001Model::LegendListRole),
             m_model->CvnModel::data(m_model->index(0, 0), Va38001Model::LegendListRole));
    // Row 4 is the left COM4 legend. Radio row 27 finds it by 27 - 23, and the captions of rows
    // 42, 61 and 92 reach the same legend because they belong to row 27.
    m_model->setCurrentValue(4, QStringLiteral("HF1"));
    QCOMPARE(m_model->rtButtonLegend(27), QStringLiteral("HF1"));
    QCOMPARE(m_model->rtButtonLegend(34), QStringLiteral("DIRECT1"));
    QCOMPARE(m_model->rtButtonLegend(36), QStringLiteral("DIRECT3"));
    QCOMPARE(m_model->rtButtonLegend(37), QStringLiteral("LEFT CVR"));
    QCOMPARE(m_model->rtButtonLegend(38), QStringLiteral("RIGHT CVR"));
    QCOMPARE(m_model->rtButtonLegend(64), QString());
    // Captions follow the legends of the radios.
    QCOMPARE(m_model->nameDisplayRole(27).toString(), QStringLiteral("HF1:"));
    QCOMPARE(m_model->nameDisplayRole(42).toString(), QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(61).toString(), QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(92).toString(), QStringLiteral("HF1"));
    // The second name shows the radio chosen for the row: row 39 belongs to radio row 24 and row
    // 72 to the right CVR, both still at their default id.
    QCOMPARE(m_model->name2DisplayRole(39).toString(), QStringLiteral("Default Transceiver :"));
    QCOMPARE(m_model->name2DisplayRole(72).toString(), QStringLiteral("Default CVR :"));
    QVERIFY(!m_model->name2DisplayRole(24).isValid());
    // The undo text drops the colon that the caption of row 24 carries.
    QCOMPARE(m_model->undoNameDisplayRole(24).toString(), QStringLiteral("COM1"));
}

// Serial numbers up to 3018 select the early table, higher ones the current table. A serial number
// that is empty or not a plain number counts as current.
void tst_Va38001Model::transmitTable_followsSerialNumber_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("table");

    QTest::newRow("3018") << QStringLiteral("3018") << QStringLiteral("TxLevels-3018");
    QTest::newRow("early") << QStringLiteral("17") << QStringLiteral("TxLevels-3018");
    QTest::newRow("3019") << QStringLiteral("3019") << QStringLiteral("TxLevels");
    QTest::newRow("empty") << QString() << QStringLiteral("TxLevels");
    QTest::newRow("letters") << QStringLiteral("ABCD1234") << QStringLiteral("TxLevels");
}

void tst_Va38001Model::transmitTable_followsSerialNumber()
{
    QFETCH(QString, serial);
    QFETCH(QString, table);

    // Only the header changes here, no row is touched, so lookupTable has to look at the serial
    // number at the time of the call.
    m_model->productDataHeader(ProductDataHeader::CurrentHeader)->setProductInfo(QStringLiteral("VA38-001"), serial, 0, QStringLiteral("A"));
    for (int row = 58; row <= 63; ++row)
        QCOMPARE(m_model->lookupTable(row)->groupName(), table);
    // Other rows ignore the serial number.
    QCOMPARE(m_model->lookupTable(57)->groupName(), QStringLiteral("Direct3EnabledLevels"));
    QCOMPARE(m_model->lookupTable(39)->groupName(), QStringLiteral("RxInputLevels"));
    QCOMPARE(m_model->lookupTable(64)->groupName(), QStringLiteral("TxTimeoutLevels"));
    // The byte written follows the table in use.
    const LookUpTable *used = m_model->lookupTable(58);
    // The byte stands at the same position as the level in the display list. The level, 0.250 by
    // default, must therefore be in either table, as indexOf would otherwise give -1 and at()
    // needs a valid position.
    QCOMPARE(m_model->toEmbedded(58), QByteArray(1, used->values().at(used->displayValues().indexOf(text(58)))));
}

// Each entry sets some rows without rules, edits one through setData and lists rows with the text
// they must hold afterwards, followed by the number of messages. Listing untouched neighbours
// shows that a rule does not reach too far.
void tst_Va38001Model::rules_data()
{
    QTest::addColumn<Va38001Values>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Va38001Values>("after");
    QTest::addColumn<int>("notes");

    const QVariant nav1 = QStringLiteral("NAV1");
    // NAV1 is held by rows 7 and 18 already, yet a single note may appear. The legend is kept all
    // the same, and row 14 takes it as the buddy of row 1.
    QTest::newRow("duplicate legend: one note, stored, buddy follows")
        << Va38001Values{} << 1 << nav1 << Va38001Values{{1, nav1}, {14, nav1}, {7, nav1}} << 1;
    // Four dashes mean no legend, so several rows may hold them without counting as duplicates.
    QTest::newRow("no legend never noted")
        << Va38001Values{{2, "----"}, {3, "----"}} << 1 << QVariant("----") << Va38001Values{{1, "----"}, {14, "----"}} << 0;
    QTest::newRow("own buddy's legend not noted")
        << Va38001Values{{14, "HF1"}} << 1 << QVariant("HF1") << Va38001Values{{1, "HF1"}, {14, "HF1"}} << 0;
    QTest::newRow("right copy sets left")
        << Va38001Values{} << 22 << QVariant("ICS") << Va38001Values{{11, "ICS"}, {22, "ICS"}} << 0;
    // A new radio brings its own levels: id 10 on row 24 moves row 39 from 7.75 to 4.50 and row 58
    // from 0.250 to 0.120. Rows 40 and 59, which belong to COM2, stay.
    QTest::newRow("radio on COM1 resets its levels")
        << Va38001Values{} << 24 << QVariant(10)
        << Va38001Values{{39, "4.50"}, {58, "0.120"}, {40, "7.75"}, {59, "0.250"}} << 0;
    QTest::newRow("radio on NAV1 resets its receive level only")
        << Va38001Values{{64, "0"}} << 30 << QVariant(10) << Va38001Values{{45, "4.50"}, {39, "7.75"}, {58, "0.250"}} << 0;
    QTest::newRow("radio on right CVR resets its output")
        << Va38001Values{} << 38 << QVariant(10) << Va38001Values{{72, "0.100"}, {69, "0.500"}} << 0;
    // Rows 94 and 100 switch simulcast for the left and the right user. Turning one off clears
    // that user's five COM rows; turning it on sets none of them, and the other user's rows stay
    // as they were.
    QTest::newRow("simulcast off clears the left user's")
        << Va38001Values{{89, 1}, {90, 1}, {91, 1}, {92, 1}, {93, 1}, {94, 1}} << 94 << QVariant(0)
        << Va38001Values{{89, "0"}, {90, "0"}, {91, "0"}, {92, "0"}, {93, "0"}} << 0;
    QTest::newRow("simulcast on changes nothing else")
        << Va38001Values{{89, 1}, {95, 1}} << 94 << QVariant(1) << Va38001Values{{89, "1"}, {95, "1"}} << 0;
    QTest::newRow("simulcast off clears the right user's")
        << Va38001Values{{95, 1}, {99, 1}, {100, 1}, {89, 1}} << 100 << QVariant(0)
        << Va38001Values{{95, "0"}, {99, "0"}, {89, "1"}} << 0;
    // Rows 109 to 111 are one choice spread over three pins, so an edit to one sets the other two.
    QTest::newRow("J2 pin 6 sets pins 23 and 40")
        << Va38001Values{} << 109 << QVariant(1) << Va38001Values{{110, "1"}, {111, "1"}} << 0;
    QTest::newRow("J2 pin 40 sets pins 6 and 23")
        << Va38001Values{} << 111 << QVariant(1) << Va38001Values{{109, "1"}, {110, "1"}} << 0;
    QTest::newRow("J1 pin 15 follows pin 14")
        << Va38001Values{} << 107 << QVariant(1) << Va38001Values{{108, "1"}} << 0;
    // Isolating a user hands the passengers to the other one: 0 on row 112 puts row 102 at 1, and
    // 1 puts it at 0. Row 112 starts at 0, so it is first set to 2; setData would otherwise see no
    // change and answer false.
    QTest::newRow("left isolated moves passengers right")
        << Va38001Values{{112, 2}, {102, 0}} << 112 << QVariant(0) << Va38001Values{{102, "1"}} << 0;
    QTest::newRow("right isolated moves passengers left")
        << Va38001Values{{112, 0}, {102, 1}} << 112 << QVariant(1) << Va38001Values{{102, "0"}} << 0;
    QTest::newRow("crew isolated changes nothing")
        << Va38001Values{{102, 0}} << 112 << QVariant(2) << Va38001Values{{102, "0"}} << 0;
    // Time-out and duplex exclude each other, and the one switched on last wins.
    QTest::newRow("time-out excludes duplex")
        << Va38001Values{{65, 1}} << 64 << QVariant(1) << Va38001Values{{65, "0"}} << 0;
    QTest::newRow("duplex excludes time-out")
        << Va38001Values{{64, 1}} << 65 << QVariant(1) << Va38001Values{{64, "0"}} << 0;
    // Choosing an ICS type zeroes the loads of the other type and keeps its own: type 1, value 0,
    // leaves row 76 at 3 and takes row 77 from 5 to 0.
    QTest::newRow("type 1 clears type 2 loads")
        << Va38001Values{{76, "3"}, {77, "5"}} << 75 << QVariant(0) << Va38001Values{{76, "3"}, {77, "0"}} << 0;
    QTest::newRow("type 2 clears type 1 loads")
        << Va38001Values{{75, 0}, {76, "3"}, {77, "5"}} << 75 << QVariant(1) << Va38001Values{{76, "0"}, {77, "5"}} << 0;
    // Row 69 leads rows 70 and 71 at twice and half its level: 0.800 gives 1.600 and 0.400. The
    // right user's row 73 stays at 1.000, as it follows row 72.
    QTest::newRow("left CVR level moves its other outputs")
        << Va38001Values{} << 69 << QVariant("0.800")
        << Va38001Values{{70, "1.600"}, {71, "0.400"}, {73, "1.000"}} << 0;
    QTest::newRow("right CVR level moves its other outputs")
        << Va38001Values{} << 72 << QVariant("0.100") << Va38001Values{{73, "0.200"}, {74, "0.050"}, {70, "1.000"}} << 0;
    // 0.777 is stored in row 69 though its list does not offer it. It has no counterpart in the
    // lists of rows 70 and 71, so these keep their levels.
    QTest::newRow("CVR level in no list leaves the others")
        << Va38001Values{} << 69 << QVariant("0.777") << Va38001Values{{69, "0.777"}, {70, "1.000"}, {71, "0.250"}} << 0;
}

// Edits one row on top of the presets and checks the answer of setData, the messages, the row
// itself, the linked rows and the modified mark. The answerer must exist before setData, because a
// message box would otherwise wait for someone to press Ok.
void tst_Va38001Model::rules()
{
    QFETCH(Va38001Values, before);
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(Va38001Values, after);
    QFETCH(int, notes);

    preset(before);
    // More answers than expected: a second note would show up in the count, not hang.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 3);
    QVERIFY(m_model->setData(m_model->index(row, 0), value, Qt::EditRole));
    QCOMPARE(answer.answeredCount(), notes);
    if (notes > 0) {
        QCOMPARE(answer.title(), QStringLiteral("Duplicate Labels"));
        QCOMPARE(answer.text(), QStringLiteral("Note: The label %1 has already been assigned.").arg(value.toString()));
    }
    QCOMPARE(text(row), value.toString());
    // Compared as text, so a row passes whether it holds the number 0 or the text 0.
    for (const auto &expected : after)
        QVERIFY2(text(expected.first) == expected.second.toString(),
                 (QByteArray::number(expected.first) + " holds " + text(expected.first).toUtf8()).constData());
    QVERIFY(m_model->isModified());
}

// An edit is refused when the value is already held, the role is not the edit role or the index is
// invalid. A refusal may neither send dataChanged nor mark the file as modified.
void tst_Va38001Model::setData_refusals()
{
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(!m_model->setData(m_model->index(24, 0), 1, Qt::EditRole));
    QVERIFY(!m_model->setData(m_model->index(24, 0), 10, Qt::DisplayRole));
    QVERIFY(!m_model->setData(QModelIndex(), 10, Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(text(24), QStringLiteral("1"));
    QVERIFY(!m_model->isModified());
    // Another column goes to the base, without the legend note.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 1);
    // COM1 is the legend of row 1, so in column 0 of row 2 it would bring up the duplicate note.
    m_model->setData(m_model->index(2, CvnModel::Name2Column), QStringLiteral("COM1"), Qt::EditRole);
    QVERIFY(!answer.answered());
}

// A legend must refresh the caption cells in column 4 that print it. COM5 adds its duplex row 65;
// COM6 adds its sidetone row 68 and the value cell of row 101, whose text names the COM6 legend.
// NAV2 has just a radio row and a receive level.
void tst_Va38001Model::legendChange_refreshesCaptions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<QPoint>>("cells"); // column, row

    QTest::newRow("COM1 right copy") << 14 << QList<QPoint>{{4, 24}, {4, 39}, {4, 58}, {4, 89}, {4, 95}};
    QTest::newRow("COM5") << 5 << QList<QPoint>{{4, 28}, {4, 43}, {4, 62}, {4, 93}, {4, 99}, {4, 65}};
    QTest::newRow("COM6") << 6 << QList<QPoint>{{4, 29}, {4, 44}, {4, 63}, {4, 94}, {4, 100}, {4, 68}, {0, 101}};
    QTest::newRow("NAV2") << 8 << QList<QPoint>{{4, 31}, {4, 46}};
}

void tst_Va38001Model::legendChange_refreshesCaptions()
{
    QFETCH(int, row);
    QFETCH(QList<QPoint>, cells);

    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(row, QStringLiteral("SAT"));
    QList<QPoint> refreshed;
    // A signal may cover a range of rows, so it is unrolled into one point per row, with x as the
    // column and y as the row, to match the expected cells.
    for (const QList<QVariant> &signal : changed) {
        const QModelIndex first = signal.at(0).toModelIndex();
        const QModelIndex last = signal.at(1).toModelIndex();
        for (int r = first.row(); r <= last.row(); ++r)
            refreshed.append(QPoint(first.column(), r));
    }
    // Extra refreshes are allowed; a missing one would leave an old legend on screen.
    for (const QPoint &cell : cells)
        QVERIFY2(refreshed.contains(cell), qPrintable(QStringLiteral("column %1 row %2").arg(cell.x()).arg(cell.y())));
}

// The two flags work apart: a level without a radio loses the selectable flag and stays enabled,
// while a row locked by another setting loses the enabled flag and stays selectable.
void tst_Va38001Model::flags_data()
{
    QTest::addColumn<Va38001Values>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("selectable");

    QTest::newRow("receive level, no radio") << Va38001Values{{24, 0}} << 39 << true << false;
    QTest::newRow("receive level, radio") << Va38001Values{} << 39 << true << true;
    QTest::newRow("transmit level, no radio") << Va38001Values{{29, 0}} << 63 << true << false;
    QTest::newRow("left CVR, no radio") << Va38001Values{{37, 0}} << 69 << true << false;
    QTest::newRow("right CVR, no radio") << Va38001Values{{38, 0}} << 72 << true << false;
    // DIRECT1 and DIRECT2 are locked only when both pin pairs, rows 105 and 106, are wired as CVR.
    // One pair alone leaves DIRECT1 open, and row 51, DIRECT3, does not depend on the pins.
    QTest::newRow("DIRECT1 wired as CVR") << Va38001Values{{105, 1}, {106, 1}} << 49 << false << true;
    QTest::newRow("DIRECT2 wired as CVR") << Va38001Values{{105, 1}, {106, 1}} << 50 << false << true;
    QTest::newRow("DIRECT3 unaffected") << Va38001Values{{105, 1}, {106, 1}} << 51 << true << true;
    QTest::newRow("DIRECT1, one pin as CVR") << Va38001Values{{105, 1}} << 49 << true << true;
    // Without a radio the row stays enabled even with both pairs as CVR, so the absent radio is
    // what decides between the two cases.
    QTest::newRow("DIRECT1 without radio") << Va38001Values{{34, 0}, {105, 1}, {106, 1}} << 49 << true << false;
    QTest::newRow("time-out under duplex") << Va38001Values{{65, 1}} << 64 << false << true;
    QTest::newRow("duplex under time-out") << Va38001Values{{64, 1}} << 65 << false << true;
    QTest::newRow("duplex free") << Va38001Values{} << 65 << true << true;
    // Rows 70 and 74 follow the Receive Only levels in rows 69 and 72, so they are locked even at
    // the defaults.
    QTest::newRow("pilot mic CVR") << Va38001Values{} << 70 << false << true;
    QTest::newRow("music only CVR") << Va38001Values{} << 74 << false << true;
    QTest::newRow("music input") << Va38001Values{} << 83 << false << true;
    QTest::newRow("music mute") << Va38001Values{} << 88 << false << true;
    QTest::newRow("type 1 loads under type 2") << Va38001Values{{75, 1}} << 76 << false << true;
    QTest::newRow("type 1 loads under type 1") << Va38001Values{{75, 0}} << 76 << true << true;
    QTest::newRow("type 2 loads under type 1") << Va38001Values{{75, 0}} << 77 << false << true;
    QTest::newRow("left simulcast off") << Va38001Values{{94, 0}} << 89 << false << true;
    QTest::newRow("left simulcast on") << Va38001Values{{94, 1}} << 93 << true << true;
    // The left user's switch is on here and must not unlock the right user's row.
    QTest::newRow("right simulcast off") << Va38001Values{{100, 0}, {94, 1}} << 99 << false << true;
    QTest::newRow("right simulcast on") << Va38001Values{{100, 1}} << 95 << true << true;
    QTest::newRow("plain row") << Va38001Values{} << 104 << true << true;
}

void tst_Va38001Model::flags()
{
    QFETCH(Va38001Values, before);
    QFETCH(int, row);
    QFETCH(bool, enabled);
    QFETCH(bool, selectable);

    preset(before);
    const Qt::ItemFlags flags = m_model->flags(m_model->index(row, 0));
    QCOMPARE(bool(flags & Qt::ItemIsEnabled), enabled);
    QCOMPARE(bool(flags & Qt::ItemIsSelectable), selectable);
    // The static form, which is handed the model, must give the same flags as the member.
    QCOMPARE(Va38001Model::_flags(m_model.get(), m_model->index(row, 0)), flags);
    // Other columns keep the base flags.
    QCOMPARE(m_model->flags(m_model->index(row, 4)), m_model->CvnModel::flags(m_model->index(row, 4)));
}

// Unit and decimals come from the kind of row: receive and composite levels print two decimals,
// transmit and CVR levels three, and dB values are printed as they are.
void tst_Va38001Model::displayTexts_data()
{
    QTest::addColumn<Va38001Values>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("display");

    QTest::newRow("receive level") << Va38001Values{} << 39 << QVariant("0.4") << QStringLiteral("0.40 Vrms");
    QTest::newRow("composite level") << Va38001Values{} << 54 << QVariant("1.5") << QStringLiteral("1.50 Vrms");
    QTest::newRow("transmit level") << Va38001Values{} << 58 << QVariant("0.25") << QStringLiteral("0.250 Vrms");
    QTest::newRow("CVR level") << Va38001Values{} << 73 << QVariant("2") << QStringLiteral("2.000 Vrms");
    QTest::newRow("VOX delay") << Va38001Values{} << 85 << QVariant("1.5") << QStringLiteral("1.50 s");
    QTest::newRow("detector dB") << Va38001Values{} << 52 << QVariant("-6") << QStringLiteral("-6 dB");
    QTest::newRow("music dB") << Va38001Values{} << 82 << QVariant("-18") << QStringLiteral("-18 dB");
    QTest::newRow("enabled") << Va38001Values{} << 64 << QVariant(1) << QStringLiteral("Enabled");
    QTest::newRow("disabled") << Va38001Values{} << 64 << QVariant(0) << QStringLiteral("Disabled");
    QTest::newRow("simulcast") << Va38001Values{} << 97 << QVariant(1) << QStringLiteral("Enabled");
    // Maker and type stand on one line here, whereas interfaceText puts a line break between them
    // for the same radio.
    QTest::newRow("radio") << Va38001Values{} << 24 << QVariant(10) << QStringLiteral("ARC (Cessna) RT328T");
    QTest::newRow("ICS type") << Va38001Values{} << 75 << QVariant(1) << QStringLiteral("Type 2 (NAT Super Tie: 1.2 Vrms)");
    QTest::newRow("loads") << Va38001Values{} << 77 << QVariant(7) << QStringLiteral("7");
    QTest::newRow("lighting") << Va38001Values{} << 78 << QVariant(2) << QStringLiteral("+28 Vdc");
    QTest::newRow("lighting undefined") << Va38001Values{} << 78 << QVariant(3) << QStringLiteral("Undefined Label");
    QTest::newRow("passengers keep &&&") << Va38001Values{} << 102 << QVariant(0)
                                         << QStringLiteral("Passengers &&& Rear Hand Mic Assigned to LEFT USER's Controls");
    // The value 5 belongs to neither choice and reads as the right user's, so 0 is the value that
    // selects the left user.
    QTest::newRow("passengers other") << Va38001Values{} << 102 << QVariant(5)
                                      << QStringLiteral("Passengers &&& Rear Hand Mic Assigned to RIGHT USER's Controls");
    QTest::newRow("pin 1/20") << Va38001Values{} << 105 << QVariant(1) << QStringLiteral("LEFT CVR");
    QTest::newRow("pin 40") << Va38001Values{} << 111 << QVariant(0) << QStringLiteral("REAR HAND MIC LO");
    QTest::newRow("crew isolate") << Va38001Values{} << 112 << QVariant(2) << QStringLiteral("CREW ICS ISOLATE MODE");
    QTest::newRow("routing both direct") << Va38001Values{} << 113 << QVariant(1)
                                         << QStringLiteral("DIRECT 1 to LEFT USER and DIRECT 2 to RIGHT USER");
    // The routing text depends on rows 105 and 106 as well as on the value. A pair wired as CVR
    // takes its DIRECT input away: with both the text is N/A, with one it names the remaining
    // input only.
    QTest::newRow("routing, both CVR") << Va38001Values{{105, 1}, {106, 1}} << 113 << QVariant(0) << QStringLiteral("N/A");
    QTest::newRow("routing, both CVR, 1") << Va38001Values{{105, 1}, {106, 1}} << 113 << QVariant(1) << QStringLiteral("N/A");
    QTest::newRow("routing, DIRECT1 only") << Va38001Values{{106, 1}} << 113 << QVariant(1)
                                           << QStringLiteral("DIRECT 1 to LEFT USER Only");
    QTest::newRow("routing, DIRECT2 only") << Va38001Values{{105, 1}} << 113 << QVariant(0)
                                           << QStringLiteral("DIRECT 2 to Both LEFT and RIGHT USER");
    // A pin setting of 2 matches none of the wirings, so the fallback label appears.
    QTest::newRow("routing, odd pins") << Va38001Values{{105, 2}, {106, 1}} << 113 << QVariant(0)
                                       << QStringLiteral("Undefined Label");
    // Row 101 prints a note built from the legend in row 6; the value handed in does not appear in
    // it.
    QTest::newRow("simulcast note") << Va38001Values{{6, "SAT"}} << 101 << QVariant("No Value")
                                    << QStringLiteral("<b>Note:</b> If Simulcast is enabled for a user, the VA38 Transmit "
                                                      "Selector must be in the <b>SAT</b> position to start a Simulcast.");
    QTest::newRow("legend unchanged") << Va38001Values{} << 5 << QVariant("COM5") << QStringLiteral("COM5");
    QTest::newRow("expander unchanged") << Va38001Values{} << 120 << QVariant(1) << QStringLiteral("1");
}

// The value is handed to valueDisplayRole and not stored, so only the presets on the neighbouring
// rows can influence the text.
void tst_Va38001Model::displayTexts()
{
    QFETCH(Va38001Values, before);
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, display);

    preset(before);
    QCOMPARE(m_model->valueDisplayRole(row, value).toString(), display);
}

// One flag per button, in button order. On row 102 the isolated user's button goes off, in step
// with the rule that hands the passengers to the other user. Row 112 has no such dependency and
// gives an empty list.
void tst_Va38001Model::buttonsEnable_data()
{
    QTest::addColumn<Va38001Values>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<bool>>("buttons");

    QTest::newRow("routing, both CVR") << Va38001Values{{105, 1}, {106, 1}} << 113 << QList<bool>{false, false};
    QTest::newRow("routing") << Va38001Values{{105, 1}} << 113 << QList<bool>{true, true};
    QTest::newRow("left isolated") << Va38001Values{{112, 0}} << 102 << QList<bool>{false, true};
    QTest::newRow("right isolated") << Va38001Values{{112, 1}} << 102 << QList<bool>{true, false};
    QTest::newRow("crew isolated") << Va38001Values{{112, 2}} << 102 << QList<bool>{true, true};
    QTest::newRow("other row") << Va38001Values{} << 112 << QList<bool>{};
}

void tst_Va38001Model::buttonsEnable()
{
    QFETCH(Va38001Values, before);
    QFETCH(int, row);
    QFETCH(QList<bool>, buttons);

    preset(before);
    QCOMPARE(m_model->data(m_model->index(row, 0), CvnModel::ButtonsEnableRole).value<QList<bool>>(), buttons);
}

void tst_Va38001Model::choiceLists()
{
    // Asks through the lookup role, so level tables, fixed choices and legend lists are all read
    // the same way.
    auto choices = [this](int row) { return m_model->data(m_model->index(row, 0), CvnModel::LookupValuesRole).toStringList(); };
    QCOMPARE(choices(77), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(choices(76), (QStringList{"0", "1", "2", "3"}));
    QCOMPARE(choices(78), (QStringList{"+5 Vdc", "+14 Vdc", "+28 Vdc"}));
    QCOMPARE(choices(112).size(), 3);
    QCOMPARE(choices(109), (QStringList{"REAR HAND PTT", "PAX 6 TX PTT"}));
    QCOMPARE(choices(113).size(), 2);
    QCOMPARE(choices(75).size(), 2);
    // Legends: each list of the first file, by legend list number.
    QVERIFY(choices(1).contains(QStringLiteral("COM6")));
    // Left and right copies share one list: rows 1 and 17 both use list 1, rows 11 and 22 both use
    // list 5.
    QCOMPARE(choices(1), choices(17));
    QVERIFY(choices(18).contains(QStringLiteral("NAV4")));
    QCOMPARE(choices(13), (QStringList{"----", "EMER"}));
    QCOMPARE(choices(11), choices(22));
    QVERIFY(choices(11).contains(QStringLiteral("RX/IC")));
    QVERIFY(choices(23).contains(QStringLiteral("TX")));
    // Level rows keep their table.
    QCOMPARE(choices(69).size(), choices(70).size());
    // The three lists have to be equally long, as rows 70 and 71 hold a doubled and a halved entry
    // for the levels of row 69.
    QCOMPARE(choices(69).size(), choices(71).size());
    QCOMPARE(m_model->data(m_model->index(83, 0), CvnModel::MinimumValueRole).toDouble(), 0.1);
    QCOMPARE(m_model->data(m_model->index(84, 0), CvnModel::MaximumValueRole).toDouble(), 1.0);
    // Every offered load reads back as itself.
    for (int row : {76, 77}) {
        // A load is written as such only for the ICS type in use. With the other type the byte
        // reads back as 0, so row 76 needs type 1, value 0, and row 77 needs type 2, value 1.
        m_model->setCurrentValue(75, row == 76 ? 0 : 1);
        for (const QString &choice : choices(row)) {
            m_model->setCurrentValue(row, choice);
            QCOMPARE(m_model->fromEmbedded(row, m_model->toEmbedded(row)).toString(), choice);
        }
    }
    // And every default legend is offered.
    for (int row = 1; row <= 23; ++row)
        QVERIFY2(choices(row).contains(text(row)), QByteArray::number(row).constData());
}

void tst_Va38001Model::missingLegendsKey_offersNoLegend()
{
    {
        // The inner block ends the life of the QSettings object, whose destructor writes the
        // removal to disk before the next model reads the file.
        QSettings settings(VCore::programPath(QString::fromLatin1(va38001LevelFile)), QSettings::IniFormat);
        settings.remove(QStringLiteral("Legends/3"));
    }
    // A second model is needed because init built m_model while the key was still there. Row 13
    // uses list 3 and must offer just the four dashes, while row 1 keeps the choices of list 1.
    Va38001Model model;
    model.afterCreated();
    QCOMPARE(model.data(model.index(13, 0), CvnModel::LookupValuesRole).toStringList(), QStringList{"----"});
    QVERIFY(model.data(model.index(1, 0), CvnModel::LookupValuesRole).toStringList().size() > 1);
}

// Bytes written to the product for a given state. Presets skip the rules, which is how the loads
// of the type not in use can hold 2 here; choosing the type through setData would have cleared
// them.
void tst_Va38001Model::conversions_data()
{
    QTest::addColumn<Va38001Values>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");

    // The ICS type is stored the other way round: value 1 gives byte 0 and value 0 gives byte 1.
    QTest::newRow("ICS type 2 inverted") << Va38001Values{{75, 1}} << 75 << QByteArray(1, '\0');
    QTest::newRow("ICS type 1 inverted") << Va38001Values{{75, 0}} << 75 << QByteArray(1, '\1');
    QTest::newRow("type 1 loads in use") << Va38001Values{{75, 0}, {76, "2"}} << 76 << QByteArray("\x55", 1);
    // The same load of 2 gives 0x55 with its own type selected and 0x40 with the other, so a
    // leftover setting does not reach the product.
    QTest::newRow("type 1 loads not in use") << Va38001Values{{75, 1}, {76, "2"}} << 76 << QByteArray("\x40", 1);
    QTest::newRow("type 2 loads in use") << Va38001Values{{75, 1}, {77, "2"}} << 77 << QByteArray("\x24", 1);
    QTest::newRow("type 2 loads not in use") << Va38001Values{{75, 0}, {77, "2"}} << 77 << QByteArray("\x40", 1);
    // With both pin pairs as CVR the level byte is 0 although the row still holds 7.75; with one
    // pair as CVR the same level is written as 0x61.
    QTest::newRow("DIRECT1 wired as CVR") << Va38001Values{{105, 1}, {106, 1}, {49, "7.75"}} << 49 << QByteArray(1, '\0');
    QTest::newRow("DIRECT2 wired as CVR") << Va38001Values{{105, 1}, {106, 1}, {50, "7.75"}} << 50 << QByteArray(1, '\0');
    QTest::newRow("DIRECT1 direct") << Va38001Values{{105, 1}, {49, "7.75"}} << 49 << QByteArray("\x61", 1);
    QTest::newRow("DIRECT3 unaffected") << Va38001Values{{105, 1}, {106, 1}, {51, "7.75"}} << 51 << QByteArray("\x61", 1);
    // A legend takes four bytes: HF1 is filled up with a blank, EMERGENCY is cut to EMER.
    QTest::newRow("legend padded") << Va38001Values{{1, "HF1"}} << 1 << QByteArray("HF1 ");
    QTest::newRow("legend cut") << Va38001Values{{13, "EMERGENCY"}} << 13 << QByteArray("EMER");
    QTest::newRow("radio id") << Va38001Values{{24, 12}} << 24 << QByteArray(1, '\x0C');
    QTest::newRow("detector level") << Va38001Values{{52, "-15"}} << 52 << QByteArray(1, '\x40');
}

void tst_Va38001Model::conversions()
{
    QFETCH(Va38001Values, before);
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);

    preset(before);
    QCOMPARE(m_model->toEmbedded(row), bytes);
}

// The way back from bytes to values, with the model at its defaults. Both 0x40, written for a load
// not in use, and 0x13, which is no load code, read as 0. A load written while its type was not in
// use therefore does not come back.
void tst_Va38001Model::fromEmbedded_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");

    QTest::newRow("ICS type 2") << 75 << QByteArray(1, '\0') << QStringLiteral("1");
    QTest::newRow("ICS type 1") << 75 << QByteArray(1, '\1') << QStringLiteral("0");
    QTest::newRow("loads") << 76 << QByteArray("\x55", 1) << QStringLiteral("2");
    QTest::newRow("loads not in use") << 76 << QByteArray("\x40", 1) << QStringLiteral("0");
    QTest::newRow("loads unknown code") << 77 << QByteArray("\x13", 1) << QStringLiteral("0");
    QTest::newRow("last offered load") << 77 << QByteArray("\x7F", 1) << QStringLiteral("7");
    QTest::newRow("legend") << 7 << QByteArray("ADF1") << QStringLiteral("ADF1");
    // The length is given because the text holds a zero byte, at which the constructor would
    // otherwise stop. The legend ends there and the x after it is dropped.
    QTest::newRow("legend ends at zero") << 2 << QByteArray("HF\0x", 4) << QStringLiteral("HF");
    QTest::newRow("level") << 39 << QByteArray("\x61", 1) << QStringLiteral("7.75");
}

void tst_Va38001Model::fromEmbedded()
{
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);

    QCOMPARE(m_model->fromEmbedded(row, bytes).toString(), value);
}

// The routing decides rows 114 to 116, the pin choices 105 and 106 decide rows 117 to 120, and the
// isolate mode decides rows 121 and 122. With both pairs as CVR, 0 1 0 1 on rows 117 to 120 turns
// into 1 0 1 0.
void tst_Va38001Model::editValues_data()
{
    QTest::addColumn<Va38001Values>("before");
    QTest::addColumn<QList<int>>("values"); // rows 114 to 122

    QTest::newRow("defaults") << Va38001Values{} << QList<int>{0, 1, 1, 0, 1, 0, 1, 1, 0};
    QTest::newRow("routing 1") << Va38001Values{{113, 1}} << QList<int>{1, 0, 0, 0, 1, 0, 1, 1, 0};
    QTest::newRow("routing 2") << Va38001Values{{113, 2}} << QList<int>{0, 0, 0, 0, 1, 0, 1, 1, 0};
    QTest::newRow("pins as CVR") << Va38001Values{{105, 1}, {106, 1}} << QList<int>{0, 1, 1, 1, 0, 1, 0, 1, 0};
    QTest::newRow("right isolated") << Va38001Values{{112, 1}} << QList<int>{0, 1, 1, 0, 1, 0, 1, 0, 1};
    QTest::newRow("crew isolated") << Va38001Values{{112, 2}} << QList<int>{0, 1, 1, 0, 1, 0, 1, 1, 1};
}

void tst_Va38001Model::editValues()
{
    QFETCH(Va38001Values, before);
    QFETCH(QList<int>, values);

    preset(before);
    QList<int> actual;
    // These rows hold No Value after newFile; the edit role works the pin level out from the other
    // rows when it is read.
    for (int row = 114; row <= 122; ++row)
        actual.append(m_model->data(m_model->index(row, 0), Qt::EditRole).toInt());
    QCOMPARE(actual, values);
    // The byte written for a stored expander pin is its edit value.
    QCOMPARE(m_model->toEmbedded(122), QByteArray(1, char(values.last())));
    // A radio id that arrives as text has to come out as a number.
    QCOMPARE(m_model->valueEditRole(30, QStringLiteral("12")), QVariant(12));
}

// Saves a model with changed rows, checks the file by itself and then reads it into a second
// model. The edits go through the rules, so rows they bring along, such as 16 and 39, must be
// saved too.
void tst_Va38001Model::dataFile_roundTrip()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok, 3);
    setRow(0, QStringLiteral("Left seat, rear panel"));
    setRow(3, QStringLiteral("HF1"));
    setRow(24, 10);
    setRow(71, QStringLiteral("0.400"));
    setRow(112, 2);
    setRow(105, 1);
    const QString path = VCore::programPath(QStringLiteral("files/va38001.cvn"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(m_model->writeFile(path, false));

    QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Corvane/Product")).toString(), QStringLiteral("VA38-001"));
    file.beginGroup(QStringLiteral("Data"));
    // Keys holding "/" are nested groups to QSettings: count them all.
    QCOMPARE(file.allKeys().size(), 123);
    for (const char *key : {"Comments", "COM1 Label L", "RX/IC Label R", "CVR O/P 1/2Lvl L", "DEV12 I/O_1"})
        QVERIFY2(file.contains(QString::fromLatin1(key)), key);
    // COM3 Label R is row 16, which took HF1 as the buddy of row 3, the row that was edited.
    QCOMPARE(file.value(QStringLiteral("COM3 Label R")).toString(), QStringLiteral("HF1"));
    file.endGroup();

    Va38001Model read;
    read.afterCreated();
    read.newFile();
    QVERIFY(read.readFile(path));
    // Covers the worked out rows 114 to 122 as well, which agree only if the rows they depend on
    // were restored.
    for (int row = 0; row < 123; ++row)
        QVERIFY2(read.data(read.index(row, 0), Qt::EditRole).toString()
                     == m_model->data(m_model->index(row, 0), Qt::EditRole).toString(),
                 QByteArray::number(row).constData());
    // Row 39 was not edited itself; the rule for radio 10 set it. Reading 4.50 and not the default
    // 7.75 shows that the value made the trip.
    QCOMPARE(read.data(read.index(39, 0), Qt::EditRole).toString(), QStringLiteral("4.50"));
    QVERIFY2(answer.answeredCount() == 0, qPrintable(answer.title() + ": " + answer.text()));
}

// Each entry names the product written to the file, its keys and values, whether the read
// succeeds, one key to check with its expected value, and the message text. A refused value does
// not fail the read; a file without data or for another product does.
void tst_Va38001Model::malformedFile_refusedValuesKept_data()
{
    using CorvaneTest::DataFileValues;
    using CorvaneTest::refusedKeys;
    CorvaneTest::malformedFileColumns();
    const QString va38 = QStringLiteral("VA38-001");
    QTest::newRow("legend") << va38 << DataFileValues{{"COM1 Label L", "HF1"}} << true << "COM1 Label L" << "HF1" << "";
    QTest::newRow("no legend") << va38 << DataFileValues{{"EMER Label", "----"}} << true << "EMER Label" << "----" << "";
    // Cut to four bytes on its way to the product, were it taken.
    QTest::newRow("legend too long") << va38 << DataFileValues{{"COM1 Label L", "COM1COM1"}} << true << "COM1 Label L"
                                     << "" << refusedKeys("COM1 Label L");
    // Four characters that begin no longer choice: a legend "New..." makes, kept as it is.
    QTest::newRow("cut legend of no choice") << va38 << DataFileValues{{"RX/IC Label L", "RX/Q"}} << true
                                             << "RX/IC Label L" << "RX/Q" << "";
    // Row 13 offers just four dashes and EMER, but a file may bring another legend as long as it
    // fits the four characters.
    QTest::newRow("legend of another button") << va38 << DataFileValues{{"EMER Label", "COM1"}} << true
                                              << "EMER Label" << "COM1" << "";
    // XMIT! has five characters. Right legends have no address in the product, yet the limit of
    // four holds for them too.
    QTest::newRow("right legend") << va38 << DataFileValues{{"TX Label R", "XMIT!"}} << true << "TX Label R" << ""
                                  << refusedKeys("TX Label R");
    QTest::newRow("level") << va38 << DataFileValues{{"COM1 Rx I/P Lvl", "1.00"}} << true << "COM1 Rx I/P Lvl"
                           << "1.00" << "";
    QTest::newRow("level past the table") << va38 << DataFileValues{{"COM1 Rx I/P Lvl", "99"}} << true
                                          << "COM1 Rx I/P Lvl" << "" << refusedKeys("COM1 Rx I/P Lvl");
    // Qt can parse nan as a floating point number, so a check that the text converts to a number
    // would not be enough.
    QTest::newRow("level nan") << va38 << DataFileValues{{"COM2 Tx Lvl", "nan"}} << true << "COM2 Tx Lvl" << ""
                               << refusedKeys("COM2 Tx Lvl");
    // A radio id is written as one byte, whose largest value is 255.
    QTest::newRow("radio past a byte") << va38 << DataFileValues{{"COM1", "256"}} << true << "COM1" << ""
                                       << refusedKeys("COM1");
    QTest::newRow("pin past 1") << va38 << DataFileValues{{"MUTE Rx", "2"}} << true << "MUTE Rx" << ""
                                << refusedKeys("MUTE Rx");
    // One refused value does not stop the others: Comments is read, while the two refused keys are
    // named together in a single message.
    QTest::newRow("two refused, one read")
        << va38 << DataFileValues{{"Comments", "bay 4"}, {"MUTE Rx", "-1"}, {"COM2 Label L", "ZZZZZZZZ"}} << true
        << "Comments" << "bay 4" << refusedKeys("COM2 Label L, MUTE Rx");
    QTest::newRow("no data group") << va38 << DataFileValues() << false << "Comments" << ""
                                   << "holds no configuration data.";
    // The legend itself would be valid, but a file saved for another product gives none of its
    // values.
    QTest::newRow("other product") << QStringLiteral("V516C-001") << DataFileValues{{"COM1 Label L", "HF1"}} << false
                                   << "COM1 Label L" << "" << "The file was saved for a V516C-001.";
}

void tst_Va38001Model::malformedFile_refusedValuesKept()
{
    CorvaneTest::checkMalformedFile(*m_model);
}

// Both ways of reading must treat the cut legend alike; the flag picks readWholeFile or readFile.
void tst_Va38001Model::legendsCutByRead_readAsTheirChoice_data()
{
    QTest::addColumn<bool>("wholeOnly");
    QTest::newRow("opened") << false;
    QTest::newRow("whole file, as a client asks") << true;
}

// A file saved from a read that kept "RX/IC" as its four stored characters: the file takes it
// back as the choice, as a read does, with nothing refused.
void tst_Va38001Model::legendsCutByRead_readAsTheirChoice()
{
    QFETCH(bool, wholeOnly);
    // QFINDTESTDATA answers an empty string when it finds nothing, so the path is checked before
    // use.
    const QString path = QFINDTESTDATA("data/va38001-legendscutbyread.cvn");
    QVERIFY(!path.isEmpty());
    const QString noLegend = QStringLiteral("----");
    // Rows 11 and 22 hold RX/IC by default. Setting them to no legend first makes sure that the
    // value checked at the end comes from the file.
    for (const int row : {11, 22})
        m_model->setCurrentValue(row, noLegend);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QStringList refused;
    // Only readWholeFile is handed the list of refused keys. With readFile the list stays empty by
    // itself, and the answerer is what shows whether a message came up.
    QVERIFY(wholeOnly ? m_model->readWholeFile(path, &refused) : m_model->readFile(path));
    QCOMPARE(refused, QStringList());
    for (const int row : {11, 22})
        QCOMPARE(m_model->currentValue(row).toString(), QStringLiteral("RX/IC"));
    QVERIFY2(!answer.answered(), qPrintable(answer.title() + QStringLiteral(": ") + answer.text()));
}

CORVANE_TEST_MAIN(tst_Va38001Model)
#include "tst_va38001model.moc"
