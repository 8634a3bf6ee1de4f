/*
 * Holds the VA12-001's settings as a table model whose rows are found by number, with key, product
 * address and kind of default taken from one constant table. Reads go through data, which answers
 * a few roles itself and hands the rest to CvnModel; writes go through setData, and onDataChanged
 * applies the follow-up rules by setting dependent rows through setData again. The level tables
 * and the legend conversion must be read by readModelData before defaults and embedded bytes can
 * use them. Fixed offsets tie rows together, such as a radio's row and its receive level 20 rows
 * on, so a row cannot be moved alone.
 */
#include "va12001model.h"

#include "legendsconverttablemodel.h"
#include "logger.h"
#include "lookuptable.h"

#include <QSettings>

namespace {

// The last two kinds depend on the radio held in another row, so their default is not fixed:
// defaultValue has to be asked again after a change of radio, as onDataChanged does. DefaultNone
// comes first and is therefore 0, the kind an entry left short in the table would get.
enum Va12001DefaultKind {
    DefaultNone,    // the model base's answer: the level table's default, or "No Value"
    DefaultText,    // the text as given
    DefaultNumber,  // the text read as an integer
    DefaultTable,   // the default entry of the row's level table
    DefaultRxLevel, // the table entry nearest to the receive level of the radio in the RT row
    DefaultTxLevel  // the same for its transmit level
};

// An entry is found by its position alone: entry n describes model row n. The literal ranges in
// the methods, such as 36 to 49 for the enable switches, rely on that order, so an entry put in
// the middle would shift every range after it. An entry missing at the end would be filled with
// null pointers without a compile error.
struct Va12001RowSpec
{
    const char *key;     // data-file key and vertical header
    const char *address; // empty for a row not stored in the product
    Va12001DefaultKind defaultKind;
    const char *defaultText;
};

// One line per row.
const Va12001RowSpec va12001RowTable[Va12001Model::RowCount] = {
    /*   0 */ {"Comments", "", DefaultText, ""},
    /*   1 */ {"COM1 Label", "E:1.AA.00.04", DefaultText, "COM1"},
    /*   2 */ {"COM2 Label", "E:1.AA.04.04", DefaultText, "COM2"},
    /*   3 */ {"COM3 Label", "E:1.AA.08.04", DefaultText, "COM3"},
    /*   4 */ {"COM4 Label", "E:1.AA.0C.04", DefaultText, "COM4"},
    /*   5 */ {"COM5 Label", "E:1.AA.10.04", DefaultText, "COM5"},
    /*   6 */ {"COM6 Label", "E:1.AA.14.04", DefaultText, "COM6"},
    /*   7 */ {"COM7 Label", "E:1.AA.18.04", DefaultText, "COM7"},
    /*   8 */ {"COM8 Label", "E:1.AA.1C.04", DefaultText, "COM8"},
    /*   9 */ {"COM9 Label", "E:1.AA.20.04", DefaultText, "COM9"},
    /*  10 */ {"COM10 Label", "E:1.AA.24.04", DefaultText, "AUX"},
    /*  11 */ {"NAV1 Label", "E:1.AA.28.04", DefaultText, "NAV1"},
    /*  12 */ {"NAV2 Label", "E:1.AA.2C.04", DefaultText, "NAV2"},
    /*  13 */ {"NAV3 Label", "E:1.AA.30.04", DefaultText, "NAV3"},
    /*  14 */ {"NAV4 Label", "E:1.AA.34.04", DefaultText, "NAV4"},
    /*  15 */ {"EMER Label", "E:1.AA.38.04", DefaultText, "EMER"},
    /*  16 */ {"TX ANNUNCIATOR Label", "E:1.AA.3C.04", DefaultText, "TX"},
    /*  17 */ {"VP COM1 Label", "", DefaultText, "COM1"},
    /*  18 */ {"VP COM2 Label", "", DefaultText, "COM2"},
    /*  19 */ {"VP COM3 Label", "", DefaultText, "COM3"},
    /*  20 */ {"VP COM4 Label", "", DefaultText, "COM4"},
    /*  21 */ {"VP COM5 Label", "", DefaultText, "COM5"},
    /*  22 */ {"VP COM6 Label", "", DefaultText, "COM6"},
    /*  23 */ {"VP COM7 Label", "", DefaultText, "COM7"},
    /*  24 */ {"VP COM8 Label", "", DefaultText, "COM8"},
    /*  25 */ {"VP COM9 Label", "", DefaultText, "COM9"},
    /*  26 */ {"VP COM10 Label", "", DefaultText, "CM10"},
    /*  27 */ {"VP NAV1 Label", "", DefaultText, "NAV1"},
    /*  28 */ {"VP NAV2 Label", "", DefaultText, "NAV2"},
    /*  29 */ {"VP NAV3 Label", "", DefaultText, "NAV3"},
    /*  30 */ {"VP NAV4 Label", "", DefaultText, "NAV4"},
    /*  31 */ {"VP EMER Label", "", DefaultText, "EMER"},
    /*  32 */ {"VP NORM Label", "", DefaultText, "NORM"},
    /*  33 */ {"VP XMIT Label", "", DefaultText, "XMIT"},
    /*  34 */ {"VP ICS Label", "", DefaultText, "ICS"},
    /*  35 */ {"VP TX ANNUNCIATOR Label", "", DefaultText, "TX"},
    /*  36 */ {"VP COM1 ToggleSwitch", "", DefaultNone, ""},
    /*  37 */ {"VP COM2 ToggleSwitch", "", DefaultNone, ""},
    /*  38 */ {"VP COM3 ToggleSwitch", "", DefaultNone, ""},
    /*  39 */ {"VP COM4 ToggleSwitch", "", DefaultNone, ""},
    /*  40 */ {"VP COM5 ToggleSwitch", "", DefaultNone, ""},
    /*  41 */ {"VP COM6 ToggleSwitch", "", DefaultNone, ""},
    /*  42 */ {"VP COM7 ToggleSwitch", "", DefaultNone, ""},
    /*  43 */ {"VP COM8 ToggleSwitch", "", DefaultNone, ""},
    /*  44 */ {"VP COM9 ToggleSwitch", "", DefaultNone, ""},
    /*  45 */ {"VP COM10 ToggleSwitch", "", DefaultNone, ""},
    /*  46 */ {"VP NAV1 ToggleSwitch", "", DefaultNone, ""},
    /*  47 */ {"VP NAV2 ToggleSwitch", "", DefaultNone, ""},
    /*  48 */ {"VP NAV3 ToggleSwitch", "", DefaultNone, ""},
    /*  49 */ {"VP NAV4 ToggleSwitch", "", DefaultNone, ""},
    /*  50 */ {"VP EMER ToggleSwitch", "", DefaultNone, ""},
    /*  51 */ {"VP XMIT ToggleSwitch", "", DefaultNone, ""},
    /*  52 */ {"VP COM1 RxVolumeKnob", "", DefaultNone, ""},
    /*  53 */ {"VP COM2 RxVolumeKnob", "", DefaultNone, ""},
    /*  54 */ {"VP COM3 RxVolumeKnob", "", DefaultNone, ""},
    /*  55 */ {"VP COM4 RxVolumeKnob", "", DefaultNone, ""},
    /*  56 */ {"VP COM5 RxVolumeKnob", "", DefaultNone, ""},
    /*  57 */ {"VP COM6 RxVolumeKnob", "", DefaultNone, ""},
    /*  58 */ {"VP COM7 RxVolumeKnob", "", DefaultNone, ""},
    /*  59 */ {"VP COM8 RxVolumeKnob", "", DefaultNone, ""},
    /*  60 */ {"VP COM9 RxVolumeKnob", "", DefaultNone, ""},
    /*  61 */ {"VP COM10 RxVolumeKnob", "", DefaultNone, ""},
    /*  62 */ {"VP NAV1 RxVolumeKnob", "", DefaultNone, ""},
    /*  63 */ {"VP NAV2 RxVolumeKnob", "", DefaultNone, ""},
    /*  64 */ {"VP NAV3 RxVolumeKnob", "", DefaultNone, ""},
    /*  65 */ {"VP NAV4 RxVolumeKnob", "", DefaultNone, ""},
    /*  66 */ {"VP ICS RxVolumeKnob", "", DefaultNone, ""},
    /*  67 */ {"VP MASTER RxVolumeKnob", "", DefaultNone, ""},
    /*  68 */ {"VP VOX RxVolumeKnob", "", DefaultNone, ""},
    /*  69 */ {"VP TxRotaryKnob", "", DefaultNone, ""},
    /*  70 */ {"VP LockButtonLegends", "", DefaultNumber, "0"},
    /*  71 */ {"COM1", "B:1.AC.00", DefaultNumber, "1"},
    /*  72 */ {"COM2", "B:1.AC.01", DefaultNumber, "1"},
    /*  73 */ {"COM3", "B:1.AC.02", DefaultNumber, "1"},
    /*  74 */ {"COM4", "B:1.AC.03", DefaultNumber, "1"},
    /*  75 */ {"COM5", "B:1.AC.04", DefaultNumber, "1"},
    /*  76 */ {"COM6", "B:1.AC.05", DefaultNumber, "1"},
    /*  77 */ {"COM7", "B:1.AC.06", DefaultNumber, "1"},
    /*  78 */ {"COM8", "B:1.AC.07", DefaultNumber, "1"},
    /*  79 */ {"COM9", "B:1.AC.08", DefaultNumber, "1"},
    /*  80 */ {"COM10", "B:1.AC.09", DefaultNumber, "1"},
    /*  81 */ {"NAV1", "B:1.AC.0A", DefaultNumber, "2"},
    /*  82 */ {"NAV2", "B:1.AC.0B", DefaultNumber, "2"},
    /*  83 */ {"NAV3", "B:1.AC.0C", DefaultNumber, "2"},
    /*  84 */ {"NAV4", "B:1.AC.0D", DefaultNumber, "2"},
    /*  85 */ {"DIRECT1", "B:1.AC.0E", DefaultNumber, "2"},
    /*  86 */ {"DIRECT2", "B:1.AC.0F", DefaultNumber, "2"},
    /*  87 */ {"DIRECT3", "B:1.AC.10", DefaultNumber, "2"},
    /*  88 */ {"DIRECT4", "B:1.AC.11", DefaultNumber, "2"},
    /*  89 */ {"USER1 CVR", "B:1.AC.12", DefaultNumber, "4"},
    /*  90 */ {"USER2 CVR", "B:1.AC.13", DefaultNumber, "4"},
    /*  91 */ {"COM1 Rx I/P Lvl", "D:0.52.00", DefaultRxLevel, ""},
    /*  92 */ {"COM2 Rx I/P Lvl", "D:0.52.03", DefaultRxLevel, ""},
    /*  93 */ {"COM3 Rx I/P Lvl", "D:0.52.02", DefaultRxLevel, ""},
    /*  94 */ {"COM4 Rx I/P Lvl", "D:0.52.01", DefaultRxLevel, ""},
    /*  95 */ {"COM5 Rx I/P Lvl", "D:0.54.00", DefaultRxLevel, ""},
    /*  96 */ {"COM6 Rx I/P Lvl", "D:0.54.03", DefaultRxLevel, ""},
    /*  97 */ {"COM7 Rx I/P Lvl", "D:0.54.02", DefaultRxLevel, ""},
    /*  98 */ {"COM8 Rx I/P Lvl", "D:0.54.01", DefaultRxLevel, ""},
    /*  99 */ {"COM9 Rx I/P Lvl", "D:0.56.00", DefaultRxLevel, ""},
    /* 100 */ {"COM10 Rx I/P Lvl", "D:0.56.03", DefaultRxLevel, ""},
    /* 101 */ {"NAV1 Rx I/P Lvl", "D:0.56.02", DefaultRxLevel, ""},
    /* 102 */ {"NAV2 Rx I/P Lvl", "D:0.56.01", DefaultRxLevel, ""},
    /* 103 */ {"NAV3 Rx I/P Lvl", "D:0.58.00", DefaultRxLevel, ""},
    /* 104 */ {"NAV4 Rx I/P Lvl", "D:0.58.03", DefaultRxLevel, ""},
    /* 105 */ {"DIRECT1 Rx I/P Lvl", "D:0.5E.00", DefaultRxLevel, ""},
    /* 106 */ {"DIRECT2 Rx I/P Lvl", "D:0.5E.03", DefaultRxLevel, ""},
    /* 107 */ {"DIRECT3 Rx I/P Lvl", "D:0.5E.02", DefaultRxLevel, ""},
    /* 108 */ {"DIRECT4 Rx I/P Lvl", "D:0.5E.01", DefaultRxLevel, ""},
    /* 109 */ {"COM1 Tx Lvl", "D:1.52.00", DefaultTxLevel, ""},
    /* 110 */ {"COM2 Tx Lvl", "D:1.52.03", DefaultTxLevel, ""},
    /* 111 */ {"COM3 Tx Lvl", "D:1.54.00", DefaultTxLevel, ""},
    /* 112 */ {"COM4 Tx Lvl", "D:1.54.03", DefaultTxLevel, ""},
    /* 113 */ {"COM5 Tx Lvl", "D:1.54.02", DefaultTxLevel, ""},
    /* 114 */ {"COM6 Tx Lvl", "D:1.54.01", DefaultTxLevel, ""},
    /* 115 */ {"COM7 Tx Lvl", "D:1.56.00", DefaultTable, ""},
    /* 116 */ {"COM8 Tx Lvl", "D:1.56.03", DefaultTable, ""},
    /* 117 */ {"COM9 Tx Lvl", "D:1.56.02", DefaultTable, ""},
    /* 118 */ {"COM10 Tx Lvl", "D:1.56.01", DefaultTable, ""},
    /* 119 */ {"Rx Audio Detector Lvl", "D:0.5A.03", DefaultTable, ""},
    /* 120 */ {"USER1 Rx Composite O/P Lvl", "D:0.5A.02", DefaultTable, ""},
    /* 121 */ {"USER2 Rx Composite O/P Lvl", "D:0.5C.02", DefaultTable, ""},
    /* 122 */ {"USER1 DIR Rx Volume", "D:0.58.02", DefaultTable, ""},
    /* 123 */ {"USER2 DIR Rx Volume", "D:0.58.01", DefaultTable, ""},
    /* 124 */ {"COM7 Duplex", "I:1.AA.01.LE", DefaultNumber, "0"},
    /* 125 */ {"COM8 Duplex", "I:1.AA.02.LE", DefaultNumber, "0"},
    /* 126 */ {"COM9 Duplex", "I:1.AA.03.LE", DefaultNumber, "0"},
    /* 127 */ {"COM10 Duplex", "I:1.AA.04.LE", DefaultNumber, "0"},
    /* 128 */ {"USER1 Rx Sidetone Lvl", "D:0.5A.00", DefaultTable, ""},
    /* 129 */ {"USER2 Rx Sidetone Lvl", "D:0.5C.00", DefaultTable, ""},
    /* 130 */ {"USER1 Artificial Sidetone Lvl", "D:1.52.02", DefaultTable, ""},
    /* 131 */ {"USER2 Artificial Sidetone Lvl", "D:1.52.01", DefaultTable, ""},
    /* 132 */ {"COM7 Artifical Sidetone Enabled", "I:0.A0.05", DefaultNone, ""},
    /* 133 */ {"COM8 Artifical Sidetone Enabled", "I:0.A0.06", DefaultNone, ""},
    /* 134 */ {"COM9 Artifical Sidetone Enabled", "I:0.A0.07.LE", DefaultNone, ""},
    /* 135 */ {"COM10 Artifical Sidetone Enabled", "I:0.A0.08.LE", DefaultNone, ""},
    /* 136 */ {"User Assignment", "I:1.AA.06.LE", DefaultNumber, "0"},
    /* 137 */ {"User Headset Impedance", "I:0.A0.01.LE", DefaultNumber, "1"},
    /* 138 */ {"PAX Direct Audio Enable", "I:0.A0.04", DefaultNumber, "1"},
    /* 139 */ {"MUTE Rx", "I:0.A0.02", DefaultNumber, "0"},
    /* 140 */ {"MUTE ICS", "I:1.AA.05", DefaultNumber, "0"},
    /* 141 */ {"MUTE Music", "", DefaultNumber, "1"},
    /* 142 */ {"USER1 CVR O/P Lvl", "D:0.5A.01", DefaultTxLevel, ""},
    /* 143 */ {"USER1 CVR 2 x O/P Lvl", "", DefaultTable, ""},
    /* 144 */ {"USER1 CVR 1/2 O/P Lvl", "", DefaultTable, ""},
    /* 145 */ {"USER2 CVR O/P Lvl", "D:0.5C.01", DefaultTxLevel, ""},
    /* 146 */ {"USER2 CVR 2 x O/P Lvl", "", DefaultTable, ""},
    /* 147 */ {"USER2 CVR 1/2 O/P Lvl", "", DefaultTable, ""},
    /* 148 */ {"USER1 MUSIC O/P Lvl", "D:1.58.02", DefaultTable, ""},
    /* 149 */ {"USER1 MUSIC Attenuation Lvl", "D:1.58.00", DefaultTable, ""},
    /* 150 */ {"USER2 MUSIC O/P Lvl", "D:1.58.01", DefaultTable, ""},
    /* 151 */ {"USER2 MUSIC Attenuation Lvl", "D:1.58.03", DefaultTable, ""},
    /* 152 */ {"MUSIC Left I/P Lvl", "", DefaultText, "0.400"},
    /* 153 */ {"MUSIC Right I/P Lvl", "", DefaultText, "0.400"},
    /* 154 */ {"ICS Type", "I:1.AA.00.LE", DefaultNumber, "1"},
    /* 155 */ {"ICS Type1 Loads", "D:1.50.01", DefaultTable, ""},
    /* 156 */ {"ICS Type2 Loads", "D:1.50.03", DefaultTable, ""},
    /* 157 */ {"Lighting Voltage", "D:1.50.02", DefaultTable, ""},
    /* 158 */ {"VOX Delay Time", "D:1.50.00", DefaultTable, ""},
    /* 159 */ {"USER2 Control Head", "B:1.AC.58", DefaultNumber, "0"},
    /* 160 */ {"J3Pin5", "", DefaultNumber, "0"},
    /* 161 */ {"J3Pin18", "", DefaultNumber, "0"},
    /* 162 */ {"J3Pin23", "", DefaultNumber, "0"},
    /* 163 */ {"DEV13 I/O_7", "I:1.AA.07.LE", DefaultNone, ""},
    /* 164 */ {"DEV13 I/O_8", "I:1.AA.08.LE", DefaultNone, ""},
    /* 165 */ {"DEV14 I/O_2", "I:1.AC.02", DefaultNone, ""},
    /* 166 */ {"DEV14 I/O_3", "I:1.AC.03", DefaultNone, ""},
    /* 167 */ {"DEV15 I/O_0", "I:1.AE.00", DefaultNone, ""},
    /* 168 */ {"DEV15 I/O_1", "I:1.AE.01", DefaultNone, ""},
    /* 169 */ {"DEV15 I/O_2", "I:1.AE.02", DefaultNone, ""},
    /* 170 */ {"DEV15 I/O_3", "I:1.AE.03", DefaultNone, ""},
    /* 171 */ {"DEV15 I/O_4", "I:1.AE.04", DefaultNone, ""},
    /* 172 */ {"DEV15 I/O_5", "I:1.AE.05", DefaultNone, ""},
    /* 173 */ {"DEV15 I/O_6", "I:1.AE.06", DefaultNone, ""},
    /* 174 */ {"DEV15 I/O_7", "I:1.AE.07", DefaultNone, ""},
    /* 175 */ {"DEV15 I/O_8", "I:1.AE.08", DefaultNone, ""},
};

// The level tables in the order they are made, each with the rows it serves (filled in by
// readModelData, some from the row-group operations).
const char *const va12001NoLegend = "----";
const char *const va12001UndefinedLabel = "Undefined Label";
// Stored legends lie 04 apart in the address column (00, 04, 08 and so on), so a longer legend
// would run into its neighbour.
const int va12001LegendBytes = 4;
// The virtual panel shows the VRX2-001 face, whose legends are five characters long.
const int va12001VpLegendCharacters = 5;

// Guards each use of a row as an index into va12001RowTable. Rows that fail, such as the -1 that
// assignedRtRow gives for a row without a radio, are passed to the CvnModel version of the method
// instead.
bool va12001IsRow(const int &row)
{
    return row >= 0 && row < Va12001Model::RowCount;
}

} // namespace

Va12001Model::Va12001Model(QObject *parent)
    : CvnModel(parent)
    , m_legendsGroupName(QStringLiteral("Legends"))
{
    setObjectName(QStringLiteral("Va12001Model"));
    // readModelData passes productDataFile() to the table reader, so the name has to be set before
    // the first read.
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFile)));
}

// The legend conversion table is created with this model as its parent, so QObject deletes it and
// nothing is left to free here.
Va12001Model::~Va12001Model() = default;

// Zero under a valid parent, because the model is a flat table and a cell has no children. Calls
// without an argument, as in data and setData, get the full count.
int Va12001Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

int Va12001Model::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Answers only the roles whose content is peculiar to this product. A case that finds no match for
// its row breaks out of the switch, so the base's answer is the fallback for every role. An index
// that is invalid or belongs to another model goes straight to the base.
QVariant Va12001Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return CvnModel::data(index, role);
    const int row = index.row();

    switch (role) {
    case Qt::ToolTipRole:
        if (row == VpLockButtonLegendsRow)
            return tr("Check to prevent the Button Labels on the Faceplate from being changed.");
        break;
    case LookupValuesRole:
        if (CvnModel::rowInRange(row, FirstButtonLegendRow, LastVpLegendRow))
            return legendChoices(row);
        // The choices are listed in the order of the stored numbers, so a position in the list is
        // the value itself. Each count given to labels has to match the texts in labelDisplayRole:
        // three voltages there, hence 3 here. A larger count would add "Undefined Label" to the
        // list, a smaller one would hide a valid value.
        switch (row) {
        case 136:
        case 137:
        case IcsTypeRow:
        case J3Pin5Row:
        case J3Pin23Row:
            return labels(row, 2);
        case LightingVoltageRow:
        case J3Pin18Row:
            return labels(row, 3);
        case IcsType1LoadsRow:
            return labels(row, 4);
        case IcsType2LoadsRow:
            return labels(row, 8);
        case User2ControlHeadRow:
            return controlHeadTypes();
        case MusicLeftInputLevelRow:
        case MusicRightInputLevelRow:
            return QStringList{QStringLiteral("1.00 Vrms")};
        default:
            break;
        }
        break;
    case MinimumValueDisplayRole:
    case MaximumValueDisplayRole:
        if (row == MusicLeftInputLevelRow || row == MusicRightInputLevelRow)
            return role == MinimumValueDisplayRole ? QStringLiteral("0.10 Vrms") : QStringLiteral("1.00 Vrms");
        break;
    // The number is the key under which legendChoices finds the legends for a row. A button's
    // stored legend and its virtual-panel counterpart share a set: rows 1 and 17 both give 1, rows
    // 16 and 35 both give 5. A new legend row needs a set here, or it gets whatever the base
    // answers.
    case LegendSetRole:
        if (CvnModel::rowInRange(row, 1, 10) || CvnModel::rowInRange(row, 17, 26))
            return 1;
        if (CvnModel::rowInRange(row, 11, 14) || CvnModel::rowInRange(row, 27, 30))
            return 2;
        if (row == 15 || row == 31)
            return 3;
        if (row == 32)
            return 4;
        if (row == 16 || row == 33 || row == 35)
            return 5;
        if (row == 34)
            return 6;
        break;
    default:
        break;
    }
    return CvnModel::data(index, role);
}

// Takes edits of the current-value column through three steps: an unchanged value is dropped, a
// repeated button legend is announced, and the base then stores the value. Other columns go to the
// base unchecked, and roles other than EditRole are refused with false.
bool Va12001Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    LOG_DEBUG() << "Va12001Model::setData" << index << value << role;
    if (!index.isValid() || index.model() != this || index.row() >= rowCount() || role != Qt::EditRole)
        return false;
    if (index.column() != CurrentValueColumn)
        return CvnModel::setData(index, value, role);
    const int row = index.row();
    // Returning false for an equal value means that neither the duplicate note nor the base's
    // handling runs again when a rule in onDataChanged sets a row to what it already holds.
    if (sameValue(value, rowData(row)))
        return false;

    if (CvnModel::rowInRange(row, FirstButtonLegendRow, LastButtonLegendRow)) {
        const QString text = value.toString();
        // The "----" entry stands for no legend and may be on several buttons at once, so it is
        // left out of the search. The row being edited is skipped too, and the first match ends
        // the loop so that the note appears once.
        if (text != QLatin1String(va12001NoLegend)) {
            for (int other = FirstButtonLegendRow; other <= LastButtonLegendRow; ++other) {
                if (other != row && rowData(other).toString() == text) {
                    // A note only: the same legend on two buttons is allowed.
                    warnUser(tr("Duplicate Labels"), tr("Note: The label %1 has already been assigned.").arg(text));
                    break;
                }
            }
        }
    }
    return CvnModel::setData(index, value, role);
}

QVariant Va12001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The key goes out untranslated because the same text is the data-file key, which must not
    // vary with the user's language.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && va12001IsRow(section))
        return QString::fromLatin1(va12001RowTable[section].key);
    return CvnModel::headerData(section, orientation, role);
}

// Starts from the base's flags and only takes flags away, so a row the base has disabled stays
// disabled. The result depends on other rows, the radio and the ICS type, which is why
// onDataChanged announces the affected rows when those change.
Qt::ItemFlags Va12001Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn || !va12001IsRow(index.row()))
        return result;
    const int row = index.row();
    // A level has no meaning without a radio: when the radio's row holds 0, its level rows lose
    // the selectable flag but keep the enabled one. For row 95 the radio is in row 75, for row 113
    // it is in row 75 as well.
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, 118) || row == User1CvrOutputLevelRow
        || row == User2CvrOutputLevelRow) {
        if (rowInteger(assignedRtRow(row)) == 0)
            result &= ~Qt::ItemIsSelectable;
    } else if (row == 141 || row == 143 || row == 144 || row == 146 || row == 147 || row == MusicLeftInputLevelRow
               || row == MusicRightInputLevelRow) {
        // These rows are not for the user to set. Rows 143, 144, 146 and 147 follow the CVR output
        // level above them through copyCvrPosition.
        result &= ~Qt::ItemIsEnabled;
    } else if ((row == IcsType1LoadsRow && rowInteger(IcsTypeRow) != 0)
               || (row == IcsType2LoadsRow && rowInteger(IcsTypeRow) != 1)) {
        // Only the loads row of the chosen type stays enabled. The stored numbers start at 0, so 0
        // is Type 1 and 1 is Type 2; with 1 held, row 155 is disabled and row 156 is open.
        result &= ~Qt::ItemIsEnabled;
    }
    return result;
}

QString Va12001Model::memoryDotAddress(const int &row) const
{
    if (!va12001IsRow(row))
        return CvnModel::memoryDotAddress(row);
    // An empty address is a valid answer: it marks a row that is kept in the data file but not in
    // the product.
    return QString::fromLatin1(va12001RowTable[row].address);
}

QString Va12001Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Ten Transceiver");
}

int Va12001Model::modelVersion() const
{
    return 1;
}

QString Va12001Model::productType() const
{
    return QStringLiteral("Product Type Not Specified");
}

QString Va12001Model::productFamily() const
{
    return QStringLiteral("Product Family Not Specified");
}

QString Va12001Model::productModel() const
{
    return QStringLiteral("VA12-001");
}

QString Va12001Model::renderingPixMapName() const
{
    // The picture is found by the product's name, so a change to productModel also changes which
    // picture is asked for.
    return productModel();
}

// Reads the level tables from the product data file and ties each to its rows. The row-group
// methods supply the radio rows: the first table serves 91 to 104 and the second 105 to 108. A row
// left out of all lists has no table of its own from here, and radioLevelEntry then falls back to
// the base's default.
void Va12001Model::readModelData(const bool &initial)
{
    readLevelTables(initial, productDataFile(), {
        {"RxInputLevels", radioRxLevelRows(Transceivers | NavReceivers)},
        {"DirectRxInputLevels", radioRxLevelRows(DirectInputs)},
        {"DirectRxVolumeLevels", {122, 123}},
        {"TxLevels", radioTxLevelRows(Transceivers)},
        {"RxAudioDetectLevels", {119}},
        {"RxCompositeOutputLevels", {120, 121}},
        {"RxSideToneLevels", {128, 129}},
        {"ArtificialSideToneLevels", {130, 131}},
        {"CvrOutputLevels", {User1CvrOutputLevelRow, User2CvrOutputLevelRow}},
        {"CvrOutputLevels2", {143, 146}},
        {"CvrOutputLevels3", {144, 147}},
        {"MusicOutputLevels", {148, 150}},
        {"MusicAttenuationLevels", {149, 151}},
        {"VoxDelayLevels", {VoxDelayRow}},
        {"BacklightingLevels", {LightingVoltageRow}},
        {"Type1ExternalLoads", {IcsType1LoadsRow}},
        {"Type2ExternalLoads", {IcsType2LoadsRow}},
    });
    // The conversion table is made once, on the initial read, and later calls refill the same
    // object. Creating it each time would leave the earlier ones alive until the model is
    // destroyed. A call that comes before the initial one skips the refill.
    if (initial)
        m_legendsConvert = new LegendsConvertTableModel(this);
    if (m_legendsConvert)
        m_legendsConvert->readData();
}

bool Va12001Model::rowEffectsConnectors(const int &row) const
{
    if (!va12001IsRow(row))
        return CvnModel::rowEffectsConnectors(row);
    // The virtual-panel rows change no sheet.
    return !CvnModel::rowInRange(row, FirstVpLegendRow, VpLockButtonLegendsRow);
}

// Turns bytes from the product into a row's value. The base converts first and its answer stands,
// except for the unused loads row and the button legends. The test for the unused row reads
// IcsTypeRow from the model, so the type that belongs to these bytes has to be in the model before
// the loads rows are converted.
QVariant Va12001Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    QVariant value = CvnModel::fromEmbedded(row, bytes);
    // The loads row of the ICS type not in use was written as its last entry.
    if (lookupTable(row)
        && ((row == IcsType1LoadsRow && rowInteger(IcsTypeRow) == 1)
            || (row == IcsType2LoadsRow && rowInteger(IcsTypeRow) == 0)))
        value = QStringLiteral("0");
    if (CvnModel::rowInRange(row, FirstButtonLegendRow, LastButtonLegendRow)) {
        // Uses the same conversion table as toEmbedded, so that a legend written to the product
        // reads back as the same text.
        value = legendFromEmbedded(bytes, m_legendsConvert);
    }
    return value;
}

// The counterpart of fromEmbedded: a case added to one needs its inverse in the other, or a value
// would change on its way through the product. Here too the base's bytes stand unless the row is
// an unused loads row or a button legend.
QByteArray Va12001Model::toEmbedded(const int &row) const
{
    QByteArray bytes = CvnModel::toEmbedded(row);
    if ((row == IcsType1LoadsRow && rowInteger(IcsTypeRow) == 1)
        || (row == IcsType2LoadsRow && rowInteger(IcsTypeRow) == 0)) {
        if (const LookUpTable *table = lookupTable(row)) {
            // Picks the byte of the table's last entry: with eight display values, position 7 of
            // values(). The position is checked against values() separately because it was counted
            // on the other list, and an empty table gives -1, which leads to a zero byte. Without
            // any table the base's bytes are kept.
            const int last = table->displayValues().size() - 1;
            bytes = QByteArray(1, last >= 0 && last < table->values().size() ? table->values().at(last) : '\0');
        }
    } else if (CvnModel::rowInRange(row, FirstButtonLegendRow, LastButtonLegendRow)) {
        bytes = legendToEmbedded(rowData(row).toString(), va12001LegendBytes, m_legendsConvert);
    }
    return bytes;
}

// An empty list rather than a null variant, so that a caller reading the role as a list of flags
// gets the type it expects.
QVariant Va12001Model::buttonsEnableRole(const int &row) const
{
    Q_UNUSED(row)
    return QVariant::fromValue(QList<bool>());
}

// Fixed defaults come from the row table; level defaults are worked out from the radio now in the
// model, so the result can differ from call to call. The kinds without a value of their own leave
// the switch and end at the base, after the check for an unused loads row. With ICS type 1 held,
// row 155 answers "0" and row 156 its table's default.
QVariant Va12001Model::defaultValue(const int &row) const
{
    if (!va12001IsRow(row))
        return CvnModel::defaultValue(row);
    const Va12001RowSpec &spec = va12001RowTable[row];
    switch (spec.defaultKind) {
    case DefaultText:
        return QString::fromLatin1(spec.defaultText);
    case DefaultNumber:
        return QString::fromLatin1(spec.defaultText).toInt();
    case DefaultRxLevel:
    case DefaultTxLevel:
        return radioLevelEntry(row);
    case DefaultNone:
    case DefaultTable:
        break;
    }
    // The loads of the ICS type not in use are sent as a fixed code and read back as "0", where
    // a change of type puts them too: a new file starts them there.
    if (lookupTable(row) && !lookupTable(row)->displayValues().isEmpty()
        && ((row == IcsType1LoadsRow && rowInteger(IcsTypeRow) == 1)
            || (row == IcsType2LoadsRow && rowInteger(IcsTypeRow) == 0)))
        return QStringLiteral("0");
    return CvnModel::defaultValue(row);
}

// Finds the default level for a radio's level row: the radio's own level is looked up from its RT
// row and matched to an entry of this row's level table. The text of that entry is returned, not
// the exact level, so the default is one of the choices the user can pick.
QString Va12001Model::radioLevelEntry(const int &row) const
{
    const LookUpTable *table = lookupTable(row);
    if (!table || table->displayValues().isEmpty())
        return CvnModel::defaultValue(row).toString();
    // Row 108 is the last receive level. The transmit rows, and the CVR outputs in rows 142 and
    // 145, lie above it and take the radio's transmit level.
    const int role = row <= 108 ? RtRxLevelRole : RtTxLevelRole;
    // A radio the table does not hold has no level: the entry nearest to 0.
    const double level = CvnModel::data(index(assignedRtRow(row), CurrentValueColumn), role).toDouble();
    // QStringList::value gives an empty text for a position outside the list, where at would fail
    // an assertion.
    return table->displayValues().value(table->displayValueIndex(level));
}

// Gives the text for a stored number. labels calls this with 0, 1, 2 and so on to build the choice
// lists, and valueDisplayRole calls it for the held value, so list and display cannot differ. Rows
// 136 and 137 know two states, and any number but 0 shows the second text.
QVariant Va12001Model::labelDisplayRole(const int &row, const int &value) const
{
    // A number without a text, as an old or damaged file may hold, yields "Undefined Label"
    // instead of reading past the end of the list.
    auto pick = [&value](std::initializer_list<const char *> texts) -> QVariant {
        if (value < 0 || value >= int(texts.size()))
            return QString::fromLatin1(va12001UndefinedLabel);
        return QString::fromLatin1(*(texts.begin() + value));
    };
    switch (row) {
    case 136:
        return value == 0 ? QStringLiteral("Passengers Assigned to USER1's Controls")
                          : QStringLiteral("Passengers Assigned to USER2's Controls");
    case 137:
        return value == 0 ? QStringLiteral("Low Impedance Headsets for All Users")
                          : QStringLiteral("High Impedance Headsets for All Users");
    case IcsTypeRow:
        return pick({"Type 1 (NAT Original: 340 mVrms)", "Type 2 (NAT Super Tie: 1.2 Vrms)"});
    case IcsType1LoadsRow:
    case IcsType2LoadsRow:
        return value;
    case LightingVoltageRow:
        return pick({"+5 Vdc", "+14 Vdc", "+28 Vdc"});
    case J3Pin5Row:
        return pick({"USER1 RESET OUTPUT", "USER1 RESET INPUT"});
    case J3Pin18Row:
        return pick({"USER1 ICS ISOLATE MODE", "USER2 ICS ISOLATE MODE", "CREW ICS ISOLATE MODE"});
    case J3Pin23Row:
        return pick({"USER2 RESET OUTPUT", "USER2 RESET INPUT"});
    default:
        return QString::fromLatin1(va12001UndefinedLabel);
    }
}

// Builds a row's caption from its number. Captions that belong to a radio contain the button
// legend in use, so they change when a legend is edited; onDataChanged refreshes the name column
// for that reason. Rows without a caption here give a null variant.
QVariant Va12001Model::nameDisplayRole(const int &row) const
{
    // Calls itself once with the radio's row: row 38 leads to row 73, whose caption is made from
    // the legend in row 3. The radio rows are handled below without a further call, so the
    // recursion ends there.
    if (CvnModel::rowInRange(row, 36, 49))
        return QStringLiteral("USER1 %1 Rx Enable").arg(nameDisplayRole(assignedRtRow(row)).toString());
    if (CvnModel::rowInRange(row, 52, 65))
        return QStringLiteral("USER1 %1 Rx Vol").arg(nameDisplayRole(assignedRtRow(row)).toString());
    if (CvnModel::rowInRange(row, 71, 84))
        return QStringLiteral("%1:").arg(rtButtonLegend(row));
    if (CvnModel::rowInRange(row, 85, 88))
        return QStringLiteral("DIRECT%1:").arg(row - 84);
    if (CvnModel::rowInRange(row, 89, 90))
        return QStringLiteral("CVR%1:").arg(row - 88);
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, 118))
        return rtRowName(assignedRtRow(row));
    // Rows 124 to 127 belong to COM7 to COM10, whose radio rows are 77 to 80: 124 - 47 = 77. The
    // artificial sidetone rows further down reach the same radios with 55, as 132 - 55 = 77.
    if (CvnModel::rowInRange(row, 124, 127))
        return QStringLiteral("%1 Duplex").arg(rtRowName(row - 47));
    // Both names are filled in by one arg call, so that a percent sign and digit inside the first
    // name cannot be mistaken for the place of the second.
    if (CvnModel::rowInRange(row, 128, 129))
        return QStringLiteral("USER%1 %2 thru %3 RX input Level on PHN output:")
            .arg(row - 127)
            .arg(rtRowName(FirstRtRow), rtRowName(LastTransceiverRtRow));
    if (CvnModel::rowInRange(row, 130, 131))
        return QStringLiteral("USER%1 MIC output signal Level on PHN output:").arg(row - 129);
    if (CvnModel::rowInRange(row, 132, 135))
        return QStringLiteral("%1 Artificial Sidetone Enable").arg(rtRowName(row - 55));

    switch (row) {
    case 66:
        return QStringLiteral("USER1 ICS Vol");
    case 67:
        return QStringLiteral("USER1 RX Vol");
    case 68:
        return QStringLiteral("USER1 VOX Vol");
    case 69:
        return QStringLiteral("USER1 TX SELECT");
    case 70:
        return QStringLiteral("Lock Button Legends");
    case 119:
        return QStringLiteral("USER1/2 Level:");
    case 120:
    case 122:
        return QStringLiteral("USER1 Level:");
    case 121:
    case 123:
        return QStringLiteral("USER2 Level:");
    case 136:
        return QStringLiteral("USER3 to USER8 (Passengers) Assignment:");
    case 137:
        return QStringLiteral("Headset Impedance:");
    case 138:
        return QStringLiteral("USER3 to USER8 (Passengers) Listen to Direct Audio");
    case 139:
        return QStringLiteral("Mute Rx Audio");
    case 140:
        return QStringLiteral("Mute ICS Audio");
    case 141:
        return QStringLiteral("Mute Music Audio (Note: always enabled)");
    case 142:
    case 145:
        return QStringLiteral("Receive Only");
    case 143:
        return QStringLiteral("USER1 Mic Only");
    case 146:
        return QStringLiteral("USER2 Mic Only");
    case 144:
    case 147:
        return QStringLiteral("Music Only");
    case 148:
    case 150:
        return QStringLiteral("Output Level:");
    case 149:
    case 151:
        return QStringLiteral("Attenuation Level (During Mute Function):");
    case 152:
        return QStringLiteral("Music Left (Front Panel & Rear Connector):");
    case 153:
        return QStringLiteral("Music Right (Front Panel & Rear Connector):");
    case 154:
        return QStringLiteral("Rated Input and Output Levels:");
    case 155:
        return QStringLiteral("Type 1 External Loads:");
    case 156:
        return QStringLiteral("Type 2 External Loads:");
    case 157:
        return QStringLiteral("Rated Input Level:");
    case 158:
        return QStringLiteral("VOX OFF Delay Time:");
    case 159:
        return QStringLiteral("USER2 Control Type:");
    case 160:
        return QStringLiteral("Pin 5:");
    case 161:
        return QStringLiteral("Pin 18:");
    case 162:
        return QStringLiteral("Pin 23:");
    default:
        return QVariant();
    }
}

// The second caption names the radio itself, by name and model, where the first uses the button's
// legend. It changes with the radio's row, so onDataChanged refreshes this column when a radio is
// chosen. Rows 142 to 144 share one CVR radio, and 145 to 147 the other.
QVariant Va12001Model::name2DisplayRole(const int &row) const
{
    if (!CvnModel::rowInRange(row, FirstRxInputLevelRow, 118) && !CvnModel::rowInRange(row, 142, 147))
        return QVariant();
    const QModelIndex rt = index(assignedRtRow(row), CurrentValueColumn);
    return QStringLiteral("%1 %2:").arg(CvnModel::data(rt, RtNameRole).toString(),
                                        CvnModel::data(rt, RtModelRole).toString());
}

// Carries a change on to the rows that depend on it. A legend only needs captions refreshed; a
// radio also resets its levels; the remaining cases set single rows. The rules set rows that lie
// further down the chain: a CVR radio sets its output level, which sets the two rows after it, and
// no rule there leads back. A new rule has to keep that direction, or the calls would not end.
void Va12001Model::onDataChanged(const int &row, const QVariant &value)
{
    LOG_DEBUG() << "Va12001Model::onDataChanged" << row << value;
    if (CvnModel::rowInRange(row, FirstButtonLegendRow, LastButtonLegendRow)) {
        const int rt = assignedRtRow(row);
        if (rt >= 0) {
            // The captions to refresh lie at fixed distances from the radio's row. Legend row 3
            // belongs to radio row 73, whose receive level is row 93 and transmit level row 111.
            // Legend rows 15 and 16 have no radio and give -1, which skips the block.
            refreshRows(rt, rt, NameColumn);
            refreshRows(rt + 20, rt + 20, NameColumn);
            if (radioRows(Transceivers).contains(rt))
                refreshRows(rt + 38, rt + 38, NameColumn);
        }
        // The sidetone captions name the first and the last transceiver.
        if (row <= 6 || row == 10)
            refreshRows(128, 129, NameColumn);
        // Only COM7 to COM10 have duplex and artificial sidetone rows: legend row 7 names rows 124
        // and 132, legend row 10 names rows 127 and 135.
        if (CvnModel::rowInRange(row, 7, 10)) {
            refreshRows(row + 117, row + 117, NameColumn);
            refreshRows(row + 125, row + 125, NameColumn);
        }
        return;
    }
    // A new radio makes the old levels meaningless, so they go back to the default for this radio,
    // which overwrites any level the user had chosen. defaultValue reads the radio from the model,
    // so the new radio has to be stored before this runs. Rows above the transceivers have no
    // transmit level.
    if (CvnModel::rowInRange(row, FirstRtRow, 88)) {
        refreshRows(row + 20, row + 20, Name2Column);
        setRowValue(row + 20, defaultValue(row + 20));
        if (row <= LastTransceiverRtRow) {
            refreshRows(row + 38, row + 38, Name2Column);
            setRowValue(row + 38, defaultValue(row + 38));
        }
        return;
    }
    switch (row) {
    // The default set here is an output level, whose own case below copies its position to the two
    // related outputs. Only the first of the three rows therefore needs a value, while all three
    // need their radio caption refreshed.
    case User1CvrRtRow:
        refreshRows(142, 144, Name2Column);
        setRowValue(User1CvrOutputLevelRow, defaultValue(User1CvrOutputLevelRow));
        break;
    case User2CvrRtRow:
        refreshRows(145, 147, Name2Column);
        setRowValue(User2CvrOutputLevelRow, defaultValue(User2CvrOutputLevelRow));
        break;
    case User1CvrOutputLevelRow:
    case User2CvrOutputLevelRow:
        copyCvrPosition(row, value);
        break;
    case IcsTypeRow:
        // The loads row of the type not chosen goes to 0, the same value fromEmbedded and
        // defaultValue give it, so the model looks alike whether the type was edited, read or
        // started anew.
        setRowValue(value.toInt() == 1 ? IcsType1LoadsRow : IcsType2LoadsRow, 0);
        // Both rows are announced even if the set above changed nothing, because the change of
        // type also swaps which of the two flags leaves enabled.
        refreshRows(IcsType1LoadsRow, IcsType1LoadsRow, CurrentValueColumn);
        refreshRows(IcsType2LoadsRow, IcsType2LoadsRow, CurrentValueColumn);
        break;
    case User2ControlHeadRow:
        // The "EFIS Style" head takes its reset on pin 23.
        setRowValue(J3Pin23Row, value.toInt() == 1 ? 1 : 0);
        refreshRows(J3Pin23Row, J3Pin23Row, CurrentValueColumn);
        // These pin rows are worked out from pin 23 and the control head and are not set
        // themselves, so views have to be told to read them again. The refresh comes after pin 23
        // is set, so that they read the new state.
        refreshRows(167, LastDerivedPinRow, CurrentValueColumn);
        break;
    default:
        break;
    }
}

// Keeps a CVR's three output levels in step. They use separate tables whose entries belong
// together by position, so the position of the new level is carried over and not its number.
void Va12001Model::copyCvrPosition(const int &row, const QVariant &value)
{
    // The lookup is by text and needs the value to be written just as in the choice list. If row
    // 142 takes the fourth entry of its list, the position is 3, and rows 143 and 144 take the
    // fourth entry of theirs.
    const int position = rowData(row, CurrentValueColumn, LookupValuesRole).toStringList().indexOf(value.toString());
    // A level from a file written with other tables is in no list: the other outputs stay.
    if (position < 0)
        return;
    for (int other : {row + 1, row + 2}) {
        const QStringList choices = rowData(other, CurrentValueColumn, LookupValuesRole).toStringList();
        // A related table may be shorter; its row then keeps its value instead of being given an
        // entry that does not exist.
        if (position < choices.size())
            setRowValue(other, choices.at(position));
    }
}

// The derived pin rows have no widget, since valueEditRole works most of them out from other
// settings.
bool Va12001Model::rowHasWidget(const int &row) const
{
    if (!va12001IsRow(row))
        return CvnModel::rowHasWidget(row);
    return row < FirstDerivedPinRow;
}

QVariant Va12001Model::undoNameDisplayRole(const int &row) const
{
    return nameString(row);
}

// Turns a stored value into the text shown to the user. The ranges are tested in order and the
// first match returns, so a row must not be put into two groups with different formats. What
// matches no group is shown as it is stored.
QVariant Va12001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    // Zero is the switched-on position: it shows the legend of the radio's button, and any other
    // number shows "OFF".
    if (CvnModel::rowInRange(row, 36, 49))
        return value.toInt() != 0 ? QStringLiteral("OFF") : rtButtonLegend(assignedRtRow(row));
    // The switch shows one of the two editable virtual-panel legends next to it: 0 gives the text
    // of row 31, any other number that of row 32.
    if (row == 50)
        return rowData(value.toInt() != 0 ? 32 : 31);
    if (row == 51)
        return rowData(value.toInt() != 0 ? 34 : 33);
    if (CvnModel::rowInRange(row, 52, 68))
        return rowData(row).toString();
    // The knob's value counts from the first radio row, so 0 shows the legend of COM1 and 10 that
    // of NAV1.
    if (row == 69)
        return rtButtonLegend(value.toInt() + FirstRtRow);
    if (row == 70 || CvnModel::rowInRange(row, 124, 127) || CvnModel::rowInRange(row, 132, 135) || CvnModel::rowInRange(row, 138, 141))
        return value.toInt() == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    if (CvnModel::rowInRange(row, FirstRtRow, User2CvrRtRow)) {
        const QModelIndex rt = index(row, CurrentValueColumn);
        return QStringLiteral("%1 %2").arg(CvnModel::data(rt, RtNameRole).toString(),
                                           CvnModel::data(rt, RtModelRole).toString());
    }
    // Two decimals here and three for the transmit levels below: 0.4 is shown as "0.40 Vrms" in
    // this group and as "0.400 Vrms" in the next. A value that is not a number counts as 0.
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, 108) || row == 120 || row == 121 || row == 152 || row == 153)
        return QString::asprintf("%04.2f Vrms", value.toDouble());
    if (CvnModel::rowInRange(row, FirstTxLevelRow, 118) || CvnModel::rowInRange(row, 142, 147))
        return QString::asprintf("%05.3f Vrms", value.toDouble());
    if (row == 119 || row == 122 || row == 123 || CvnModel::rowInRange(row, 128, 131) || CvnModel::rowInRange(row, 148, 151))
        return QStringLiteral("%1 dB").arg(value.toString());
    if (row == 136 || row == 137 || CvnModel::rowInRange(row, IcsTypeRow, LightingVoltageRow)
        || CvnModel::rowInRange(row, J3Pin5Row, J3Pin23Row))
        return labelDisplayRole(row, value.toInt());
    if (row == VoxDelayRow)
        return QString::asprintf("%4.2f s", value.toDouble());
    if (row == User2ControlHeadRow) {
        const QStringList types = rowData(row, CurrentValueColumn, LookupValuesRole).toStringList();
        // The head type is stored as a position in controlHeadTypes, so 1 shows "EFIS Style". A
        // text, or a number outside the list, is shown unchanged instead of being taken for the
        // first type, which is what toInt without the flag would do.
        bool number = false;
        const int type = value.toInt(&number);
        return number && type >= 0 && type < types.size() ? QVariant(types.at(type)) : value;
    }
    return value;
}

// Gives the value as it is used for editing and by rowInteger. Most derived pin rows ignore the
// stored value and are worked out here from the settings at each read, so they cannot fall out of
// step. The rows they read are plain settings and none is a derived pin, so the reads cannot run
// in a circle.
QVariant Va12001Model::valueEditRole(const int &row, const QVariant &value) const
{
    // These rows are numbers to all their users. A switch or knob still at "No Value" has no
    // number in its text and therefore reads as 0.
    if (CvnModel::rowInRange(row, 36, 49) || CvnModel::rowInRange(row, 52, 69) || CvnModel::rowInRange(row, FirstRtRow, User2CvrRtRow))
        return value.toInt();
    switch (row) {
    // Rows 163 and 164 together code the isolate mode of pin 18: mode 0 gives 1 and 0, mode 1
    // gives 0 and 1, and mode 2 gives 1 and 1. A change to one of the two has to keep the three
    // pairs distinct.
    case 163:
        return rowInteger(J3Pin18Row) == 1 ? 0 : 1;
    case 164:
        return rowInteger(J3Pin18Row) != 0 ? 1 : 0;
    case 165:
    // Both pins carry the same state: 1 for high impedance headsets, 0 for low.
    case 166:
        return rowInteger(137) == 1 ? 1 : 0;
    // A pair of opposite states: pin 5 as output (0) gives 0 and 1, as input (1) gives 1 and 0.
    // Rows 171 and 172 follow pin 23 in the same way.
    case 167:
        return rowInteger(J3Pin5Row) != 0 ? 1 : 0;
    case 168:
        return rowInteger(J3Pin5Row) != 0 ? 0 : 1;
    case 171:
        return rowInteger(J3Pin23Row) != 0 ? 1 : 0;
    case 172:
        return rowInteger(J3Pin23Row) != 0 ? 0 : 1;
    // Another opposite pair: the type at position 2 of controlHeadTypes gives 0 and 1 here, and
    // every other type gives 1 and 0.
    case 173:
        return rowInteger(User2ControlHeadRow) == 2 ? 0 : 1;
    case 174:
        return rowInteger(User2ControlHeadRow) == 2 ? 1 : 0;
    default:
        return value;
    }
}

// Widens the base's check by one text only, and only for rows whose kind is DefaultNone. Their
// default is the base's own, so the comparison is with CvnModel::defaultValue.
bool Va12001Model::acceptsValue(const int &row, const QString &text) const
{
    // The pin rows without a default of their own are saved as "No Value" in a new file: that
    // file must open again without a warning.
    if (va12001IsRow(row) && va12001RowTable[row].defaultKind == DefaultNone
        && text == CvnModel::defaultValue(row).toString())
        return true;
    return CvnModel::acceptsValue(row, text);
}

void Va12001Model::fromJsonObject(const QJsonObject &)
{
}

QJsonObject Va12001Model::toJsonObject() const
{
    return QJsonObject();
}

// Maps a row to the radio row it belongs to, and is the one place the captions, flags and default
// levels share for this. Receive level row 95 gives 75, enable switch row 40 gives 75 and volume
// row 56 gives 75. Rows tied to no radio give -1, which a caller has to expect before using the
// result as a row.
int Va12001Model::assignedRtRow(const int &row) const
{
    if (CvnModel::rowInRange(row, 1, 14))
        return row + 70;
    if (CvnModel::rowInRange(row, 36, 49))
        return row + 35;
    if (CvnModel::rowInRange(row, 52, 65))
        return row + 19;
    if (CvnModel::rowInRange(row, FirstRtRow, User2CvrRtRow))
        return row;
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, 108))
        return row - 20;
    if (CvnModel::rowInRange(row, FirstTxLevelRow, 118))
        return row - 38;
    if (CvnModel::rowInRange(row, 142, 144))
        return User1CvrRtRow;
    if (CvnModel::rowInRange(row, 145, 147))
        return User2CvrRtRow;
    return -1;
}

// Collects the radio rows for a set of types, in ascending order. Receivers stands for the
// navigation and the direct inputs together. Each block is tested once against all flags that
// select it, so combining Receivers with NavReceivers does not list rows 81 to 84 twice.
QList<int> Va12001Model::radioRows(RadioTypes flags) const
{
    QList<int> rows;
    if (flags & Transceivers)
        rows += rowRange(71, 80);
    if (flags & (Receivers | NavReceivers))
        rows += rowRange(81, 84);
    if (flags & (Receivers | DirectInputs))
        rows += rowRange(85, 88);
    if (flags & Cvrs)
        rows += rowRange(89, 90);
    return rows;
}

// The same selection as radioRows, 20 rows further on, so that both lists match entry by entry for
// the same flags. Recorder outputs have no receive level, so Cvrs adds nothing here.
QList<int> Va12001Model::radioRxLevelRows(RadioTypes flags) const
{
    QList<int> rows;
    if (flags & Transceivers)
        rows += rowRange(91, 100);
    if (flags & (Receivers | NavReceivers))
        rows += rowRange(101, 104);
    if (flags & (Receivers | DirectInputs))
        rows += rowRange(105, 108);
    return rows;
}

// Transceivers have their transmit levels 38 rows after the radio: 71 + 38 = 109. Flags for
// receivers and direct inputs add no rows, as these do not transmit.
QList<int> Va12001Model::radioTxLevelRows(RadioTypes flags) const
{
    QList<int> rows;
    if (flags & Transceivers)
        rows += rowRange(109, 118);
    if (flags & Cvrs)
        rows += rowRange(142, 145);
    return rows;
}

QList<int> Va12001Model::buttonLegendRows() const
{
    return rowRange(FirstButtonLegendRow, LastButtonLegendRow);
}

// The reverse of assignedRtRow for the legends: radio row 81 gives legend row 11. Direct inputs
// and recorders have no button and give -1.
int Va12001Model::rtButtonLabelRow(const int &row) const
{
    return CvnModel::rowInRange(row, 71, 84) ? row - 70 : -1;
}

// Radios without a button get a fixed name: row 85 gives "DIRECT1" and row 89 "USER1 CVR". These
// have to be sorted out first, because rtButtonLabelRow has no legend row for them.
QString Va12001Model::rtButtonLegend(const int &row) const
{
    if (CvnModel::rowInRange(row, 85, 88))
        return QStringLiteral("DIRECT%1").arg(row - 84);
    if (CvnModel::rowInRange(row, 89, 90))
        return QStringLiteral("USER%1 CVR").arg(row - 88);
    return rowData(rtButtonLabelRow(row)).toString();
}

QList<int> Va12001Model::vpButtonLegendRows() const
{
    return rowRange(FirstVpLegendRow, LastVpLegendRow);
}

// Matches vpTxVolumeKnobRows entry by entry, with 16 rows between switch and knob: entry 0 is rows
// 36 and 52, both for the radio in row 71. The two receiver lists below pair up in the same way,
// starting at rows 46 and 62 for the radio in row 81.
QList<int> Va12001Model::vpTxEnableSwitchRows() const
{
    return rowRange(36, 45);
}

QList<int> Va12001Model::vpTxVolumeKnobRows() const
{
    return rowRange(52, 61);
}

QList<int> Va12001Model::vpRxEnableSwitchRows() const
{
    return rowRange(46, 49);
}

QList<int> Va12001Model::vpRxVolumeKnobRows() const
{
    return rowRange(62, 65);
}

int Va12001Model::vpEmerNormSwitch_Row() const
{
    return 50;
}

// The same row as Va12001RemoteControl::XmitIcsSwitchRow, which the live control treats apart from
// the other switches. The two numbers have to change together.
int Va12001Model::vpXmitIcsSwitch_Row() const
{
    return 51;
}

// The live control's row table repeats the numbers of this and the next three methods, 66 to 69,
// so a moved knob has to be changed there as well.
int Va12001Model::vpIcsVolumeKnob_Row() const
{
    return 66;
}

int Va12001Model::vpMasterRxVolumeKnob_Row() const
{
    return 67;
}

int Va12001Model::vpVoxVolumeKnob_Row() const
{
    return 68;
}

int Va12001Model::vpTxRotatryKnob_Row() const
{
    return 69;
}

// The position in this list is the number stored in the row. onDataChanged tests for 1 and
// valueEditRole for 2, so a new type belongs at the end; putting it in between would also change
// the meaning of saved files.
QStringList Va12001Model::controlHeadTypes()
{
    return {QStringLiteral("Default"), QStringLiteral("EFIS Style"), QStringLiteral("VCH3"), QStringLiteral("VCH4"),
            QStringLiteral("VCH10")};
}

// A number outside the list, negative ones included, gives "Unknown".
QString Va12001Model::controlHeadType(int index)
{
    return controlHeadTypes().value(index, QStringLiteral("Unknown"));
}

QString Va12001Model::legendsGroupName() const
{
    return m_legendsGroupName;
}

LegendsConvertTableModel *Va12001Model::legendsConvertTable() const
{
    return m_legendsConvert;
}

// Reads through this class's data and not the base's, so the roles answered here, such as the
// choice lists, are included.
QVariant Va12001Model::rowData(const int &row, const int &column, const int &role) const
{
    return data(index(row, column), role);
}

// A text that is no number counts as 0, so the tests for 0 in flags also catch a radio row that
// holds no number.
int Va12001Model::rowInteger(const int &row) const
{
    return rowData(row).toInt();
}

// Goes through setData so that the rules for the changed row run as they do for a user's edit. The
// result is false as well when the row already holds the value.
bool Va12001Model::setRowValue(const int &row, const QVariant &value)
{
    return setData(index(row, CurrentValueColumn), value, Qt::EditRole);
}

// Stores nothing: it only tells views to read the cells again. The empty role list means that all
// roles may have changed, so caption, text and colours are read anew. Both ends of the row range
// are included.
void Va12001Model::refreshRows(const int &first, const int &last, const int &column)
{
    emit dataChanged(index(first, column), index(last, column), {});
}

QString Va12001Model::rtRowName(const int &row) const
{
    return nameString(row);
}

// The legends come from the product data file, grouped by set number. Without settings, or when
// the set is missing there, the only choice is "----", so a list is never empty for want of a
// file.
QStringList Va12001Model::legendChoices(const int &row) const
{
    const QStringList none{QString::fromLatin1(va12001NoLegend)};
    QSettings *settings = productDataSettings();
    if (!settings)
        return none;
    // The settings object is not made here, so the group has to be closed again before returning;
    // left open, it would prefix the keys of whoever reads from the object next. An early return
    // between the two calls would do that.
    settings->beginGroup(m_legendsGroupName);
    const QStringList choices =
        settings->value(QString::number(rowData(row, CurrentValueColumn, LegendSetRole).toInt()), none).toStringList();
    settings->endGroup();
    return choices;
}

// Asks labelDisplayRole for the numbers from 0 up to count - 1, so entry n of the list is the text
// of stored value n.
QStringList Va12001Model::labels(const int &row, const int &count) const
{
    QStringList texts;
    for (int value = 0; value < count; ++value)
        texts.append(labelDisplayRole(row, value).toString());
    return texts;
}

// Legend rows have no level table; their choices come from the same source as in LookupValuesRole,
// so that what the list offers is also what a check of a value finds.
QStringList Va12001Model::valueChoices(const int &row) const
{
    if (CvnModel::rowInRange(row, FirstButtonLegendRow, LastVpLegendRow))
        return legendChoices(row);
    return CvnModel::valueChoices(row);
}

// The limit differs because a stored legend has to fit its bytes in the product, while a
// virtual-panel legend is only drawn. Rows that are not legends give 0.
int Va12001Model::legendLength(const int &row) const
{
    if (CvnModel::rowInRange(row, FirstButtonLegendRow, LastButtonLegendRow))
        return va12001LegendBytes;
    return CvnModel::rowInRange(row, FirstVpLegendRow, LastVpLegendRow) ? va12001VpLegendCharacters : 0;
}
