/*
 * Drives the whole model from one static table: each line gives a row's key, address, caption,
 * default and display format, and the methods look these up by row number. Radio rows steer level
 * rows: assignedRtRow() leads from a level to its radio, defaultValue() takes the level from that
 * radio, and onDataChanged() writes it when the radio changes. The expander rows at the end are
 * computed by valueEditRole() from other rows, whatever value was stored. Rows are also named by
 * literal numbers, so moving a table line means changing the label table, the level table lists
 * and the range checks with it.
 */
#include "va38r62amodel.h"

#include "logger.h"
#include "lookuptable.h"
#include "rtstablemodel.h"
#include "va38001model.h"

namespace {

// Tells defaultValue() how to get a row's default. The kind also sets the type of the result:
// text, integer or floating-point number for the first three, which are the kinds that read
// defaultText.
enum Va38R62ADefault {
    Va38R62ADefaultText,        // the text as given
    Va38R62ADefaultNumber,      // the text read as an integer
    Va38R62ADefaultFloat,       // the text read as a floating-point number
    Va38R62ADefaultBase,        // the base's: the level table's default, "No Value" without one
    Va38R62ADefaultRxLevel,     // the table entry nearest to the receive level of the row's radio
    Va38R62ADefaultTxLevel,     // the same for its transmit level
    // For the outputs that assignedRtRow() ties to no radio, the COM transmit levels and the CVR
    // outputs: they take the radio of mixer 1's first input instead.
    Va38R62ADefaultRow1TxLevel  // the same for the transmit level of the radio of row 1
};

// How a row shows its value (display role).
enum Va38R62AShown {
    Va38R62AShownValue,   // the value itself
    Va38R62AShownRadio,   // manufacturer and model of the radio whose id it is
    Va38R62AShownVrms2,   // "%04.2f Vrms"
    Va38R62AShownVrms3,   // "%05.3f Vrms"
    Va38R62AShownDecibel, // "%1 dB"
    Va38R62AShownSeconds, // "%4.2f s"
    Va38R62AShownLabel,   // the row's label of the value
    Va38R62AShownSwitch   // 1 "Enabled", else "Disabled"
};

// A key or caption holding %1 takes the number; the radio keys and the transmit level keys pass
// through the translation first.
struct Va38R62ARowSpec
{
    const char *key;     // data-file key and vertical header
    // A value of -1 marks a key without %1; headerData() tests the sign and then returns the key
    // without calling arg() on it.
    int number;
    bool translated;
    const char *address; // empty for a row without a place in the product
    const char *caption; // null for none
    Va38R62ADefault defaultKind;
    // Left empty for the base and level kinds, which do not look at it.
    const char *defaultText;
    Va38R62AShown shown;
};

// One line per row.
const Va38R62ARowSpec va38r62aRowTable[Va38R62AModel::RowCount] = {
    /*  0 */ {"Comments", -1, false, "", nullptr, Va38R62ADefaultText, "", Va38R62AShownValue},
    /*  1 */ {"Mixer1Input%1", 1, true, "B:0.A2.04", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /*  2 */ {"Mixer1Input%1", 2, true, "B:0.A2.05", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /*  3 */ {"Mixer1Input%1", 3, true, "B:0.A2.06", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /*  4 */ {"Mixer1Input%1", 4, true, "B:0.A2.07", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /*  5 */ {"Mixer1Input%1", 5, true, "B:0.A2.08", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /*  6 */ {"Mixer2Input%1", 1, true, "B:0.A2.09", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /*  7 */ {"Mixer2Input%1", 2, true, "B:0.A2.0A", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /*  8 */ {"Mixer2Input%1", 3, true, "B:0.A2.0B", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /*  9 */ {"Mixer2Input%1", 4, true, "B:0.A2.0C", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /* 10 */ {"Mixer2Input%1", 5, true, "B:0.A2.0D", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /* 11 */ {"Mixer3Input%1", 1, true, "", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /* 12 */ {"Mixer3Input%1", 2, true, "", "Input %1:", Va38R62ADefaultNumber, "2", Va38R62AShownRadio},
    /* 13 */ {"Mixer1InputLevel%1", 1, false, "D:0.52.03", "Mixer 1 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 14 */ {"Mixer1InputLevel%1", 2, false, "D:0.52.01", "Mixer 1 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 15 */ {"Mixer1InputLevel%1", 3, false, "D:0.54.01", "Mixer 1 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 16 */ {"Mixer1InputLevel%1", 4, false, "D:0.56.01", "Mixer 1 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 17 */ {"Mixer1InputLevel%1", 5, false, "D:0.56.03", "Mixer 1 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 18 */ {"Mixer1InputLevel%1", 6, false, "", "Mixer 1 Input %1", Va38R62ADefaultFloat, "0.25", Va38R62AShownVrms2},
    /* 19 */ {"Mixer2InputLevel%1", 1, false, "D:0.52.02", "Mixer 2 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 20 */ {"Mixer2InputLevel%1", 2, false, "D:0.52.00", "Mixer 2 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 21 */ {"Mixer2InputLevel%1", 3, false, "D:0.56.02", "Mixer 2 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 22 */ {"Mixer2InputLevel%1", 4, false, "D:0.56.00", "Mixer 2 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 23 */ {"Mixer2InputLevel%1", 5, false, "D:0.54.02", "Mixer 2 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 24 */ {"Mixer2InputLevel%1", 6, false, "", "Mixer 2 Input %1", Va38R62ADefaultFloat, "0.25", Va38R62AShownVrms2},
    /* 25 */ {"Mixer3InputLevel%1", 1, false, "D:0.54.00", "Mixer 3 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 26 */ {"Mixer3InputLevel%1", 2, false, "D:0.54.03", "Mixer 3 Input %1", Va38R62ADefaultRxLevel, "", Va38R62AShownVrms2},
    /* 27 */ {"Mixer3OutputLevel%1", 1, false, "D:0.58.03", "Mixer 3 Output %1:", Va38R62ADefaultTxLevel, "", Va38R62AShownVrms2},
    /* 28 */ {"Mixer3OutputLevel%1", 2, false, "D:0.5C.01", "Mixer 3 Output %1:", Va38R62ADefaultTxLevel, "", Va38R62AShownVrms2},
    /* 29 */ {"Rx Audio Detector Lvl L", -1, false, "D:0.58.00", nullptr, Va38R62ADefaultBase, "", Va38R62AShownDecibel},
    /* 30 */ {"Rx Audio Detector Lvl R", -1, false, "D:0.5C.00", nullptr, Va38R62ADefaultBase, "", Va38R62AShownDecibel},
    /* 31 */ {"Direct3 Enable L", -1, false, "D:0.5E.02", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 32 */ {"Direct3 Enable R", -1, false, "D:0.5E.01", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 33 */ {"COM%1 Tx Lvl", 1, true, "D:1.52.00", nullptr, Va38R62ADefaultRow1TxLevel, "", Va38R62AShownVrms3},
    /* 34 */ {"COM%1 Tx Lvl", 2, true, "D:1.52.03", nullptr, Va38R62ADefaultRow1TxLevel, "", Va38R62AShownVrms3},
    /* 35 */ {"COM%1 Tx Lvl", 3, true, "D:1.52.01", nullptr, Va38R62ADefaultRow1TxLevel, "", Va38R62AShownVrms3},
    /* 36 */ {"COM%1 Tx Lvl", 4, true, "D:1.52.02", nullptr, Va38R62ADefaultRow1TxLevel, "", Va38R62AShownVrms3},
    /* 37 */ {"COM%1 Tx Lvl", 5, true, "D:1.54.01", nullptr, Va38R62ADefaultRow1TxLevel, "", Va38R62AShownVrms3},
    /* 38 */ {"COM%1 Tx Lvl", 6, true, "D:1.54.03", nullptr, Va38R62ADefaultRow1TxLevel, "", Va38R62AShownVrms3},
    /* 39 */ {"TX Timeout", -1, false, "D:1.50.03", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 40 */ {"COM5 Duplex", -1, false, "I:1.A8.05.LE", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 41 */ {"Rx Sidetone Lvl L", -1, false, "D:0.58.02", nullptr, Va38R62ADefaultBase, "", Va38R62AShownDecibel},
    /* 42 */ {"Rx Sidetone Lvl R", -1, false, "D:0.5C.03", nullptr, Va38R62ADefaultBase, "", Va38R62AShownDecibel},
    /* 43 */ {"COM6 Sidetone Lvl", -1, false, "D:1.54.02", nullptr, Va38R62ADefaultBase, "", Va38R62AShownDecibel},
    /* 44 */ {"CVR O/P Lvl L", -1, false, "D:0.5E.03", nullptr, Va38R62ADefaultRow1TxLevel, "", Va38R62AShownVrms3},
    /* 45 */ {"CVR O/P Lvl R", -1, false, "D:0.5C.02", nullptr, Va38R62ADefaultRow1TxLevel, "", Va38R62AShownVrms3},
    /* 46 */ {"ICS Type", -1, false, "I:1.AA.08", nullptr, Va38R62ADefaultNumber, "1", Va38R62AShownLabel},
    /* 47 */ {"ICS Type1 Loads", -1, false, "D:1.50.01", nullptr, Va38R62ADefaultBase, "", Va38R62AShownLabel},
    /* 48 */ {"ICS Type2 Loads", -1, false, "D:1.50.02", nullptr, Va38R62ADefaultBase, "", Va38R62AShownLabel},
    /* 49 */ {"Lighting Voltage", -1, false, "D:1.54.00", nullptr, Va38R62ADefaultBase, "", Va38R62AShownLabel},
    /* 50 */ {"MUSIC O/P Lvl L", -1, false, "D:1.56.01", nullptr, Va38R62ADefaultBase, "", Va38R62AShownDecibel},
    /* 51 */ {"MUSIC O/P Lvl R", -1, false, "D:1.56.02", nullptr, Va38R62ADefaultBase, "", Va38R62AShownDecibel},
    /* 52 */ {"MUSIC Attenuation Lvl L", -1, false, "D:1.56.00", nullptr, Va38R62ADefaultBase, "", Va38R62AShownDecibel},
    /* 53 */ {"MUSIC Attenuation Lvl R", -1, false, "D:1.56.03", nullptr, Va38R62ADefaultBase, "", Va38R62AShownDecibel},
    /* 54 */ {"VOX Delay Time", -1, false, "D:1.50.00", nullptr, Va38R62ADefaultBase, "", Va38R62AShownSeconds},
    /* 55 */ {"MUTE Rx", -1, false, "I:0.A0.00.LE", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 56 */ {"MUTE ICS", -1, false, "I:1.A8.04.LE", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 57 */ {"COM%1 Simulcast Lt", 1, false, "I:1.A8.06", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 58 */ {"COM%1 Simulcast Lt", 2, false, "I:1.A8.07", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 59 */ {"COM%1 Simulcast Lt", 3, false, "I:1.A8.08", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 60 */ {"COM%1 Simulcast Lt", 4, false, "I:1.AA.00", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 61 */ {"COM%1 Simulcast Lt", 5, false, "I:1.AA.01", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 62 */ {"COM%1 Simulcast Lt", 6, false, "", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 63 */ {"COM%1 Simulcast Rt", 1, false, "I:1.AA.02", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 64 */ {"COM%1 Simulcast Rt", 2, false, "I:1.AA.03", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 65 */ {"COM%1 Simulcast Rt", 3, false, "I:1.AA.04", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 66 */ {"COM%1 Simulcast Rt", 4, false, "I:1.AA.05", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 67 */ {"COM%1 Simulcast Rt", 5, false, "I:1.AA.06", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 68 */ {"COM%1 Simulcast Rt", 6, false, "", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 69 */ {"PAX User Assignment", -1, false, "I:1.A8.02", nullptr, Va38R62ADefaultNumber, "1", Va38R62AShownLabel},
    /* 70 */ {"PAX Rx Audio Enable", -1, false, "I:1.A8.03.LE", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 71 */ {"PAX Legacy ICS Mode", -1, false, "D:0.58.01", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownSwitch},
    /* 72 */ {"J1Pin1/20", -1, false, "B:1.AA.05", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownLabel},
    /* 73 */ {"J1Pin13/32", -1, false, "B:1.AA.06", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownLabel},
    /* 74 */ {"J1Pin14/33", -1, false, "I:0.A0.04", nullptr, Va38R62ADefaultNumber, "1", Va38R62AShownLabel},
    /* 75 */ {"J1Pin15/34", -1, false, "", nullptr, Va38R62ADefaultNumber, "1", Va38R62AShownLabel},
    /* 76 */ {"J2Pin6", -1, false, "I:1.AA.07.LE", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownLabel},
    /* 77 */ {"J2Pin23", -1, false, "", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownLabel},
    /* 78 */ {"J2Pin40", -1, false, "", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownLabel},
    /* 79 */ {"J3Pin15", -1, false, "", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownLabel},
    /* 80 */ {"DIR Audio Routing", -1, false, "B:1.AA.07", nullptr, Va38R62ADefaultNumber, "0", Va38R62AShownLabel},
    /* 81 */ {"DEV0 I/O_1", -1, false, "", nullptr, Va38R62ADefaultBase, "", Va38R62AShownValue},
    /* 82 */ {"DEV0 I/O_2", -1, false, "", nullptr, Va38R62ADefaultBase, "", Va38R62AShownValue},
    /* 83 */ {"DEV0 I/O_3", -1, false, "I:0.A0.03", nullptr, Va38R62ADefaultBase, "", Va38R62AShownValue},
    /* 84 */ {"DEV0 I/O_5", -1, false, "", nullptr, Va38R62ADefaultBase, "", Va38R62AShownValue},
    /* 85 */ {"DEV0 I/O_6", -1, false, "", nullptr, Va38R62ADefaultBase, "", Va38R62AShownValue},
    /* 86 */ {"DEV0 I/O_7", -1, false, "", nullptr, Va38R62ADefaultBase, "", Va38R62AShownValue},
    /* 87 */ {"DEV0 I/O_8", -1, false, "", nullptr, Va38R62ADefaultBase, "", Va38R62AShownValue},
    /* 88 */ {"DEV12 I/O_0", -1, false, "I:1.A8.00", nullptr, Va38R62ADefaultBase, "", Va38R62AShownValue},
    /* 89 */ {"DEV12 I/O_1", -1, false, "I:1.A8.01", nullptr, Va38R62ADefaultBase, "", Va38R62AShownValue},
};

// Labels of the label rows: the texts of values 0, 1, ... (as many as given) and the text of
// any other value (null: "Undefined Label"), or the value itself.
struct Va38R62ALabels
{
    // The row's position in va38r62aRowTable, written as a number: 46 is "ICS Type", 49 is
    // "Lighting Voltage". It has to follow when table lines move.
    int row;
    // Limits only the list offered for choosing; labelDisplayRole() does not check it and also
    // answers for values beyond it.
    int choices; // values offered (role 258)
    bool number; // the label is the value
    // Entries that are not given are null, which sends their value to the text in other.
    const char *texts[3];
    const char *other;
};

// In row 69, value 0 has its own text and value 1 finds a null entry, so it shows the RIGHT USER
// text from other. Rows 47 and 48 show the bare number and need no texts.
const Va38R62ALabels va38r62aLabels[] = {
    {46, 2, false, {"Type 1 (NAT Original: 340 mVrms)", "Type 2 (NAT Super Tie: 1.2 Vrms)"}, nullptr},
    {47, 4, true, {}, nullptr},
    {48, 8, true, {}, nullptr},
    {49, 3, false, {"+5 Vdc", "+14 Vdc", "+28 Vdc"}, nullptr},
    {69, 2, false, {"Passengers &&& Rear Hand Mic Assigned to LEFT USER's Controls"},
     "Passengers &&& Rear Hand Mic Assigned to RIGHT USER's Controls"},
    {72, 2, false, {}, "DIRECT AUDIO 1"},
    {73, 2, false, {}, "DIRECT AUDIO 2"},
    {74, 2, false, {}, "LEFT RX COMP OUT"},
    {75, 2, false, {}, "RIGHT RX COMP OUT"},
    {76, 2, false, {}, "REAR HAND PTT"},
    {77, 2, false, {}, "REAR HAND MIC HI"},
    {78, 2, false, {}, "REAR HAND MIC LO"},
    {79, 3, false, {}, "LEFT USER ICS ISOLATE MODE"},
    {80, 2, false, {}, "DIRECT 1 and 2 to Both LEFT and RIGHT USER"},
};

// The VA38-001's ICS helpers work on row numbers passed in, so this product's type row and its two
// load rows are bundled here for the three methods that call them.
const Va38001Model::IcsRows va38r62aIcsRows{Va38R62AModel::IcsTypeRow, Va38R62AModel::IcsType1LoadsRow,
                                            Va38R62AModel::IcsType2LoadsRow};

// One box for each radio row: five for mixer 1, five for mixer 2 and two for mixer 3.
const int Va38R62AInterfaceRadioBoxes = 12;

// Guards each direct index into va38r62aRowTable. It also turns away the -1 that assignedRtRow()
// gives for a row without a radio.
bool va38r62aIsRow(const int &row)
{
    return row >= 0 && row < Va38R62AModel::RowCount;
}

// Null means that the row has no labels; data() then leaves the row to the base, and
// labelDisplayRole() answers "Undefined Label".
const Va38R62ALabels *va38r62aLabelsOf(const int &row)
{
    for (const Va38R62ALabels &labels : va38r62aLabels) {
        if (labels.row == row)
            return &labels;
    }
    return nullptr;
}

// Manufacturer and model of a radio of the radio table; empty texts for an id it does not hold.
QString va38r62aRadioText(const int &radioId, const char *pattern)
{
    const RtsTableModel *radios = RtsTableModel::instance();
    const QModelIndex radio = radios->locateRtId(unsigned(radioId));
    // The pattern must hold %1 and %2. Both are replaced in one pass, so a percent sign in a
    // manufacturer's name cannot disturb the second replacement.
    return QString::fromLatin1(pattern).arg(radios->rtName(radio), radios->rtModel(radio));
}

} // namespace

Va38R62AModel::Va38R62AModel(QObject *parent)
    : CvnModel(parent)
{
    setObjectName(QStringLiteral("Va38R62AModel"));
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFile)));
    // Box n belongs to radio row n, so the map runs from 1 to 1 up to 12 to 12. Row 0 holds the
    // comments and has no box.
    for (int box = 1; box <= Va38R62AInterfaceRadioBoxes; ++box)
        m_interfaceRows.insert(box, box);
}

int Va38R62AModel::rowCount(const QModelIndex &parent) const
{
    // A table: no cell has rows under it.
    return parent.isValid() ? 0 : RowCount;
}

QVariant Va38R62AModel::data(const QModelIndex &index, int role) const
{
    // An index from another model, such as a proxy, is refused here, since its row number would
    // mean something else in this table.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return QVariant();
    // The list of choices is built with the same method that shows the current value, so the two
    // texts agree. Row 47 offers 0, 1, 2 and 3; row 46 offers its two type texts. Rows without
    // labels go on to the base.
    if (role == LookupValuesRole) {
        if (const Va38R62ALabels *labels = va38r62aLabelsOf(index.row())) {
            QStringList texts;
            for (int value = 0; value < labels->choices; ++value)
                texts.append(labelDisplayRole(index.row(), value).toString());
            return texts;
        }
    }
    return CvnModel::data(index, role);
}

QVariant Va38R62AModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Vertical || role != Qt::DisplayRole || !va38r62aIsRow(section))
        return CvnModel::headerData(section, orientation, role);
    const Va38R62ARowSpec &spec = va38r62aRowTable[section];
    if (spec.number < 0)
        return QString::fromLatin1(spec.key);
    // The key is translated while %1 is still in it, so one translation serves all numbers: "COM%1
    // Tx Lvl" with 3 becomes "COM3 Tx Lvl".
    return (spec.translated ? tr(spec.key) : QString::fromLatin1(spec.key)).arg(spec.number);
}

Qt::ItemFlags Va38R62AModel::flags(const QModelIndex &index) const
{
    // The base's flags are the starting point and are only ever reduced here, and only in the
    // column of current values.
    Qt::ItemFlags result = CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn)
        return result;
    // The order of the two tests below matters. Row 18 also lies in the range of the second one,
    // but it has no radio: assignedRtRow() gives -1, rowInteger() makes that 0, and its slider
    // would hide instead of being shown disabled.
    const int row = index.row();
    // Input 6 of mixers 1 and 2 has no potentiometer: its level is fixed.
    if (row == Mixer1Input6LevelRow || row == Mixer2Input6LevelRow)
        result &= ~Qt::ItemIsEnabled;
    // An input without a radio has no level to set: its slider hides.
    else if (rowInRange(row, FirstMixerInputLevelRow, 23) && rowInteger(assignedRtRow(row)) == 0)
        result &= ~Qt::ItemIsSelectable;
    return result;
}

// A row without a place in the product and a row outside the table both give an empty text, so
// callers cannot tell the two apart by isEmpty().
QString Va38R62AModel::memoryDotAddress(const int &row) const
{
    return va38r62aIsRow(row) ? QString::fromLatin1(va38r62aRowTable[row].address) : QString();
}

QString Va38R62AModel::productDescription() const
{
    return QStringLiteral("Dual Audio Controller - Remote Mount - Six Channel");
}

QString Va38R62AModel::productModel() const
{
    return QStringLiteral("VA38-R62A");
}

void Va38R62AModel::readModelData(const bool &create)
{
    readLevelTables(create, productDataFile(), {
        {"InputLevels", mixerInputLevelRows()},
        {"Mixer3OutputLevels", mixer3OutputLevelRows()},
        {"RxAudioDetectLevels", {29, 30}},
        {"TxLevels", rowRange(FirstTxLevelRow, LastTxLevelRow)},
        {"RxSideToneLevels", {41, 42}},
        {"Com6SideToneLevels", {43}},
        {"CvrOutputLevels", {LeftCvrOutputLevelRow, RightCvrOutputLevelRow}},
        {"MusicOutputLevels", {50, 51}},
        {"MusicAttenuationLevels", {52, 53}},
        {"VoxDelayLevels", {54}},
        {"BacklightingLevels", {LightingVoltageRow}},
        {"Type1ExternalLoads", {IcsType1LoadsRow}},
        {"Type2ExternalLoads", {IcsType2LoadsRow}},
        {"Direct3EnabledLevels", {31, 32}},
        {"TxTimeoutLevels", {39}},
        {"LegacyPassengerIcsModeLevels", {71}},
    });
}

bool Va38R62AModel::rowEffectsConnectors(const int &row) const
{
    return rowInRange(row, CommentsRow, FirstMixer3OutputLevelRow);
}

QVariant Va38R62AModel::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    // The base's conversion is worked out first for every row and passed in with the ICS row
    // numbers, so the shared helper has both the plain value and the raw bytes to decide from.
    return Va38001Model::_icsFromEmbedded(this, va38r62aIcsRows, row, bytes, CvnModel::fromEmbedded(row, bytes));
}

QByteArray Va38R62AModel::toEmbedded(const int &row) const
{
    // The counterpart of fromEmbedded(): both must use the same set of ICS rows, or a value
    // written would not read back as the same setting.
    return Va38001Model::_icsToEmbedded(this, va38r62aIcsRows, row, CvnModel::toEmbedded(row));
}

QVariant Va38R62AModel::defaultValue(const int &row) const
{
    if (!va38r62aIsRow(row))
        return CvnModel::defaultValue(row);
    const Va38R62ARowSpec &spec = va38r62aRowTable[row];
    // Every kind returns from its own case. A new kind needs a case here, otherwise its rows fall
    // through to the invalid value at the end.
    switch (spec.defaultKind) {
    case Va38R62ADefaultText:
        return QString::fromLatin1(spec.defaultText);
    case Va38R62ADefaultNumber:
        return QString::fromLatin1(spec.defaultText).toInt();
    case Va38R62ADefaultFloat:
        return QString::fromLatin1(spec.defaultText).toDouble();
    case Va38R62ADefaultBase:
        // The base's default goes in as the starting value, because the ICS rows are among the
        // rows of this kind.
        return Va38001Model::_icsDefault(this, va38r62aIcsRows, row, CvnModel::defaultValue(row));
    // Row 13 takes the receive level of the radio in row 1. The sixth inputs, rows 18 and 24, have
    // no radio and therefore use a fixed 0.25 instead of this kind.
    case Va38R62ADefaultRxLevel:
        return Va38001Model::_radioLevelEntry(this, row, assignedRtRow(row), false);
    case Va38R62ADefaultTxLevel:
        return Va38001Model::_radioLevelEntry(this, row, assignedRtRow(row), true);
    // The radio row is passed directly, since assignedRtRow() would give -1 for these outputs.
    case Va38R62ADefaultRow1TxLevel:
        return Va38001Model::_radioLevelEntry(this, row, FirstMixer1RadioRow, true);
    }
    return QVariant();
}

QVariant Va38R62AModel::labelDisplayRole(const int &row, const int &value) const
{
    const Va38R62ALabels *labels = va38r62aLabelsOf(row);
    if (!labels)
        return QStringLiteral("Undefined Label");
    if (labels->number)
        return QString::number(value);
    const int texts = int(sizeof(labels->texts) / sizeof(labels->texts[0]));
    // The bounds are tested before the array is read, and a null entry counts as not given. In row
    // 49, value 2 shows "+28 Vdc", while value 3 is past the array and shows "Undefined Label".
    if (value >= 0 && value < texts && labels->texts[value])
        return QString::fromLatin1(labels->texts[value]);
    return QString::fromLatin1(labels->other ? labels->other : "Undefined Label");
}

QVariant Va38R62AModel::nameDisplayRole(const int &row) const
{
    // Rows without a caption give an invalid value rather than an empty text. Those with one also
    // have a number for its %1: row 13 reads "Mixer 1 Input 1".
    if (!va38r62aIsRow(row) || !va38r62aRowTable[row].caption)
        return QVariant();
    const Va38R62ARowSpec &spec = va38r62aRowTable[row];
    return QString::fromLatin1(spec.caption).arg(spec.number);
}

QVariant Va38R62AModel::name2DisplayRole(const int &row) const
{
    // The range is that of the rows tied to a radio, less the two fixed levels inside it; without
    // that exception they would be looked up under radio id 0. A radio row names its own radio,
    // and row 25 names the one in row 11.
    if (!rowInRange(row, FirstMixer1RadioRow, LastMixer3OutputLevelRow) || row == Mixer1Input6LevelRow
        || row == Mixer2Input6LevelRow)
        return QVariant();
    return va38r62aRadioText(rowInteger(assignedRtRow(row)), "%1 %2:");
}

void Va38R62AModel::onDataChanged(const int &row, const QVariant &value)
{
    LOG_DEBUG() << "Va38R62AModel::onDataChanged" << row << value;
    // Only radio rows pass. This also ends the chain when the setData() below reports its own
    // change, because a level row stops here.
    if (!rowInRange(row, FirstMixer1RadioRow, LastRadioRow))
        return;
    // A new radio: its input's level shows the radio's name and starts at the radio's level.
    // Mixer 3's outputs keep theirs.
    int level = row + 12;
    // These offsets undo assignedRtRow(), and they grow by one per mixer because each earlier
    // block has a sixth input without a radio: row 1 leads to 13, row 6 to 19 and row 11 to 25.
    // Mixer 3 is tested first, since its rows would also pass the test for mixer 2.
    if (row >= FirstMixer3RadioRow)
        level = row + 14;
    else if (row >= FirstMixer2RadioRow)
        level = row + 13;
    const QModelIndex name2 = index(level, Name2Column);
    // The radio's name is computed when asked for and never set, so views learn of the change only
    // through this signal. The empty list of roles stands for all roles.
    emit dataChanged(name2, name2, {});
    // The default is looked up through the model, so the new radio must already be stored in its
    // row at this point. A level that the user had set for the old radio is overwritten.
    setData(index(level, CurrentValueColumn), data(index(level, DefaultValueColumn), Qt::EditRole), Qt::EditRole);
}

bool Va38R62AModel::rowHasWidget(const int &row) const
{
    // The rows from 29 on have no control of their own in the program, though they still belong to
    // the model.
    return rowInRange(row, CommentsRow, LastMixer3OutputLevelRow);
}

QVariant Va38R62AModel::undoNameDisplayRole(const int &row) const
{
    return nameString(row);
}

QVariant Va38R62AModel::valueDisplayRole(const int &row, const QVariant &value) const
{
    // A row outside the table has no format, so its value goes back unchanged.
    if (!va38r62aIsRow(row))
        return value;
    switch (va38r62aRowTable[row].shown) {
    case Va38R62AShownValue:
        return value;
    case Va38R62AShownRadio:
        return va38r62aRadioText(value.toInt(), "%1 %2");
    case Va38R62AShownVrms2:
        // The value 0.25 shows as "0.25 Vrms" here and as "0.250 Vrms" in the rows with three
        // decimals. The widths in these formats do not pad a finite number, since even 0 fills
        // them with "0.00" or "0.000".
        return QString::asprintf("%04.2f Vrms", double(value.toFloat()));
    case Va38R62AShownVrms3:
        return QString::asprintf("%05.3f Vrms", double(value.toFloat()));
    case Va38R62AShownDecibel:
        return QStringLiteral("%1 dB").arg(value.toString());
    case Va38R62AShownSeconds:
        return QString::asprintf("%4.2f s", double(value.toFloat()));
    case Va38R62AShownLabel:
        return labelDisplayRole(row, value.toInt());
    case Va38R62AShownSwitch:
        // Anything but 1 shows as "Disabled", including a text that is not a number, which toInt()
        // turns into 0.
        return value.toInt() == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    }
    return value;
}

QVariant Va38R62AModel::valueEditRole(const int &row, const QVariant &value) const
{
    // Values may arrive as text, so radio ids are made integers before they are compared or looked
    // up.
    if (rowInRange(row, FirstMixer1RadioRow, LastRadioRow))
        return value.toInt();
    // The expander rows carry the relay coils and the isolate mode: they follow other rows.
    switch (row) {
    case DirectAudioRoutingRow:
        // The unit routes DIRECT 1 and 2 to both users whatever a file says.
        return 0;
    // Rows 81 and 82 are the two coils of the routing relay and take opposite values: routing 0
    // gives 0 and 1. Setting both to 1 would drive both coils at once.
    case 81:
        return rowInteger(DirectAudioRoutingRow) == 1 ? 1 : 0;
    case 82:
    case NormDirectXoverRow:
        return rowInteger(DirectAudioRoutingRow) != 0 ? 0 : 1;
    case 84:
        // J1 pin 1 at 1 gives 1 in row 84 and 0 in row 85; any other value swaps them, so exactly
        // one coil is chosen. Rows 86 and 87 do the same for J1 pin 13.
        return rowInteger(J1Pin1Row) == 1 ? 1 : 0;
    case 85:
        return rowInteger(J1Pin1Row) == 1 ? 0 : 1;
    case 86:
        return rowInteger(J1Pin13Row) == 1 ? 1 : 0;
    case 87:
        return rowInteger(J1Pin13Row) == 1 ? 0 : 1;
    case IcsIsolateFirstPinRow: {
        // The two isolate pins together encode the mode of J3 pin 15: mode 0 gives 1 and 0, mode 1
        // gives 0 and 1, mode 2 gives 1 and 1, and any other value gives 0 and 0.
        const int isolate = rowInteger(J3Pin15Row);
        return isolate == 0 || isolate == 2 ? 1 : 0;
    }
    case IcsIsolateSecondPinRow: {
        const int isolate = rowInteger(J3Pin15Row);
        return isolate == 1 || isolate == 2 ? 1 : 0;
    }
    default:
        return value;
    }
}

bool Va38R62AModel::acceptsValue(const int &row, const QString &text) const
{
    // What is stored in these rows has no effect, because valueEditRole() computes them, so no
    // text needs to be refused.
    if (rowInRange(row, FirstExpanderRow, IcsIsolateSecondPinRow))
        return true;
    return CvnModel::acceptsValue(row, text);
}

int Va38R62AModel::assignedRtRow(const int &row) const
{
    if (rowInRange(row, FirstMixer1RadioRow, LastRadioRow))
        return row;
    // Each range leaves out the fixed sixth input, which shifts the offset for the next mixer: row
    // 17 leads to radio row 5, row 18 to none and row 19 to radio row 6.
    if (rowInRange(row, 13, 17))
        return row - 12;
    if (rowInRange(row, 19, 23))
        return row - 13;
    if (rowInRange(row, 25, 26))
        return row - 14;
    // Mixer 3's outputs share the radios of its inputs: rows 25 and 27 both lead to row 11, and
    // rows 26 and 28 to row 12.
    if (rowInRange(row, FirstMixer3OutputLevelRow, LastMixer3OutputLevelRow))
        return row - 16;
    // Callers pass this to rowInteger(), which answers 0, the id that flags() treats as no radio.
    return -1;
}

QList<int> Va38R62AModel::mixer1RadioRows() const
{
    // The mixer's block ends just before the next one starts, so the radio rows of the three
    // mixers must stay next to each other and in this order.
    return rowRange(FirstMixer1RadioRow, FirstMixer2RadioRow - 1);
}

QList<int> Va38R62AModel::mixerInputLevelRows() const
{
    // One unbroken run over all three mixers, so the fixed sixth inputs are in it as well and
    // share the "InputLevels" table.
    return rowRange(FirstMixerInputLevelRow, LastMixerInputLevelRow);
}

QList<int> Va38R62AModel::mixer2RadioRows() const
{
    return rowRange(FirstMixer2RadioRow, FirstMixer3RadioRow - 1);
}

QList<int> Va38R62AModel::mixer3RadioRows() const
{
    return rowRange(FirstMixer3RadioRow, LastRadioRow);
}

QList<int> Va38R62AModel::mixer3OutputLevelRows() const
{
    return rowRange(FirstMixer3OutputLevelRow, LastMixer3OutputLevelRow);
}

const QMap<int, int> &Va38R62AModel::interfaceRows() const
{
    // Returned by reference to the member, so it is valid only as long as the model exists.
    return m_interfaceRows;
}

int Va38R62AModel::rowInteger(const int &row) const
{
    // Without this check -1 would reach index(). The 0 given here looks the same as a stored 0 or
    // a value that is not a number, so callers cannot use it to detect a bad row.
    if (!va38r62aIsRow(row))
        return 0;
    return data(index(row, CurrentValueColumn), Qt::EditRole).toInt();
}
