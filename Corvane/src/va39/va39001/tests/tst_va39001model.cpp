/*
 * Checks the model of an audio controller: its table of 101 rows, the conversion of values to and
 * from the product's bytes, the rules by which an edit of one row changes others, and the texts,
 * choices and flags a view asks for. The data files are first copied under the program path; then
 * a new model goes through construction, afterCreated and newFile before each test function and
 * data row. Tests write in two ways: setData runs the cross-row rules, setCurrentValue stores one
 * value alone. Two tests alter the installed level file for a while and put it back, because later
 * models load the same file.
 */
#ifndef Q_MOC_RUN
#include "va39001model.h"

#include "cvnwav.h"
#include "logcapture.h"
#include "lookuptable.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "testmain.h"
#include "vcore.h"
#include "wavimage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// The default legend of row 14. It starts with a character outside ASCII, so it is built with
// fromUtf8, and the conversion tests expect it as the four bytes MUIO in the product.
const QString Notes = QString::fromUtf8("\u266B/io");

// Key, address, default and caption of every row, with the default legends and radios.
struct ExpectedRow
{
    // Model row the entry describes. The loops use this number and not the position in the array,
    // so an entry keeps its meaning if the array is reordered.
    int row;
    // Expected vertical header text of the row.
    const char *key;
    // Expected result of memoryDotAddress. An empty string stands for a row without an address of
    // its own, such as the comments, the doubled and halved CVR levels or the recorded alerts.
    const char *address;
    // Expected default as text. Numbers, levels and legends are compared through toString, so the
    // entry must match the exact spelling: "7.75" and "7.750" would differ.
    const char *defaultValue;
    // Expected result of nameDisplayRole as text. An empty string also matches an invalid variant,
    // which is why row 14 gets a separate validity check.
    const char *caption;
};

// Written out in full because the addresses follow no simple count: receive level 6 is at
// D:0.A4.03 but level 7 at D:0.A6.02 and level 8 at D:0.A4.02. Other tests rely on the distances
// between groups: radio rows 20 to 31 lie 13 above their receive levels, and rows 20 to 24 lie 27
// above their transmit levels.
const ExpectedRow ExpectedRows[] = {
    {0, "Comments", "", "", ""},
    {1, "Button_0", "E:1.A8.00.04", "COM1", ""},
    {2, "Button_1", "E:1.A8.04.04", "COM2", ""},
    {3, "Button_2", "E:1.A8.08.04", "AUX", ""},
    {4, "Button_3", "E:1.A8.0C.04", "FM1", ""},
    {5, "Button_4", "E:1.A8.10.04", "FM2", ""},
    {6, "Button_5", "E:1.A8.14.04", "NAV1", ""},
    {7, "Button_6", "E:1.A8.18.04", "ADF1", ""},
    {8, "Button_7", "E:1.A8.1C.04", "MKR", ""},
    {9, "Button_8", "E:1.A8.20.04", "NAV2", ""},
    {10, "Button_9", "E:1.A8.24.04", "ADF2", ""},
    {11, "Button_10", "E:1.A8.28.04", "DME", ""},
    {12, "Button_11", "E:1.A8.2C.04", "EMER", ""},
    {13, "Button_12", "E:1.A8.30.04", "XMIT", ""},
    {14, "Button_13", "E:1.A8.34.04", "\u266B/io", ""},
    {15, "Button_14", "E:1.A8.38.04", "CALL", ""},
    {16, "Button_15", "E:1.A8.3C.04", "NORM", ""},
    {17, "Button_16", "E:1.AA.00.04", "ICS", ""},
    {18, "Button_17", "E:1.AA.04.04", "TX", ""},
    {19, "Button_18", "E:1.AA.08.04", "PA", ""},
    {20, "Rt_0", "B:0.A2.04", "1", "COM1:"},
    {21, "Rt_1", "B:0.A2.05", "1", "COM2:"},
    {22, "Rt_2", "B:0.A2.06", "1", "AUX:"},
    {23, "Rt_3", "B:0.A2.07", "1", "FM1:"},
    {24, "Rt_4", "B:0.A2.08", "1", "FM2:"},
    {25, "Rt_5", "B:0.A2.09", "2", "NAV1:"},
    {26, "Rt_6", "B:0.A2.0A", "2", "ADF1:"},
    {27, "Rt_7", "B:0.A2.0B", "2", "MKR:"},
    {28, "Rt_8", "B:0.A2.0C", "2", "NAV2:"},
    {29, "Rt_9", "B:0.A2.0D", "2", "ADF2:"},
    {30, "Rt_10", "B:0.A2.0E", "2", "DME:"},
    {31, "Rt_11", "B:0.A4.04", "2", "DIRECT:"},
    {32, "Rt_12", "B:0.A4.05", "3", "PA:"},
    {33, "RxInputLevel_0", "D:0.A2.00", "7.75", "COM1"},
    {34, "RxInputLevel_1", "D:0.A2.01", "7.75", "COM2"},
    {35, "RxInputLevel_2", "D:0.A2.02", "7.75", "AUX"},
    {36, "RxInputLevel_3", "D:0.A2.03", "7.75", "FM1"},
    {37, "RxInputLevel_4", "D:0.A4.00", "7.75", "FM2"},
    {38, "RxInputLevel_5", "D:0.A4.01", "7.75", "NAV1"},
    {39, "RxInputLevel_6", "D:0.A4.03", "7.75", "ADF1"},
    {40, "RxInputLevel_7", "D:0.A6.02", "7.75", "MKR"},
    {41, "RxInputLevel_8", "D:0.A4.02", "7.75", "NAV2"},
    {42, "RxInputLevel_9", "D:0.A6.00", "7.75", "ADF2"},
    {43, "RxInputLevel_10", "D:0.A6.01", "7.75", "DME"},
    {44, "RxInputLevel_11", "D:0.A6.03", "7.75", "DIRECT"},
    {45, "RxAudioDetectorLevel", "D:0.A8.01", "-15", "Level:"},
    {46, "RxCompositeOutputLevel", "D:0.A8.02", "1.00", "Receive Composite:"},
    {47, "TxLevel_0", "D:1.A2.00", "0.250", "COM1"},
    {48, "TxLevel_1", "D:1.A2.01", "0.250", "COM2"},
    {49, "TxLevel_2", "D:1.A2.02", "0.250", "AUX"},
    {50, "TxLevel_3", "D:1.A2.03", "0.250", "FM1"},
    {51, "TxLevel_4", "D:1.A4.00", "0.250", "FM2"},
    {52, "TxLevel_5", "D:1.A4.01", "0.250", "PA"},
    {53, "TxSettingTimeout", "I:1.A8.00", "0", "Transmit Time-out (90 Sec.)"},
    {54, "TxSettingFM2Duplex", "I:1.A8.05.LE", "0", "FM2 Duplex"},
    {55, "SideToneRxLevel", "D:0.A8.00", "-12", "COM1 thru FM2 RX input Level on PHN output:"},
    {56, "SideTonePaLevel", "D:1.A4.02", "-12", "PA MIC output signal Level on PHN output:"},
    {57, "MultiFunctionSwitch", "", "0", "Switch Operation:"},
    {58, "J1Pin14", "I:0.A0.04", "0", "Pin 14/33:"},
    {59, "J1Pin15", "", "0", "Pin 15/34:"},
    {60, "J1Pin16", "", "0", "Pin 16/35:"},
    {61, "J2Pin6", "", "0", "Pin 6:"},
    {62, "J2Pin11", "", "0", "Pin 11:"},
    {63, "J2Pin12", "", "0", "Pin 12:"},
    {64, "J2Pin13", "", "0", "Pin 13:"},
    {65, "MuteAudioRx", "I:0.A0.00", "1", "Mute RX Audio"},
    {66, "MuteAudioIcs", "I:1.A8.04", "1", "Mute ICS Audio"},
    {67, "MuteAudioAlert", "I:1.A8.03.LE", "0", "Mute Alert Audio"},
    {68, "MuteAudioMusic", "", "1", "Mute Music Audio (Note: always enabled)"},
    {69, "CvrRt", "B:0.A4.06", "4", "CVR:"},
    {70, "CvrOutputLevel", "D:0.A8.03", "0.500", "Receive Only"},
    {71, "CvrOutputLevelDouble", "", "1.000", "Pilot Mic Only"},
    {72, "CvrOutputLevelHalf", "", "0.250", "Music Only"},
    {73, "MusicOutputLevel", "D:1.A6.02", "-9", "Output Level:"},
    {74, "MusicAttenuationLevel", "D:1.A0.02", "-18", "Attenuation Level (During Mute Function):"},
    {75, "MusicDme1RearMusicSelector", "I:0.A0.05", "0", "Configure DME Switch as Rear Music Selector"},
    {76, "MusicLeftInputLevel", "", "0.400", "Music Left (Front Panel & Rear Connector):"},
    {77, "MusicRightInputLevel", "", "0.400", "Music Right (Front Panel & Rear Connector):"},
    {78, "IcsType", "I:1.AA.08", "1", "Rated Input and Output Levels:"},
    {79, "IcsType1Loads", "D:1.A0.03", "0", "Type 1 External Loads:"},
    {80, "IcsType2Loads", "D:1.A0.01", "1", "Type 2 External Loads:"},
    {81, "LightingInputLevel", "D:1.A4.03", "2", "Rated Input Level:"},
    {82, "VoxOffDelayTime", "D:1.A0.00", "1.00", "VOX OFF Delay Time:"},
    {83, "VoxPaxDropCordMode", "I:1.AA.07.LE", "0", "PAX Drop Cord Enable. (Sets VOX Threshold for passengers to a minimum level when VOX Pot is set to maximum.)"},
    {84, "AlertsStoreInFile", "", "0", "Store alerts in data file"},
    {85, "AlertAudioFile_0", "", "", "Alert 1 (6s max):"},
    {86, "AlertAudioFile_1", "", "", "Alert 2 (6s max):"},
    {87, "AlertAudioFile_2", "", "", "Alert 3 (6s max):"},
    {88, "AlertLevel_0", "D:1.A6.00", "-6", "Alert 1:"},
    {89, "AlertLevel_1", "D:1.A6.01", "-6", "Alert 2:"},
    {90, "AlertLevel_2", "D:1.A6.03", "-6", "Alert 3:"},
    {91, "ThirdCrewTx", "I:1.A8.07", "No Value", ""},
    {92, "FourthCrew", "I:1.A8.08", "No Value", ""},
    {93, "ThirdCrewIcs", "I:1.AA.00", "No Value", ""},
    {94, "Alert2Enable", "I:1.AA.01.LE", "No Value", ""},
    {95, "Mfsw2Enable", "I:1.AA.02", "No Value", ""},
    {96, "CallEnable", "I:1.AA.03.LE", "No Value", ""},
    {97, "PAPttEnable", "I:1.AA.04", "No Value", ""},
    {98, "AlertAudioData_0", "", "", ""},
    {99, "AlertAudioData_1", "", "", ""},
    {100, "AlertAudioData_2", "", "", ""},
};

// Copies one data file from the source tree to the place where the program looks for it. The
// result is that of the copy alone, so a folder that could not be made shows up as a failed copy.
bool install(const QString &source, const QString &relative)
{
    const QString target = VCore::programPath(relative);
    // QFile::copy does not create folders, so the target's folder has to exist first.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy refuses to overwrite, so a file left by an earlier run must go. On a first run
    // there is nothing to remove and the false result does not matter.
    QFile::remove(target);
    return QFile::copy(QStringLiteral(VA39001_DATA_DIR "/") + source, target);
}

// A variant whose recorded alerts sit on other rows.
class MovedAlertsModel : public Va39001Model
{
public:
    // Together with the last row this gives the range 96 to 97, two rows where the plain model has
    // three from 98 on.
    int firstAlertAudioDataRow() const override { return 96; }
    int lastAlertAudioDataRow() const override { return 97; }
};

// A variant that fixes J2 pin 13 (its edit value is always 1) and adds rows after the table.
class GrownModel : public Va39001Model
{
public:
    // A valid parent gets 0 because the table is flat. The 104 rows are the 101 of the table, two
    // additional rows (101 and 102) and the recorded alert at 103.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 104; }
    // First and last are the same row, so the range holds one recorded alert and agrees with
    // alertCount.
    int firstAlertAudioDataRow() const override { return 103; }
    int lastAlertAudioDataRow() const override { return 103; }
    int alertCount() const override { return 1; }
    QVariant valueEditRole(const int &row, const QVariant &value) const override
    {
        // Replaces the value on reading only; what is stored for the pin stays as it was. Other
        // rows go through the base class, so the flags derived there have to ask this override to
        // see the 1.
        return row == J2Pin13Row ? QVariant(1) : Va39001Model::valueEditRole(row, value);
    }
};

} // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so no case
// sees the edits of another. A slot ending in _data fills the table for the slot of the same name
// without that ending.
class tst_Va39001Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_matchesTransfer();
    void rowGroups();
    void conversions_data();
    void conversions();
    void fromEmbedded_data();
    void fromEmbedded();
    void newRadio_resetsItsLevels_data();
    void newRadio_resetsItsLevels();
    void pinRules_keepPinsConsistent();
    void derivedFlags_followPins_data();
    void derivedFlags_followPins();
    void derivedFlags_readPinsAsEdited();
    void rowsPastTable_answeredByModelBase();
    void cvrLevel_movesOtherOutputs();
    void cvrLevel_shorterListsKeepTheirValues();
    void icsType_resetsLoads();
    void duplicateLegend_warnsAndStores();
    void noLegend_neverWarns();
    void displayFormats_data();
    void displayFormats();
    void flagRules_data();
    void flagRules();
    void buttonChoices_followSwitch();
    void lookupValues();
    void buttonDefault_amongItsChoices_data();
    void buttonDefault_amongItsChoices();
    void legendChange_renamesCaptions();
    void toolTipAndEmbeddedColumn();
    void missingLevelFile_leavesTablesEmpty();

private:
    // Edits a row as a view would, with the cross-row rules that setCurrentValue leaves out.
    void setRow(int row, const QVariant &value);
    // Reads the edit value, which for derived rows can differ from what is stored.
    QVariant value(int row) const;

    // Replaced in init and dropped in cleanup. Tests that need another subclass or another data
    // file make their own local model instead.
    std::unique_ptr<Va39001Model> m_model;
};

// Runs once, before the first init, because afterCreated already needs the level file. The legend
// conversion file is copied before openFiles is called for the same reason of order.
void tst_Va39001Model::initTestCase()
{
    QVERIFY(install(QStringLiteral("products/va39001/va39001.dat"), QStringLiteral("products/va39001/va39001.dat")));
    QVERIFY(install(QStringLiteral("products/va39001/va39001-v2.dat"), QStringLiteral("products/va39001/va39001-v2.dat")));
    QVERIFY(install(QStringLiteral("corvanedat/legendsconvert.dat"), QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
}

// Brings the model to the state of a new file. The order matters: afterCreated loads the level
// lists, and newFile then sets the rows to defaults, some of which come from those lists.
void tst_Va39001Model::init()
{
    m_model = std::make_unique<Va39001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_Va39001Model::cleanup()
{
    m_model.reset();
}

// Does not look at the result of setData, so a refused edit shows only when the test reads the row
// back. Tests that care about acceptance call setData themselves.
void tst_Va39001Model::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

QVariant tst_Va39001Model::value(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::EditRole);
}

// Pins down the answers that do not depend on edits: size, names, version, headers and the two
// per-row properties checked in the loop.
void tst_Va39001Model::shape_fixedAnswers()
{
    QCOMPARE(m_model->rowCount(), 101);
    QCOMPARE(m_model->columnCount(), 15);
    QCOMPARE(m_model->objectName(), QStringLiteral("Va39001Model"));
    QCOMPARE(m_model->productModel(), QStringLiteral("VA39-001"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Seven User - 5 Transceivers + PA - Audio Controller"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("VA39-001"));
    QCOMPARE(m_model->headerData(0, Qt::Vertical).toString(), QStringLiteral("Comments"));
    QCOMPARE(m_model->headerData(19, Qt::Vertical).toString(), QStringLiteral("Button_18"));
    QCOMPARE(m_model->headerData(32, Qt::Vertical).toString(), QStringLiteral("Rt_12"));
    QCOMPARE(m_model->headerData(100, Qt::Vertical).toString(), QStringLiteral("AlertAudioData_2"));
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Current Value"));
    QCOMPARE(m_model->alertAudio().size(), 3);
    QVERIFY(m_model->toJsonObject().isEmpty());

    for (int row = 0; row < 101; ++row) {
        // Rows 91 to 97 are derived from pins and 98 to 100 hold recorded audio, so the editable
        // part ends at row 90.
        QCOMPARE(m_model->rowHasWidget(row), row <= 90);
        // The rows whose change alters the connectors: buttons 0 to 10, the PA button with the
        // radio rows directly after it (19 to 32), the switch and the pins (57 to 64), the CVR
        // radio (69) and the lighting level (81). Row 12, for example, must answer false.
        const bool connectors = (row >= 1 && row <= 11) || (row >= 19 && row <= 32) || (row >= 57 && row <= 64)
                                || row == 69 || row == 81;
        QCOMPARE(m_model->rowEffectsConnectors(row), connectors);
    }
}

// Compares the model with ExpectedRows, row by row, in both the default column and the current
// value of a new file.
void tst_Va39001Model::rowTable_matchesTransfer()
{
    // Without this check a row added to the model but not to the array would go untested, since
    // the loop walks the array.
    QCOMPARE(int(sizeof(ExpectedRows) / sizeof(ExpectedRows[0])), m_model->rowCount());
    for (const ExpectedRow &expected : ExpectedRows) {
        const int row = expected.row;
        // The row number is the failure message. It is kept in a named variable because QVERIFY2
        // takes a plain char pointer, which must stay valid while the check runs.
        const QByteArray where = QByteArray::number(row);
        QVERIFY2(m_model->headerData(row, Qt::Vertical).toString() == QLatin1String(expected.key), where.constData());
        QVERIFY2(m_model->memoryDotAddress(row) == QLatin1String(expected.address), where.constData());
        QVERIFY2(m_model->data(m_model->index(row, Va39001Model::DefaultValueColumn), Qt::EditRole).toString()
                     == QString::fromUtf8(expected.defaultValue),
                 (where + " " + m_model->defaultValue(row).toString().toUtf8()).constData());
        QVERIFY2(m_model->nameDisplayRole(row).toString() == QString::fromUtf8(expected.caption),
                 (where + " " + m_model->nameDisplayRole(row).toString().toUtf8()).constData());
        // A new file starts from the defaults.
        QVERIFY2(m_model->currentValue(row).toString() == QString::fromUtf8(expected.defaultValue), where.constData());
    }
    QCOMPARE(value(14).toString(), Notes);
    // A button row has no caption at all. The text comparison above cannot tell this from an empty
    // caption, so the variant itself is checked.
    QVERIFY(!m_model->nameDisplayRole(14).isValid());
}

void tst_Va39001Model::rowGroups()
{
    // Radio rows map to the button that selects them: 20 to 1 and 30 to 11, a distance of 19.
    QCOMPARE(m_model->rtButtonModelRow(20), 1);
    QCOMPARE(m_model->rtButtonModelRow(30), 11);
    // The DIRECT radio has no button, and -1 says so. The PA radio after it breaks the distance of
    // 19 too: 32 belongs to row 19, where the sum would give 13.
    QCOMPARE(m_model->rtButtonModelRow(31), -1);
    QCOMPARE(m_model->rtButtonModelRow(32), 19);
    // The extra parentheses keep the commas inside the braces from being read by the preprocessor
    // as further macro arguments.
    QCOMPARE(m_model->transceiverRows(), (QList<int>{20, 21, 22, 23, 24}));
    QCOMPARE(m_model->receiverRows(), (QList<int>{25, 26, 27, 28, 29, 30, 31}));
    QCOMPARE(m_model->paRows(), QList<int>{32});
    QCOMPARE(m_model->cvrRows(), QList<int>{69});
    QCOMPARE(m_model->alertAudioDataRows(), (QList<int>{98, 99, 100}));
    QCOMPARE(m_model->alertAudioFileRows(), (QList<int>{85, 86, 87}));
    QCOMPARE(m_model->alertAudioLevelRows(), (QList<int>{88, 89, 90}));

    // Needs neither afterCreated nor newFile, as the list of rows comes from the overridden first
    // and last row alone.
    MovedAlertsModel moved;
    QCOMPARE(moved.alertAudioDataRows(), (QList<int>{96, 97}));
}

// Cases for writing to the product. The ICS type is a column of its own because it decides whether
// the load rows are written as they stand.
void tst_Va39001Model::conversions_data()
{
    QTest::addColumn<int>("icsType");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");

    // Type 1 in use: the type 2 loads are written as the last entry, whatever they hold.
    QTest::newRow("type 1 loads") << 0 << 79 << QVariant(2) << QByteArray("\x55", 1);
    // The value 3 is held but must not reach the product: with type 1 in use the byte is 0x7F. The
    // next case shows the same byte for the type 1 loads when type 2 is in use.
    QTest::newRow("unused type 2 loads") << 0 << 80 << QVariant(3) << QByteArray("\x7F", 1);
    QTest::newRow("unused type 1 loads") << 1 << 79 << QVariant(1) << QByteArray("\x7F", 1);
    QTest::newRow("type 2 loads") << 1 << 80 << QVariant(2) << QByteArray("\x24", 1);
    // The byte is the reverse of the row value: 0 is written as 0x01 and 1 as 0x00.
    QTest::newRow("ics type 1") << 0 << 78 << QVariant(0) << QByteArray("\x01", 1);
    // The explicit length is needed here, since a zero byte would otherwise end the string and
    // leave an empty array.
    QTest::newRow("ics type 2") << 1 << 78 << QVariant(1) << QByteArray("\x00", 1);
    // Legends take four bytes: shorter ones are filled with blanks, and longer ones are cut, so
    // LONGER becomes LONG.
    QTest::newRow("short legend padded") << 1 << 3 << QVariant("AUX") << QByteArray("AUX ");
    // This legend is replaced by its pair MUIO instead of being padded or cut.
    QTest::newRow("paired legend") << 1 << 14 << QVariant(Notes) << QByteArray("MUIO");
    QTest::newRow("long legend cut") << 1 << 5 << QVariant("LONGER") << QByteArray("LONG");
    QTest::newRow("level") << 1 << 33 << QVariant("7.75") << QByteArray("\x61", 1);
    QTest::newRow("radio id") << 1 << 20 << QVariant(12) << QByteArray("\x0C", 1);
    QTest::newRow("pin") << 1 << 53 << QVariant(1) << QByteArray("\x01", 1);
}

void tst_Va39001Model::conversions()
{
    QFETCH(int, icsType);
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);

    // The type is set before the row, as the conversion of the load rows reads it. In the two
    // cases for row 78 the next statement stores the same row again.
    m_model->setCurrentValue(78, icsType);
    m_model->setCurrentValue(row, value);
    QCOMPARE(m_model->toEmbedded(row), bytes);
    // The embedded column must give the same bytes as the direct call, so a view shows what will
    // be written.
    QCOMPARE(m_model->data(m_model->index(row, Va39001Model::EmbeddedValueColumn), Qt::EditRole).toByteArray(), bytes);
}

// Cases for reading from the product, the counterpart of conversions_data. They also cover bytes
// that writing would not produce.
void tst_Va39001Model::fromEmbedded_data()
{
    QTest::addColumn<int>("icsType");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");

    // The loads of the type not in use read as 0 whatever the byte is. The same 0x55 gives 2 in
    // the next case, where type 1 is in use.
    QTest::newRow("unused type 1 loads") << 1 << 79 << QByteArray("\x55", 1) << QStringLiteral("0");
    QTest::newRow("type 1 loads") << 0 << 79 << QByteArray("\x55", 1) << QStringLiteral("2");
    QTest::newRow("unused type 2 loads") << 0 << 80 << QByteArray("\x7F", 1) << QStringLiteral("0");
    QTest::newRow("ics byte 1") << 0 << 78 << QByteArray("\x01", 1) << QStringLiteral("0");
    QTest::newRow("ics byte 0") << 0 << 78 << QByteArray("\x00", 1) << QStringLiteral("1");
    QTest::newRow("padded legend") << 0 << 3 << QByteArray("AUX ") << QStringLiteral("AUX");
    // The length of 4 keeps the zero and the C after it in the array. The legend ends at the zero,
    // so AB remains.
    QTest::newRow("zero inside legend") << 0 << 3 << QByteArray("AB\0C", 4) << QStringLiteral("AB");
    QTest::newRow("paired legend") << 0 << 14 << QByteArray("MUIO") << Notes;
    QTest::newRow("level code") << 0 << 33 << QByteArray("\x61", 1) << QStringLiteral("7.75");
    // A code that the level table does not know still gives a usable level, 0.50, and not an empty
    // text.
    QTest::newRow("unknown level code") << 0 << 33 << QByteArray("\xC4", 1) << QStringLiteral("0.50");
}

void tst_Va39001Model::fromEmbedded()
{
    QFETCH(int, icsType);
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);

    // Must come first: fromEmbedded looks at the current ICS type when it converts a load row.
    m_model->setCurrentValue(78, icsType);
    QCOMPARE(m_model->fromEmbedded(row, bytes).toString(), value);
}

void tst_Va39001Model::newRadio_resetsItsLevels_data()
{
    QTest::addColumn<int>("rtRow");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("rxLevel");
    QTest::addColumn<QString>("txLevel");

    // ARC RT328T: 4.50 Vrms in, 0.120 Vrms out; Bendix/King KY 96A: 7.07 in (nearest 7.00).
    QTest::newRow("transceiver") << 20 << 10 << QStringLiteral("4.50") << QStringLiteral("0.120");
    // Receivers have no transmit level, so the last column stays empty. The test does not use it
    // for rows above 24.
    QTest::newRow("receiver") << 25 << 14 << QStringLiteral("7.00") << QString();
    QTest::newRow("direct") << 31 << 10 << QStringLiteral("4.50") << QString();
}

// Choosing a radio puts its levels back to that radio's defaults and must leave the levels of the
// other radios alone.
void tst_Va39001Model::newRadio_resetsItsLevels()
{
    QFETCH(int, rtRow);
    QFETCH(int, radio);
    QFETCH(QString, rxLevel);
    QFETCH(QString, txLevel);

    // Levels set by hand first, so that a reset shows.
    for (int row = 33; row <= 52; ++row)
        m_model->setCurrentValue(row, QStringLiteral("1.00"));
    // Created after the levels are set by hand, so it records only what the edit of the radio
    // causes.
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(rtRow, radio);

    QCOMPARE(value(rtRow).toInt(), radio);
    // The receive level lies 13 rows below its radio: 20 leads to 33, 25 to 38 and 31 to 44.
    QCOMPARE(value(rtRow + 13).toString(), rxLevel);
    bool name2Notified = false;
    // The first signal argument is the top left cell. The second name of a level row shows the
    // radio's name, so without this notification a view would keep the old one.
    for (const QList<QVariant> &change : changes)
        name2Notified |= change.at(0).toModelIndex() == m_model->index(rtRow + 13, Va39001Model::Name2Column);
    QVERIFY(name2Notified);
    for (int row = 47; row <= 52; ++row) {
        // The limit at row 24 is needed: receiver row 25 plus 27 would give 52, the transmit level
        // of the PA, which must stay at 1.00. For transceiver row 20 the sum is 47, the one row
        // expected to change.
        const QString expected = (rtRow <= 24 && row == rtRow + 27) ? txLevel : QStringLiteral("1.00");
        QCOMPARE(value(row).toString(), expected);
    }
    // Levels of other radios stay.
    for (int row = 33; row <= 44; ++row) {
        if (row != rtRow + 13)
            QCOMPARE(value(row).toString(), QStringLiteral("1.00"));
    }

    // The PA radio resets only its transmit level, the CVR radio its output level.
    setRow(32, 10);
    // Row 52 still held 1.00 from the loop at the start, so 0.120 shows the reset.
    QCOMPARE(value(52).toString(), QStringLiteral("0.120"));
    setRow(69, 10);
    QCOMPARE(value(70).toString(), QStringLiteral("0.100"));
}

// Follows one model through a chain of edits. Each block builds on the values left by the block
// before, so the order of the statements is part of the test.
void tst_Va39001Model::pinRules_keepPinsConsistent()
{
    // Turning the switch operation on claims both pins as switch outputs: pin 6 goes to 1 and pin
    // 11 to 2. Turning it off returns both to 0.
    setRow(57, 1);
    QCOMPARE(value(61).toInt(), 1);
    QCOMPARE(value(62).toInt(), 2);
    setRow(57, 0);
    QCOMPARE(value(61).toInt(), 0);
    QCOMPARE(value(62).toInt(), 0);

    // Pin 11 at 1 is not a switch output, so setting the switch to 0 must not clear it.
    setRow(62, 1);
    setRow(57, 0);
    QCOMPARE(value(62).toInt(), 1);
    QCOMPARE(value(61).toInt(), 0);

    // The value 2 is shared by pins 12 and 13: choosing it on one sets the other, and leaving it
    // on pin 13 takes pin 12 back to 0.
    setRow(63, 2);
    QCOMPARE(value(64).toInt(), 2);
    setRow(64, 1);
    QCOMPARE(value(63).toInt(), 0);

    // A PAX 2 ICS input or a PAX 1 ICS input switches the drop-cord mode off.
    setRow(62, 1);
    // The mode can stay on here because pin 11 is at 1 and pin 13 is not at 2. The following edit
    // of pin 13 breaks that condition and must clear it.
    setRow(83, 1);
    setRow(64, 2);
    QCOMPARE(value(83).toInt(), 0);
    QCOMPARE(value(63).toInt(), 2);
    setRow(64, 0);
    // Switched on again so that the edit of pin 11 to 0 has something to clear.
    setRow(83, 1);
    setRow(62, 0);
    QCOMPARE(value(83).toInt(), 0);

    // Transmit time-out and duplex exclude each other.
    setRow(53, 1);
    // The later edit wins: it clears the other row and is not refused itself.
    setRow(54, 1);
    QCOMPARE(value(53).toInt(), 0);
    setRow(53, 1);
    QCOMPARE(value(54).toInt(), 0);
}

void tst_Va39001Model::derivedFlags_followPins_data()
{
    QTest::addColumn<QList<int>>("pins");  // rows 61 to 64
    QTest::addColumn<QList<int>>("flags"); // edit values of rows 91 to 97

    // With the pins at 0 the flags of rows 91, 93 and 94 are set. They stand for pins 6, 11 and 12
    // in their first choice, and each drops when its pin takes another value in the cases below.
    QTest::newRow("all inputs") << QList<int>{0, 0, 0, 0} << QList<int>{1, 0, 1, 1, 0, 0, 0};
    // Row 95 becomes 1 although the test leaves the switch in row 57 at 0, so the flag comes from
    // the pins and not from the switch.
    QTest::newRow("switch outputs") << QList<int>{1, 2, 0, 0} << QList<int>{0, 0, 0, 1, 1, 0, 0};
    QTest::newRow("alert 1 key, call input, pa ptt") << QList<int>{0, 1, 1, 1} << QList<int>{1, 0, 0, 0, 0, 1, 1};
    // Row 92 needs the value 2 on the shared pins 12 and 13. Row 94 drops because pin 12 is no
    // longer at 0.
    QTest::newRow("fourth crew") << QList<int>{0, 0, 2, 2} << QList<int>{1, 1, 1, 0, 0, 0, 0};
}

void tst_Va39001Model::derivedFlags_followPins()
{
    QFETCH(QList<int>, pins);
    QFETCH(QList<int>, flags);

    // Stored without the cross-row rules, so the four pins hold exactly the values of the case.
    for (int i = 0; i < pins.size(); ++i)
        m_model->setCurrentValue(61 + i, pins.at(i));
    for (int i = 0; i < flags.size(); ++i) {
        QCOMPARE(value(91 + i).toInt(), flags.at(i));
        // The pin written to the product is the derived flag.
        QCOMPARE(m_model->toEmbedded(91 + i), QByteArray(1, char(flags.at(i))));
    }
}

// The derived flags must use the edit value of a pin, which a variant may override, and not the
// stored value.
void tst_Va39001Model::derivedFlags_readPinsAsEdited()
{
    GrownModel model;
    model.afterCreated();
    model.newFile();
    // Stored 0, edited 1: the PA PTT flag follows the value the variant gives.
    model.setCurrentValue(64, 0);
    QCOMPARE(model.data(model.index(64, 0), Qt::EditRole).toInt(), 1);
    QCOMPARE(model.data(model.index(97, 0), Qt::EditRole).toInt(), 1);
    // Pin 12 is still at its default 0, so the call flag stays off.
    QCOMPARE(model.data(model.index(96, 0), Qt::EditRole).toInt(), 0);
    // Pin 12 alone at 2 does not make a fourth crew place, as pin 13 still reads 1 here. The PA
    // PTT flag goes off all the same, so it depends on pin 12 as well as on pin 13.
    model.setCurrentValue(63, 2);
    QCOMPARE(model.data(model.index(92, 0), Qt::EditRole).toInt(), 0);
    QCOMPARE(model.data(model.index(97, 0), Qt::EditRole).toInt(), 0);
}

// Rows a variant adds after the table must still store, show and default like ordinary rows,
// without touching the connectors.
void tst_Va39001Model::rowsPastTable_answeredByModelBase()
{
    GrownModel model;
    model.afterCreated();
    model.newFile();
    for (int row : {101, 102}) {
        const QModelIndex cell = model.index(row, 0);
        // An added row has no entry in the table, so its default is this general text.
        QCOMPARE(model.defaultValue(row).toString(), QStringLiteral("No Value"));
        QVERIFY(model.rowHasWidget(row));
        // The row number is part of the text, so two rows sharing one storage place would be
        // noticed.
        QVERIFY(model.setData(cell, QStringLiteral("set %1").arg(row), Qt::EditRole));
        QCOMPARE(model.data(cell, Qt::EditRole).toString(), QStringLiteral("set %1").arg(row));
        QCOMPARE(model.data(cell, Qt::DisplayRole).toString(), QStringLiteral("set %1").arg(row));
        QVERIFY(!model.rowEffectsConnectors(row));
    }
    // The variant's recorded alert is never edited; past the rows nothing answers.
    QVERIFY(!model.setData(model.index(103, 0), QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(model.data(model.index(103, 0), Qt::DisplayRole).toString(), QStringLiteral("Audio Data"));
    // The variant has 104 rows, so 104 is the first row past the end and must give an invalid
    // variant.
    QVERIFY(!model.data(model.index(104, 0), Qt::EditRole).isValid());
    QVERIFY(!model.defaultValue(104).isValid());
    QVERIFY(!model.rowHasWidget(104));
    // A negative row is refused like one past the end.
    QVERIFY(!model.rowHasWidget(-1));
}

void tst_Va39001Model::cvrLevel_movesOtherOutputs()
{
    // The other two outputs follow the receive-only level at twice and half its value: 0.300 gives
    // 0.600 and 0.150.
    setRow(70, QStringLiteral("0.300"));
    QCOMPARE(value(71).toString(), QStringLiteral("0.600"));
    QCOMPARE(value(72).toString(), QStringLiteral("0.150"));

    // A level that no list holds (from an older file) leaves the others as they are.
    setRow(70, QStringLiteral("0.333"));
    // The unknown level is stored as given; only the step to the other two rows is left out.
    QCOMPARE(value(70).toString(), QStringLiteral("0.333"));
    QCOMPARE(value(71).toString(), QStringLiteral("0.600"));
    QCOMPARE(value(72).toString(), QStringLiteral("0.150"));
}

// Shortens one level list in the installed file, loads a model from it and checks that an edit
// without a counterpart in the short list leaves that row alone while the other row still follows.
void tst_Va39001Model::cvrLevel_shorterListsKeepTheirValues()
{
    // An installation whose pilot-mic list is shorter than the receive-only list.
    const QString path = VCore::programPath(QStringLiteral("products/va39001/va39001.dat"));
    // The bytes are kept as they are because QSettings rewrites the file when it saves, and the
    // original has to come back unchanged.
    const QByteArray original = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Stops before the file is touched if it could not be read, since there would be nothing to
    // restore.
    QVERIFY(!original.isEmpty());
    {
        // The enclosing block matters: QSettings writes its changes at the latest when it is
        // destroyed, which must happen before the model loads the file.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("CvrOutputLevels2/count"), 3);
    }
    Va39001Model model;
    model.afterCreated();
    model.newFile();
    QFile file(path);
    // Restored as soon as the model has loaded its lists and before the comparisons, because a
    // failing comparison leaves the function at once and later tests would load the short list.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(original);
    // Closing writes out what is still buffered, so the next model finds the whole file.
    file.close();

    // Confirms that the model really took the short list; otherwise the unchanged value below
    // would prove nothing.
    QCOMPARE(model.data(model.index(71, 0), Va39001Model::LookupValuesRole).toStringList().size(), 3);
    const QVariant before = model.data(model.index(71, 0), Qt::EditRole);
    model.setData(model.index(70, 0), QStringLiteral("0.900"), Qt::EditRole);
    QCOMPARE(model.data(model.index(71, 0), Qt::EditRole), before);
    // The half list is untouched, so this row still moves: 0.900 gives 0.450.
    QCOMPARE(model.data(model.index(72, 0), Qt::EditRole).toString(), QStringLiteral("0.450"));
}

void tst_Va39001Model::icsType_resetsLoads()
{
    // A new file uses type 2, where row 79 is disabled, yet the edit is accepted. The flags guide
    // the view and do not make setData refuse.
    setRow(79, 3);
    setRow(80, 5);
    setRow(78, 0);
    // Switching to type 1 clears the type 2 loads and keeps the type 1 loads at 3. The second half
    // checks the opposite direction.
    QCOMPARE(value(80).toInt(), 0);
    QCOMPARE(value(79).toInt(), 3);
    setRow(79, 2);
    setRow(78, 1);
    QCOMPARE(value(79).toInt(), 0);
}

void tst_Va39001Model::duplicateLegend_warnsAndStores()
{
    // Must exist before the edit, since the message box is modal and would hold up the test until
    // someone answers it.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // Row 1 holds COM1 by default, so this makes a duplicate. The message is only a note: setData
    // still returns true and the label is stored.
    QVERIFY(m_model->setData(m_model->index(2, 0), QStringLiteral("COM1"), Qt::EditRole));
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.title(), QStringLiteral("Duplicate Labels"));
    QCOMPARE(answer.text(), QStringLiteral("Note: The label COM1 has already been assigned."));
    QCOMPARE(value(2).toString(), QStringLiteral("COM1"));
    QVERIFY(m_model->isModified());
}

// The legend ---- means no legend and may appear on several buttons, so using it twice must not
// raise the duplicate note.
void tst_Va39001Model::noLegend_neverWarns()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(m_model->setData(m_model->index(2, 0), QStringLiteral("----"), Qt::EditRole));
    QVERIFY(m_model->setData(m_model->index(3, 0), QStringLiteral("----"), Qt::EditRole));
    QVERIFY(m_model->setData(m_model->index(4, 0), QStringLiteral("NEW"), Qt::EditRole));
    QVERIFY(!answer.answered());
    QCOMPARE(value(3).toString(), QStringLiteral("----"));
}

void tst_Va39001Model::displayFormats_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    // The number of decimals belongs to the row and not to the stored text: 0.25 is shown with
    // three here, while 0.400 in row 76 is shown with two.
    QTest::newRow("transmit level") << 47 << QVariant("0.25") << QStringLiteral("0.250 Vrms");
    QTest::newRow("cvr level") << 71 << QVariant("1") << QStringLiteral("1.000 Vrms");
    QTest::newRow("receive level") << 33 << QVariant("7.5") << QStringLiteral("7.50 Vrms");
    QTest::newRow("music input") << 76 << QVariant("0.400") << QStringLiteral("0.40 Vrms");
    QTest::newRow("detector dB") << 45 << QVariant("-15") << QStringLiteral("-15 dB");
    QTest::newRow("alert dB") << 90 << QVariant("-6") << QStringLiteral("-6 dB");
    QTest::newRow("vox delay") << 82 << QVariant("1") << QStringLiteral("1.00 s");
    QTest::newRow("radio") << 20 << QVariant(10) << QStringLiteral("ARC (Cessna) RT328T");
    QTest::newRow("enabled") << 53 << QVariant(1) << QStringLiteral("Enabled");
    QTest::newRow("disabled") << 84 << QVariant(0) << QStringLiteral("Disabled");
    QTest::newRow("switch") << 57 << QVariant(1) << QStringLiteral("MF SW OUTPUT PINS");
    QTest::newRow("pin with legend") << 63 << QVariant(1) << QStringLiteral("CALL INPUT");
    QTest::newRow("lighting") << 81 << QVariant(2) << QStringLiteral("+28 Vdc");
    QTest::newRow("loads") << 80 << QVariant(7) << QStringLiteral("7");
    // A value without a label of its own gives this text and not an empty cell.
    QTest::newRow("undefined") << 58 << QVariant(2) << QStringLiteral("Undefined Label");
    QTest::newRow("legend") << 14 << QVariant(Notes) << Notes;
    // The stored 0 is ignored. Pin 6 is at its default 0, which sets the flag, so 1 is shown.
    QTest::newRow("derived flag") << 91 << QVariant(0) << QStringLiteral("1");
    // An audio row shows a fixed text even with nothing stored, since its bytes would not be
    // readable.
    QTest::newRow("audio") << 98 << QVariant() << QStringLiteral("Audio Data");
}

void tst_Va39001Model::displayFormats()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    m_model->setCurrentValue(row, value);
    QCOMPARE(m_model->data(m_model->index(row, 0), Qt::DisplayRole).toString(), text);
}

// Each case lists rows to store as points, x being the row and y the value, then names the row and
// flag to check. An empty list tests the defaults of a new file.
void tst_Va39001Model::flagRules_data()
{
    QTest::addColumn<QList<QPoint>>("values"); // row, value
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("set");
    const int enabled = Qt::ItemIsEnabled;
    const int selectable = Qt::ItemIsSelectable;
    using P = QList<QPoint>;
    QTest::newRow("46 music left on pin 14") << P{} << 46 << enabled << false;
    // Row 46 is usable only while pin 14 carries the receive composite, which is the value 1 in
    // row 58.
    QTest::newRow("46 rx composite on pin 14") << P{{58, 1}} << 46 << enabled << true;
    QTest::newRow("33 radio") << P{} << 33 << selectable << true;
    QTest::newRow("33 no radio") << P{{20, 0}} << 33 << selectable << false;
    QTest::newRow("44 no radio") << P{{31, 0}} << 44 << selectable << false;
    QTest::newRow("47 no radio") << P{{20, 0}} << 47 << selectable << false;
    // Guards against a rule that looks at the wrong radio: row 48 belongs to row 21, so clearing
    // row 20 must not affect it.
    QTest::newRow("48 other radio gone") << P{{20, 0}} << 48 << selectable << true;
    QTest::newRow("51 no radio") << P{{24, 0}} << 51 << selectable << false;
    QTest::newRow("52 PA radio") << P{} << 52 << selectable << true;
    QTest::newRow("52 no PA radio") << P{{32, 0}} << 52 << selectable << false;
    // A missing radio takes away the selectable flag but not the enabled one, so the two have to
    // be checked apart.
    QTest::newRow("52 no PA radio, enabled") << P{{32, 0}} << 52 << enabled << true;
    QTest::newRow("53 simplex") << P{} << 53 << enabled << true;
    QTest::newRow("53 FM2 duplex") << P{{54, 1}} << 53 << enabled << false;
    QTest::newRow("54 no time-out") << P{} << 54 << enabled << true;
    QTest::newRow("54 time-out") << P{{53, 1}} << 54 << enabled << false;
    QTest::newRow("68 always") << P{} << 68 << enabled << false;
    QTest::newRow("70 CVR radio") << P{} << 70 << selectable << true;
    QTest::newRow("70 CVR radio, enabled") << P{} << 70 << enabled << true;
    QTest::newRow("70 no CVR radio") << P{{69, 0}} << 70 << selectable << false;
    // The reverse combination: this row is disabled, as it follows row 70, and still selectable
    // while a CVR radio is chosen.
    QTest::newRow("71 always") << P{} << 71 << enabled << false;
    QTest::newRow("71 CVR radio") << P{} << 71 << selectable << true;
    QTest::newRow("72 no CVR radio") << P{{69, 0}} << 72 << selectable << false;
    QTest::newRow("76 always") << P{} << 76 << enabled << false;
    QTest::newRow("77 always") << P{} << 77 << enabled << false;
    QTest::newRow("79 type 1") << P{{78, 0}} << 79 << enabled << true;
    QTest::newRow("79 type 2") << P{{78, 1}} << 79 << enabled << false;
    QTest::newRow("80 type 1") << P{{78, 0}} << 80 << enabled << false;
    QTest::newRow("80 type 2") << P{{78, 1}} << 80 << enabled << true;
    // The drop-cord mode needs both conditions: pin 11 away from 0 and pin 13 away from 2. The
    // three cases break the first, meet both, and break the second.
    QTest::newRow("83 pax 1 ics on pin 11") << P{{62, 0}, {64, 0}} << 83 << enabled << false;
    QTest::newRow("83 alert key on pin 11") << P{{62, 1}, {64, 0}} << 83 << enabled << true;
    QTest::newRow("83 pax 2 ics on pin 13") << P{{62, 1}, {64, 2}} << 83 << enabled << false;
    // The key value differs between alerts: alert 1 needs the value 1 on pin 11, while alerts 2
    // and 3 need 0 on pins 12 and 13.
    QTest::newRow("88 alert 1 key") << P{{62, 1}} << 88 << enabled << true;
    QTest::newRow("88 no alert 1 key") << P{{62, 0}} << 88 << enabled << false;
    QTest::newRow("89 alert 2 key") << P{{63, 0}} << 89 << enabled << true;
    QTest::newRow("89 no alert 2 key") << P{{63, 1}} << 89 << enabled << false;
    QTest::newRow("90 alert 3 key") << P{{64, 0}} << 90 << enabled << true;
    QTest::newRow("90 no alert 3 key") << P{{64, 1}} << 90 << enabled << false;
    QTest::newRow("90 pax 2 ics") << P{{64, 2}} << 90 << enabled << false;
}

void tst_Va39001Model::flagRules()
{
    QFETCH(QList<QPoint>, values);
    QFETCH(int, row);
    QFETCH(int, flag);
    QFETCH(bool, set);
    // The rows as they stand, without the cross-row rules an edit would run.
    for (const QPoint &value : values)
        m_model->setCurrentValue(value.x(), value.y());
    // The flag is carried through the data table as an int and turned back into its Qt type here.
    QCOMPARE(m_model->flags(m_model->index(row, 0)).testFlag(Qt::ItemFlag(flag)), set);
}

void tst_Va39001Model::buttonChoices_followSwitch()
{
    // The list has one entry per choice of the pin, in order of the choice's value. With the
    // switch off, pin 6 may take 0 but not 1.
    QCOMPARE(m_model->buttonsEnableRole(61).value<QList<bool>>(), (QList<bool>{true, false}));
    setRow(57, 1);
    QCOMPARE(m_model->buttonsEnableRole(61).value<QList<bool>>(), (QList<bool>{false, true}));
    // With the switch on, pin 11 is left with its third choice, the value 2 that the pin rule
    // sets.
    QCOMPARE(m_model->buttonsEnableRole(62).value<QList<bool>>(), (QList<bool>{false, false, true}));
    // Pin 15 keeps its answer although the switch is now on.
    QCOMPARE(m_model->buttonsEnableRole(59).value<QList<bool>>(), (QList<bool>{true, false}));
    QVERIFY(m_model->buttonsEnableRole(63).value<QList<bool>>().isEmpty());
}

void tst_Va39001Model::lookupValues()
{
    // Asks the model anew at each call, so a later call sees a changed legend group.
    auto choices = [this](int row) {
        return m_model->data(m_model->index(row, 0), Va39001Model::LookupValuesRole).toStringList();
    };
    QCOMPARE(m_model->data(m_model->index(14, 0), Va39001Model::LegendGroupRole).toInt(), 5);
    QCOMPARE(m_model->data(m_model->index(19, 0), Va39001Model::LegendGroupRole).toInt(), 1);
    QVERIFY(choices(1).contains(QStringLiteral("COM3")));
    QVERIFY(choices(14).contains(Notes));
    QCOMPARE(choices(79), (QStringList{"0", "1", "2", "3"}));
    QCOMPARE(choices(80).size(), 8);
    QCOMPARE(choices(81), (QStringList{"+5 Vdc", "+14 Vdc", "+28 Vdc"}));
    QCOMPARE(choices(78).size(), 2);
    QCOMPARE(choices(62).size(), 3);
    QCOMPARE(choices(47).first(), QStringLiteral("0.050"));
    // The limits of the music inputs come formatted with unit and decimals, ready to be shown.
    QCOMPARE(m_model->data(m_model->index(76, 0), Va39001Model::MinimumValueDisplayRole).toString(),
             QStringLiteral("0.10 Vrms"));
    QCOMPARE(m_model->data(m_model->index(77, 0), Va39001Model::MaximumValueDisplayRole).toString(),
             QStringLiteral("1.00 Vrms"));

    // A variant's legend group; a group the file lacks offers no legend only.
    m_model->setLegendsGroupName(QStringLiteral("Legends-043"));
    QVERIFY(choices(1).contains(QStringLiteral("FM2")));
    // The list must be replaced and not extended: COM3 was offered before the group changed and is
    // gone now.
    QVERIFY(!choices(1).contains(QStringLiteral("COM3")));
    m_model->setLegendsGroupName(QStringLiteral("Legends-Missing"));
    QCOMPARE(choices(12), QStringList{QStringLiteral("----")});
}

void tst_Va39001Model::buttonDefault_amongItsChoices_data()
{
    QTest::addColumn<int>("row");
    // Uses the class constants, so added buttons are covered without a change here. Button numbers
    // start at 0 and rows at 1, hence the subtraction: row 14 is button 13.
    for (int row = Va39001Model::FirstButtonRow; row <= Va39001Model::LastButtonRow; ++row)
        QTest::addRow("button %d", row - 1) << row;
}

void tst_Va39001Model::buttonDefault_amongItsChoices()
{
    QFETCH(int, row);
    // Once changed, a legend comes back only through its list.
    const QString legend = m_model->defaultValue(row).toString();
    const QStringList choices = m_model->data(m_model->index(row, 0), Va39001Model::LookupValuesRole).toStringList();
    // The message names the missing legend and the whole list, as the row alone would not tell
    // which list has to be looked at.
    QVERIFY2(choices.contains(legend), qPrintable(legend + QStringLiteral(" not in ") + choices.join(QLatin1Char(','))));
}

void tst_Va39001Model::legendChange_renamesCaptions()
{
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    // Row 5 holds the legend of the fifth transceiver. Its radio, receive level, transmit level
    // and duplex rows build their captions from it, so one edit renames four rows.
    setRow(5, QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(24).toString(), QStringLiteral("HF1:"));
    QCOMPARE(m_model->nameDisplayRole(37).toString(), QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(51).toString(), QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(54).toString(), QStringLiteral("HF1 Duplex"));
    QList<QModelIndex> notified;
    // Collects only the top left cell of each signal, so the test expects a notification that
    // starts at each renamed cell; one wide range would not satisfy it.
    for (const QList<QVariant> &change : changes)
        notified.append(change.at(0).toModelIndex());
    for (int row : {24, 37, 51, 54})
        QVERIFY(notified.contains(m_model->index(row, Va39001Model::NameColumn)));

    QCOMPARE(m_model->name2DisplayRole(33).toString(), QStringLiteral("Default Transceiver :"));
    // The old and new values are passed in and turned into radio names. The row itself is not
    // changed, but its caption already uses the new legend.
    QCOMPARE(m_model->undoText(24, 1, 10),
             QStringLiteral("Set HF1 Assigned Radio from 'Default Transceiver ' To 'ARC (Cessna) RT328T'."));
    QCOMPARE(m_model->data(m_model->index(58, 0), Va39001Model::UndoNameDisplayRole).toString(),
             QStringLiteral("J1 Pin 14/33"));
}

void tst_Va39001Model::toolTipAndEmbeddedColumn()
{
    QCOMPARE(m_model->data(m_model->index(54, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("Check to set the transmit mode of the FM2 transceiver to Duplex."));
    // Storing the legend without an edit is enough, because the tip is put together when it is
    // asked for.
    m_model->setCurrentValue(5, QStringLiteral("SAT"));
    QCOMPARE(m_model->data(m_model->index(54, 0), Qt::ToolTipRole).toString(),
             QStringLiteral("Check to set the transmit mode of the SAT transceiver to Duplex."));

    m_model->setCurrentValue(85, QStringLiteral("/tmp/alert1.wav"));
    const QByteArray alert = CorvaneTest::wavImage(QByteArray(6, '\x21'));
    // The audio goes straight into the first alert object; row 98 then reads it from there and not
    // from a stored row value.
    m_model->alertAudio().at(0)->setRawData(alert);
    QCOMPARE(value(98).toByteArray(), alert);
    QCOMPARE(m_model->data(m_model->index(98, Va39001Model::EmbeddedValueColumn), Qt::EditRole).toString(),
             QStringLiteral("No Value"));
    // Recorded alerts are never edited.
    QVERIFY(!m_model->setData(m_model->index(99, 0), QByteArray("data"), Qt::EditRole));
}

// Without the level file the model must still come up: it logs an error, its lists stay empty, and
// only defaults that need no file remain.
void tst_Va39001Model::missingLevelFile_leavesTablesEmpty()
{
    const QString path = VCore::programPath(QStringLiteral("products/va39001/va39001.dat"));
    const QString moved = path + QStringLiteral(".away");
    QVERIFY(QFile::rename(path, moved));
    // A separate model is needed because the one from init has already loaded its lists.
    Va39001Model model;
    // Placed before afterCreated, which is the call that reports the missing file.
    CorvaneTest::LogCapture log;
    model.afterCreated();
    QVERIFY(log.contains(Logger::Error, QStringLiteral("does not exist.")));
    // The file is back before newFile runs, so the empty lists below show that newFile does not
    // load them again.
    QVERIFY(QFile::rename(moved, path));
    model.newFile();

    QCOMPARE(model.data(model.index(1, 0), Va39001Model::LookupValuesRole).toStringList(),
             QStringList{QStringLiteral("----")});
    QVERIFY(model.data(model.index(33, 0), Va39001Model::LookupValuesRole).toStringList().isEmpty());
    // The default level is looked up in the list from the file and is therefore empty, while the
    // default legend of row 1 does not depend on that file.
    QCOMPARE(model.defaultValue(33).toString(), QString());
    QCOMPARE(model.defaultValue(1).toString(), QStringLiteral("COM1"));
}

CORVANE_TEST_MAIN(tst_Va39001Model)
#include "tst_va39001model.moc"
