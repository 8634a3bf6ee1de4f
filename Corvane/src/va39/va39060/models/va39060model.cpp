/*
 * Presents the expander's settings as a flat table with one row per setting, driven by a constant
 * spec array whose position is the row number. Rows belong together by fixed distances: a
 * channel's legend, radio and two level rows are found from one another by adding or subtracting
 * 5, 8 or 10. An edit enters through setData(), is stored by the base, and onDataChanged() then
 * refreshes dependent captions and resets the levels of a changed radio. Legend choices and level
 * tables come from the product data file, so readModelData() has to run, first with its initial
 * flag, before legends can be converted to or from product bytes.
 */
#include "va39060model.h"

#include "legendsconverttablemodel.h"
#include "logger.h"
#include "lookuptable.h"
#include "rtstablemodel.h"

#include <QSettings>

namespace {

// Selects the branch of defaultValue(). The last two kinds can both end at the base default:
// DefaultTable goes there directly, DefaultRadioLevel when no table entry is found.
enum Va39060DefaultKind {
    DefaultText,      // the text as given
    DefaultNumber,    // the text read as an integer
    DefaultAuxLegend, // "AUX<n>", n the number given
    DefaultTable,     // the base default: the row's level table, or none
    DefaultRadioLevel // the table entry nearest to the rated level of the row's radio
};

// Selects the branch of nameDisplayRole(). The last three kinds are worked out from other rows, so
// a change in those rows has to be announced for the captions too, which onDataChanged() does.
enum Va39060CaptionKind {
    CaptionNone,
    CaptionText,     // the text as given
    CaptionRtLegend, // "<legend>:" of the RT row
    CaptionRtRow,    // the caption of the row's RT row
    CaptionDuplex    // "<caption of the last RT row> Duplex"
};

// The fields are filled by position in the table below, and the table is indexed directly by row.
// A line moved there without the same move in the Rows enum would give a row another row's address
// and default.
struct Va39060RowSpec
{
    const char *key;     // data-file key and vertical header
    const char *address; // empty for a row not stored in the product
    Va39060DefaultKind defaultKind;
    const char *defaultText;
    Va39060CaptionKind captionKind;
    const char *caption;
    bool effectsConnectors;
};

// One line per row.
const Va39060RowSpec Va39060Rows[Va39060Model::RowCount] = {
    /*  0 */ {"Comments", "", DefaultText, "", CaptionNone, "", false},
    /*  1 */ {"AUX1 Label", "E:1.A8.00.04", DefaultAuxLegend, "1", CaptionNone, "", true},
    /*  2 */ {"AUX2 Label", "E:1.A8.04.04", DefaultAuxLegend, "2", CaptionNone, "", true},
    /*  3 */ {"AUX3 Label", "E:1.A8.08.04", DefaultAuxLegend, "3", CaptionNone, "", true},
    /*  4 */ {"AUX4 Label", "E:1.A8.0C.04", DefaultAuxLegend, "4", CaptionNone, "", true},
    /*  5 */ {"AUX5 Label", "E:1.A8.10.04", DefaultAuxLegend, "5", CaptionNone, "", true},
    /*  6 */ {"MUSIC Label", "E:1.A8.14.04", DefaultText, "io", CaptionNone, "", true},
    /*  7 */ {"TX Annunciator Label", "E:1.A8.18.04", DefaultText, "TX", CaptionNone, "", false},
    /*  8 */ {"AUX Input Label", "E:1.A8.1C.04", DefaultText, "AUX", CaptionNone, "", false},
    /*  9 */ {"AUX1", "B:1.A8.20", DefaultNumber, "1", CaptionRtLegend, "", true},
    /* 10 */ {"AUX2", "B:1.A8.21", DefaultNumber, "1", CaptionRtLegend, "", true},
    /* 11 */ {"AUX3", "B:1.A8.22", DefaultNumber, "1", CaptionRtLegend, "", true},
    /* 12 */ {"AUX4", "B:1.A8.23", DefaultNumber, "1", CaptionRtLegend, "", true},
    /* 13 */ {"AUX5", "B:1.A8.24", DefaultNumber, "1", CaptionRtLegend, "", true},
    /* 14 */ {"AUX1 Rx I/P Lvl", "D:0.52.00", DefaultRadioLevel, "", CaptionRtRow, "", false},
    /* 15 */ {"AUX2 Rx I/P Lvl", "D:0.52.03", DefaultRadioLevel, "", CaptionRtRow, "", false},
    /* 16 */ {"AUX3 Rx I/P Lvl", "D:0.52.02", DefaultRadioLevel, "", CaptionRtRow, "", false},
    /* 17 */ {"AUX4 Rx I/P Lvl", "D:0.52.01", DefaultRadioLevel, "", CaptionRtRow, "", false},
    /* 18 */ {"AUX5 Rx I/P Lvl", "D:0.54.00", DefaultRadioLevel, "", CaptionRtRow, "", false},
    /* 19 */ {"AUX1 Tx Lvl", "D:1.52.00", DefaultRadioLevel, "", CaptionRtRow, "", false},
    /* 20 */ {"AUX2 Tx Lvl", "D:1.52.03", DefaultRadioLevel, "", CaptionRtRow, "", false},
    /* 21 */ {"AUX3 Tx Lvl", "D:1.52.02", DefaultRadioLevel, "", CaptionRtRow, "", false},
    /* 22 */ {"AUX4 Tx Lvl", "D:1.52.01", DefaultRadioLevel, "", CaptionRtRow, "", false},
    /* 23 */ {"AUX5 Tx Lvl", "D:1.54.00", DefaultRadioLevel, "", CaptionRtRow, "", false},
    /* 24 */ {"Rx Audio Detector Lvl (Not Used)", "", DefaultTable, "", CaptionText, "Level:", false},
    /* 25 */ {"Rx SideTone Level", "D:0.58.00", DefaultTable, "", CaptionText, "AUX1 thru AUX5 RX input Level on PHN output:", false},
    /* 26 */ {"Lighting Voltage", "D:1.54.01", DefaultTable, "", CaptionText, "Rated Input Level:", true},
    /* 27 */ {"MUTE Rx on Tx", "I:0.A0.00", DefaultNumber, "1", CaptionText, "Mute RX Audio", false},
    /* 28 */ {"Tx Timeout", "I:1.A8.00", DefaultNumber, "0", CaptionText, "Transmit Time-out (90 Sec.)", false},
    /* 29 */ {"AUX5 Duplex", "I:1.A8.05.LE", DefaultNumber, "0", CaptionDuplex, "", false},
};

// Legend list of each legend row 1 to 8: the AUX buttons and input, MUSIC, the annunciator.
const int Va39060LegendGroups[] = {1, 1, 1, 1, 1, 2, 3, 1};

// Doubles as the only choice when no legend list is found and as a legend that may be used on
// several rows without a note.
const char *const Va39060NoLegend = "----";
const char *const Va39060UndefinedLabel = "Undefined Label";
// Shared by toEmbedded() and legendLength(), so the length offered to the user and the length
// written stay the same.
const int Va39060LegendBytes = 4;
// Counts the values labelDisplayRole() knows for the lighting row, 0 to 2; a larger number would
// list "Undefined Label" as a choice.
const int Va39060LightingChoices = 3;

// Guards the spec array: callers test this before they index it with a row from outside.
bool va39060IsRow(const int &row)
{
    return row >= 0 && row < Va39060Model::RowCount;
}

} // namespace

Va39060Model::Va39060Model(QObject *parent)
    : CvnModel(parent)
{
    setObjectName(QStringLiteral("Va39060Model"));
    // The data file is only named here; readModelData() reads it later through productDataFile().
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFile)));
    m_legendsGroupName = QString::fromLatin1(DefaultLegendsGroup);
}

Va39060Model::~Va39060Model() = default;

int Va39060Model::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : RowCount;
}

int Va39060Model::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Adds the legend list number and the choice lists to what the base answers; the other roles pass
// through unchanged.
QVariant Va39060Model::data(const QModelIndex &index, int role) const
{
    const QVariant base = CvnModel::data(index, role);
    // An index of another model, a proxy for instance, must not be used to pick a row here.
    if (!index.isValid() || index.model() != this || !va39060IsRow(index.row()))
        return base;
    const int row = index.row();

    // Row 6 gives element 5 of the array, which is list 2; row 7 gives list 3 and row 8 list 1
    // again. Other rows answer with an invalid value, not with the base's.
    if (role == LegendGroupRole) {
        if (CvnModel::rowInRange(row, FirstLegendRow, AuxInputLegendRow))
            return Va39060LegendGroups[row - FirstLegendRow];
        return QVariant();
    }
    if (role == LookupValuesRole) {
        if (CvnModel::rowInRange(row, FirstLegendRow, AuxInputLegendRow))
            return legendChoices(row);
        // The choices are built from the labels themselves, in value order: "+5 Vdc", "+14 Vdc",
        // "+28 Vdc". A choice's position in the list is therefore the value it stands for.
        if (row == LightingVoltageRow) {
            QStringList choices;
            for (int value = 0; value < Va39060LightingChoices; ++value)
                choices.append(labelDisplayRole(row, value).toString());
            return choices;
        }
    }
    return base;
}

// Filters edits of the current value before the base stores them. False means that nothing was
// stored, either because the edit was refused or because the value was already there.
bool Va39060Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || !va39060IsRow(index.row()))
        return false;
    // Received bytes (and their clearing before a read) keep the base's handling.
    if (index.column() != CurrentValueColumn)
        return CvnModel::setData(index, value, role);
    if (role != Qt::EditRole)
        return false;
    const int row = index.row();
    // An unchanged value stops here, before the duplicate note, so entering the same legend again
    // does not bring the note back.
    if (sameValue(value, data(index, Qt::EditRole)))
        return false;

    if (CvnModel::rowInRange(row, FirstLegendRow, AuxInputLegendRow)) {
        const QString text = value.toString();
        if (text != QLatin1String(Va39060NoLegend)) {
            // The comparison covers all eight legend rows, not just the AUX ones, and stops at the
            // first match so that one edit brings one note at most. The value is stored afterwards
            // in either case.
            for (int other = FirstLegendRow; other <= AuxInputLegendRow; ++other) {
                if (other != row && data(this->index(other, CurrentValueColumn), Qt::EditRole).toString() == text) {
                    // A note only: the same legend on two buttons is allowed.
                    warnUser(tr("Duplicate Labels"), tr("Note: The label %1 has already been assigned.").arg(text));
                    break;
                }
            }
        }
    }
    return CvnModel::setData(index, value, role);
}

QVariant Va39060Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections outside the table get the base's header instead of reading past the spec array.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && va39060IsRow(section))
        return QString::fromLatin1(Va39060Rows[section].key);
    return CvnModel::headerData(section, orientation, role);
}

Qt::ItemFlags Va39060Model::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn || !va39060IsRow(index.row()))
        return result;
    const int row = index.row();
    // A level has no meaning without a radio: with radio id 0 in row 11, rows 16 and 21 cannot be
    // selected. The duplex row is disabled instead, in step with valueEditRole(), which holds it
    // at 0.
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastTxLevelRow) && rowInteger(assignedRtRow(row)) == 0)
        result &= ~Qt::ItemIsSelectable;
    else if (row == TxDuplexRow)
        result &= ~Qt::ItemIsEnabled;
    return result;
}

// Rows 0 and 24 have an empty address in the table, so the result is empty for them as well as for
// a row out of range.
QString Va39060Model::memoryDotAddress(const int &row) const
{
    if (!va39060IsRow(row))
        return QString();
    return QString::fromLatin1(Va39060Rows[row].address);
}

QString Va39060Model::productDescription() const
{
    return QStringLiteral("Audio Controller - 5 Transceiver - Expander");
}

int Va39060Model::modelVersion() const
{
    return 1;
}

QString Va39060Model::productType() const
{
    return QStringLiteral("Product Type Not Specified");
}

QString Va39060Model::productFamily() const
{
    return QStringLiteral("Product Family Not Specified");
}

QString Va39060Model::productModel() const
{
    return QStringLiteral("VA39-060");
}

QString Va39060Model::renderingPixMapName() const
{
    // Goes through the virtual productModel(), so a derived model that overrides the model name
    // changes the picture name with it.
    return productModel();
}

void Va39060Model::readModelData(const bool &initial)
{
    // Ties each table of the data file to the rows that use it. The five channels share one table
    // for each direction.
    readLevelTables(initial, productDataFile(), {
        {"RxInputLevels", rowRange(FirstRxInputLevelRow, LastRxInputLevelRow)},
        {"TxMicOutputLevels", rowRange(FirstTxLevelRow, LastTxLevelRow)},
        {"RxSideToneLevels", {RxSideToneLevelRow}},
        {"BacklightingLevels", {LightingVoltageRow}},
    });
    // The conversion table is made on the initial read alone and is a child of this model. Later
    // reads refill the same object, so pointers got from legendsConvertTable() stay valid; the
    // first call must be the initial one, as the next step uses the object.
    if (initial)
        m_legendsConvert = new LegendsConvertTableModel(this);
    m_legendsConvert->readData();
}

bool Va39060Model::rowEffectsConnectors(const int &row) const
{
    return va39060IsRow(row) && Va39060Rows[row].effectsConnectors;
}

// Legend rows need the conversion table to turn their bytes into text; the remaining rows use the
// base's decoding. It is the counterpart of toEmbedded(), and both must treat the same rows as
// legends.
QVariant Va39060Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    if (!CvnModel::rowInRange(row, FirstLegendRow, AuxInputLegendRow))
        return CvnModel::fromEmbedded(row, bytes);
    return legendFromEmbedded(bytes, m_legendsConvert);
}

QByteArray Va39060Model::toEmbedded(const int &row) const
{
    if (!CvnModel::rowInRange(row, FirstLegendRow, AuxInputLegendRow))
        return CvnModel::toEmbedded(row);
    const QString value = data(index(row, CurrentValueColumn), Qt::EditRole).toString();
    return legendToEmbedded(value, Va39060LegendBytes, m_legendsConvert);
}

QVariant Va39060Model::buttonsEnableRole(const int &) const
{
    return QVariant::fromValue(QList<bool>());
}

// Works out the default on each call. For the level rows the answer depends on the radio now
// assigned, which is why onDataChanged() can ask again after a radio change.
QVariant Va39060Model::defaultValue(const int &row) const
{
    if (!va39060IsRow(row))
        return QVariant();
    const Va39060RowSpec &spec = Va39060Rows[row];
    switch (spec.defaultKind) {
    case DefaultText:
        return QString::fromLatin1(spec.defaultText);
    case DefaultNumber:
        return QString::fromLatin1(spec.defaultText).toInt();
    case DefaultAuxLegend:
        // The table holds just the number, so the word can be translated: "3" becomes "AUX3".
        return tr("AUX%1").arg(QString::fromLatin1(spec.defaultText).toInt());
    case DefaultTable:
        break;
    case DefaultRadioLevel: {
        const QString entry = radioLevelEntry(row);
        // A null entry means there was no table or no matching index; the base default then
        // applies.
        if (!entry.isNull())
            return entry;
        break;
    }
    }
    return CvnModel::defaultValue(row);
}

// Looks up the table entry for the rated level of the channel's radio. Row 20 is a transmit row:
// its radio is in row 10, and the radio's transmit level is used. Row 15 has the same radio but
// takes the receive level.
QString Va39060Model::radioLevelEntry(const int &row) const
{
    const LookUpTable *table = lookupTable(row);
    if (!table || table->displayValues().isEmpty())
        return QString();
    const bool transmit = row >= FirstTxLevelRow;
    const QModelIndex rtCell = index(assignedRtRow(row), CurrentValueColumn);
    const double level = data(rtCell, transmit ? RtTxLevelRole : RtRxLevelRole).toDouble();
    // value() returns a null string for an index outside the list, which the caller treats as no
    // entry.
    return table->displayValues().value(table->displayValueIndex(level));
}

// Names the lighting voltages by value. An unknown value, or a different row, gives a visible
// placeholder text and not an empty one.
QVariant Va39060Model::labelDisplayRole(const int &row, const int &value) const
{
    if (row == LightingVoltageRow) {
        switch (value) {
        case 0:
            return QStringLiteral("+5 Vdc");
        case 1:
            return QStringLiteral("+14 Vdc");
        case 2:
            return QStringLiteral("+28 Vdc");
        default:
            break;
        }
    }
    return QString::fromLatin1(Va39060UndefinedLabel);
}

// Captions are built from the current legends, partly by calling itself. With the default legends,
// row 16 asks for row 11, whose legend is in row 3, and gets "AUX3:". The duplex row builds on row
// 13 and gets "AUX5: Duplex", colon included.
QVariant Va39060Model::nameDisplayRole(const int &row) const
{
    if (!va39060IsRow(row))
        return QVariant();
    const Va39060RowSpec &spec = Va39060Rows[row];
    switch (spec.captionKind) {
    case CaptionText:
        return QString::fromUtf8(spec.caption);
    case CaptionRtLegend:
        return QStringLiteral("%1:").arg(rtButtonLegend(row));
    case CaptionRtRow:
        return nameDisplayRole(assignedRtRow(row));
    case CaptionDuplex:
        return QStringLiteral("%1 Duplex").arg(nameDisplayRole(LastRtRow).toString());
    case CaptionNone:
        break;
    }
    return QVariant();
}

// The second caption of a level row names the radio it belongs to, as in "ARC (Cessna) RT328T:".
// Both parts come from the RT cell's roles, not from the level row.
QVariant Va39060Model::name2DisplayRole(const int &row) const
{
    if (!CvnModel::rowInRange(row, FirstRxInputLevelRow, LastTxLevelRow))
        return QVariant();
    const QModelIndex rtCell = index(assignedRtRow(row), CurrentValueColumn);
    return QStringLiteral("%1 %2:").arg(data(rtCell, RtNameRole).toString(), data(rtCell, RtModelRole).toString());
}

// Spreads a change to the rows that depend on it. Legends affect captions only, while a radio
// change also overwrites level values.
void Va39060Model::onDataChanged(const int &row, const QVariant &)
{
    if (CvnModel::rowInRange(row, FirstLegendRow, LastAuxLegendRow)) {
        // Legend row 3 leads to RT row 11, receive row 16 and transmit row 21, whose captions all
        // show that legend.
        const int rtRow = assignedRtRow(row);
        notifyRow(rtRow, NameColumn);
        notifyRow(rtRow + 5, NameColumn);
        // Asks the virtual radioRows(), so the transmit caption is announced only for an RT row
        // listed there as a transceiver.
        if (radioRows(TransceiverRadios).contains(rtRow))
            notifyRow(rtRow + 10, NameColumn);
        // The duplex caption is made from the last RT row, whose legend is in this row.
        if (row == LastAuxLegendRow)
            notifyRow(TxDuplexRow, NameColumn);
        return;
    }
    if (CvnModel::rowInRange(row, FirstRtRow, LastRtRow)) {
        // Another radio: both levels of its channel follow the new radio's rated levels.
        for (const int level : {row + 5, row + 10}) {
            notifyRow(level, Name2Column);
            // The default column is read after the new radio is stored, so it gives that radio's
            // level: row 10 resets rows 15 and 20. The nested setData() ends there, because level
            // rows match neither branch of this method.
            setRowValue(level, data(index(level, DefaultValueColumn), Qt::EditRole));
        }
    }
}

bool Va39060Model::rowHasWidget(const int &row) const
{
    return va39060IsRow(row);
}

QVariant Va39060Model::undoNameDisplayRole(const int &row) const
{
    return nameString(row);
}

QVariant Va39060Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (CvnModel::rowInRange(row, FirstRtRow, LastRtRow)) {
        // The radio of the value given, not of the row: undo texts and the previous and original
        // values name their own radios.
        const RtsTableModel *radios = RtsTableModel::instance();
        const QModelIndex radio = radios->locateRtId(unsigned(value.toInt()));
        return QStringLiteral("%1 %2").arg(radios->rtName(radio), radios->rtModel(radio));
    }
    // Receive levels show two decimals and transmit levels three: 0.25 reads "0.25 Vrms" here and
    // "0.250 Vrms" below.
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastRxInputLevelRow))
        return QString::asprintf("%04.2f Vrms", value.toDouble());
    if (CvnModel::rowInRange(row, FirstTxLevelRow, LastTxLevelRow))
        return QString::asprintf("%05.3f Vrms", value.toDouble());
    switch (row) {
    case RxAudioDetectorLevelRow:
    case RxSideToneLevelRow:
        return QStringLiteral("%1 dB").arg(value.toString());
    case LightingVoltageRow:
        return labelDisplayRole(row, value.toInt());
    case MuteAudioRxRow:
    case TxTimeoutRow:
    case TxDuplexRow:
        // Just the value 1 counts as enabled; text that is no number converts to 0 and shows as
        // disabled.
        return value.toInt() == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    default:
        return value;
    }
}

QVariant Va39060Model::valueEditRole(const int &row, const QVariant &value) const
{
    // Radio ids are handled as integers even if they arrive as text. Text that is no number
    // becomes 0, the id for which flags() makes the levels unselectable.
    if (CvnModel::rowInRange(row, FirstRtRow, LastRtRow))
        return value.toInt();
    // The AUX5 duplex mode is not offered on this product: it is always written off.
    if (row == TxDuplexRow)
        return 0;
    return value;
}

void Va39060Model::fromJsonObject(const QJsonObject &)
{
}

QJsonObject Va39060Model::toJsonObject() const
{
    return QJsonObject();
}

// Finds a channel's RT row from its other rows: 3, 11, 16 and 21 all give 11. The offsets 8, 5 and
// 10 are the distances between the row groups in the Rows enum and must change with them.
int Va39060Model::assignedRtRow(const int &row) const
{
    if (CvnModel::rowInRange(row, FirstLegendRow, LastAuxLegendRow))
        return row + 8;
    if (CvnModel::rowInRange(row, FirstRtRow, LastRtRow))
        return row;
    if (CvnModel::rowInRange(row, FirstRxInputLevelRow, LastRxInputLevelRow))
        return row - 5;
    if (CvnModel::rowInRange(row, FirstTxLevelRow, LastTxLevelRow))
        return row - 10;
    // The MUSIC, annunciator and AUX input legends end here too, as they belong to no channel.
    return -1;
}

QList<int> Va39060Model::radioRows(const RadioType &types) const
{
    // The argument is a set of flags, so a request that includes other types as well still gets
    // the transceiver rows.
    return (types & TransceiverRadios) ? rowRange(FirstRtRow, LastRtRow) : QList<int>();
}

QList<int> Va39060Model::radioRxLevelRows(const RadioType &types) const
{
    return (types & TransceiverRadios) ? rowRange(FirstRxInputLevelRow, LastRxInputLevelRow) : QList<int>();
}

QList<int> Va39060Model::radioTxLevelRows(const RadioType &types) const
{
    return (types & TransceiverRadios) ? rowRange(FirstTxLevelRow, LastTxLevelRow) : QList<int>();
}

QList<int> Va39060Model::buttonLegendRows() const
{
    return rowRange(FirstLegendRow, AuxInputLegendRow);
}

int Va39060Model::rtButtonLabelRow(const int &row) const
{
    // The inverse of assignedRtRow() for legends: 9 gives 1 and 13 gives 5.
    return CvnModel::rowInRange(row, FirstRtRow, LastRtRow) ? row - 8 : -1;
}

QString Va39060Model::rtButtonLegend(const int &row) const
{
    const int legendRow = rtButtonLabelRow(row);
    if (legendRow < 0)
        return QString();
    return data(index(legendRow, CurrentValueColumn), Qt::EditRole).toString();
}

QString Va39060Model::legendsGroupName() const
{
    return m_legendsGroupName;
}

void Va39060Model::setLegendsGroupName(const QString &name)
{
    // Changes the group used by the next legendChoices() call; no change signal is sent from here.
    m_legendsGroupName = name;
}

LegendsConvertTableModel *Va39060Model::legendsConvertTable() const
{
    return m_legendsConvert;
}

int Va39060Model::rowInteger(const int &row) const
{
    return currentValue(row).toInt();
}

bool Va39060Model::setRowValue(const int &row, const QVariant &value)
{
    // Passes through the virtual setData(), so an equal value is skipped and the duplicate check
    // applies as for a user's edit.
    return setData(index(row, CurrentValueColumn), value, Qt::EditRole);
}

void Va39060Model::notifyRow(const int &row, const int &column)
{
    const QModelIndex cell = index(row, column);
    // The empty role list tells views that every role of the cell may have changed.
    emit dataChanged(cell, cell, {});
}

// Reads the choices of a row from the product data file. The key is the row's list number, so row
// 6 reads key 2 in the legends group.
QStringList Va39060Model::legendChoices(const int &row) const
{
    const QStringList none{QString::fromLatin1(Va39060NoLegend)};
    QSettings *settings = productDataSettings();
    if (!settings)
        return none;
    settings->beginGroup(m_legendsGroupName);
    const QStringList choices = settings->value(QString::number(data(index(row, 0), LegendGroupRole).toInt()), none)
                                    .toStringList();
    // The settings object is used again after this call; a group left open would put the next
    // beginGroup() inside this one.
    settings->endGroup();
    return choices;
}

QStringList Va39060Model::valueChoices(const int &row) const
{
    if (CvnModel::rowInRange(row, FirstLegendRow, AuxInputLegendRow))
        return legendChoices(row);
    return CvnModel::valueChoices(row);
}

int Va39060Model::legendLength(const int &row) const
{
    // Zero marks a row that takes no legend.
    return CvnModel::rowInRange(row, FirstLegendRow, AuxInputLegendRow) ? Va39060LegendBytes : 0;
}
