/*
 * Describes the product as a table with one row per setting and answers for a row's value,
 * caption, choices, default and stored bytes. A constant row table holds what is fixed per row;
 * the rules between rows sit in the methods. An edit enters through setData(), and onDataChanged()
 * carries a change on to dependent rows through setRowValue(), which goes back into setData(),
 * where an unchanged value ends the chain. The rows of one radio lie at fixed distances (legend +
 * 20, radio + 19, radio + 37), so inserting a row breaks that arithmetic unless the offsets
 * follow.
 */
#include "v516c001model.h"

#include "legendsconverttablemodel.h"
#include "logger.h"
#include "lookuptable.h"

#include <QMetaType>
#include <QSettings>

namespace {

// Selects the branch of defaultValue(). The two radio kinds depend on the choice in another row,
// so such a default can change while the model is in use.
enum V516c001DefaultKind {
    V516DefaultText,    // the text as given
    V516DefaultNumber,  // the text read as an integer
    V516DefaultTable,   // the default entry of the row's level table
    V516DefaultRxLevel, // the table entry nearest to the receive level of the RT row's radio
    V516DefaultTxLevel  // the same for its transmit level
};

// Selects the branch of nameDisplayRole(). The legend and name kinds quote other rows, so those
// captions have to be announced again when a legend changes.
enum V516c001CaptionKind {
    V516CaptionNone,
    V516CaptionText,   // the text as given
    V516CaptionLegend, // "%1" is the legend of the row given
    V516CaptionName,   // "%1" (and "%2") are the name strings of the rows given
};

// The position in the array is the row number. The entry itself holds no number, so the order of
// the lines must match the model's row constants.
struct V516c001RowSpec
{
    const char *key;     // data-file key and vertical header; "%1" takes keyNumber
    int keyNumber;       // 0: the key has no number
    // Kind, bus, device and place: D:1.52.02 on row 46 is wiper 2 of the potentiometer at 0x52 on
    // bus 1, and E:0.A0.74.04 on row 2 is four bytes of the EEPROM from register 0x74.
    const char *address; // empty for a row not stored in the product
    V516c001DefaultKind defaultKind;
    const char *defaultText;
    V516c001CaptionKind captionKind;
    const char *caption;
    // Both caption rows are -1 where the caption names no other row.
    int captionRow;
    int captionRow2;
};

// One line per row; texts are UTF-8.
const V516c001RowSpec v516c001Rows[V516C001Model::RowCount] = {
    /*  0 */ {"Comments", 0, "", V516DefaultText, "", V516CaptionNone, "", -1, -1},
    /*  1 */ {"COM%1 Label", 1, "E:0.A0.70.04", V516DefaultText, "COM1", V516CaptionNone, "", -1, -1},
    /*  2 */ {"COM%1 Label", 2, "E:0.A0.74.04", V516DefaultText, "COM2", V516CaptionNone, "", -1, -1},
    /*  3 */ {"COM%1 Label", 3, "E:0.A0.78.04", V516DefaultText, "COM3", V516CaptionNone, "", -1, -1},
    /*  4 */ {"COM%1 Label", 4, "E:0.A0.7C.04", V516DefaultText, "COM4", V516CaptionNone, "", -1, -1},
    /*  5 */ {"COM%1 Label", 5, "E:0.A0.80.04", V516DefaultText, "COM5", V516CaptionNone, "", -1, -1},
    /*  6 */ {"COM%1 Label", 6, "E:0.A0.84.04", V516DefaultText, "COM6", V516CaptionNone, "", -1, -1},
    /*  7 */ {"COM%1 Label", 7, "E:0.A0.88.04", V516DefaultText, "COM7", V516CaptionNone, "", -1, -1},
    /*  8 */ {"COM%1 Label", 8, "E:0.A0.8C.04", V516DefaultText, "COM8", V516CaptionNone, "", -1, -1},
    /*  9 */ {"NAV%1 Label", 1, "E:0.A0.90.04", V516DefaultText, "NAV1", V516CaptionNone, "", -1, -1},
    /* 10 */ {"NAV%1 Label", 2, "E:0.A0.94.04", V516DefaultText, "NAV2", V516CaptionNone, "", -1, -1},
    /* 11 */ {"NAV%1 Label", 3, "E:0.A0.98.04", V516DefaultText, "ADF1", V516CaptionNone, "", -1, -1},
    /* 12 */ {"NAV%1 Label", 4, "E:0.A0.9C.04", V516DefaultText, "ADF2", V516CaptionNone, "", -1, -1},
    /* 13 */ {"NAV%1 Label", 5, "E:0.A0.A0.04", V516DefaultText, "DME", V516CaptionNone, "", -1, -1},
    /* 14 */ {"NAV%1 Label", 6, "E:0.A0.A4.04", V516DefaultText, "MKR", V516CaptionNone, "", -1, -1},
    /* 15 */ {"MUS Label", 0, "E:0.A0.A8.04", V516DefaultText, "MUS", V516CaptionNone, "", -1, -1},
    /* 16 */ {"PVT Label", 0, "E:0.A0.AC.04", V516DefaultText, "PVT", V516CaptionNone, "", -1, -1},
    /* 17 */ {"DEADFRONT Label", 0, "E:0.A0.B0.04", V516DefaultText, "----", V516CaptionNone, "", -1, -1},
    /* 18 */ {"EMER Label", 0, "E:0.A0.B4.04", V516DefaultText, "EMER", V516CaptionNone, "", -1, -1},
    /* 19 */ {"ICS Label", 0, "E:0.A0.B8.04", V516DefaultText, "ICS", V516CaptionNone, "", -1, -1},
    /* 20 */ {"MUSIC Label", 0, "E:0.A0.BC.04", V516DefaultText, "\u266B/io", V516CaptionNone, "", -1, -1},
    /* 21 */ {"COM%1", 1, "B:0.A0.C0", V516DefaultNumber, "1", V516CaptionLegend, "%1:", 1, -1},
    /* 22 */ {"COM%1", 2, "B:0.A0.C1", V516DefaultNumber, "1", V516CaptionLegend, "%1:", 2, -1},
    /* 23 */ {"COM%1", 3, "B:0.A0.C2", V516DefaultNumber, "1", V516CaptionLegend, "%1:", 3, -1},
    /* 24 */ {"COM%1", 4, "B:0.A0.C3", V516DefaultNumber, "1", V516CaptionLegend, "%1:", 4, -1},
    /* 25 */ {"COM%1", 5, "B:0.A0.C4", V516DefaultNumber, "1", V516CaptionLegend, "%1:", 5, -1},
    /* 26 */ {"COM%1", 6, "B:0.A0.C5", V516DefaultNumber, "1", V516CaptionLegend, "%1:", 6, -1},
    /* 27 */ {"COM%1", 7, "B:0.A0.C6", V516DefaultNumber, "1", V516CaptionLegend, "%1:", 7, -1},
    /* 28 */ {"COM%1", 8, "B:0.A0.C7", V516DefaultNumber, "1", V516CaptionLegend, "%1:", 8, -1},
    /* 29 */ {"NAV%1", 1, "B:0.A0.C8", V516DefaultNumber, "2", V516CaptionLegend, "%1:", 9, -1},
    /* 30 */ {"NAV%1", 2, "B:0.A0.C9", V516DefaultNumber, "2", V516CaptionLegend, "%1:", 10, -1},
    /* 31 */ {"NAV%1", 3, "B:0.A0.CA", V516DefaultNumber, "2", V516CaptionLegend, "%1:", 11, -1},
    /* 32 */ {"NAV%1", 4, "B:0.A0.CB", V516DefaultNumber, "2", V516CaptionLegend, "%1:", 12, -1},
    /* 33 */ {"NAV%1", 5, "B:0.A0.CC", V516DefaultNumber, "2", V516CaptionLegend, "%1:", 13, -1},
    /* 34 */ {"NAV%1", 6, "B:0.A0.CD", V516DefaultNumber, "2", V516CaptionLegend, "%1:", 14, -1},
    /* 35 */ {"DIRECT%1", 1, "B:0.A0.CE", V516DefaultNumber, "2", V516CaptionText, "DIRECT1:", -1, -1},
    /* 36 */ {"DIRECT%1", 2, "B:0.A0.CF", V516DefaultNumber, "2", V516CaptionText, "DIRECT2:", -1, -1},
    /* 37 */ {"DIRECT%1", 3, "B:0.A0.D0", V516DefaultNumber, "2", V516CaptionText, "DIRECT3:", -1, -1},
    /* 38 */ {"DIRECT%1", 4, "B:0.A0.D1", V516DefaultNumber, "2", V516CaptionText, "DIRECT4:", -1, -1},
    /* 39 */ {"USER CVR", 0, "B:0.A0.D2", V516DefaultNumber, "4", V516CaptionText, "USER CVR:", -1, -1},
    /* 40 */ {"COM%1 Rx I/P Lvl", 1, "D:1.50.00", V516DefaultRxLevel, "", V516CaptionName, "%1", 21, -1},
    /* 41 */ {"COM%1 Rx I/P Lvl", 2, "D:1.50.01", V516DefaultRxLevel, "", V516CaptionName, "%1", 22, -1},
    /* 42 */ {"COM%1 Rx I/P Lvl", 3, "D:1.50.02", V516DefaultRxLevel, "", V516CaptionName, "%1", 23, -1},
    /* 43 */ {"COM%1 Rx I/P Lvl", 4, "D:1.50.03", V516DefaultRxLevel, "", V516CaptionName, "%1", 24, -1},
    /* 44 */ {"COM%1 Rx I/P Lvl", 5, "D:1.52.00", V516DefaultRxLevel, "", V516CaptionName, "%1", 25, -1},
    /* 45 */ {"COM%1 Rx I/P Lvl", 6, "D:1.52.01", V516DefaultRxLevel, "", V516CaptionName, "%1", 26, -1},
    /* 46 */ {"COM%1 Rx I/P Lvl", 7, "D:1.52.02", V516DefaultRxLevel, "", V516CaptionName, "%1", 27, -1},
    /* 47 */ {"COM%1 Rx I/P Lvl", 8, "D:1.52.03", V516DefaultRxLevel, "", V516CaptionName, "%1", 28, -1},
    /* 48 */ {"NAV%1 Rx I/P Lvl", 1, "D:1.54.00", V516DefaultRxLevel, "", V516CaptionName, "%1", 29, -1},
    /* 49 */ {"NAV%1 Rx I/P Lvl", 2, "D:1.54.01", V516DefaultRxLevel, "", V516CaptionName, "%1", 30, -1},
    /* 50 */ {"NAV%1 Rx I/P Lvl", 3, "D:1.54.02", V516DefaultRxLevel, "", V516CaptionName, "%1", 31, -1},
    /* 51 */ {"NAV%1 Rx I/P Lvl", 4, "D:1.54.03", V516DefaultRxLevel, "", V516CaptionName, "%1", 32, -1},
    /* 52 */ {"NAV%1 Rx I/P Lvl", 5, "D:1.56.00", V516DefaultRxLevel, "", V516CaptionName, "%1", 33, -1},
    /* 53 */ {"NAV%1 Rx I/P Lvl", 6, "D:1.56.01", V516DefaultRxLevel, "", V516CaptionName, "%1", 34, -1},
    /* 54 */ {"DIRECT%1 Rx I/P Lvl", 1, "D:0.54.00", V516DefaultRxLevel, "", V516CaptionName, "%1", 35, -1},
    /* 55 */ {"DIRECT%1 Rx I/P Lvl", 2, "D:0.54.01", V516DefaultRxLevel, "", V516CaptionName, "%1", 36, -1},
    /* 56 */ {"DIRECT%1 Rx I/P Lvl", 3, "D:0.54.02", V516DefaultRxLevel, "", V516CaptionName, "%1", 37, -1},
    /* 57 */ {"DIRECT%1 Rx I/P Lvl", 4, "D:0.54.03", V516DefaultRxLevel, "", V516CaptionName, "%1", 38, -1},
    /* 58 */ {"COM%1 Tx Lvl", 1, "D:1.58.00", V516DefaultTxLevel, "", V516CaptionName, "%1", 21, -1},
    /* 59 */ {"COM%1 Tx Lvl", 2, "D:1.58.01", V516DefaultTxLevel, "", V516CaptionName, "%1", 22, -1},
    /* 60 */ {"COM%1 Tx Lvl", 3, "D:1.58.02", V516DefaultTxLevel, "", V516CaptionName, "%1", 23, -1},
    /* 61 */ {"COM%1 Tx Lvl", 4, "D:1.58.03", V516DefaultTxLevel, "", V516CaptionName, "%1", 24, -1},
    /* 62 */ {"COM%1 Tx Lvl", 5, "D:1.5A.00", V516DefaultTxLevel, "", V516CaptionName, "%1", 25, -1},
    /* 63 */ {"COM%1 Tx Lvl", 6, "D:1.5A.01", V516DefaultTxLevel, "", V516CaptionName, "%1", 26, -1},
    /* 64 */ {"COM%1 Tx Lvl", 7, "D:1.5A.02", V516DefaultTable, "", V516CaptionName, "%1", 27, -1},
    /* 65 */ {"COM%1 Tx Lvl", 8, "D:1.5A.03", V516DefaultTable, "", V516CaptionName, "%1", 28, -1},
    /* 66 */ {"Rx Audio Detector Lvl", 0, "D:0.52.01", V516DefaultTable, "", V516CaptionText, "Level:", -1, -1},
    /* 67 */ {"Rx Composite O/P Lvl", 0, "D:0.52.00", V516DefaultTable, "", V516CaptionText, "Level:", -1, -1},
    /* 68 */ {"Lighting Voltage", 0, "D:0.52.03", V516DefaultTable, "", V516CaptionText, "Rated Input Level:", -1, -1},
    /* 69 */ {"Remote Tx Select", 0, "I:0.A2.02.LE", V516DefaultNumber, "0", V516CaptionText, "Remote TX Select", -1, -1},
    /* 70 */ {"COM7 Duplex", 0, "I:1.A2.05.LE", V516DefaultNumber, "0", V516CaptionName, "%1 Duplex", 27, -1},
    /* 71 */ {"Rx Sidetone Lvl", 0, "D:1.56.02", V516DefaultTable, "", V516CaptionName, "%1 thru %2 RX input Level on PHN output:", 21, 28},
    /* 72 */ {"Artificial Sidetone Lvl", 0, "D:1.5C.02", V516DefaultTable, "", V516CaptionName, "%1 MIC output signal Level on PHN output:", 28, -1},
    /* 73 */ {"COM8 Artifical Sidetone Enabled", 0, "I:1.A2.06.LE", V516DefaultNumber, "1", V516CaptionName, "%1 Artificial Sidetone Enable", 28, -1},
    /* 74 */ {"MUTE Rx", 0, "D:1.56.03", V516DefaultNumber, "1", V516CaptionText, "Mute Rx Audio", -1, -1},
    /* 75 */ {"MUTE ICS", 0, "I:1.A2.04.HE", V516DefaultNumber, "1", V516CaptionText, "Mute ICS Audio", -1, -1},
    /* 76 */ {"MUTE Music", 0, "", V516DefaultNumber, "1", V516CaptionText, "Mute Music Audio (Note: always enabled)", -1, -1},
    /* 77 */ {"USER CVR O/P Lvl", 0, "D:1.5C.03", V516DefaultTxLevel, "", V516CaptionText, "Receive Only", -1, -1},
    /* 78 */ {"USER CVR 2 x O/P Lvl", 0, "", V516DefaultTable, "", V516CaptionText, "USER Mic Only", -1, -1},
    /* 79 */ {"USER CVR 1/2 O/P Lvl", 0, "", V516DefaultTable, "", V516CaptionText, "Music Only", -1, -1},
    /* 80 */ {"MUSIC O/P Lvl", 0, "D:0.50.03", V516DefaultTable, "", V516CaptionText, "Output Level:", -1, -1},
    /* 81 */ {"MUSIC Attenuation Lvl", 0, "D:0.50.00", V516DefaultTable, "", V516CaptionText, "Attenuation Level (During Mute Function):", -1, -1},
    /* 82 */ {"MUSIC Left I/P Lvl", 0, "", V516DefaultText, "0.400", V516CaptionText, "Music Left (Front Panel & Rear Connector):", -1, -1},
    /* 83 */ {"MUSIC Right I/P Lvl", 0, "", V516DefaultText, "0.400", V516CaptionText, "Music Right (Front Panel & Rear Connector):", -1, -1},
    /* 84 */ {"ICS Type", 0, "B:0.A0.D3", V516DefaultNumber, "1", V516CaptionText, "Rated Input and Output Levels:", -1, -1},
    /* 85 */ {"ICS Type1 Loads", 0, "D:0.50.02", V516DefaultTable, "", V516CaptionText, "Type 1 External Loads:", -1, -1},
    /* 86 */ {"ICS Type2 Loads", 0, "D:0.50.01", V516DefaultTable, "", V516CaptionText, "Type 2 External Loads:", -1, -1},
    /* 87 */ {"VOX Delay Time", 0, "D:1.5C.00", V516DefaultTable, "", V516CaptionText, "VOX OFF Delay Time:", -1, -1},
    /* 88 */ {"J1Pin16", 0, "B:0.A0.38", V516DefaultNumber, "0", V516CaptionText, "Pin 16/26:", -1, -1},
    /* 89 */ {"J1Pin40", 0, "B:0.A0.39", V516DefaultNumber, "0", V516CaptionText, "Pin 40/24:", -1, -1},
    /* 90 */ {"ICS Gain", 0, "I:0.A2.00.LE", V516DefaultNumber, "0", V516CaptionText, "ICS Gain", -1, -1},
    /* 91 */ {"Vac ICS", 0, "I:0.A2.01.HE", V516DefaultNumber, "0", V516CaptionText, "VAC ICS", -1, -1},
};

// The blank legend: the duplicate check in setData() skips it, and it is the only choice when no
// legend list is available.
const char *const v516c001NoLegend = "----";
const char *const v516c001UndefinedLabel = "Undefined Label";
// Has to equal the 04 at the end of the legend addresses. The legends lie four registers apart
// (0x70, 0x74, 0x78), so a longer one would run into its neighbour.
const int v516c001LegendBytes = 4;

// Guards the indexing of the row table, which has no entry for a negative row or one past the end.
bool v516c001IsRow(const int &row)
{
    return row >= 0 && row < V516C001Model::RowCount;
}

} // namespace

V516C001Model::V516C001Model(QObject *parent)
    : CvnModel(parent)
    , m_legendsGroupName(QStringLiteral("Legends"))
{
    setObjectName(QStringLiteral("V516C001Model"));
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFile)));
}

V516C001Model::~V516C001Model() = default;

// The table is flat: as Qt expects of such a model, a valid parent has no rows below it.
int V516C001Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

int V516C001Model::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The base answer is fetched first and returned for whatever is not treated here, so a branch
// below only has to return where it differs.
QVariant V516C001Model::data(const QModelIndex &index, int role) const
{
    const QVariant base = CvnModel::data(index, role);
    if (!index.isValid() || index.model() != this || !v516c001IsRow(index.row()))
        return base;
    const int row = index.row();

    switch (role) {
    case LookupValuesRole:
        if (CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow))
            return legendChoices(row);
        // The list position equals the stored code. The counts for lighting, ICS type and the J1
        // pins match the texts in labelDisplayRole(); a larger one would offer "Undefined Label".
        switch (row) {
        case LightingVoltageRow:
        case IcsTypeRow:
            return labels(row, 3);
        case IcsType1LoadsRow:
            return labels(row, 4);
        case IcsType2LoadsRow:
            return labels(row, 8);
        case J1Pin16Row:
        case J1Pin40Row:
            return labels(row, 2);
        case MusicLeftInputLevelRow:
        case MusicRightInputLevelRow:
            return QStringList{QStringLiteral("1.00 Vrms")};
        default:
            break;
        }
        break;
    case MinimumValueDisplayRole:
    case MaximumValueDisplayRole:
        // The music input limits are fixed texts, as these rows have neither a level table nor a
        // place in the product.
        if (row == MusicLeftInputLevelRow || row == MusicRightInputLevelRow)
            return role == MinimumValueDisplayRole ? QStringLiteral("0.10 Vrms") : QStringLiteral("1.00 Vrms");
        break;
    // The set number picks the list in legendChoices(): row 9 gives set 2 and with it the key
    // Legends/2. Rows 17 and 18 have sets 4 and 3, against the order of the rows.
    case LegendSetRole:
        if (CvnModel::rowInRange(row, 1, 8))
            return 1;
        if (CvnModel::rowInRange(row, 9, 16))
            return 2;
        switch (row) {
        case 17:
            return 4;
        case 18:
            return 3;
        case 19:
            return 5;
        case 20:
            return 6;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return base;
}

// Takes edits only; other roles are refused. Edits of the current value pass the rules below,
// those of other columns go straight to the base class. False can also mean that nothing changed.
bool V516C001Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    LOG_DEBUG() << "V516C001Model::setData" << index << value << role;
    if (role != Qt::EditRole || !index.isValid() || index.model() != this || !v516c001IsRow(index.row()))
        return false;
    if (index.column() != CurrentValueColumn)
        return CvnModel::setData(index, value, role);
    const int row = index.row();
    // This stop does more than save work: onDataChanged() writes dependent rows through this
    // method, and such a chain ends where a row already has its value.
    if (sameValue(value, data(index, Qt::EditRole)))
        return false;

    // Legends are compared by exact text with all other legend rows. The first match ends the
    // search, so one edit gives at most one note, and the value goes on to the base class all the
    // same.
    if (CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow)) {
        const QString text = value.toString();
        if (text != QLatin1String(v516c001NoLegend)) {
            for (int other = FirstLegendRow; other <= LastLegendRow; ++other) {
                if (other != row && legend(other) == text) {
                    // A note only: the same legend on two buttons is allowed.
                    warnUser(tr("Duplicate Labels"), tr("Note: The label %1 has already been assigned.").arg(text));
                    break;
                }
            }
        }
    }

    // The two relay pins switch together: the partner follows first, without its own rule.
    if (row == J1Pin16Row || row == J1Pin40Row) {
        // The partner has to go through the base class. This method writes the partner before the
        // row, so calling it for the partner would come back to this row with both still
        // unchanged, without end. Setting pin 16 to 1 also puts pin 40 at 1; a value other than 1
        // puts the partner at 0.
        const int partner = row == J1Pin16Row ? J1Pin40Row : J1Pin16Row;
        CvnModel::setData(this->index(partner, CurrentValueColumn), value.toInt() == 1 ? 1 : 0, Qt::EditRole);
    }
    return CvnModel::setData(index, value, role);
}

// Builds the row's key from the table: row 3 gives "COM3 Label" from "COM%1 Label" and 3. A key
// number of 0 skips arg(), since such a key has no marker to fill.
QVariant V516C001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && v516c001IsRow(section)) {
        const V516c001RowSpec &spec = v516c001Rows[section];
        if (spec.keyNumber > 0)
            return tr(spec.key).arg(spec.keyNumber);
        return QString::fromLatin1(spec.key);
    }
    return CvnModel::headerData(section, orientation, role);
}

// Starts from the base flags and only takes flags away, so a cell is never more editable here than
// the base class allows.
Qt::ItemFlags V516C001Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn || !v516c001IsRow(index.row()))
        return result;
    const int row = index.row();

    // A level whose radio row holds 0 loses only the selectable flag: row 42 looks at radio row
    // 23. Of the recorder rows just the first is tested here; the other two fall to the next
    // branch.
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastTxLevelRow) || row == CvrOutputLevelRow) {
        if (editInteger(assignedRtRow(row)) == 0)
            result &= ~Qt::ItemIsSelectable;
    } else if (row == MuteMusicRow || row == CvrOutputLevel2Row || row == CvrOutputLevel3Row
               || row == MusicLeftInputLevelRow || row == MusicRightInputLevelRow) {
        // These rows are for display: they have no address, and the two recorder levels are moved
        // by the first one in onDataChanged().
        result &= ~Qt::ItemIsEnabled;
    } else if (row == IcsType1LoadsRow) {
        // Each loads row belongs to one ICS type, the first to code 0 and the second to code 1;
        // with type 2 both are disabled.
        if (editInteger(IcsTypeRow) != 0)
            result &= ~Qt::ItemIsEnabled;
    } else if (row == IcsType2LoadsRow) {
        if (editInteger(IcsTypeRow) != 1)
            result &= ~Qt::ItemIsEnabled;
    }
    return result;
}

// The result is empty both for an unknown row and for a row that is not stored, such as row 0.
QString V516C001Model::memoryDotAddress(const int &row) const
{
    if (!v516c001IsRow(row))
        return QString();
    return QString::fromLatin1(v516c001Rows[row].address);
}

QString V516C001Model::productDescription() const
{
    return QStringLiteral("Audio Controller");
}

int V516C001Model::modelVersion() const
{
    return 1;
}

QString V516C001Model::productType() const
{
    return QStringLiteral("Product Type Not Specified");
}

QString V516C001Model::productFamily() const
{
    return QStringLiteral("Product Family Not Specified");
}

QString V516C001Model::productModel() const
{
    return QStringLiteral("V516C-001");
}

QString V516C001Model::renderingPixMapName() const
{
    return productModel();
}

// Loads the level tables and the legend conversion. The first call has to be the initial one,
// because it creates the conversion table that later calls just read again.
void V516C001Model::readModelData(const bool &initial)
{
    const QString path = productDataFileName(QString::fromLatin1(LevelTableFile));
    if (initial)
        setProductDataFile(path);
    // Rows in one group share a table, so the COM and NAV receive levels choose from the same
    // entries. The numbers are model rows and have to move with the row table.
    readLevelTables(initial, path, {
        {"RxInputLevels", rowRange(40, 53)},
        {"DirectRxInputLevels", rowRange(54, 57)},
        {"TxLevels", rowRange(58, 65)},
        {"RxAudioDetectLevels", {66}},
        {"RxCompositeOutputLevels", {67}},
        {"RxSideToneLevels", {71}},
        {"ArtificialSideToneLevels", {72}},
        {"CvrOutputLevels", {77}},
        {"CvrOutputLevels2", {78}},
        {"CvrOutputLevels3", {79}},
        {"MusicOutputLevels", {80}},
        {"MusicAttenuationLevels", {81}},
        {"VoxDelayLevels", {87}},
        {"BacklightingLevels", {68}},
        {"Type1ExternalLoads", {85}},
        {"Type2ExternalLoads", {86}},
    });
    if (initial)
        m_legendsConvert = new LegendsConvertTableModel(this);
    m_legendsConvert->readData();
}

// The row is ignored: any change counts as one that concerns the connectors.
bool V516C001Model::rowEffectsConnectors(const int &) const
{
    return true;
}

// Decodes with the base class first, then replaces the result for rows with a stored form of their
// own. It is the counterpart of toEmbedded(), so a special case in one needs its match in the
// other.
QVariant V516C001Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    QVariant value = CvnModel::fromEmbedded(row, bytes);
    // Which loads row is in use comes from the model's current ICS type, not from the bytes, so
    // the type row has to be up to date before the loads are decoded. With type 0 the first loads
    // row keeps its decoded value and the second becomes "0".
    if ((row == IcsType1LoadsRow || row == IcsType2LoadsRow) && lookupTable(row)) {
        // The loads setting of the type not in use holds a fixed code, not a choice.
        const int type = editInteger(IcsTypeRow);
        if ((row == IcsType1LoadsRow && (type == 1 || type == 2))
            || (row == IcsType2LoadsRow && (type == 0 || type == 2)))
            value = QStringLiteral("0");
    } else if (row == MuteRxRow) {
        // Only a first byte of 0x00 reads as muted; any other byte reads as 0, and so does an
        // empty answer.
        value = QStringLiteral("%1").arg(!bytes.isEmpty() && bytes.at(0) == '\0' ? 1 : 0);
    } else if (CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow)) {
        value = legendFromEmbedded(bytes, m_legendsConvert);
    }
    return value;
}

QByteArray V516C001Model::toEmbedded(const int &row) const
{
    QByteArray bytes = CvnModel::toEmbedded(row);
    if ((row == IcsType1LoadsRow || row == IcsType2LoadsRow) && lookupTable(row)) {
        const int type = editInteger(IcsTypeRow);
        // The loads row not in use gets a code from the end of its own table: the last entry when
        // the other type is chosen, the last but one in both rows for type 2. The row in use keeps
        // the base encoding of its choice.
        if ((row == IcsType1LoadsRow && type == 1) || (row == IcsType2LoadsRow && type == 0))
            bytes = entryCodeFromEnd(row, 1);
        else if (type == 2)
            bytes = entryCodeFromEnd(row, 2);
    } else if (row == MuteRxRow) {
        // A potentiometer wiper: fully down mutes.
        bytes = QByteArray(1, char(editInteger(row) == 1 ? 0x00 : 0x3F));
    } else if (CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow)) {
        bytes = legendToEmbedded(legend(row), v516c001LegendBytes, m_legendsConvert);
    }
    return bytes;
}

// Counts from the end of the table: with eight entries, fromEnd 1 is position 7 and fromEnd 2 is
// position 6.
QByteArray V516C001Model::entryCodeFromEnd(const int &row, const int &fromEnd) const
{
    const LookUpTable *table = lookupTable(row);
    // Without a table the position becomes -1, and the check below returns a zero byte before the
    // null pointer is used.
    const int position = table ? table->displayValues().size() - fromEnd : -1;
    // The position is taken from the display list but used in the value list, so a value list too
    // short for it also gives a zero byte.
    if (position < 0 || position >= table->values().size())
        return QByteArray(1, '\0');
    return QByteArray(1, table->values().at(position));
}

QVariant V516C001Model::buttonsEnableRole(const int &) const
{
    // The static makes the registration run once, on the first call; the variable exists only for
    // that.
    static const int registered = qRegisterMetaType<QList<bool>>();
    Q_UNUSED(registered)
    return QVariant::fromValue(QList<bool>());
}

// The answer is not fixed for every row: radio kinds depend on the radio chosen and the loads rows
// on the ICS type, so the same row can answer differently later.
QVariant V516C001Model::defaultValue(const int &row) const
{
    if (!v516c001IsRow(row))
        return CvnModel::defaultValue(row);
    const V516c001RowSpec &spec = v516c001Rows[row];
    switch (spec.defaultKind) {
    case V516DefaultText:
        return QString::fromUtf8(spec.defaultText);
    case V516DefaultNumber:
        return QString::fromLatin1(spec.defaultText).toInt();
    case V516DefaultTable:
        // The loads of an ICS type not in use hold a fixed code and read back as "0", where a
        // change of type puts them too: a new file starts them there.
        if (lookupTable(row) && !lookupTable(row)->displayValues().isEmpty()) {
            const int type = editInteger(IcsTypeRow);
            if ((row == IcsType1LoadsRow && (type == 1 || type == 2))
                || (row == IcsType2LoadsRow && (type == 0 || type == 2)))
                return QStringLiteral("0");
        }
        return CvnModel::defaultValue(row);
    case V516DefaultRxLevel:
        return radioLevelEntry(row, assignedRtRow(row), false);
    // The recorder's row 77 comes here with radio row 39. COM7 and COM8 do not: their transmit
    // levels start at the default entry of their table.
    case V516DefaultTxLevel:
        return radioLevelEntry(row, assignedRtRow(row), true);
    }
    return CvnModel::defaultValue(row);
}

// Turns a radio's level into an entry of the row's own table, so that the default is one of the
// choices offered.
QString V516C001Model::radioLevelEntry(const int &row, const int &rtRow, const bool &transmit) const
{
    // Without entries there is nothing to choose from: the base default stays.
    const LookUpTable *table = lookupTable(row);
    if (!table || table->displayValues().isEmpty())
        return CvnModel::defaultValue(row).toString();
    // The radio row's cell answers for its radio: row 40 asks row 21 for the receive level, and
    // row 58 asks the same row for the transmit level.
    const double level = data(index(rtRow, CurrentValueColumn), transmit ? RtTxLevelRole : RtRxLevelRole).toDouble();
    return table->displayValues().value(table->displayValueIndex(level));
}

// Translates a stored code into its text; the loads rows have no texts and give the number itself.
QVariant V516C001Model::labelDisplayRole(const int &row, const int &value) const
{
    // The code is the index into the texts: for the lighting voltage 2 gives +28 Vdc, while -1 and
    // 3 give "Undefined Label".
    auto pick = [&value](std::initializer_list<const char *> texts) -> QVariant {
        if (value < 0 || value >= int(texts.size()))
            return QString::fromLatin1(v516c001UndefinedLabel);
        return QString::fromLatin1(*(texts.begin() + value));
    };
    switch (row) {
    case LightingVoltageRow:
        return pick({"+5 Vdc", "+14 Vdc", "+28 Vdc"});
    case IcsTypeRow:
        return pick({"Type 1 (NAT Original: 340 mVrms)", "Type 2 (NAT Super Tie: 1.2 Vrms)", "Andrea (2.75 Vrms)"});
    case IcsType1LoadsRow:
    case IcsType2LoadsRow:
        return value;
    case J1Pin16Row:
        return pick({"150 OHM LOAD 1 / 150 OHM LOAD 2", "CVR 2 HI / LO OUTPUT"});
    case J1Pin40Row:
        return pick({"CVR 1 HI / LO OUTPUT", "JUMPER 1 / JUMPER 2"});
    default:
        return QString::fromLatin1(v516c001UndefinedLabel);
    }
}

// A caption that quotes other rows is put together on each call, so it follows a legend edit
// without being stored. Row 21 with the legend COM1 gives "COM1:".
QVariant V516C001Model::nameDisplayRole(const int &row) const
{
    if (!v516c001IsRow(row))
        return QVariant();
    const V516c001RowSpec &spec = v516c001Rows[row];
    switch (spec.captionKind) {
    case V516CaptionText:
        return QString::fromUtf8(spec.caption);
    case V516CaptionLegend:
        return QString::fromUtf8(spec.caption).arg(legend(spec.captionRow));
    case V516CaptionName: {
        // Each arg() call fills the lowest marker left, %1 here and %2 in the next step; row 71
        // names radio rows 21 and 28 this way.
        QString caption = QString::fromUtf8(spec.caption).arg(nameString(spec.captionRow));
        // Skipped for captions with one marker, where arg() would find nothing to fill and print a
        // warning.
        if (spec.captionRow2 >= 0)
            caption = caption.arg(nameString(spec.captionRow2));
        return caption;
    }
    case V516CaptionNone:
        break;
    }
    return QVariant();
}

// The second caption shows the radio behind a level by name and model. Rows that are not receive,
// transmit or recorder levels have none.
QVariant V516C001Model::name2DisplayRole(const int &row) const
{
    if (!CvnModel::rowInRange(row, FirstRxInputLevelRow, LastTxLevelRow)
        && !CvnModel::rowInRange(row, CvrOutputLevelRow, CvrOutputLevel3Row))
        return QVariant();
    const QModelIndex rt = index(assignedRtRow(row), CurrentValueColumn);
    return QStringLiteral("%1 %2:").arg(data(rt, RtNameRole).toString(), data(rt, RtModelRole).toString());
}

// Brings dependent rows in line after a change. Some cells are only announced, because their text
// is worked out from other rows; others get a new value through setRowValue(), which applies the
// rules of setData() to that row too.
void V516C001Model::onDataChanged(const int &row, const QVariant &value)
{
    if (CvnModel::rowInRange(row, FirstLegendRow, LastRtLegendRow)) {
        // The offsets lead from the legend to the radio and on to its levels: legend row 7
        // refreshes the captions of rows 27, 46 and 64.
        const int rt = assignedRtRow(row);
        notifyCell(rt, NameColumn);
        notifyCell(rt + 19, NameColumn);
        // Only COM radios have a transmit level; for radio row 29 the offset would land on row 66,
        // the audio detector level.
        if (CvnModel::rowInRange(rt, FirstRtRow, LastComRtRow))
            notifyCell(rt + 37, NameColumn);
        if (row <= 8)
            notifyCell(RxSidetoneLevelRow, NameColumn);
        if (row == 7)
            notifyCell(Com7DuplexRow, NameColumn);
        // One signal spans both captions, which works because rows 72 and 73 are neighbours.
        if (row == 8)
            emit dataChanged(index(ArtificialSidetoneLevelRow, NameColumn), index(Com8ArtificialSidetoneRow, NameColumn), {});
        return;
    }
    if (CvnModel::rowInRange(row, FirstRtRow, LastDirectRtRow)) {
        // A new radio sets the receive level back to its default, and a level chosen by hand is
        // lost. Radio row 29 leads to receive row 48.
        const int receive = row + 19;
        notifyCell(receive, Name2Column);
        // Relies on the radio row already holding the new choice, from which the default is worked
        // out.
        setRowValue(receive, editValue(receive, DefaultValueColumn));
        if (row <= LastComRtRow) {
            // For COM1 to COM6 the transmit default follows the radio; COM7 and COM8 return to the
            // default entry of their table.
            const int transmit = row + 37;
            notifyCell(transmit, Name2Column);
            setRowValue(transmit, editValue(transmit, DefaultValueColumn));
        }
        return;
    }

    switch (row) {
    case CvrRtRow:
        emit dataChanged(index(CvrOutputLevelRow, Name2Column), index(CvrOutputLevel3Row, Name2Column), {});
        // A change of the first recorder level moves the other two through the next case, so they
        // are not set here.
        setRowValue(CvrOutputLevelRow, editValue(CvrOutputLevelRow, DefaultValueColumn));
        break;
    case CvrOutputLevelRow: {
        // The three recorder levels go entry by entry; a level from other tables moves nothing.
        const int position = data(index(row, CurrentValueColumn), LookupValuesRole).toStringList().indexOf(value.toString());
        // A text missing from the first row's list has position -1 and leaves both rows alone.
        // Otherwise position 3 there selects position 3 in the other lists, and a row whose list
        // is too short keeps its value.
        for (int other : {CvrOutputLevel2Row, CvrOutputLevel3Row}) {
            const QStringList choices = data(index(other, CurrentValueColumn), LookupValuesRole).toStringList();
            if (position >= 0 && position < choices.size())
                setRowValue(other, choices.at(position));
        }
        break;
    }
    case IcsTypeRow: {
        const int type = value.toInt();
        // Type 2 clears both loads rows, types 0 and 1 only the one of the other type. Going from
        // 2 back to 0 leaves the first row at 0 until a load is chosen.
        if (type == 1 || type == 2)
            setRowValue(IcsType1LoadsRow, 0);
        if (type == 0 || type == 2)
            setRowValue(IcsType2LoadsRow, 0);
        // Announced even if no value changed, because the enabled state in flags() depends on the
        // type and views have to ask for it again.
        notifyCell(IcsType1LoadsRow, CurrentValueColumn);
        notifyCell(IcsType2LoadsRow, CurrentValueColumn);
        break;
    }
    // setData() has already passed the partner its value; this only makes views fetch it.
    case J1Pin16Row:
        notifyCell(J1Pin40Row, CurrentValueColumn);
        break;
    case J1Pin40Row:
        notifyCell(J1Pin16Row, CurrentValueColumn);
        break;
    default:
        break;
    }
}

// Both ICS switches are worked out from the ICS type in valueEditRole(), so there is nothing for
// the user to set.
bool V516C001Model::rowHasWidget(const int &row) const
{
    return row != IcsGainRow && row != VacIcsRow;
}

QVariant V516C001Model::undoNameDisplayRole(const int &row) const
{
    return nameString(row);
}

// Formats a value for reading. The radio and level ranges are tested first, single rows after
// them; a row found in neither, such as a legend, shows its value as it is.
QVariant V516C001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (CvnModel::rowInRange(row, FirstRtRow, CvrRtRow)) {
        const QModelIndex rt = index(row, CurrentValueColumn);
        return QStringLiteral("%1 %2").arg(data(rt, RtNameRole).toString(), data(rt, RtModelRole).toString());
    }
    // Receive levels show two decimals, transmit levels three: 0.5 reads "0.50 Vrms" here and
    // "0.500 Vrms" below.
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastRxInputLevelRow))
        return QString::asprintf("%04.2f Vrms", double(value.toFloat()));
    if (CvnModel::rowInRange(row, FirstTxLevelRow, LastTxLevelRow) || CvnModel::rowInRange(row, CvrOutputLevelRow, CvrOutputLevel3Row))
        return QString::asprintf("%05.3f Vrms", double(value.toFloat()));
    switch (row) {
    case RxCompositeOutputLevelRow:
    case MusicLeftInputLevelRow:
    case MusicRightInputLevelRow:
        return QString::asprintf("%04.2f Vrms", double(value.toFloat()));
    case RxAudioDetectorLevelRow:
    case RxSidetoneLevelRow:
    case ArtificialSidetoneLevelRow:
    case MusicOutputLevelRow:
    case MusicAttenuationLevelRow:
        return QStringLiteral("%1 dB").arg(value.toString());
    case LightingVoltageRow:
    case IcsTypeRow:
    case IcsType1LoadsRow:
    case IcsType2LoadsRow:
    case J1Pin16Row:
    case J1Pin40Row:
        return labelDisplayRole(row, value.toInt());
    case RemoteTxSelectRow:
    case Com7DuplexRow:
    case Com8ArtificialSidetoneRow:
    case MuteRxRow:
    case MuteIcsRow:
    case MuteMusicRow:
    case IcsGainRow:
    case VacIcsRow:
        // Only 1 counts as enabled; 0 and any other number read as disabled.
        return value.toInt() == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    case VoxDelayTimeRow:
        return QString::asprintf("%4.2f s", double(value.toFloat()));
    default:
        return value;
    }
}

// Radio rows are forced to integers, since other rules use them as numbers, as in the test for 0
// in flags().
QVariant V516C001Model::valueEditRole(const int &row, const QVariant &value) const
{
    if (CvnModel::rowInRange(row, FirstRtRow, CvrRtRow))
        return value.toInt();
    // The ICS switches follow the ICS type; their own values are never used.
    if (row == IcsGainRow)
        return editInteger(IcsTypeRow) != 0 ? 1 : 0;
    // Together with the line above, ICS types 0, 1 and 2 give ICS gain 0, 1, 1 and VAC ICS 1, 1,
    // 0, whatever value was passed in.
    if (row == VacIcsRow)
        return editInteger(IcsTypeRow) == 2 ? 0 : 1;
    return value;
}

// The model exchanges nothing by JSON: input is ignored and toJsonObject() gives an empty object.
void V516C001Model::fromJsonObject(const QJsonObject &)
{
}

QJsonObject V516C001Model::toJsonObject() const
{
    return QJsonObject();
}

// Finds the radio row a legend or level row belongs to: rows 3, 42 and 60 all lead to 23. The
// recorder levels share row 39, a radio row is its own answer, and any other row gives -1.
int V516C001Model::assignedRtRow(const int &row) const
{
    if (CvnModel::rowInRange(row, FirstLegendRow, LastRtLegendRow))
        return row + 20;
    if (CvnModel::rowInRange(row, FirstRtRow, CvrRtRow))
        return row;
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastRxInputLevelRow))
        return row - 19;
    if (CvnModel::rowInRange(row, FirstTxLevelRow, LastTxLevelRow))
        return row - 37;
    if (CvnModel::rowInRange(row, CvrOutputLevelRow, CvrOutputLevel3Row))
        return CvrRtRow;
    return -1;
}

// The types are bit flags and can be combined. Receivers covers the navigation rows and the direct
// inputs, each of which also has a flag of its own.
QList<int> V516C001Model::radioRows(const RadioType &types) const
{
    QList<int> rows;
    if (types & Transceivers)
        rows += rowRange(21, 28);
    if (types & (Receivers | NavReceivers))
        rows += rowRange(29, 34);
    if (types & (Receivers | DirectInputs))
        rows += rowRange(35, 38);
    if (types & Recorder)
        rows.append(CvrRtRow);
    return rows;
}

// Built in the same order as radioRows(), so without the recorder the same position in both lists
// belongs to one radio: 21 with 40, 29 with 48. The recorder has no receive level.
QList<int> V516C001Model::radioRxLevelRows(const RadioType &types) const
{
    QList<int> rows;
    if (types & Transceivers)
        rows += rowRange(40, 47);
    if (types & (Receivers | NavReceivers))
        rows += rowRange(48, 53);
    if (types & (Receivers | DirectInputs))
        rows += rowRange(54, 57);
    return rows;
}

// Navigation radios and direct inputs have no transmit level and add nothing, so an empty list is
// a normal answer.
QList<int> V516C001Model::radioTxLevelRows(const RadioType &types) const
{
    QList<int> rows;
    if (types & Transceivers)
        rows += rowRange(58, 65);
    if (types & Recorder)
        rows.append(CvrOutputLevelRow);
    return rows;
}

QList<int> V516C001Model::buttonLegendRows() const
{
    return rowRange(FirstLegendRow, LastLegendRow);
}

// Only COM and NAV radios have a legend row, twenty rows before their own; direct inputs and the
// recorder give -1.
int V516C001Model::rtButtonLabelRow(const int &row) const
{
    return CvnModel::rowInRange(row, FirstRtRow, LastNavRtRow) ? row - 20 : -1;
}

// Inputs without a legend row get fixed names: row 36 gives DIRECT2. A row that is no radio row
// gives an empty string.
QString V516C001Model::rtButtonLegend(const int &row) const
{
    if (CvnModel::rowInRange(row, FirstRtRow, LastNavRtRow))
        return legend(row - 20);
    if (CvnModel::rowInRange(row, 35, LastDirectRtRow))
        return QStringLiteral("DIRECT%1").arg(row - 34);
    if (row == CvrRtRow)
        return QStringLiteral("USER CVR");
    return QString();
}

QString V516C001Model::legendsGroupName() const
{
    return m_legendsGroupName;
}

LegendsConvertTableModel *V516C001Model::legendsConvertTable() const
{
    return m_legendsConvert;
}

QString V516C001Model::legend(const int &row) const
{
    return editValue(row, CurrentValueColumn).toString();
}

// Text that is no number, or an empty value, counts as 0, so the rules treat it like a stored 0.
int V516C001Model::editInteger(const int &row) const
{
    return editValue(row, CurrentValueColumn).toInt();
}

// Goes through this class's setData(), so its rules apply and false can mean that the row already
// had the value.
bool V516C001Model::setRowValue(const int &row, const QVariant &value)
{
    return setData(index(row, CurrentValueColumn), value, Qt::EditRole);
}

void V516C001Model::notifyCell(const int &row, const int &column)
{
    const QModelIndex cell = index(row, column);
    // An empty role list tells views that any role may have changed.
    emit dataChanged(cell, cell, {});
}

QStringList V516C001Model::labels(const int &row, const int &count) const
{
    QStringList texts;
    for (int value = 0; value < count; ++value)
        texts.append(labelDisplayRole(row, value).toString());
    return texts;
}

QStringList V516C001Model::legendChoices(const int &row) const
{
    const QString none = QString::fromLatin1(v516c001NoLegend);
    QSettings *settings = productDataSettings();
    if (!settings)
        return {none};
    const int set = data(index(row, CurrentValueColumn), LegendSetRole).toInt();
    // A set missing from the file gives the blank legend as its only entry, because toStringList()
    // turns a single string into a list of one.
    return settings->value(QStringLiteral("%1/%2").arg(m_legendsGroupName).arg(set), none).toStringList();
}

QStringList V516C001Model::valueChoices(const int &row) const
{
    if (CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow))
        return legendChoices(row);
    return CvnModel::valueChoices(row);
}

// A length of 0 marks a row that holds no legend.
int V516C001Model::legendLength(const int &row) const
{
    return CvnModel::rowInRange(row, FirstLegendRow, LastLegendRow) ? v516c001LegendBytes : 0;
}
