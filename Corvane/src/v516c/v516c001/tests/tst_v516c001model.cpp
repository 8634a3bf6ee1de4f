/*
 * Checks the row logic of V516C001Model: addresses, defaults, captions, display texts, conversion
 * to and from the embedded bytes, and the rules by which one edit changes other rows. Every test
 * gets a fresh model from init(), built on data files that initTestCase() copies into the program
 * folder. States are mostly prepared with setCurrentValue(), which stores a value without running
 * the rules, while the edit under test goes through setData() with Qt::EditRole, which runs them.
 * Signal spies are created after the preparation, so that they record the tested edit alone.
 */
#ifndef Q_MOC_RUN
#include "v516c001model.h"

#include "logcapture.h"
#include "lookuptable.h"
#include "modalanswerer.h"
#include "rtsfile.h"
#include "testmain.h"
#include "vcore.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// The default legend of row 20. Its first character is outside ASCII, hence fromUtf8(); the
// embedded form of this legend is the four bytes "MUIO", as toEmbedded_data() and
// fromEmbedded_data() show.
const QString v516Notes = QString::fromUtf8("\u266B/io");

// Key, address, default, caption and level group of every row, with the default legends and
// radios (the default transceiver's levels pick 7.75 and 0.250; the recorder's 0.500).
struct V516ExpectedRow
{
    int row;
    // Compared with the vertical header. It stays fixed when a legend changes: row 31 keeps the
    // key NAV3 while its caption reads "ADF1:".
    const char *key;
    // Empty for rows that have no place in the device memory, such as 0, 76 and 82.
    const char *address;
    // UTF-8 text, or the word "table" when the default has to be the one of the row's lookup
    // table.
    const char *defaultValue;
    // Built from the legends where the row belongs to a radio, so these texts hold only while the
    // default legends are set. Empty for rows 0 to 20.
    const char *caption;
    // The group name of the row's lookup table, empty when the row has none.
    const char *group;
};

// One entry for each model row, in row order; rowTable_matchesDump() compares the number of
// entries with rowCount(). The legend addresses of rows 1 to 20 step by 4 (70, 74, 78, ...), which
// fits the four bytes that toEmbedded() returns for a legend.
const V516ExpectedRow v516ExpectedRows[] = {
    {0, "Comments", "", "", "", ""},
    {1, "COM1 Label", "E:0.A0.70.04", "COM1", "", ""},
    {2, "COM2 Label", "E:0.A0.74.04", "COM2", "", ""},
    {3, "COM3 Label", "E:0.A0.78.04", "COM3", "", ""},
    {4, "COM4 Label", "E:0.A0.7C.04", "COM4", "", ""},
    {5, "COM5 Label", "E:0.A0.80.04", "COM5", "", ""},
    {6, "COM6 Label", "E:0.A0.84.04", "COM6", "", ""},
    {7, "COM7 Label", "E:0.A0.88.04", "COM7", "", ""},
    {8, "COM8 Label", "E:0.A0.8C.04", "COM8", "", ""},
    {9, "NAV1 Label", "E:0.A0.90.04", "NAV1", "", ""},
    {10, "NAV2 Label", "E:0.A0.94.04", "NAV2", "", ""},
    {11, "NAV3 Label", "E:0.A0.98.04", "ADF1", "", ""},
    {12, "NAV4 Label", "E:0.A0.9C.04", "ADF2", "", ""},
    {13, "NAV5 Label", "E:0.A0.A0.04", "DME", "", ""},
    {14, "NAV6 Label", "E:0.A0.A4.04", "MKR", "", ""},
    {15, "MUS Label", "E:0.A0.A8.04", "MUS", "", ""},
    {16, "PVT Label", "E:0.A0.AC.04", "PVT", "", ""},
    {17, "DEADFRONT Label", "E:0.A0.B0.04", "----", "", ""},
    {18, "EMER Label", "E:0.A0.B4.04", "EMER", "", ""},
    {19, "ICS Label", "E:0.A0.B8.04", "ICS", "", ""},
    {20, "MUSIC Label", "E:0.A0.BC.04", "\u266B/io", "", ""},
    {21, "COM1", "B:0.A0.C0", "1", "COM1:", ""},
    {22, "COM2", "B:0.A0.C1", "1", "COM2:", ""},
    {23, "COM3", "B:0.A0.C2", "1", "COM3:", ""},
    {24, "COM4", "B:0.A0.C3", "1", "COM4:", ""},
    {25, "COM5", "B:0.A0.C4", "1", "COM5:", ""},
    {26, "COM6", "B:0.A0.C5", "1", "COM6:", ""},
    {27, "COM7", "B:0.A0.C6", "1", "COM7:", ""},
    {28, "COM8", "B:0.A0.C7", "1", "COM8:", ""},
    {29, "NAV1", "B:0.A0.C8", "2", "NAV1:", ""},
    {30, "NAV2", "B:0.A0.C9", "2", "NAV2:", ""},
    {31, "NAV3", "B:0.A0.CA", "2", "ADF1:", ""},
    {32, "NAV4", "B:0.A0.CB", "2", "ADF2:", ""},
    {33, "NAV5", "B:0.A0.CC", "2", "DME:", ""},
    {34, "NAV6", "B:0.A0.CD", "2", "MKR:", ""},
    {35, "DIRECT1", "B:0.A0.CE", "2", "DIRECT1:", ""},
    {36, "DIRECT2", "B:0.A0.CF", "2", "DIRECT2:", ""},
    {37, "DIRECT3", "B:0.A0.D0", "2", "DIRECT3:", ""},
    {38, "DIRECT4", "B:0.A0.D1", "2", "DIRECT4:", ""},
    {39, "USER CVR", "B:0.A0.D2", "4", "USER CVR:", ""},
    {40, "COM1 Rx I/P Lvl", "D:1.50.00", "7.75", "COM1", "RxInputLevels"},
    {41, "COM2 Rx I/P Lvl", "D:1.50.01", "7.75", "COM2", "RxInputLevels"},
    {42, "COM3 Rx I/P Lvl", "D:1.50.02", "7.75", "COM3", "RxInputLevels"},
    {43, "COM4 Rx I/P Lvl", "D:1.50.03", "7.75", "COM4", "RxInputLevels"},
    {44, "COM5 Rx I/P Lvl", "D:1.52.00", "7.75", "COM5", "RxInputLevels"},
    {45, "COM6 Rx I/P Lvl", "D:1.52.01", "7.75", "COM6", "RxInputLevels"},
    {46, "COM7 Rx I/P Lvl", "D:1.52.02", "7.75", "COM7", "RxInputLevels"},
    {47, "COM8 Rx I/P Lvl", "D:1.52.03", "7.75", "COM8", "RxInputLevels"},
    {48, "NAV1 Rx I/P Lvl", "D:1.54.00", "7.75", "NAV1", "RxInputLevels"},
    {49, "NAV2 Rx I/P Lvl", "D:1.54.01", "7.75", "NAV2", "RxInputLevels"},
    {50, "NAV3 Rx I/P Lvl", "D:1.54.02", "7.75", "ADF1", "RxInputLevels"},
    {51, "NAV4 Rx I/P Lvl", "D:1.54.03", "7.75", "ADF2", "RxInputLevels"},
    {52, "NAV5 Rx I/P Lvl", "D:1.56.00", "7.75", "DME", "RxInputLevels"},
    {53, "NAV6 Rx I/P Lvl", "D:1.56.01", "7.75", "MKR", "RxInputLevels"},
    {54, "DIRECT1 Rx I/P Lvl", "D:0.54.00", "7.75", "DIRECT1", "DirectRxInputLevels"},
    {55, "DIRECT2 Rx I/P Lvl", "D:0.54.01", "7.75", "DIRECT2", "DirectRxInputLevels"},
    {56, "DIRECT3 Rx I/P Lvl", "D:0.54.02", "7.75", "DIRECT3", "DirectRxInputLevels"},
    {57, "DIRECT4 Rx I/P Lvl", "D:0.54.03", "7.75", "DIRECT4", "DirectRxInputLevels"},
    {58, "COM1 Tx Lvl", "D:1.58.00", "0.250", "COM1", "TxLevels"},
    {59, "COM2 Tx Lvl", "D:1.58.01", "0.250", "COM2", "TxLevels"},
    {60, "COM3 Tx Lvl", "D:1.58.02", "0.250", "COM3", "TxLevels"},
    {61, "COM4 Tx Lvl", "D:1.58.03", "0.250", "COM4", "TxLevels"},
    {62, "COM5 Tx Lvl", "D:1.5A.00", "0.250", "COM5", "TxLevels"},
    {63, "COM6 Tx Lvl", "D:1.5A.01", "0.250", "COM6", "TxLevels"},
    {64, "COM7 Tx Lvl", "D:1.5A.02", "table", "COM7", "TxLevels"},
    {65, "COM8 Tx Lvl", "D:1.5A.03", "table", "COM8", "TxLevels"},
    {66, "Rx Audio Detector Lvl", "D:0.52.01", "table", "Level:", "RxAudioDetectLevels"},
    {67, "Rx Composite O/P Lvl", "D:0.52.00", "table", "Level:", "RxCompositeOutputLevels"},
    {68, "Lighting Voltage", "D:0.52.03", "table", "Rated Input Level:", "BacklightingLevels"},
    {69, "Remote Tx Select", "I:0.A2.02.LE", "0", "Remote TX Select", ""},
    {70, "COM7 Duplex", "I:1.A2.05.LE", "0", "COM7 Duplex", ""},
    {71, "Rx Sidetone Lvl", "D:1.56.02", "table", "COM1 thru COM8 RX input Level on PHN output:", "RxSideToneLevels"},
    {72, "Artificial Sidetone Lvl", "D:1.5C.02", "table", "COM8 MIC output signal Level on PHN output:", "ArtificialSideToneLevels"},
    {73, "COM8 Artifical Sidetone Enabled", "I:1.A2.06.LE", "1", "COM8 Artificial Sidetone Enable", ""},
    {74, "MUTE Rx", "D:1.56.03", "1", "Mute Rx Audio", ""},
    {75, "MUTE ICS", "I:1.A2.04.HE", "1", "Mute ICS Audio", ""},
    {76, "MUTE Music", "", "1", "Mute Music Audio (Note: always enabled)", ""},
    {77, "USER CVR O/P Lvl", "D:1.5C.03", "0.500", "Receive Only", "CvrOutputLevels"},
    {78, "USER CVR 2 x O/P Lvl", "", "table", "USER Mic Only", "CvrOutputLevels2"},
    {79, "USER CVR 1/2 O/P Lvl", "", "table", "Music Only", "CvrOutputLevels3"},
    {80, "MUSIC O/P Lvl", "D:0.50.03", "table", "Output Level:", "MusicOutputLevels"},
    {81, "MUSIC Attenuation Lvl", "D:0.50.00", "table", "Attenuation Level (During Mute Function):", "MusicAttenuationLevels"},
    {82, "MUSIC Left I/P Lvl", "", "0.400", "Music Left (Front Panel & Rear Connector):", ""},
    {83, "MUSIC Right I/P Lvl", "", "0.400", "Music Right (Front Panel & Rear Connector):", ""},
    {84, "ICS Type", "B:0.A0.D3", "1", "Rated Input and Output Levels:", ""},
    {85, "ICS Type1 Loads", "D:0.50.02", "0", "Type 1 External Loads:", "Type1ExternalLoads"},
    {86, "ICS Type2 Loads", "D:0.50.01", "table", "Type 2 External Loads:", "Type2ExternalLoads"},
    {87, "VOX Delay Time", "D:1.5C.00", "table", "VOX OFF Delay Time:", "VoxDelayLevels"},
    {88, "J1Pin16", "B:0.A0.38", "0", "Pin 16/26:", ""},
    {89, "J1Pin40", "B:0.A0.39", "0", "Pin 40/24:", ""},
    {90, "ICS Gain", "I:0.A2.00.LE", "0", "ICS Gain", ""},
    {91, "Vac ICS", "I:0.A2.01.HE", "0", "VAC ICS", ""},
};

// Copies a data file from the source tree to the same relative place under the program folder,
// creating the folder if needed. Returns false when the copy fails.
bool v516Install(const QString &relative)
{
    const QString target = VCore::programPath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy() does not overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(target);
    return QFile::copy(QStringLiteral(V516C001_DATA_DIR "/") + relative, target);
}

// Both ends are included: v516Range(21, 28) gives eight rows. A last row below the first gives an
// empty list.
QList<int> v516Range(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row as well as every plain test, so values
// set for one row do not reach the next.
class tst_V516C001Model : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_matchesDump();
    void rowGroups();
    void legendSets_andChoices();
    void lookupValues_ofChoiceRows();
    void displayFormats_data();
    void displayFormats();
    void editValues_followIcsType();
    void toEmbedded_data();
    void toEmbedded();
    void fromEmbedded_data();
    void fromEmbedded();
    void icsType_resetsAndDisablesLoads_data();
    void icsType_resetsAndDisablesLoads();
    void shortTables_nothingReadOutside();
    void relayPins_followEachOther();
    void newRadio_resetsItsLevels_data();
    void newRadio_resetsItsLevels();
    void userCvrRadio_resetsRecorderLevels();
    void cvrLevel_movesOtherOutputs();
    void cvrLevel_unknownValue_othersStay();
    void duplicateLegend_oneBox_plainText();
    void noLegend_neverWarns();
    void equalValue_refused_noRule();
    void otherRolesAndIndexes_refused();
    void legendChange_renamesCaptions();
    void levelFlags_followRadio();
    void missingLevelFile_keepsBaseDefaults();

private:
    // Edits column 0 as a user would, rules included. Whether the edit was accepted is not
    // reported; tests that need to know call setData() themselves.
    void setRow(int row, const QVariant &value);
    // The edit value of column 0. For rows 90 and 91 it is derived from the ICS type in row 84 and
    // is not what was stored.
    QVariant value(int row) const;

    std::unique_ptr<V516C001Model> m_model;
};

void tst_V516C001Model::initTestCase()
{
    // The files must be there before the first afterCreated(), which logs an error when the level
    // file is missing.
    QVERIFY(v516Install(QStringLiteral("products/v516c001/v516c001.dat")));
    QVERIFY(v516Install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // Opened once for all tests; the radio ids used below, such as 10, are looked up in this list
    // for names and levels.
    RtsFile::instance()->openFiles();
}

void tst_V516C001Model::init()
{
    // afterCreated() has to come before newFile(), because the default values of the level rows
    // depend on the tables it reads.
    m_model = std::make_unique<V516C001Model>();
    m_model->afterCreated();
    m_model->newFile();
}

void tst_V516C001Model::cleanup()
{
    m_model.reset();
}

void tst_V516C001Model::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

QVariant tst_V516C001Model::value(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::EditRole);
}

void tst_V516C001Model::shape_fixedAnswers()
{
    // The rows run from 0 to 91; the loops and the out-of-range checks below rely on this number.
    QCOMPARE(m_model->rowCount(), 92);
    QCOMPARE(m_model->columnCount(), 15);
    QCOMPARE(m_model->objectName(), QStringLiteral("V516C001Model"));
    QCOMPARE(m_model->productModel(), QStringLiteral("V516C-001"));
    QCOMPARE(m_model->productDescription(), QStringLiteral("Audio Controller"));
    QCOMPARE(m_model->productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(m_model->productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(m_model->modelVersion(), 1);
    QCOMPARE(m_model->renderingPixMapName(), QStringLiteral("V516C-001"));
    QCOMPARE(m_model->legendsGroupName(), QStringLiteral("Legends"));
    QVERIFY(m_model->legendsConvertTable());
    QVERIFY(m_model->productDataFile().endsWith(QLatin1String("products/v516c001/v516c001.dat")));
    QVERIFY(m_model->toJsonObject().isEmpty());

    // Past the rows and across, the base answers.
    QCOMPARE(m_model->headerData(92, Qt::Vertical), m_model->CvnModel::headerData(92, Qt::Vertical));
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Current Value"));
    // The qualified call goes to the base class directly, past any override, so the two answers
    // can be compared.
    QCOMPARE(m_model->headerData(20, Qt::Vertical, Qt::ToolTipRole),
             m_model->CvnModel::headerData(20, Qt::Vertical, Qt::ToolTipRole));
    // One row before the first, one just past the last and one far beyond give an empty address.
    for (int row : {-1, 92, 200})
        QCOMPARE(m_model->memoryDotAddress(row), QString());

    for (int row = 0; row < 92; ++row) {
        // Rows 90 and 91 have no widget, as their values follow the ICS type and cannot be chosen.
        QCOMPARE(m_model->rowHasWidget(row), row != 90 && row != 91);
        QVERIFY(m_model->rowEffectsConnectors(row));
        QCOMPARE(m_model->undoNameDisplayRole(row).toString(), m_model->nameString(row));
        QVERIFY(m_model->buttonsEnableRole(row).value<QList<bool>>().isEmpty());
    }
}

void tst_V516C001Model::rowTable_matchesDump()
{
    // Checked before the loop, since a row missing from the expected table would otherwise go
    // unnoticed.
    QCOMPARE(int(sizeof(v516ExpectedRows) / sizeof(v516ExpectedRows[0])), m_model->rowCount());
    for (const V516ExpectedRow &expected : v516ExpectedRows) {
        const int row = expected.row;
        // The row number is the failure message; without it a failed check in the loop would not
        // tell which row it was.
        const QByteArray where = QByteArray::number(row);
        QVERIFY2(m_model->headerData(row, Qt::Vertical).toString() == QLatin1String(expected.key), where.constData());
        QVERIFY2(m_model->memoryDotAddress(row) == QLatin1String(expected.address), where.constData());
        const LookUpTable *table = m_model->lookupTable(row);
        // A row without a table counts as an empty group name, so this line also proves that rows
        // with an empty group have no table.
        QVERIFY2((table ? table->groupName() : QString()) == QLatin1String(expected.group), where.constData());
        QString defaultText = QString::fromUtf8(expected.defaultValue);
        if (defaultText == QLatin1String("table")) {
            // The table's own default must not be empty, otherwise the comparison would pass for a
            // table that was never filled.
            QVERIFY2(table && !table->defaultValue().isEmpty(), where.constData());
            defaultText = table->defaultValue();
        }
        QVERIFY2(m_model->data(m_model->index(row, V516C001Model::DefaultValueColumn), Qt::EditRole).toString()
                     == defaultText,
                 (where + " " + m_model->defaultValue(row).toString().toUtf8()).constData());
        QVERIFY2(m_model->nameDisplayRole(row).toString() == QString::fromUtf8(expected.caption),
                 (where + " " + m_model->nameDisplayRole(row).toString().toUtf8()).constData());
        // After newFile() the current value of each row is its default, so the same text is
        // expected twice.
        QVERIFY2(m_model->currentValue(row).toString() == defaultText, where.constData());
    }
    // An invalid variant also turns into an empty string, so the loop cannot tell "no caption"
    // from an empty one; this line can.
    QVERIFY(!m_model->nameDisplayRole(20).isValid());
    QCOMPARE(value(20).toString(), v516Notes);
    // The three recorder tables go entry by entry.
    const int cvrEntries = m_model->lookupTable(77)->displayValues().size();
    // cvrLevel_movesOtherOutputs() uses the third entry, so there must be at least three.
    QVERIFY(cvrEntries > 2);
    // A recorder level is carried to rows 78 and 79 by its position in the table of row 77, which
    // works only while all three tables have the same length.
    QCOMPARE(m_model->lookupTable(78)->displayValues().size(), cvrEntries);
    QCOMPARE(m_model->lookupTable(79)->displayValues().size(), cvrEntries);
    QCOMPARE(m_model->lookupTable(68)->displayValues().size(), 3);
    QCOMPARE(m_model->lookupTable(85)->displayValues().size(), 4);
    QCOMPARE(m_model->lookupTable(86)->displayValues().size(), 8);
}

void tst_V516C001Model::rowGroups()
{
    using RT = V516C001Model::RadioType;
    // The argument is a set of bits, and the groups may overlap: 0x02 picks rows 29 to 38, of
    // which 0x08 alone picks 29 to 34. Combined bits give the union in row order.
    QCOMPARE(m_model->radioRows(RT(0x02)), v516Range(29, 38));
    QCOMPARE(m_model->radioRows(RT(0x1F)), v516Range(21, 39));
    QCOMPARE(m_model->radioRows(RT(0x01)), v516Range(21, 28));
    QCOMPARE(m_model->radioRows(RT(0x08)), v516Range(29, 34));
    QCOMPARE(m_model->radioRows(RT(0x10 | 0x04)), v516Range(35, 39));
    QVERIFY(m_model->radioRows(RT()).isEmpty());
    QCOMPARE(m_model->radioRxLevelRows(RT(0x09)), v516Range(40, 53));
    QCOMPARE(m_model->radioRxLevelRows(RT(0x10)), v516Range(54, 57));
    // The recorder radio of row 39 has no receive level, and of its three output rows only 77 is
    // listed as a transmit level; 78 and 79 are not.
    QVERIFY(m_model->radioRxLevelRows(RT(0x04)).isEmpty());
    QCOMPARE(m_model->radioTxLevelRows(RT(0x04)), QList<int>{77});
    QCOMPARE(m_model->radioTxLevelRows(RT(0x05)), v516Range(58, 65) << 77);
    QCOMPARE(m_model->buttonLegendRows(), v516Range(1, 20));

    // Works out the radio row for every row by fixed offsets: legend 1 gives 21, receive level 40
    // gives 21 and 57 gives 38, transmit level 58 gives 21 and 65 gives 28. The three recorder
    // outputs share row 39, and all other rows give -1.
    for (int row = 0; row < 92; ++row) {
        int rt = -1;
        if (row >= 1 && row <= 14)
            rt = row + 20;
        else if (row >= 21 && row <= 39)
            rt = row;
        else if (row >= 40 && row <= 57)
            rt = row - 19;
        else if (row >= 58 && row <= 65)
            rt = row - 37;
        else if (row >= 77 && row <= 79)
            rt = 39;
        QCOMPARE(m_model->assignedRtRow(row), rt);
        // The way back from radio to legend exists for rows 21 to 34 only; the direct radios and
        // the recorder have no legend row.
        QCOMPARE(m_model->rtButtonLabelRow(row), row >= 21 && row <= 34 ? row - 20 : -1);
    }
    QCOMPARE(m_model->rtButtonLegend(21), QStringLiteral("COM1"));
    QCOMPARE(m_model->rtButtonLegend(31), QStringLiteral("ADF1"));
    // Rows 35 to 39 have no legend row, so their name is fixed, while row 31 takes its name from
    // legend row 11.
    QCOMPARE(m_model->rtButtonLegend(36), QStringLiteral("DIRECT2"));
    QCOMPARE(m_model->rtButtonLegend(39), QStringLiteral("USER CVR"));
    QCOMPARE(m_model->rtButtonLegend(40), QString());
    setRow(11, QStringLiteral("WX"));
    QCOMPARE(m_model->rtButtonLegend(31), QStringLiteral("WX"));
}

void tst_V516C001Model::legendSets_andChoices()
{
    // The expected choices are read straight from the data file, so the model is not compared with
    // itself.
    QSettings levels(m_model->productDataFile(), QSettings::IniFormat);
    for (int row = 0; row < 92; ++row) {
        const QVariant set = m_model->data(m_model->index(row, 0), V516C001Model::LegendSetRole);
        int expected = 0;
        if (row >= 1 && row <= 8)
            expected = 1;
        else if (row >= 9 && row <= 16)
            expected = 2;
        else if (row >= 17 && row <= 20)
            expected = QList<int>{4, 3, 5, 6}.at(row - 17);
        // Rows without a legend set may answer with an invalid variant, which is counted here as
        // 0.
        QCOMPARE(set.isValid() ? set.toInt() : 0, expected);
        if (expected == 0)
            continue;
        const QStringList choices = m_model->data(m_model->index(row, 0), V516C001Model::LookupValuesRole).toStringList();
        QCOMPARE(choices, levels.value(QStringLiteral("Legends/%1").arg(expected)).toStringList());
        // Every default legend is one the row offers.
        QVERIFY2(choices.contains(value(row).toString()), QByteArray::number(row).constData());
    }
    QCOMPARE(m_model->data(m_model->index(18, 0), V516C001Model::LegendSetRole).toInt(), 3);
    QVERIFY(m_model->data(m_model->index(20, 0), V516C001Model::LookupValuesRole).toStringList().contains(v516Notes));
}

void tst_V516C001Model::lookupValues_ofChoiceRows()
{
    // The choices a row offers, in the order of the stored values: for row 68 the value 1 is the
    // second text, "+14 Vdc".
    auto lookup = [this](int row) {
        return m_model->data(m_model->index(row, 0), V516C001Model::LookupValuesRole).toStringList();
    };
    QCOMPARE(lookup(68), (QStringList{"+5 Vdc", "+14 Vdc", "+28 Vdc"}));
    // The stored ICS type counts from 0, so value 0 is "Type 1", value 1 is "Type 2" and value 2
    // is Andrea. The default value 1 therefore means Type 2, which matters in all tests that set
    // row 84.
    QCOMPARE(lookup(84), (QStringList{"Type 1 (NAT Original: 340 mVrms)", "Type 2 (NAT Super Tie: 1.2 Vrms)",
                                      "Andrea (2.75 Vrms)"}));
    QCOMPARE(lookup(85), (QStringList{"0", "1", "2", "3"}));
    QCOMPARE(lookup(86), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(lookup(88), (QStringList{"150 OHM LOAD 1 / 150 OHM LOAD 2", "CVR 2 HI / LO OUTPUT"}));
    QCOMPARE(lookup(89), (QStringList{"CVR 1 HI / LO OUTPUT", "JUMPER 1 / JUMPER 2"}));
    for (int row : {82, 83}) {
        // The music input rows offer one fixed choice, although their default is 0.400; the limits
        // come from two roles of their own.
        QCOMPARE(lookup(row), QStringList{"1.00 Vrms"});
        QCOMPARE(m_model->data(m_model->index(row, 0), V516C001Model::MinimumValueDisplayRole).toString(),
                 QStringLiteral("0.10 Vrms"));
        QCOMPARE(m_model->data(m_model->index(row, 0), V516C001Model::MaximumValueDisplayRole).toString(),
                 QStringLiteral("1.00 Vrms"));
    }
    // A level row keeps the base answer: its table's texts.
    QCOMPARE(lookup(87), m_model->lookupTable(87)->displayValues());
}

void tst_V516C001Model::displayFormats_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("legend") << 5 << QVariant("HF1") << "HF1";
    // The text stays empty here because displayFormats() builds it from the radio's name and
    // model.
    QTest::newRow("radio") << 21 << QVariant(1) << "";
    // Values may come as numbers or as strings. The number of decimals belongs to the row: 0.25
    // shows as "0.25 Vrms" on row 40, and "0.25" as "0.250 Vrms" on row 79.
    QTest::newRow("rx level") << 40 << QVariant(0.25) << "0.25 Vrms";
    QTest::newRow("direct level") << 57 << QVariant("7.75") << "7.75 Vrms";
    QTest::newRow("composite") << 67 << QVariant("1") << "1.00 Vrms";
    QTest::newRow("music left") << 82 << QVariant("0.400") << "0.40 Vrms";
    QTest::newRow("tx level") << 58 << QVariant(0.125) << "0.125 Vrms";
    QTest::newRow("cvr level") << 79 << QVariant("0.25") << "0.250 Vrms";
    QTest::newRow("detector") << 66 << QVariant(-6) << "-6 dB";
    QTest::newRow("music output") << 80 << QVariant("-9") << "-9 dB";
    QTest::newRow("lighting") << 68 << QVariant(1) << "+14 Vdc";
    QTest::newRow("ics andrea") << 84 << QVariant(2) << "Andrea (2.75 Vrms)";
    QTest::newRow("ics loads") << 86 << QVariant(5) << "5";
    QTest::newRow("pin 16") << 88 << QVariant(1) << "CVR 2 HI / LO OUTPUT";
    QTest::newRow("pin 40") << 89 << QVariant(0) << "CVR 1 HI / LO OUTPUT";
    // Indexes on both sides of a choice list, 2 with two pin choices and -1 for the lighting, must
    // give a text and not read outside the list.
    QTest::newRow("pin out of list") << 89 << QVariant(2) << "Undefined Label";
    QTest::newRow("lighting out of list") << 68 << QVariant(-1) << "Undefined Label";
    QTest::newRow("enabled") << 75 << QVariant(1) << "Enabled";
    QTest::newRow("disabled") << 69 << QVariant(0) << "Disabled";
    QTest::newRow("vac ics") << 91 << QVariant(1) << "Enabled";
    QTest::newRow("vox") << 87 << QVariant(1.5) << "1.50 s";
    QTest::newRow("comment") << 0 << QVariant("a note") << "a note";
}

void tst_V516C001Model::displayFormats()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    if (row == 21) {
        const QModelIndex rt = m_model->index(21, 0);
        text = QStringLiteral("%1 %2").arg(m_model->data(rt, V516C001Model::RtNameRole).toString(),
                                            m_model->data(rt, V516C001Model::RtModelRole).toString());
        // With name and model both empty only the joining space would be left, and the comparison
        // would prove nothing.
        QVERIFY(text.size() > 1);
    }
    QCOMPARE(m_model->valueDisplayRole(row, value).toString(), text);
    // Labels of rows without choices.
    QCOMPARE(m_model->labelDisplayRole(40, 0).toString(), QStringLiteral("Undefined Label"));
}

void tst_V516C001Model::editValues_followIcsType()
{
    // A radio id given as text is turned into a number, while a level stays the text by which its
    // table is searched.
    QCOMPARE(m_model->valueEditRole(25, QStringLiteral("12")), QVariant(12));
    QCOMPARE(m_model->valueEditRole(40, QStringLiteral("7.75")), QVariant(QStringLiteral("7.75")));
    // Expected for types 0, 1 and 2: row 90 reads 0, 1, 1 and row 91 reads 1, 1, 0.
    for (int type = 0; type < 3; ++type) {
        m_model->setCurrentValue(84, type);
        // Their own values are never used.
        m_model->setCurrentValue(90, 7);
        // The 7 stored in both rows must not come back, which shows that the answer comes from row
        // 84 alone.
        m_model->setCurrentValue(91, 7);
        QCOMPARE(value(90).toInt(), type != 0 ? 1 : 0);
        QCOMPARE(value(91).toInt(), type == 2 ? 0 : 1);
    }
}

void tst_V516C001Model::toEmbedded_data()
{
    QTest::addColumn<int>("icsType");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");

    // Muting is stored the other way round: on gives 00 and off gives 3F. The explicit length is
    // needed because a QByteArray built from a plain string would end at the zero byte.
    QTest::newRow("mute rx on") << 1 << 74 << QVariant(1) << QByteArray("\x00", 1);
    QTest::newRow("mute rx off") << 1 << 74 << QVariant(0) << QByteArray("\x3F", 1);
    QTest::newRow("legend") << 1 << 3 << QVariant("COM3") << QByteArray("COM3");
    QTest::newRow("paired legend") << 1 << 20 << QVariant(v516Notes) << QByteArray("MUIO");
    // A legend read from a data file may be longer than its four bytes: it must not spill.
    QTest::newRow("long legend") << 1 << 3 << QVariant("COMMS") << QByteArray("COMM");
    // A legend is filled with spaces up to four bytes; fromEmbedded() takes them off again, so
    // "HF1 " reads as "HF1".
    QTest::newRow("short legend") << 1 << 3 << QVariant("HF") << QByteArray("HF  ");
    // The loads of the type not in use: the last entry; both with the Andrea type: the second-to-last.
    QTest::newRow("type 1 loads in use") << 0 << 85 << QVariant("2") << QByteArray("\x2A", 1);
    // With ICS type 0 the type 2 loads are not in use, so the chosen "3" is ignored and the code
    // of the table's last entry, 3F, is written.
    QTest::newRow("type 2 loads unused") << 0 << 86 << QVariant("3") << QByteArray("\x3F", 1);
    QTest::newRow("type 1 loads unused") << 1 << 85 << QVariant("1") << QByteArray("\x3F", 1);
    QTest::newRow("type 2 loads in use") << 1 << 86 << QVariant("2") << QByteArray("\x12", 1);
    // For Andrea the second-to-last entry counts, whatever is stored: "0" gives 2A, which is the
    // code of entry "2" in the four-entry type 1 table.
    QTest::newRow("andrea type 1") << 2 << 85 << QVariant("0") << QByteArray("\x2A", 1);
    QTest::newRow("andrea type 2") << 2 << 86 << QVariant("0") << QByteArray("\x36", 1);
    QTest::newRow("level") << 1 << 40 << QVariant("7.75") << QByteArray("\x30", 1);
    // A radio row is written as its id in one byte, 12 as 0C, without a table.
    QTest::newRow("radio id") << 1 << 29 << QVariant(12) << QByteArray("\x0C", 1);
}

void tst_V516C001Model::toEmbedded()
{
    QFETCH(int, icsType);
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);

    // The type has to be set first, as the bytes of rows 85 and 86 depend on it. setCurrentValue()
    // is used because an edit of row 84 could reset the loads.
    m_model->setCurrentValue(84, icsType);
    m_model->setCurrentValue(row, value);
    QCOMPARE(m_model->toEmbedded(row), bytes);
    // The embedded value column must give the same bytes as the direct call.
    QCOMPARE(m_model->data(m_model->index(row, V516C001Model::EmbeddedValueColumn), Qt::EditRole).toByteArray(), bytes);
}

void tst_V516C001Model::fromEmbedded_data()
{
    QTest::addColumn<int>("icsType");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");

    // A single zero byte means muted and reads as "1"; both the 3F that toEmbedded() writes for
    // off and the unexpected two-byte answer read as "0".
    QTest::newRow("mute rx zero") << 1 << 74 << QByteArray("\x00", 1) << "1";
    QTest::newRow("mute rx wiper up") << 1 << 74 << QByteArray("\x3F", 1) << "0";
    QTest::newRow("mute rx other") << 1 << 74 << QByteArray("\x01\x00", 2) << "0";
    QTest::newRow("legend") << 1 << 5 << QByteArray("HF1 ") << "HF1";
    // The text ends at the first zero byte, so the C behind it is dropped. The length 4 is given
    // to keep that byte in the test data.
    QTest::newRow("zero inside legend") << 1 << 5 << QByteArray("AB\0C", 4) << "AB";
    QTest::newRow("paired legend") << 1 << 20 << QByteArray("MUIO") << v516Notes;
    QTest::newRow("type 1 loads in use") << 0 << 85 << QByteArray("\x2A", 1) << "2";
    // 3F is the code of entry "3", but with ICS type 1 these loads are not in use, so reading
    // gives "0" and not "3".
    QTest::newRow("type 1 loads unused") << 1 << 85 << QByteArray("\x3F", 1) << "0";
    // The same byte reads as "2" with ICS type 0; here it is only the filler that toEmbedded()
    // writes for Andrea.
    QTest::newRow("type 1 loads andrea") << 2 << 85 << QByteArray("\x2A", 1) << "0";
    QTest::newRow("type 2 loads in use") << 1 << 86 << QByteArray("\x12", 1) << "2";
    QTest::newRow("type 2 loads unused") << 0 << 86 << QByteArray("\x3F", 1) << "0";
    QTest::newRow("type 2 loads andrea") << 2 << 86 << QByteArray("\x36", 1) << "0";
    QTest::newRow("level code") << 1 << 40 << QByteArray("\x30", 1) << "7.75";
}

void tst_V516C001Model::fromEmbedded()
{
    QFETCH(int, icsType);
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);

    m_model->setCurrentValue(84, icsType);
    QCOMPARE(m_model->fromEmbedded(row, bytes).toString(), value);
}

void tst_V516C001Model::icsType_resetsAndDisablesLoads_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("type1Loads");
    QTest::addColumn<QString>("type2Loads");
    QTest::addColumn<bool>("type1Enabled");
    QTest::addColumn<bool>("type2Enabled");
    QTest::addColumn<QByteArray>("type1Byte");
    QTest::addColumn<QByteArray>("type2Byte");

    // Starting from loads "3" and "5", Andrea clears and disables both rows. Type 0 keeps the "3"
    // and clears the type 2 loads. Type 1 is not among the rows because it is the default, and
    // setData() refuses an equal value.
    QTest::newRow("andrea") << 2 << "0" << "0" << false << false << QByteArray("\x2A", 1) << QByteArray("\x36", 1);
    QTest::newRow("type 1") << 0 << "3" << "0" << true << false << QByteArray("\x3F", 1) << QByteArray("\x3F", 1);
}

void tst_V516C001Model::icsType_resetsAndDisablesLoads()
{
    QFETCH(int, type);
    QFETCH(QString, type1Loads);
    QFETCH(QString, type2Loads);
    QFETCH(bool, type1Enabled);
    QFETCH(bool, type2Enabled);
    QFETCH(QByteArray, type1Byte);
    QFETCH(QByteArray, type2Byte);

    // Row 85 accepts its value although its loads are not in use with the default type; the "type
    // 1" row relies on finding the "3" after the switch.
    setRow(85, QStringLiteral("3"));
    setRow(86, QStringLiteral("5"));
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(m_model->setData(m_model->index(84, 0), type, Qt::EditRole));
    QCOMPARE(value(85).toString(), type1Loads);
    QCOMPARE(value(86).toString(), type2Loads);
    QCOMPARE(bool(m_model->flags(m_model->index(85, 0)) & Qt::ItemIsEnabled), type1Enabled);
    QCOMPARE(bool(m_model->flags(m_model->index(86, 0)) & Qt::ItemIsEnabled), type2Enabled);
    // In the "type 1" row both bytes are 3F for different reasons: row 85 writes its chosen last
    // entry "3", row 86 the filler for unused loads.
    QCOMPARE(m_model->toEmbedded(85), type1Byte);
    QCOMPARE(m_model->toEmbedded(86), type2Byte);
    QCOMPARE(value(90).toInt(), type != 0 ? 1 : 0);
    QCOMPARE(value(91).toInt(), type == 2 ? 0 : 1);
    QList<QModelIndex> reported;
    // Only the top left cell of each change is collected, so the two load rows have to be reported
    // as starts of their own changes.
    for (const QList<QVariant> &change : changes)
        reported.append(change.at(0).toModelIndex());
    QVERIFY(reported.contains(m_model->index(85, 0)));
    QVERIFY(reported.contains(m_model->index(86, 0)));
}

void tst_V516C001Model::shortTables_nothingReadOutside()
{
    // A loads table of one entry has no second-to-last code, an empty one none at all.
    const QString path = VCore::programPath(QStringLiteral("products/v516c001/short.dat"));
    {
        // The inner block closes the file, which writes its content out before the tables below
        // read it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // "Loads" has the single entry "0" with code 7E; "Empty" has no entry but still a default,
        // 0.50.
        file.write("[Loads]\ncount=1\n0=0, 7E\ndefault=0\n\n[Empty]\ncount=0\ndefault=0.50\n");
    }
    LookUpTable one(path, QStringLiteral("Loads"));
    one.readData();
    QCOMPARE(one.displayValues().size(), 1);
    LookUpTable none(path, QStringLiteral("Empty"));
    none.readData();
    *m_model->lookupTable(85) = one;
    *m_model->lookupTable(86) = none;
    // Andrea asks for the second-to-last entry. Neither table has one, so both rows fall back to
    // 00.
    m_model->setCurrentValue(84, 2);
    QCOMPARE(m_model->toEmbedded(85), QByteArray("\x00", 1));
    QCOMPARE(m_model->toEmbedded(86), QByteArray("\x00", 1));
    // With type 1 the loads of row 85 are unused and take the last entry, here the only one, so 7E
    // is written.
    m_model->setCurrentValue(84, 1);
    QCOMPARE(m_model->toEmbedded(85), QByteArray("\x7E", 1));
    // Type 0 makes row 86 the unused one, and its empty table has no last entry either: 00 again.
    m_model->setCurrentValue(84, 0);
    QCOMPARE(m_model->toEmbedded(86), QByteArray("\x00", 1));

    // A radio level without entries to choose from keeps the table's own default.
    *m_model->lookupTable(40) = none;
    QCOMPARE(m_model->defaultValue(40).toString(), QStringLiteral("0.50"));
    // Row 53 answers from the same table as row 40, so replacing the table through one row changes
    // the default of both.
    QCOMPARE(m_model->defaultValue(53).toString(), QStringLiteral("0.50"));
}

void tst_V516C001Model::relayPins_followEachOther()
{
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    // Both pins start at 0, so the 1 found in row 89 can only have come from this edit.
    QVERIFY(m_model->setData(m_model->index(88, 0), 1, Qt::EditRole));
    QCOMPARE(value(89).toInt(), 1);
    QCOMPARE(value(88).toInt(), 1);
    // The partner changed first.
    int firstPartner = -1;
    int firstOwn = -1;
    // Notes the position of the first change reported for each of the two rows, so that their
    // order can be compared.
    for (int i = 0; i < changes.size(); ++i) {
        const QModelIndex cell = changes.at(i).at(0).toModelIndex();
        // Changes of other columns do not tell when a value moved, so they are skipped.
        if (cell.column() != 0)
            continue;
        if (cell.row() == 89 && firstPartner < 0)
            firstPartner = i;
        if (cell.row() == 88 && firstOwn < 0)
            firstOwn = i;
    }
    QVERIFY(firstPartner >= 0 && firstOwn >= 0);
    QVERIFY(firstPartner < firstOwn);

    // 5 is not one of the two choices: the edited row keeps it, while the partner goes to 0 and
    // does not take the 5.
    QVERIFY(m_model->setData(m_model->index(89, 0), 5, Qt::EditRole));
    QCOMPARE(value(88).toInt(), 0);
    QCOMPARE(value(89).toInt(), 5);
    // A change from 5 back to 0 leaves the partner at 0, which it already held.
    QVERIFY(m_model->setData(m_model->index(89, 0), 0, Qt::EditRole));
    QCOMPARE(value(88).toInt(), 0);
}

void tst_V516C001Model::newRadio_resetsItsLevels_data()
{
    QTest::addColumn<int>("rtRow");
    // Paired by position with the levels column. The rows follow from the radio row: 23 + 19 = 42
    // for the receive level and 23 + 37 = 60 for the transmit level.
    QTest::addColumn<QList<int>>("resetRows");
    QTest::addColumn<QStringList>("levels");

    // ARC RT328T: 4.50 Vrms in, 0.120 Vrms out.
    QTest::newRow("transceiver") << 23 << QList<int>{42, 60} << QStringList{"4.50", "0.120"};
    // Receivers and direct inputs have no transmit level, so one row is reset: 30 + 19 = 49, and
    // 38 + 19 = 57 for the direct one.
    QTest::newRow("receiver") << 30 << QList<int>{49} << QStringList{"4.50"};
    QTest::newRow("direct") << 38 << QList<int>{57} << QStringList{"4.50"};
}

void tst_V516C001Model::newRadio_resetsItsLevels()
{
    QFETCH(int, rtRow);
    QFETCH(QList<int>, resetRows);
    QFETCH(QStringList, levels);

    // 1.00 and 0.500 differ from the defaults and from the levels of radio 10, so a reset row and
    // an untouched one can be told apart.
    for (int row = 40; row <= 57; ++row)
        m_model->setCurrentValue(row, QStringLiteral("1.00"));
    for (int row = 58; row <= 65; ++row)
        m_model->setCurrentValue(row, QStringLiteral("0.500"));
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(rtRow, 10);
    QCOMPARE(value(rtRow).toInt(), 10);
    QList<QModelIndex> reported;
    for (const QList<QVariant> &change : changes)
        reported.append(change.at(0).toModelIndex());
    // Walks through all receive and transmit levels, so a reset that hits the wrong row is found
    // as well as one that is missing.
    for (int row = 40; row <= 65; ++row) {
        const int position = resetRows.indexOf(row);
        if (position >= 0) {
            QCOMPARE(value(row).toString(), levels.at(position));
            // The second name column shows the radio, so it has to be reported as changed even
            // though the edit was made in another row.
            QVERIFY(reported.contains(m_model->index(row, V516C001Model::Name2Column)));
            QVERIFY(m_model->name2DisplayRole(row).toString().contains(QLatin1String("RT328T")));
        } else {
            QCOMPARE(value(row).toString(), row <= 57 ? QStringLiteral("1.00") : QStringLiteral("0.500"));
        }
    }
}

void tst_V516C001Model::userCvrRadio_resetsRecorderLevels()
{
    // Moves the recorder level away from its default first, so that the value found after the
    // radio change must come from the new radio.
    setRow(77, QStringLiteral("0.900"));
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(39, 10);
    const QStringList cvr = m_model->lookupTable(77)->displayValues();
    // The level must be an entry of the first recorder table, because its position is used to read
    // the other two.
    const int position = cvr.indexOf(value(77).toString());
    QCOMPARE(value(77).toString(), QStringLiteral("0.100"));
    QCOMPARE(value(78).toString(), m_model->lookupTable(78)->displayValues().at(position));
    QCOMPARE(value(79).toString(), m_model->lookupTable(79)->displayValues().at(position));
    bool rangeReported = false;
    // The three recorder rows are expected as one change that spans rows 77 to 79, so both corners
    // of the range are compared.
    for (const QList<QVariant> &change : changes)
        rangeReported |= change.at(0).toModelIndex() == m_model->index(77, V516C001Model::Name2Column)
                         && change.at(1).toModelIndex() == m_model->index(79, V516C001Model::Name2Column);
    QVERIFY(rangeReported);
    QVERIFY(m_model->name2DisplayRole(79).toString().contains(QLatin1String("RT328T")));
    // Row 80 follows the recorder rows but belongs to no radio, so it has no second name.
    QVERIFY(!m_model->name2DisplayRole(80).isValid());
}

void tst_V516C001Model::cvrLevel_movesOtherOutputs()
{
    const QString third = m_model->lookupTable(77)->displayValues().at(2);
    // An equal value would be refused by setData() and nothing would move, so the third entry must
    // differ from the current one.
    QVERIFY(value(77).toString() != third);
    setRow(77, third);
    QCOMPARE(value(77).toString(), third);
    QCOMPARE(value(78).toString(), m_model->lookupTable(78)->displayValues().at(2));
    QCOMPARE(value(79).toString(), m_model->lookupTable(79)->displayValues().at(2));
}

void tst_V516C001Model::cvrLevel_unknownValue_othersStay()
{
    // Rows 78 and 79 are remembered because 0.333 has no position in the table of row 77. The edit
    // is still accepted, but there is nothing to carry over.
    const QVariant double2 = value(78);
    const QVariant half = value(79);
    QVERIFY(m_model->setData(m_model->index(77, 0), QStringLiteral("0.333"), Qt::EditRole));
    QCOMPARE(value(78), double2);
    QCOMPARE(value(79), half);
}

void tst_V516C001Model::duplicateLegend_oneBox_plainText()
{
    // Two rows hold the legend before the edit, so a warning for each holder would show as a
    // second box. setCurrentValue() puts them there without a warning of its own.
    m_model->setCurrentValue(3, QStringLiteral("<b>X</b>"));
    m_model->setCurrentValue(4, QStringLiteral("<b>X</b>"));
    // Starts with a value other than the expected one, so PlainText can only have been read from
    // the box.
    Qt::TextFormat format = Qt::AutoText;
    QString title;
    QString text;
    // Must exist before the edit, since it is what presses Ok. The title, text and format are
    // copied out while the box is still there.
    CorvaneTest::ModalAnswerer answer(
        [&](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            QVERIFY(box);
            format = box->textFormat();
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        },
        2);
    QVERIFY(m_model->setData(m_model->index(9, 0), QStringLiteral("<b>X</b>"), Qt::EditRole));
    QCoreApplication::processEvents();
    // One box for the edit, although two rows already use the legend.
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(title, QStringLiteral("Duplicate Labels"));
    QCOMPARE(text, QStringLiteral("Note: The label <b>X</b> has already been assigned."));
    // The legend contains markup; as plain text it is shown letter by letter and not as bold.
    QCOMPARE(format, Qt::PlainText);
    // The warning is a note only: the duplicate legend is stored and the file counts as modified.
    QCOMPARE(value(9).toString(), QStringLiteral("<b>X</b>"));
    QVERIFY(m_model->isModified());
}

void tst_V516C001Model::noLegend_neverWarns()
{
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // Row 17 holds "----" by default, so the next two edits create real duplicates of it.
    QCOMPARE(value(17).toString(), QStringLiteral("----"));
    QVERIFY(m_model->setData(m_model->index(2, 0), QStringLiteral("----"), Qt::EditRole));
    QVERIFY(m_model->setData(m_model->index(3, 0), QStringLiteral("----"), Qt::EditRole));
    QVERIFY(m_model->setData(m_model->index(4, 0), QStringLiteral("HF1"), Qt::EditRole));
    // Lets pending events run, so that a box opened with a delay would be noticed too.
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
    QCOMPARE(value(3).toString(), QStringLiteral("----"));
}

void tst_V516C001Model::equalValue_refused_noRule()
{
    m_model->setCurrentValue(85, QStringLiteral("3"));
    // States the rules would change: a second holder of row 1's legend, relay pins apart.
    m_model->setCurrentValue(2, QStringLiteral("COM1"));
    m_model->setCurrentValue(89, 1);
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    // Each of these four calls repeats the value that the row holds: ICS type 1, radio 1, legend
    // "COM1" and pin 0. The refusal has to come before any rule.
    QVERIFY(!m_model->setData(m_model->index(84, 0), 1, Qt::EditRole));
    QVERIFY(!m_model->setData(m_model->index(23, 0), 1, Qt::EditRole));
    QVERIFY(!m_model->setData(m_model->index(1, 0), QStringLiteral("COM1"), Qt::EditRole));
    QVERIFY(!m_model->setData(m_model->index(88, 0), 0, Qt::EditRole));
    QCoreApplication::processEvents();
    QVERIFY(!answer.answered());
    // No signal at all is expected, not even for the partner rows.
    QCOMPARE(changes.size(), 0);
    QCOMPARE(value(85).toString(), QStringLiteral("3"));
    // The pins stay apart; had the pairing rule run, row 89 would have followed row 88 to 0.
    QCOMPARE(value(89).toInt(), 1);
    // This also shows that the preparation with setCurrentValue() does not mark the file as
    // modified.
    QVERIFY(!m_model->isModified());
}

void tst_V516C001Model::otherRolesAndIndexes_refused()
{
    // Only the edit role on a valid index may store a value; both calls must leave row 5 at its
    // default.
    QVERIFY(!m_model->setData(m_model->index(5, 0), QStringLiteral("HF1"), Qt::DisplayRole));
    QVERIFY(!m_model->setData(QModelIndex(), QStringLiteral("HF1"), Qt::EditRole));
    QCOMPARE(value(5).toString(), QStringLiteral("COM5"));
    QVERIFY(!m_model->isModified());
}

void tst_V516C001Model::legendChange_renamesCaptions()
{
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    // Row 7 is the COM7 legend. It shows on the radio row 27, the receive level 46, the transmit
    // level 64 and the duplex row 70.
    setRow(7, QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(27).toString(), QStringLiteral("HF1:"));
    QCOMPARE(m_model->nameDisplayRole(46).toString(), QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(64).toString(), QStringLiteral("HF1"));
    QCOMPARE(m_model->nameDisplayRole(70).toString(), QStringLiteral("HF1 Duplex"));
    QList<QModelIndex> reported;
    for (const QList<QVariant> &change : changes)
        reported.append(change.at(0).toModelIndex());
    // Row 71 is reported too, although its caption names COM1 and COM8 and does not change with
    // this legend.
    for (int row : {27, 46, 64, 70, 71})
        QVERIFY2(reported.contains(m_model->index(row, V516C001Model::NameColumn)), QByteArray::number(row).constData());

    // The COM8 legend is part of three captions with fixed words around it, in rows 71 to 73.
    setRow(8, QStringLiteral("SAT"));
    QCOMPARE(m_model->nameDisplayRole(71).toString(), QStringLiteral("COM1 thru SAT RX input Level on PHN output:"));
    QCOMPARE(m_model->nameDisplayRole(72).toString(), QStringLiteral("SAT MIC output signal Level on PHN output:"));
    QCOMPARE(m_model->nameDisplayRole(73).toString(), QStringLiteral("SAT Artificial Sidetone Enable"));
    bool rangeReported = false;
    // Rows 72 and 73 are reported together as one range, so the first and the last cell are both
    // compared.
    for (const QList<QVariant> &change : changes)
        rangeReported |= change.at(0).toModelIndex() == m_model->index(72, V516C001Model::NameColumn)
                         && change.at(1).toModelIndex() == m_model->index(73, V516C001Model::NameColumn);
    QVERIFY(rangeReported);

    // A NAV legend renames its radio and receive level only.
    changes.clear();
    setRow(12, QStringLiteral("WX"));
    QCOMPARE(m_model->nameDisplayRole(32).toString(), QStringLiteral("WX:"));
    QCOMPARE(m_model->nameDisplayRole(51).toString(), QStringLiteral("WX"));
    // The list still holds the changes of the COM7 edit, row 71 among them, and would make the
    // last check fail.
    reported.clear();
    for (const QList<QVariant> &change : changes)
        reported.append(change.at(0).toModelIndex());
    QVERIFY(reported.contains(m_model->index(51, V516C001Model::NameColumn)));
    QVERIFY(!reported.contains(m_model->index(71, V516C001Model::NameColumn)));
}

void tst_V516C001Model::levelFlags_followRadio()
{
    auto flagsOf = [this](int row) { return m_model->flags(m_model->index(row, 0)); };
    QVERIFY(flagsOf(40) & Qt::ItemIsSelectable);
    // Radio id 0 in row 21 takes the selectable flag from both COM1 levels, rows 40 and 58, while
    // row 41 of COM2 keeps it.
    m_model->setCurrentValue(21, 0);
    QVERIFY(!(flagsOf(40) & Qt::ItemIsSelectable));
    QVERIFY(!(flagsOf(58) & Qt::ItemIsSelectable));
    QVERIFY(flagsOf(41) & Qt::ItemIsSelectable);
    m_model->setCurrentValue(39, 0);
    QVERIFY(!(flagsOf(77) & Qt::ItemIsSelectable));
    // These five rows have no memory address in the expected table and cannot be edited; row 75,
    // next to one of them, still can.
    for (int row : {76, 78, 79, 82, 83})
        QVERIFY2(!(flagsOf(row) & Qt::ItemIsEnabled), QByteArray::number(row).constData());
    QVERIFY(flagsOf(75) & Qt::ItemIsEnabled);
    // Other columns keep the base flags.
    QCOMPARE(m_model->flags(m_model->index(76, 3)), m_model->CvnModel::flags(m_model->index(76, 3)));
}

void tst_V516C001Model::missingLevelFile_keepsBaseDefaults()
{
    const QString path = VCore::programPath(QStringLiteral("products/v516c001/v516c001.dat"));
    const QString moved = path + QStringLiteral(".away");
    // Moved away and not deleted, because the same file is needed again further down.
    QVERIFY(QFile::rename(path, moved));
    // A model of its own, as the one from init() has already read the file.
    V516C001Model model;
    // Has to be listening before afterCreated(), which is the call that logs the error.
    CorvaneTest::LogCapture log;
    model.afterCreated();
    QVERIFY(log.contains(Logger::Error, QStringLiteral("does not exist.")));
    // Put back at once: the readModelData() call below reads it, and the checks in between must
    // work from what was loaded without it.
    QVERIFY(QFile::rename(moved, path));
    model.newFile();

    // Without the file "----" is the one legend on offer, while the level rows offer nothing.
    QCOMPARE(model.data(model.index(1, 0), V516C001Model::LookupValuesRole).toStringList(), QStringList{"----"});
    QVERIFY(model.data(model.index(40, 0), V516C001Model::LookupValuesRole).toStringList().isEmpty());
    // No entry to pick: the radio levels keep the base default, as table rows do.
    for (int row : {40, 58, 77})
        QCOMPARE(model.defaultValue(row), model.CvnModel::defaultValue(row));
    // Legend defaults do not come from the level file, so they are complete without it.
    QCOMPARE(model.defaultValue(1).toString(), QStringLiteral("COM1"));
    // Muting needs no table either: the default 1 still gives 00.
    QCOMPARE(model.toEmbedded(74), QByteArray("\x00", 1));

    // Read again, the tables fill.
    model.readModelData(false);
    // No second newFile() is needed, since the default is worked out from the table when it is
    // asked for.
    QCOMPARE(model.defaultValue(40).toString(), QStringLiteral("7.75"));
}

CORVANE_TEST_MAIN(tst_V516C001Model)
#include "tst_v516c001model.moc"
