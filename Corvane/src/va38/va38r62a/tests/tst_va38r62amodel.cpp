/*
 * Checks Va38R62AModel from its fixed answers to the bytes it exchanges with the unit. A table of
 * expected rows is compared with the whole model, and smaller tests then cover the edit rules, the
 * choice and label texts, and the conversion to and from embedded bytes. Cases store values in two
 * ways: preset writes them without running the rules, while setRow goes through setData as an
 * editor would, so the choice of helper decides what a test proves. Qt Test builds a new model
 * through init for each function and data row.
 */
#ifndef Q_MOC_RUN
#include "va38r62amodels.h"

#include "lookuptable.h"
#include "testmain.h"
#include "vcore.h"

#include <QSignalSpy>
#endif

namespace {

// Every row, lifted from the product's description: key, caption, place, level table, default
// and the default as shown (the radio 2 of the default mixer inputs has no model text).
struct Va38R62AExpectedRow
{
    // Equals the entry's position in the table, and is the row number passed to the model.
    int row;
    const char *key;
    // An empty text means that the model must return an invalid variant, not an empty string.
    const char *caption;
    // Empty for rows that have no place of their own in memory, such as the inputs of mixer 3.
    const char *address;
    // Group name of the row's level table; empty means that lookupTable returns null for the row.
    const char *table;
    // Held as text whatever the model's own type, so 2 and 0.25 are compared after toString. The
    // types are checked separately at the end of rowTable_fullDump.
    const char *defaultValue;
    const char *shown;
};

// One entry for each model row. A row added to or removed from the model needs the same change
// here, because rowTable_fullDump compares the lengths first, and the later tests use these row
// numbers as literals.
const Va38R62AExpectedRow va38r62aExpectedRows[] = {
    {0, "Comments", "", "", "", "", ""},
    {1, "Mixer1Input1", "Input 1:", "B:0.A2.04", "", "2", "Default Receiver "},
    {2, "Mixer1Input2", "Input 2:", "B:0.A2.05", "", "2", "Default Receiver "},
    {3, "Mixer1Input3", "Input 3:", "B:0.A2.06", "", "2", "Default Receiver "},
    {4, "Mixer1Input4", "Input 4:", "B:0.A2.07", "", "2", "Default Receiver "},
    {5, "Mixer1Input5", "Input 5:", "B:0.A2.08", "", "2", "Default Receiver "},
    {6, "Mixer2Input1", "Input 1:", "B:0.A2.09", "", "2", "Default Receiver "},
    {7, "Mixer2Input2", "Input 2:", "B:0.A2.0A", "", "2", "Default Receiver "},
    {8, "Mixer2Input3", "Input 3:", "B:0.A2.0B", "", "2", "Default Receiver "},
    {9, "Mixer2Input4", "Input 4:", "B:0.A2.0C", "", "2", "Default Receiver "},
    {10, "Mixer2Input5", "Input 5:", "B:0.A2.0D", "", "2", "Default Receiver "},
    {11, "Mixer3Input1", "Input 1:", "", "", "2", "Default Receiver "},
    {12, "Mixer3Input2", "Input 2:", "", "", "2", "Default Receiver "},
    {13, "Mixer1InputLevel1", "Mixer 1 Input 1", "D:0.52.03", "InputLevels", "7.75", "7.75 Vrms"},
    {14, "Mixer1InputLevel2", "Mixer 1 Input 2", "D:0.52.01", "InputLevels", "7.75", "7.75 Vrms"},
    {15, "Mixer1InputLevel3", "Mixer 1 Input 3", "D:0.54.01", "InputLevels", "7.75", "7.75 Vrms"},
    {16, "Mixer1InputLevel4", "Mixer 1 Input 4", "D:0.56.01", "InputLevels", "7.75", "7.75 Vrms"},
    {17, "Mixer1InputLevel5", "Mixer 1 Input 5", "D:0.56.03", "InputLevels", "7.75", "7.75 Vrms"},
    {18, "Mixer1InputLevel6", "Mixer 1 Input 6", "", "InputLevels", "0.25", "0.25 Vrms"},
    {19, "Mixer2InputLevel1", "Mixer 2 Input 1", "D:0.52.02", "InputLevels", "7.75", "7.75 Vrms"},
    {20, "Mixer2InputLevel2", "Mixer 2 Input 2", "D:0.52.00", "InputLevels", "7.75", "7.75 Vrms"},
    {21, "Mixer2InputLevel3", "Mixer 2 Input 3", "D:0.56.02", "InputLevels", "7.75", "7.75 Vrms"},
    {22, "Mixer2InputLevel4", "Mixer 2 Input 4", "D:0.56.00", "InputLevels", "7.75", "7.75 Vrms"},
    {23, "Mixer2InputLevel5", "Mixer 2 Input 5", "D:0.54.02", "InputLevels", "7.75", "7.75 Vrms"},
    {24, "Mixer2InputLevel6", "Mixer 2 Input 6", "", "InputLevels", "0.25", "0.25 Vrms"},
    {25, "Mixer3InputLevel1", "Mixer 3 Input 1", "D:0.54.00", "InputLevels", "7.75", "7.75 Vrms"},
    {26, "Mixer3InputLevel2", "Mixer 3 Input 2", "D:0.54.03", "InputLevels", "7.75", "7.75 Vrms"},
    {27, "Mixer3OutputLevel1", "Mixer 3 Output 1:", "D:0.58.03", "Mixer3OutputLevels", "0.05", "0.05 Vrms"},
    {28, "Mixer3OutputLevel2", "Mixer 3 Output 2:", "D:0.5C.01", "Mixer3OutputLevels", "0.05", "0.05 Vrms"},
    {29, "Rx Audio Detector Lvl L", "", "D:0.58.00", "RxAudioDetectLevels", "-15", "-15 dB"},
    {30, "Rx Audio Detector Lvl R", "", "D:0.5C.00", "RxAudioDetectLevels", "-15", "-15 dB"},
    {31, "Direct3 Enable L", "", "D:0.5E.02", "Direct3EnabledLevels", "0", "Disabled"},
    {32, "Direct3 Enable R", "", "D:0.5E.01", "Direct3EnabledLevels", "0", "Disabled"},
    {33, "COM1 Tx Lvl", "", "D:1.52.00", "TxLevels", "0.050", "0.050 Vrms"},
    {34, "COM2 Tx Lvl", "", "D:1.52.03", "TxLevels", "0.050", "0.050 Vrms"},
    {35, "COM3 Tx Lvl", "", "D:1.52.01", "TxLevels", "0.050", "0.050 Vrms"},
    {36, "COM4 Tx Lvl", "", "D:1.52.02", "TxLevels", "0.050", "0.050 Vrms"},
    {37, "COM5 Tx Lvl", "", "D:1.54.01", "TxLevels", "0.050", "0.050 Vrms"},
    {38, "COM6 Tx Lvl", "", "D:1.54.03", "TxLevels", "0.050", "0.050 Vrms"},
    {39, "TX Timeout", "", "D:1.50.03", "TxTimeoutLevels", "0", "Disabled"},
    {40, "COM5 Duplex", "", "I:1.A8.05.LE", "", "0", "Disabled"},
    {41, "Rx Sidetone Lvl L", "", "D:0.58.02", "RxSideToneLevels", "-12", "-12 dB"},
    {42, "Rx Sidetone Lvl R", "", "D:0.5C.03", "RxSideToneLevels", "-12", "-12 dB"},
    {43, "COM6 Sidetone Lvl", "", "D:1.54.02", "Com6SideToneLevels", "-12", "-12 dB"},
    {44, "CVR O/P Lvl L", "", "D:0.5E.03", "CvrOutputLevels", "0.100", "0.100 Vrms"},
    {45, "CVR O/P Lvl R", "", "D:0.5C.02", "CvrOutputLevels", "0.100", "0.100 Vrms"},
    {46, "ICS Type", "", "I:1.AA.08", "", "1", "Type 2 (NAT Super Tie: 1.2 Vrms)"},
    {47, "ICS Type1 Loads", "", "D:1.50.01", "Type1ExternalLoads", "0", "0"},
    {48, "ICS Type2 Loads", "", "D:1.50.02", "Type2ExternalLoads", "1", "1"},
    {49, "Lighting Voltage", "", "D:1.54.00", "BacklightingLevels", "2", "+28 Vdc"},
    {50, "MUSIC O/P Lvl L", "", "D:1.56.01", "MusicOutputLevels", "-9", "-9 dB"},
    {51, "MUSIC O/P Lvl R", "", "D:1.56.02", "MusicOutputLevels", "-9", "-9 dB"},
    {52, "MUSIC Attenuation Lvl L", "", "D:1.56.00", "MusicAttenuationLevels", "-18", "-18 dB"},
    {53, "MUSIC Attenuation Lvl R", "", "D:1.56.03", "MusicAttenuationLevels", "-18", "-18 dB"},
    {54, "VOX Delay Time", "", "D:1.50.00", "VoxDelayLevels", "1.00", "1.00 s"},
    {55, "MUTE Rx", "", "I:0.A0.00.LE", "", "0", "Disabled"},
    {56, "MUTE ICS", "", "I:1.A8.04.LE", "", "0", "Disabled"},
    {57, "COM1 Simulcast Lt", "", "I:1.A8.06", "", "0", "Disabled"},
    {58, "COM2 Simulcast Lt", "", "I:1.A8.07", "", "0", "Disabled"},
    {59, "COM3 Simulcast Lt", "", "I:1.A8.08", "", "0", "Disabled"},
    {60, "COM4 Simulcast Lt", "", "I:1.AA.00", "", "0", "Disabled"},
    {61, "COM5 Simulcast Lt", "", "I:1.AA.01", "", "0", "Disabled"},
    {62, "COM6 Simulcast Lt", "", "", "", "0", "Disabled"},
    {63, "COM1 Simulcast Rt", "", "I:1.AA.02", "", "0", "Disabled"},
    {64, "COM2 Simulcast Rt", "", "I:1.AA.03", "", "0", "Disabled"},
    {65, "COM3 Simulcast Rt", "", "I:1.AA.04", "", "0", "Disabled"},
    {66, "COM4 Simulcast Rt", "", "I:1.AA.05", "", "0", "Disabled"},
    {67, "COM5 Simulcast Rt", "", "I:1.AA.06", "", "0", "Disabled"},
    {68, "COM6 Simulcast Rt", "", "", "", "0", "Disabled"},
    {69, "PAX User Assignment", "", "I:1.A8.02", "", "1", "Passengers &&& Rear Hand Mic Assigned to RIGHT USER's Controls"},
    {70, "PAX Rx Audio Enable", "", "I:1.A8.03.LE", "", "0", "Disabled"},
    {71, "PAX Legacy ICS Mode", "", "D:0.58.01", "LegacyPassengerIcsModeLevels", "0", "Disabled"},
    {72, "J1Pin1/20", "", "B:1.AA.05", "", "0", "DIRECT AUDIO 1"},
    {73, "J1Pin13/32", "", "B:1.AA.06", "", "0", "DIRECT AUDIO 2"},
    {74, "J1Pin14/33", "", "I:0.A0.04", "", "1", "LEFT RX COMP OUT"},
    {75, "J1Pin15/34", "", "", "", "1", "RIGHT RX COMP OUT"},
    {76, "J2Pin6", "", "I:1.AA.07.LE", "", "0", "REAR HAND PTT"},
    {77, "J2Pin23", "", "", "", "0", "REAR HAND MIC HI"},
    {78, "J2Pin40", "", "", "", "0", "REAR HAND MIC LO"},
    {79, "J3Pin15", "", "", "", "0", "LEFT USER ICS ISOLATE MODE"},
    {80, "DIR Audio Routing", "", "B:1.AA.07", "", "0", "DIRECT 1 and 2 to Both LEFT and RIGHT USER"},
    {81, "DEV0 I/O_1", "", "", "", "No Value", "No Value"},
    {82, "DEV0 I/O_2", "", "", "", "No Value", "No Value"},
    {83, "DEV0 I/O_3", "", "I:0.A0.03", "", "No Value", "No Value"},
    {84, "DEV0 I/O_5", "", "", "", "No Value", "No Value"},
    {85, "DEV0 I/O_6", "", "", "", "No Value", "No Value"},
    {86, "DEV0 I/O_7", "", "", "", "No Value", "No Value"},
    {87, "DEV0 I/O_8", "", "", "", "No Value", "No Value"},
    {88, "DEV12 I/O_0", "", "I:1.A8.00", "", "No Value", "No Value"},
    {89, "DEV12 I/O_1", "", "I:1.A8.01", "", "No Value", "No Value"},
};

// Row and value pairs set before a case, without running the rules.
using Va38R62AValues = QList<QPair<int, QVariant>>;

} // namespace

// Needed for addColumn and QFETCH to carry the list. The alias is what makes it possible: written
// out, the type has a comma that the macro would take as an argument separator. The macro itself
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Va38R62AValues)

class tst_Va38R62AModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shape_fixedAnswers();
    void rowTable_fullDump();
    void levelTables_orderAndReread();
    void editValues_data();
    void editValues();
    void radioChange_resetsItsInputLevel_data();
    void radioChange_resetsItsInputLevel();
    void radioNotInstalled_hidesLevel();
    void fixedInputs_neverEnabled();
    void otherRows_runNoRule();
    void transmitDefaults_followRadios();
    void choiceLists();
    void labels_data();
    void labels();
    void shownValues_data();
    void shownValues();
    void toEmbedded_data();
    void toEmbedded();
    void fromEmbedded_data();
    void fromEmbedded();

private:
    void preset(const Va38R62AValues &values);
    void setRow(int row, const QVariant &value);
    QVariant edited(int row) const;
    QStringList choices(int row) const;

    // Set by init and released by cleanup, so a value stored by one data row cannot leak into the
    // next.
    std::unique_ptr<Va38R62AModel> m_model;
};

void tst_Va38R62AModel::initTestCase()
{
    QVERIFY(Va38R62ATest::installFiles());
}

void tst_Va38R62AModel::init()
{
    m_model = Va38R62ATest::newModel();
}

void tst_Va38R62AModel::cleanup()
{
    m_model.reset();
}

// Stores values in the given order without the side effects of an edit: changing a radio this way
// leaves its input level as it was.
void tst_Va38R62AModel::preset(const Va38R62AValues &values)
{
    for (const auto &value : values)
        m_model->setCurrentValue(value.first, value.second);
}

// Edits column 0 through setData, the path that runs the rules. Setting radio row 1 to 10 here
// also resets level row 13.
void tst_Va38R62AModel::setRow(int row, const QVariant &value)
{
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

// Reads the edit value, which for rows 80 to 89 is worked out by the model and can differ from
// what was stored.
QVariant tst_Va38R62AModel::edited(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::EditRole);
}

// An invalid variant turns into an empty list, so a row without choices reads as empty.
QStringList tst_Va38R62AModel::choices(int row) const
{
    return m_model->data(m_model->index(row, 0), CvnModel::LookupValuesRole).toStringList();
}

void tst_Va38R62AModel::shape_fixedAnswers()
{
    Va38R62AModel &model = *m_model;
    QCOMPARE(model.rowCount(), 90);
    QCOMPARE(model.columnCount(), 15);
    QCOMPARE(model.objectName(), QStringLiteral("Va38R62AModel"));
    QCOMPARE(model.productModel(), QStringLiteral("VA38-R62A"));
    QCOMPARE(model.productDescription(), QStringLiteral("Dual Audio Controller - Remote Mount - Six Channel"));
    QCOMPARE(model.productType(), QStringLiteral("Product Type Not Specified"));
    QCOMPARE(model.productFamily(), QStringLiteral("Product Family Not Specified"));
    QCOMPARE(model.renderingPixMapName(), QStringLiteral("VA38-R62A"));
    QCOMPARE(model.modelVersion(), 1);
    // The base's JSON form is not used by this model: it is empty even though the rows hold
    // defaults.
    QVERIFY(model.toJsonObject().isEmpty());
    QCOMPARE(model.productDataFile(), VCore::programPath(QStringLiteral("products/va38r62a/va38r62a.dat")));

    QCOMPARE(model.headerData(13, Qt::Vertical).toString(), QStringLiteral("Mixer1InputLevel1"));
    // Past the table, for other roles and for the other orientation the base answers.
    QCOMPARE(model.headerData(90, Qt::Vertical), model.CvnModel::headerData(90, Qt::Vertical, Qt::DisplayRole));
    QCOMPARE(model.headerData(13, Qt::Vertical, Qt::ToolTipRole),
             model.CvnModel::headerData(13, Qt::Vertical, Qt::ToolTipRole));
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Name"));
    // The first row past the end and the row before the start both give a null text instead of
    // reading outside the table.
    QCOMPARE(model.memoryDotAddress(90), QString());
    QCOMPARE(model.memoryDotAddress(-1), QString());

    for (int row = 0; row < 90; ++row) {
        // The two limits differ by one: row 28, the second output level of mixer 3, has a widget
        // but does not affect the connectors.
        QCOMPARE(model.rowHasWidget(row), row <= 28);
        QCOMPARE(model.rowEffectsConnectors(row), row <= 27);
    }
    QCOMPARE(model.mixer1RadioRows(), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(model.mixer2RadioRows(), (QList<int>{6, 7, 8, 9, 10}));
    QCOMPARE(model.mixer3RadioRows(), (QList<int>{11, 12}));
    // The range includes rows 18 and 24, the fixed inputs, which have no radio of their own.
    QCOMPARE(model.mixerInputLevelRows(), CvnModel::rowRange(13, 26));
    QCOMPARE(model.mixer3OutputLevelRows(), (QList<int>{27, 28}));
    // Maps a row to the radio row it depends on, or -1 for none. A radio row maps to itself. The
    // offset for levels grows from 12 to 13 to 14 because the fixed inputs 18 and 24 sit between
    // the groups: 17 gives 5, 19 gives 6 and 25 gives 11.
    auto expectedRadio = [](int row) {
        if (row >= 1 && row <= 12)
            return row;
        if (row >= 13 && row <= 17)
            return row - 12;
        if (row >= 19 && row <= 23)
            return row - 13;
        if (row == 25 || row == 26)
            return row - 14;
        // The outputs of mixer 3 share the radios of its inputs: 27 gives 11, as 25 does, and 28
        // gives 12, as 26 does.
        if (row == 27 || row == 28)
            return row - 16;
        return -1;
    };
    // Starts at -1 and ends at 90 so that both rows just outside the table are asked for as well.
    for (int row = -1; row <= 90; ++row)
        QVERIFY2(model.assignedRtRow(row) == expectedRadio(row), QByteArray::number(row).constData());
    // The size is checked first, since the loop below would not notice an extra box.
    QCOMPARE(model.interfaceRows().size(), 12);
    for (int box = 1; box <= 12; ++box)
        QCOMPARE(model.interfaceRows().value(box), box);

    // Another model's cell and an invalid one are none of this model's business.
    Va38R62AModel other;
    QVERIFY(!model.data(other.index(48, 0), CvnModel::LookupValuesRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    // A cell has no children; a flat table has to answer 0 for any valid parent or views would
    // treat it as a tree.
    QCOMPARE(model.rowCount(model.index(1, 0)), 0);
}

void tst_Va38R62AModel::rowTable_fullDump()
{
    // Without this the loop would pass over a model row that has no entry in the table.
    QCOMPARE(int(sizeof(va38r62aExpectedRows) / sizeof(va38r62aExpectedRows[0])), m_model->rowCount());
    for (const Va38R62AExpectedRow &expected : va38r62aExpectedRows) {
        const int row = expected.row;
        // Null for rows without levels, so it is tested before the group name is read.
        const LookUpTable *table = m_model->lookupTable(row);
        // Six texts in the order of the struct's fields after the row number. They are compared as
        // one list so that a failure prints the whole row and not just the first differing field.
        const QStringList dumped{m_model->headerData(row, Qt::Vertical).toString(),
                                 m_model->nameDisplayRole(row).toString(),
                                 m_model->memoryDotAddress(row),
                                 table ? table->groupName() : QString(),
                                 m_model->data(m_model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole).toString(),
                                 m_model->data(m_model->index(row, CvnModel::DefaultValueColumn), Qt::DisplayRole).toString()};
        const QStringList wanted{QString::fromLatin1(expected.key), QString::fromLatin1(expected.caption),
                                 QString::fromLatin1(expected.address), QString::fromLatin1(expected.table),
                                 QString::fromLatin1(expected.defaultValue), QString::fromLatin1(expected.shown)};
        QVERIFY2(dumped == wanted, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(dumped.join(" | "))));
        // A row without a caption has none at all; a new file starts from the defaults.
        QCOMPARE(m_model->nameDisplayRole(row).isValid(), *expected.caption != '\0');
        // The value held by a new model is checked apart from the default column, as the two come
        // from different calls.
        QCOMPARE(m_model->currentValue(row).toString(), QString::fromLatin1(expected.defaultValue));
        // The undo text is the caption without its colon: "Input 1:" becomes "Input 1", and an
        // empty caption stays empty.
        QCOMPARE(m_model->undoNameDisplayRole(row).toString(), QString::fromLatin1(expected.caption).remove(':'));
    }
    // The fixed inputs' default is a number, not a table text.
    QCOMPARE(m_model->defaultValue(18).type(), QVariant::Double);
    QCOMPARE(m_model->defaultValue(3), QVariant(2));
    // The field type differs by kind of row: 2 for a level row, 1 for a radio row and 3 for row
    // 55.
    QCOMPARE(m_model->data(m_model->index(13, CvnModel::FieldTypeColumn), Qt::EditRole).toInt(), 2);
    QCOMPARE(m_model->data(m_model->index(1, CvnModel::FieldTypeColumn), Qt::EditRole).toInt(), 1);
    QCOMPARE(m_model->data(m_model->index(55, CvnModel::FieldTypeColumn), Qt::EditRole).toInt(), 3);
}

void tst_Va38R62AModel::levelTables_orderAndReread()
{
    QStringList groups;
    for (const LookUpTable *table : m_model->lookupTables())
        groups.append(table->groupName());
    // The order counts, not just the set of names: lookupTables must list the groups in this
    // sequence.
    QCOMPARE(groups, (QStringList{"InputLevels", "Mixer3OutputLevels", "RxAudioDetectLevels", "TxLevels", "RxSideToneLevels",
                                  "Com6SideToneLevels", "CvrOutputLevels", "MusicOutputLevels", "MusicAttenuationLevels",
                                  "VoxDelayLevels", "BacklightingLevels", "Type1ExternalLoads", "Type2ExternalLoads",
                                  "Direct3EnabledLevels", "TxTimeoutLevels", "LegacyPassengerIcsModeLevels"}));
    // Each table must offer a real choice of at least two entries, and its codes must fit in six
    // bits. The cast matters: where char is signed, a code such as 0xFF would be negative and pass
    // the limit.
    for (const LookUpTable *table : m_model->lookupTables()) {
        QVERIFY2(table->displayValues().size() >= 2, qPrintable(table->groupName()));
        for (char code : table->values())
            QVERIFY2(static_cast<unsigned char>(code) <= 0x3F, qPrintable(table->groupName()));
    }
    QVERIFY(choices(13).contains(QStringLiteral("0.25")));
    QVERIFY(choices(27).contains(QStringLiteral("0.25")));
    QCOMPARE(m_model->lookupTable(47)->displayValues(), (QStringList{"0", "1", "2", "3"}));
    QCOMPARE(m_model->lookupTable(48)->displayValues(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(m_model->lookupTable(49)->displayValues(), (QStringList{"0", "1", "2"}));
    // These tables hold plain 0 and 1; the Disabled and Enabled that a view shows come from the
    // model's display rule.
    for (int row : {31, 39, 71})
        QCOMPARE(m_model->lookupTable(row)->displayValues(), (QStringList{"0", "1"}));

    // A second read reads the same tables again and makes none.
    const QString path = m_model->productDataFile();
    // Overwrites the staged data file with a single group of two levels, so the next read finds
    // the other fifteen groups missing.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[InputLevels]\ncount=2\n0=0.25, 00\n1=0.50, 3F\ndefault=0.25\n");
    file.close();
    m_model->readModelData(false);
    // The full file goes back before the checks below, because a failing check leaves the function
    // at once and later tests would otherwise load the short file.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va38r62a/va38r62a.dat")));
    // Still sixteen: a group that the file lacks keeps its table object but loses its entries,
    // which is why row 27 has no choices below while row 26 has the two new ones.
    QCOMPARE(m_model->lookupTables().size(), 16);
    QCOMPARE(choices(26), (QStringList{"0.25", "0.50"}));
    QVERIFY(choices(27).isEmpty());
}

// Rows 80 to 89 do not simply return what is stored. Row 80 reads as 0 in each case here, 84 and
// 85 follow row 72, 86 and 87 follow row 73, and 88 and 89 follow row 79, while 81 to 83 stay at
// 0, 1, 1.
void tst_Va38R62AModel::editValues_data()
{
    QTest::addColumn<Va38R62AValues>("before");
    QTest::addColumn<QList<int>>("values"); // rows 80 to 89

    QTest::newRow("defaults") << Va38R62AValues{} << QList<int>{0, 0, 1, 1, 0, 1, 0, 1, 1, 0};
    QTest::newRow("routing stored as 1") << Va38R62AValues{{80, 1}} << QList<int>{0, 0, 1, 1, 0, 1, 0, 1, 1, 0};
    // Stored as text and outside the two choices, yet it still reads as 0.
    QTest::newRow("routing stored as 2") << Va38R62AValues{{80, "2"}} << QList<int>{0, 0, 1, 1, 0, 1, 0, 1, 1, 0};
    QTest::newRow("isolate 0") << Va38R62AValues{{79, 0}} << QList<int>{0, 0, 1, 1, 0, 1, 0, 1, 1, 0};
    // Row 79 is spread over rows 88 and 89: 0 gives 1 and 0, 1 gives 0 and 1, 2 gives 1 and 1. A
    // 3, beyond the three choices, gives 0 and 0.
    QTest::newRow("isolate 1") << Va38R62AValues{{79, 1}} << QList<int>{0, 0, 1, 1, 0, 1, 0, 1, 0, 1};
    QTest::newRow("isolate 2") << Va38R62AValues{{79, 2}} << QList<int>{0, 0, 1, 1, 0, 1, 0, 1, 1, 1};
    QTest::newRow("isolate 3") << Va38R62AValues{{79, 3}} << QList<int>{0, 0, 1, 1, 0, 1, 0, 1, 0, 0};
    // Each of these pins drives a pair of opposite bits. A 1 in row 72 turns rows 84 and 85 from 0
    // and 1 into 1 and 0, and leaves the pair of row 73 alone.
    QTest::newRow("J1 pin 1 as 1") << Va38R62AValues{{72, 1}} << QList<int>{0, 0, 1, 1, 1, 0, 0, 1, 1, 0};
    QTest::newRow("J1 pin 13 as 1") << Va38R62AValues{{73, 1}} << QList<int>{0, 0, 1, 1, 0, 1, 1, 0, 1, 0};
    // Only the value 1 flips a pair; a 2 reads the same as the default 0.
    QTest::newRow("J1 pins as 2") << Va38R62AValues{{72, 2}, {73, 2}} << QList<int>{0, 0, 1, 1, 0, 1, 0, 1, 1, 0};
    // Whatever the expander rows hold, they follow the rows they carry.
    QTest::newRow("expander rows stored") << Va38R62AValues{{81, 1}, {82, 0}, {83, 0}, {84, 1}, {88, 0}, {89, 1}}
                                          << QList<int>{0, 0, 1, 1, 0, 1, 0, 1, 1, 0};
}

void tst_Va38R62AModel::editValues()
{
    QFETCH(Va38R62AValues, before);
    QFETCH(QList<int>, values);

    preset(before);
    QList<int> actual;
    // Ten rows are read in order, so the entry for a row is at its number less 80. The byte check
    // below uses the same offset for the rows that have an address.
    for (int row = 80; row <= 89; ++row)
        actual.append(edited(row).toInt());
    QCOMPARE(actual, values);
    // The byte written for a place is its edit value.
    for (int row : {80, 83, 88, 89})
        QCOMPARE(m_model->toEmbedded(row), QByteArray(1, char(values.at(row - 80))));
}

// Covers the first and last input of each mixer, the places where a wrong offset between radio and
// level rows would show.
void tst_Va38R62AModel::radioChange_resetsItsInputLevel_data()
{
    QTest::addColumn<int>("radioRow");
    QTest::addColumn<int>("levelRow");

    QTest::newRow("mixer 1 input 1") << 1 << 13;
    QTest::newRow("mixer 1 input 5") << 5 << 17;
    QTest::newRow("mixer 2 input 1") << 6 << 19;
    QTest::newRow("mixer 2 input 5") << 10 << 23;
    QTest::newRow("mixer 3 input 1") << 11 << 25;
    QTest::newRow("mixer 3 input 2") << 12 << 26;
}

void tst_Va38R62AModel::radioChange_resetsItsInputLevel()
{
    QFETCH(int, radioRow);
    QFETCH(int, levelRow);

    // Gives each level row the same marker, without running the rules, so that any row the edit
    // touches stands out from 1.00.
    for (int row = 13; row <= 28; ++row)
        m_model->setCurrentValue(row, QStringLiteral("1.00"));
    // Created after the markers are stored, so it records only the signals of the one edit below.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // ARC (Cessna) RT328T: receive level 4.50, transmit level 0.120.
    setRow(radioRow, 10);
    QCOMPARE(edited(radioRow), QVariant(10));
    // Exactly one level may move. The range takes in the fixed inputs 18 and 24 and the outputs 27
    // and 28, which must all keep their marker.
    for (int row = 13; row <= 28; ++row)
        QCOMPARE(edited(row).toString(), QString::fromLatin1(row == levelRow ? "4.50" : "1.00"));
    QCOMPARE(m_model->name2DisplayRole(levelRow).toString(), QStringLiteral("ARC (Cessna) RT328T:"));
    QCOMPARE(m_model->name2DisplayRole(radioRow).toString(), QStringLiteral("ARC (Cessna) RT328T:"));
    QList<QModelIndex> reported;
    for (const QList<QVariant> &signal : changed)
        reported.append(signal.at(0).toModelIndex());
    // The level's second name is derived from the radio, so its cell has to be reported too or a
    // view would go on showing the old radio. Other signals are allowed.
    QVERIFY(reported.contains(m_model->index(levelRow, CvnModel::Name2Column)));
    // Mixer 3's outputs follow its input radios' names but keep their levels.
    if (radioRow >= 11) {
        // Adding 16 leads from radio rows 11 and 12 to the output rows 27 and 28.
        QCOMPARE(m_model->name2DisplayRole(radioRow + 16).toString(), QStringLiteral("ARC (Cessna) RT328T:"));
        // The default is a level of the output table, so the radio's 0.120 comes out as 0.10 here.
        // The row itself still holds 1.00, as the loop above has shown.
        QCOMPARE(m_model->defaultValue(radioRow + 16).toString(), QStringLiteral("0.10"));
    }
}

void tst_Va38R62AModel::radioNotInstalled_hidesLevel()
{
    // Looks at the value cell in column 0 only; other columns of the same row have their own
    // flags.
    auto selectable = [this](int row) {
        return m_model->flags(m_model->index(row, 0)).testFlag(Qt::ItemIsSelectable);
    };
    QVERIFY(selectable(15));
    // Radio row 3 belongs to level row 15. Id 0 is the entry for no radio, and it takes away the
    // selectable flag of that one value cell.
    setRow(3, 0);
    QVERIFY(!selectable(15));
    // The cell stays enabled, and its name cell stays selectable: the missing selectable flag
    // alone marks the level as hidden.
    QVERIFY(m_model->flags(m_model->index(15, 0)).testFlag(Qt::ItemIsEnabled));
    QVERIFY(m_model->flags(m_model->index(15, CvnModel::NameColumn)).testFlag(Qt::ItemIsSelectable));
    QVERIFY(selectable(13));
    // The edit still resets the level, here to 0.25, although the cell is no longer selectable.
    QCOMPARE(edited(15).toString(), QStringLiteral("0.25"));
    // The text is name, blank, model and colon; with an empty model the blank stays in front of
    // the colon.
    QCOMPARE(m_model->name2DisplayRole(15).toString(), QStringLiteral("Radio Not Installed :"));

    // Putting a radio back undoes the hiding, so the flag depends on the current radio and is not
    // a lasting state.
    setRow(3, 25);
    QVERIFY(selectable(15));
    // Garmin SL-40: receive level 6.75.
    QCOMPARE(edited(15).toString(), QStringLiteral("6.75"));
    QCOMPARE(m_model->data(m_model->index(15, CvnModel::Name2Column), Qt::DisplayRole).toString(),
             QStringLiteral("Garmin SL-40:"));

    // Every input of mixers 1 and 2 with a radio; mixer 3's inputs keep their sliders.
    for (int radio = 1; radio <= 12; ++radio)
        m_model->setCurrentValue(radio, 0);
    // The radios were stored without running the rules, so the flags must be worked out from the
    // radio rows when asked for. Rows 18, 24, 27 and 28 stay selectable as well as 25 and 26.
    for (int row = 13; row <= 28; ++row) {
        const bool hidden = (row >= 13 && row <= 17) || (row >= 19 && row <= 23);
        QVERIFY2(selectable(row) == !hidden, QByteArray::number(row).constData());
    }
}

void tst_Va38R62AModel::fixedInputs_neverEnabled()
{
    // Odd rows get no radio and even rows get radio 10, so both kinds are present on each mixer
    // while the fixed inputs are checked.
    for (int radio = 1; radio <= 12; ++radio)
        setRow(radio, radio % 2 ? 0 : 10);
    for (int row : {18, 24}) {
        const Qt::ItemFlags flags = m_model->flags(m_model->index(row, 0));
        // The reverse of a level without a radio: a fixed input is disabled but still selectable,
        // so the two states can be told apart from the flags.
        QVERIFY(!flags.testFlag(Qt::ItemIsEnabled));
        QVERIFY(flags.testFlag(Qt::ItemIsSelectable));
        QVERIFY(m_model->flags(m_model->index(row, CvnModel::NameColumn)).testFlag(Qt::ItemIsEnabled));
        // Still the number 0.25 after twelve radio edits, since no radio row leads to these
        // levels.
        QCOMPARE(edited(row), QVariant(0.25));
        // With no radio assigned there is no second name at all, not even a bare colon.
        QVERIFY(!m_model->name2DisplayRole(row).isValid());
    }
    QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);
}

void tst_Va38R62AModel::otherRows_runNoRule()
{
    // Values other than the defaults 0 and 1, so that a rule resetting the loads on a change of
    // ICS type would be seen.
    m_model->setCurrentValue(47, QStringLiteral("3"));
    m_model->setCurrentValue(48, QStringLiteral("5"));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    setRow(46, 0);
    setRow(79, 1);
    setRow(27, QStringLiteral("1.00"));
    setRow(18, QStringLiteral("0.50"));
    QCOMPARE(edited(47).toString(), QStringLiteral("3"));
    QCOMPARE(edited(48).toString(), QStringLiteral("5"));
    QCOMPARE(edited(69).toInt(), 1);
    // Whatever is reported has to start in column 0 of one of the four edited rows; a signal for
    // any other row would mean that a rule had run.
    for (const QList<QVariant> &signal : changed) {
        const QModelIndex cell = signal.at(0).toModelIndex();
        QVERIFY2(QList<int>({46, 79, 27, 18}).contains(cell.row()) && cell.column() == 0,
                 QByteArray::number(cell.row()).constData());
    }
}

void tst_Va38R62AModel::transmitDefaults_followRadios()
{
    // SL-40 on input 2 changes nothing; ARC RT328T (0.120) on input 1 moves the transmit and CVR
    // defaults, but no row.
    setRow(2, 25);
    // Input 2 has a new radio, but the transmit defaults follow input 1 and so still hold the
    // starting 0.050.
    QCOMPARE(m_model->defaultValue(33).toString(), QStringLiteral("0.050"));
    setRow(1, 10);
    // All six transmit rows share one level table, so the single radio on input 1 moves the
    // default of each.
    for (int row : {33, 34, 35, 36, 37, 38})
        QCOMPARE(m_model->defaultValue(row).toString(), QStringLiteral("0.120"));
    for (int row : {44, 45})
        QCOMPARE(m_model->defaultValue(row).toString(), QStringLiteral("0.100"));
    // A default is only a proposal: the row keeps its value when the default moves, unlike an
    // input level, which is reset.
    QCOMPARE(edited(33).toString(), QStringLiteral("0.050"));
    // Mixer 3's outputs take their own input's radio: SL-40 sends 0.940.
    setRow(12, 25);
    // Row 12 feeds output row 28 only. The radio's 0.940 comes out as 0.90, a level of the output
    // table, while row 27 still has the default receiver's 0.05.
    QCOMPARE(m_model->defaultValue(28).toString(), QStringLiteral("0.90"));
    QCOMPARE(m_model->defaultValue(27).toString(), QStringLiteral("0.05"));
    QCOMPARE(edited(28).toString(), QStringLiteral("0.05"));
    QCOMPARE(m_model->defaultValue(25).toString(), QStringLiteral("7.75"));
    // The receive side has a default for each input: radio 25 on row 12 gives 6.75 to row 26 and
    // leaves row 25 at 7.75.
    QCOMPARE(m_model->defaultValue(26).toString(), QStringLiteral("6.75"));
}

void tst_Va38R62AModel::choiceLists()
{
    QCOMPARE(choices(48), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
    // Asks by the bare role number, Qt::UserRole plus 2, and must get the same list, so that
    // number cannot change unnoticed.
    QCOMPARE(m_model->data(m_model->index(48, 0), 258).toStringList(), choices(48));
    QCOMPARE(choices(47), (QStringList{"0", "1", "2", "3"}));
    // The position in the list is the stored value: 2 stands for +28 Vdc, the default of the row.
    QCOMPARE(choices(49), (QStringList{"+5 Vdc", "+14 Vdc", "+28 Vdc"}));
    QCOMPARE(choices(46), (QStringList{"Type 1 (NAT Original: 340 mVrms)", "Type 2 (NAT Super Tie: 1.2 Vrms)"}));
    QCOMPARE(choices(69), (QStringList{"Passengers &&& Rear Hand Mic Assigned to LEFT USER's Controls",
                                       "Passengers &&& Rear Hand Mic Assigned to RIGHT USER's Controls"}));
    // Three equal texts are intended to stay three entries; they differ by position, which is the
    // value 0, 1 or 2, so they must not be merged.
    QCOMPARE(choices(79), (QStringList{"LEFT USER ICS ISOLATE MODE", "LEFT USER ICS ISOLATE MODE", "LEFT USER ICS ISOLATE MODE"}));
    for (int row : {72, 73, 74, 75, 76, 77, 78, 80})
        QCOMPARE(choices(row).size(), 2);
    QCOMPARE(choices(80).first(), QStringLiteral("DIRECT 1 and 2 to Both LEFT and RIGHT USER"));
    // Other rows keep the base's: their level table's texts, or none.
    QCOMPARE(choices(13), m_model->lookupTable(13)->displayValues());
    // Radio rows and plain switches have no level table, so this role gives them nothing to choose
    // from.
    QVERIFY(choices(1).isEmpty());
    QVERIFY(choices(55).isEmpty());
}

void tst_Va38R62AModel::labels_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");

    QTest::newRow("ICS type 1") << 46 << 0 << "Type 1 (NAT Original: 340 mVrms)";
    QTest::newRow("ICS type 2") << 46 << 1 << "Type 2 (NAT Super Tie: 1.2 Vrms)";
    // For the ICS type, values on either side of 0 and 1 get the fallback text and do not read
    // outside the label list.
    QTest::newRow("ICS type 3") << 46 << 2 << "Undefined Label";
    QTest::newRow("ICS type -1") << 46 << -1 << "Undefined Label";
    QTest::newRow("type 1 loads") << 47 << 3 << "3";
    // The load rows show the number itself, so 12 is printed although the level table ends at 7.
    QTest::newRow("type 2 loads") << 48 << 12 << "12";
    QTest::newRow("lighting 28") << 49 << 2 << "+28 Vdc";
    QTest::newRow("lighting 3") << 49 << 3 << "Undefined Label";
    QTest::newRow("passengers left") << 69 << 0 << "Passengers &&& Rear Hand Mic Assigned to LEFT USER's Controls";
    // No fallback here: 7 gets the same text as 1, in contrast to the ICS type above.
    QTest::newRow("passengers other") << 69 << 7 << "Passengers &&& Rear Hand Mic Assigned to RIGHT USER's Controls";
    // Value 0 shows this same text, as the default in the expected rows tells, so the label does
    // not reveal which value is stored.
    QTest::newRow("J1 pin 1") << 72 << 1 << "DIRECT AUDIO 1";
    QTest::newRow("J1 pin 13") << 73 << 0 << "DIRECT AUDIO 2";
    QTest::newRow("J1 pin 14") << 74 << 0 << "LEFT RX COMP OUT";
    QTest::newRow("J1 pin 15") << 75 << 1 << "RIGHT RX COMP OUT";
    QTest::newRow("J2 pin 6") << 76 << 1 << "REAR HAND PTT";
    QTest::newRow("J2 pin 23") << 77 << 0 << "REAR HAND MIC HI";
    QTest::newRow("J2 pin 40") << 78 << 1 << "REAR HAND MIC LO";
    QTest::newRow("J3 pin 15") << 79 << 2 << "LEFT USER ICS ISOLATE MODE";
    QTest::newRow("routing") << 80 << 1 << "DIRECT 1 and 2 to Both LEFT and RIGHT USER";
    // A switch row has no label here; its Enabled or Disabled comes from valueDisplayRole.
    QTest::newRow("no label row") << 55 << 0 << "Undefined Label";
    QTest::newRow("expander row") << 81 << 1 << "Undefined Label";
    QTest::newRow("past the rows") << 90 << 0 << "Undefined Label";
}

void tst_Va38R62AModel::labels()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QString, label);
    QCOMPARE(m_model->labelDisplayRole(row, value).toString(), label);
}

void tst_Va38R62AModel::shownValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("comments") << 0 << QVariant("rear bay") << "rear bay";
    QTest::newRow("radio") << 1 << QVariant(10) << "ARC (Cessna) RT328T";
    // Name and model are both empty for an unknown id, which leaves only the blank that joins
    // them.
    QTest::newRow("radio not in the table") << 12 << QVariant(250) << " ";
    // Input and output levels are shown with two decimals, so 4.5 becomes 4.50. Transmit and CVR
    // levels below take three, so 0.12 becomes 0.120.
    QTest::newRow("input level") << 14 << QVariant("4.5") << "4.50 Vrms";
    QTest::newRow("fixed input level") << 24 << QVariant(0.25) << "0.25 Vrms";
    QTest::newRow("output level") << 28 << QVariant("0.9") << "0.90 Vrms";
    QTest::newRow("detector") << 30 << QVariant("-21") << "-21 dB";
    QTest::newRow("DIRECT 3 on") << 32 << QVariant(1) << "Enabled";
    QTest::newRow("transmit level") << 38 << QVariant("0.12") << "0.120 Vrms";
    QTest::newRow("time-out off") << 39 << QVariant(0) << "Disabled";
    QTest::newRow("duplex on") << 40 << QVariant(1) << "Enabled";
    QTest::newRow("COM6 sidetone") << 43 << QVariant("-3") << "-3 dB";
    QTest::newRow("CVR level") << 45 << QVariant("0.5") << "0.500 Vrms";
    QTest::newRow("ICS type 1") << 46 << QVariant(0) << "Type 1 (NAT Original: 340 mVrms)";
    QTest::newRow("loads") << 48 << QVariant("6") << "6";
    QTest::newRow("lighting") << 49 << QVariant(0) << "+5 Vdc";
    QTest::newRow("music attenuation") << 53 << QVariant("-6") << "-6 dB";
    QTest::newRow("VOX delay") << 54 << QVariant("2.5") << "2.50 s";
    // Only 1 counts as on; a 2 is shown as Disabled and not as Enabled.
    QTest::newRow("simulcast 2") << 62 << QVariant(2) << "Disabled";
    QTest::newRow("simulcast on") << 68 << QVariant(1) << "Enabled";
    QTest::newRow("legacy ICS on") << 71 << QVariant(1) << "Enabled";
    QTest::newRow("J3 pin 15") << 79 << QVariant(1) << "LEFT USER ICS ISOLATE MODE";
    QTest::newRow("expander row") << 86 << QVariant("No Value") << "No Value";
}

void tst_Va38R62AModel::shownValues()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(m_model->valueDisplayRole(row, value).toString(), text);
    // What a view shows is the same rule over the row's edit value.
    m_model->setCurrentValue(row, value);
    // From row 81 on the edit value is worked out from other rows, so the stored text does not
    // reach the view: row 86 holds "No Value" but edits as 0.
    if (row < 81)
        QCOMPARE(m_model->data(m_model->index(row, 0), Qt::DisplayRole).toString(), text);
}

void tst_Va38R62AModel::toEmbedded_data()
{
    QTest::addColumn<Va38R62AValues>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");

    // The bit is the reverse of the row's value: type 2 is stored as 1 and sent as 0, type 1 is
    // stored as 0 and sent as 1.
    QTest::newRow("ICS type 2 inverted") << Va38R62AValues{{46, 1}} << 46 << QByteArray(1, '\0');
    QTest::newRow("ICS type 1 inverted") << Va38R62AValues{{46, 0}} << 46 << QByteArray(1, '\1');
    // A value held as text must be converted before it is inverted, giving the same byte as the
    // number 0.
    QTest::newRow("ICS type as text") << Va38R62AValues{{46, "0"}} << 46 << QByteArray(1, '\1');
    // The ICS type decides which load row counts. With type 2 chosen, row 47 sends 0x3F whatever
    // it holds; with type 1 the same "1" sends its own code, 0x15.
    QTest::newRow("type 1 loads not in use") << Va38R62AValues{{46, 1}, {47, "1"}} << 47 << QByteArray("\x3F", 1);
    QTest::newRow("type 1 loads in use") << Va38R62AValues{{46, 0}, {47, "1"}} << 47 << QByteArray("\x15", 1);
    QTest::newRow("type 2 loads in use") << Va38R62AValues{{46, 1}, {48, "2"}} << 48 << QByteArray("\x12", 1);
    // The last entry has the same code as loads that are not in use. Written as 7, it reads back
    // as 0 in the fromEmbedded cases, so this entry does not survive a round trip.
    QTest::newRow("type 2 loads, last entry") << Va38R62AValues{{46, 1}, {48, "7"}} << 48 << QByteArray("\x3F", 1);
    QTest::newRow("type 2 loads not in use") << Va38R62AValues{{46, 0}, {48, "2"}} << 48 << QByteArray("\x3F", 1);
    QTest::newRow("input level") << Va38R62AValues{{13, "7.75"}} << 13 << QByteArray("\x30", 1);
    // A fixed input has no address, yet the conversion still answers with one byte, the code of
    // 0.25.
    QTest::newRow("fixed input level") << Va38R62AValues{} << 18 << QByteArray(1, '\0');
    QTest::newRow("output level") << Va38R62AValues{{27, "2.00"}} << 27 << QByteArray("\x3F", 1);
    // A radio row sends its id unchanged as one byte: 12 becomes 0x0C, with no level table
    // involved.
    QTest::newRow("radio id") << Va38R62AValues{{1, 12}} << 1 << QByteArray(1, '\x0C');
    QTest::newRow("mute pin") << Va38R62AValues{{55, 1}} << 55 << QByteArray(1, '\1');
    QTest::newRow("direct audio byte") << Va38R62AValues{{72, 1}} << 72 << QByteArray(1, '\1');
}

void tst_Va38R62AModel::toEmbedded()
{
    QFETCH(Va38R62AValues, before);
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    preset(before);
    QCOMPARE(m_model->toEmbedded(row), bytes);
    // The embedded column must give the same bytes as the direct call, since both are ways to the
    // one conversion.
    QCOMPARE(m_model->data(m_model->index(row, CvnModel::EmbeddedValueColumn), Qt::EditRole).toByteArray(), bytes);
}

void tst_Va38R62AModel::fromEmbedded_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value");

    // The inversion of toEmbedded is undone here: byte 0 gives type 2, stored as 1.
    QTest::newRow("ICS type 2") << 46 << QByteArray(1, '\0') << "1";
    QTest::newRow("ICS type 1") << 46 << QByteArray(1, '\1') << "0";
    // Codes are looked up in the row's table: 0x2A is entry 2 of the type 1 loads, and 0x36 below
    // is entry 6 of the type 2 loads.
    QTest::newRow("type 1 loads") << 47 << QByteArray("\x2A", 1) << "2";
    // The last entry's code is the loads of the type not in use: it reads as the first entry.
    QTest::newRow("type 1 loads, last code") << 47 << QByteArray("\x3F", 1) << "0";
    QTest::newRow("type 2 loads, last code") << 48 << QByteArray("\x3F", 1) << "0";
    QTest::newRow("type 2 loads") << 48 << QByteArray("\x36", 1) << "6";
    // A code that no entry has falls back to the first entry, 0, and not to the nearest one, which
    // would be 2 with code 0x12.
    QTest::newRow("type 2 loads, unknown code") << 48 << QByteArray("\x13", 1) << "0";
    QTest::newRow("input level") << 17 << QByteArray("\x30", 1) << "7.75";
    QTest::newRow("lighting") << 49 << QByteArray("\x20", 1) << "1";
    QTest::newRow("pin") << 88 << QByteArray(1, '\1') << "1";
}

void tst_Va38R62AModel::fromEmbedded()
{
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);
    QCOMPARE(m_model->fromEmbedded(row, bytes).toString(), value);
    // Received bytes go through the same conversion into the row.
    if (row < 80) {
        // Writing to the embedded column stores the converted value in the row. Row 88 is left out
        // by the limit of 80, because its edit value comes from row 79 and not from the byte
        // received.
        m_model->setData(m_model->index(row, CvnModel::EmbeddedValueColumn), bytes, Qt::EditRole);
        QCOMPARE(edited(row).toString(), value);
    }
}

// Supplies the program's entry point for this class; the moc output included next has to come
// after the class declaration.
CORVANE_TEST_MAIN(tst_Va38R62AModel)
#include "tst_va38r62amodel.moc"
