/*
 * Describes the adapter's settings as 14 rows and converts them between what the views show, what
 * an editor takes and the bytes in the product. A row table gives keys, captions and addresses;
 * the base class does the rest wherever an override passes on. The headset and intercom ids drive
 * the other values: they lead to the looked-up rows, those give the default levels, and the
 * headset impedance picks the phones table. A new id therefore refreshes looked-up rows and then
 * resets the level that depends on it. The minus rows go through their plus rows.
 */
#include "va15805model.h"

#include "headsetsmodel.h"
#include "lookuptable.h"
#include "lowimpedanceintercomsmodel.h"

#include <QStringList>

namespace {

struct Va15805RowSpec
{
    const char *key;     // data-file key and vertical header
    const char *caption; // null: no caption
    const char *address; // empty for a row not stored in the product
};

// Indexed by row, so the order must follow the Rows enum. An address ends in bus, device address
// and register: D:0.A2.02 is register 2 of the potentiometer at A2 on bus 0.
const Va15805RowSpec va15805RowTable[Va15805Model::RowCount] = {
    /*  0 */ {"Comments", nullptr, ""},
    /*  1 */ {"Headset", "HEADSET:", "B:0.A0.42"},
    /*  2 */ {"Intercom", "INTERCOM:", "B:0.A0.41"},
    /*  3 */ {"Mic Bias", "MIC BIAS:", "D:0.A2.02"},
    /*  4 */ {"Mic O/P Adjust+", "MIC OUTPUT LEVEL:", "D:0.A2.00"},
    /*  5 */ {"Phones O/P Adjust+", "PHONES OUTPUT LEVEL:", "D:0.A4.02"},
    /*  6 */ {"Headset Mic O/P", "MIC OUTPUT:", ""},
    /*  7 */ {"Headset Phones I/P", "PHONES INPUT:", ""},
    /*  8 */ {"Intercom Phones O/P", "PHONES OUTPUT:", ""},
    /*  9 */ {"Intercom MIC I/P", "MIC INPUT:", ""},
    /* 10 */ {"Intercom MIC I/P Impedance", "MIC INPUT IMPEDANCE:", ""},
    /* 11 */ {"Mic O/P Adjust-", nullptr, "D:0.A2.01"},
    /* 12 */ {"Phones O/P Adjust-", nullptr, "D:0.A4.03"},
    /* 13 */ {"Headset Impedance", "HEADSET IMPEDANCE:", ""},
};

// Looked-up rows and the column of their record.
struct Va15805Lookup
{
    int row;
    int column;
};

const Va15805Lookup va15805HeadsetLookups[] = {
    {Va15805Model::HeadsetMicOutputRow, HeadSetsModel::MicLevelColumn},
    {Va15805Model::HeadsetPhonesInputRow, HeadSetsModel::PhonesLevelColumn},
    {Va15805Model::HeadsetImpedanceRow, HeadSetsModel::PhonesImpedanceColumn},
};

// The intercom's phones output, MIC input and MIC input impedance.
const Va15805Lookup va15805IntercomLookups[] = {
    {Va15805Model::IntercomPhonesOutputRow, 4},
    {Va15805Model::IntercomMicInputRow, 6},
    {Va15805Model::IntercomMicImpedanceRow, 7},
};

// Returns -1 for a row that is not in the given table, which callers take as a sign to try the
// other one. The parameter accepts arrays of exactly three entries, so a fourth lookup needs this
// signature changed too.
int va15805LookupColumn(const Va15805Lookup (&lookups)[3], const int &row)
{
    for (const Va15805Lookup &lookup : lookups) {
        if (lookup.row == row)
            return lookup.column;
    }
    return -1;
}

// The mic bias wiper: fully off (FFh) reads as off; a write always turns it on.
constexpr char va15805MicBiasOffByte = '\xFF';
constexpr char va15805MicBiasOnByte = '\x00';

const char *const va15805UndefinedLabel = "Undefined Label";

bool va15805IsRow(const int &row)
{
    return row >= 0 && row < Va15805Model::RowCount;
}

} // namespace

Va15805Model::Va15805Model(QObject *parent)
    : CvnModel(parent)
{
    setObjectName(QStringLiteral("Va15805Model"));
}

Va15805Model::~Va15805Model() = default;

int Va15805Model::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

QVariant Va15805Model::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && index.model() == this && index.row() == MicBiasRow) {
        // The place in the list is the value itself: entry 0 is Off and entry 1 is On.
        if (role == LookupValuesRole)
            return QStringList{labelDisplayRole(MicBiasRow, 0).toString(), labelDisplayRole(MicBiasRow, 1).toString()};
        // The edit value is always on (the next write turns the bias on); the display shows
        // what the product holds until then.
        if (role == Qt::DisplayRole && index.column() == CurrentValueColumn)
            return valueDisplayRole(MicBiasRow, currentValue(MicBiasRow));
    }
    return CvnModel::data(index, role);
}

QVariant Va15805Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && va15805IsRow(section))
        return QString::fromLatin1(va15805RowTable[section].key);
    return CvnModel::headerData(section, orientation, role);
}

Qt::ItemFlags Va15805Model::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn || !va15805IsRow(index.row()))
        return base;
    // Looked-up rows only follow the chosen headset and intercom, and the mic bias is forced on by
    // each write, so none of them can be edited. The minus rows are disabled as well, since their
    // plus rows set them.
    switch (index.row()) {
    case MicBiasRow:
    case HeadsetMicOutputRow:
    case HeadsetPhonesInputRow:
    case IntercomPhonesOutputRow:
    case IntercomMicInputRow:
    case IntercomMicImpedanceRow:
    case HeadsetImpedanceRow:
        return base & ~Qt::ItemIsEditable;
    case MicLevelMinusRow:
    case PhonesLevelMinusRow:
        return base & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled);
    default:
        return base;
    }
}

LookUpTable *Va15805Model::lookupTable(const int &row) const
{
    if (row != PhonesLevelPlusRow)
        return CvnModel::lookupTable(row);
    // The first limit that the headset's impedance does not exceed picks the table: 150 takes the
    // 150 table, 200 the 225 one, 301 the 600 one, and so does anything higher. An impedance that
    // does not convert to a number reads as 0 and takes the 150 table.
    const int impedance = rowData(HeadsetImpedanceRow).toInt();
    if (impedance <= Phones150OhmKey)
        return CvnModel::lookupTable(Phones150OhmKey);
    if (impedance <= Phones225OhmKey)
        return CvnModel::lookupTable(Phones225OhmKey);
    if (impedance <= Phones300OhmKey)
        return CvnModel::lookupTable(Phones300OhmKey);
    return CvnModel::lookupTable(Phones600OhmKey);
}

QString Va15805Model::memoryDotAddress(const int &row) const
{
    return va15805IsRow(row) ? QString::fromLatin1(va15805RowTable[row].address) : QString();
}

QString Va15805Model::productDescription() const
{
    return QStringLiteral("Low Impedance Intercom Adapter - Remote Mount");
}

QString Va15805Model::productModel() const
{
    return QStringLiteral("VA15-805");
}

void Va15805Model::readModelData(const bool &initial)
{
    // The file must be set first, because readLevelTables is handed productDataFile(). No table is
    // listed for the minus rows, which is why their conversions and defaults ask for the plus
    // rows.
    setProductDataFile(productDataFileName(QStringLiteral("va15805/va15805.dat")));
    readLevelTables(initial, productDataFile(),
                    {{"MicLevels", {MicLevelPlusRow}},
                     {"PhonesLevels-150", {Phones150OhmKey}},
                     {"PhonesLevels-225", {Phones225OhmKey}},
                     {"PhonesLevels-300", {Phones300OhmKey}},
                     {"PhonesLevels-600", {Phones600OhmKey}}});
}

QVariant Va15805Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    switch (row) {
    case MicLevelMinusRow:
        return CvnModel::fromEmbedded(MicLevelPlusRow, bytes);
    case PhonesLevelMinusRow:
        return CvnModel::fromEmbedded(PhonesLevelPlusRow, bytes);
    case MicBiasRow:
        // An empty read has no first byte to look at and is left to the base class. Otherwise only
        // FFh counts as off; a wiper at 80h, for example, reads as "1".
        if (bytes.isEmpty())
            return CvnModel::fromEmbedded(row, bytes);
        return bytes.at(0) == va15805MicBiasOffByte ? QStringLiteral("0") : QStringLiteral("1");
    default:
        return CvnModel::fromEmbedded(row, bytes);
    }
}

QByteArray Va15805Model::toEmbedded(const int &row) const
{
    switch (row) {
    case MicLevelMinusRow:
        return toEmbedded(MicLevelPlusRow);
    case PhonesLevelMinusRow:
        return toEmbedded(PhonesLevelPlusRow);
    case MicBiasRow:
        // The adapter needs its mic bias: every write turns it on.
        return QByteArray(1, va15805MicBiasOnByte);
    default:
        return CvnModel::toEmbedded(row);
    }
}

QVariant Va15805Model::levelDefault(const int &row, const double &level) const
{
    // Finds the table entry for the level, so that the default is a value the table holds. Without
    // a table or a matching entry the base class's default applies.
    const LookUpTable *table = lookupTable(row);
    const int entry = table ? table->displayValueIndex(level) : -1;
    if (entry < 0)
        return CvnModel::defaultValue(row);
    return table->displayValues().at(entry);
}

QVariant Va15805Model::defaultValue(const int &row) const
{
    switch (row) {
    case CommentsRow:
        return QString();
    case HeadsetRow:
        return 22;
    case IntercomRow:
    case MicBiasRow:
        return 1;
    case MicLevelPlusRow:
    case MicLevelMinusRow:
        // The default mic level follows what the chosen intercom takes at its MIC input; the
        // phones level below follows the headset's phones input in the same way.
        return levelDefault(MicLevelPlusRow, rowData(IntercomMicInputRow).toDouble());
    case PhonesLevelPlusRow:
    case PhonesLevelMinusRow:
        return levelDefault(PhonesLevelPlusRow, rowData(HeadsetPhonesInputRow).toDouble());
    default:
        return CvnModel::defaultValue(row);
    }
}

QVariant Va15805Model::labelDisplayRole(const int &row, const int &value) const
{
    if (row == MicBiasRow && value == 0)
        return QStringLiteral("Off");
    if (row == MicBiasRow && value == 1)
        return QStringLiteral("On");
    return QString::fromLatin1(va15805UndefinedLabel);
}

QVariant Va15805Model::nameDisplayRole(const int &row) const
{
    if (!va15805IsRow(row) || !va15805RowTable[row].caption)
        return QVariant();
    return QString::fromLatin1(va15805RowTable[row].caption);
}

void Va15805Model::resetToDefault(const int &row)
{
    // The result of setData is not looked at: the signal below goes out even if the row kept its
    // value.
    setData(index(row, CurrentValueColumn), editValue(row, DefaultValueColumn).toString(), Qt::EditRole);
    emit dataChanged(index(row, CurrentValueColumn), index(row, CurrentValueColumn));
}

void Va15805Model::onDataChanged(const int &row, const QVariant &)
{
    switch (row) {
    case HeadsetRow:
        // Looked-up rows change without being set themselves, so their views must be told. The
        // range relies on rows 6 and 7 lying next to each other.
        emit dataChanged(index(HeadsetMicOutputRow, CurrentValueColumn), index(HeadsetPhonesInputRow, CurrentValueColumn));
        // Another headset may take another phones table: its level starts at the headset's.
        resetToDefault(PhonesLevelPlusRow);
        break;
    case IntercomRow:
        emit dataChanged(index(IntercomPhonesOutputRow, CurrentValueColumn),
                         index(IntercomMicImpedanceRow, CurrentValueColumn));
        // The default comes from the new intercom's MIC input, so the row must already hold the
        // new id at this point. The minus row needs no reset, as it reads the plus row.
        resetToDefault(MicLevelPlusRow);
        break;
    default:
        break;
    }
}

bool Va15805Model::rowHasWidget(const int &row) const
{
    // Rows 11 to 13, the two minus legs and the headset impedance, get no control.
    return row <= IntercomMicImpedanceRow;
}

QVariant Va15805Model::undoNameDisplayRole(const int &row) const
{
    switch (row) {
    case HeadsetRow:
        return QStringLiteral("Assigned Headset");
    case IntercomRow:
        return QStringLiteral("Assigned Intercom");
    default:
        return nameString(row);
    }
}

QModelIndex Va15805Model::headsetCell(const int &column) const
{
    if (!g_headSetsModel)
        return QModelIndex();
    // The row holds the id of a record, not its position, so locate() has to find it. Callers fall
    // back on the value they were given when the result is invalid.
    const QModelIndex record = g_headSetsModel->locate(rowData(HeadsetRow).toUInt());
    return record.isValid() ? g_headSetsModel->index(record.row(), column) : QModelIndex();
}

QModelIndex Va15805Model::intercomCell(const int &column) const
{
    LowImpedanceIntercomsModel *intercoms = LowImpedanceIntercomsModel::instance();
    const QModelIndex record = intercoms->locate(rowData(IntercomRow).toUInt());
    return record.isValid() ? intercoms->index(record.row(), column) : QModelIndex();
}

QVariant Va15805Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    switch (row) {
    case HeadsetRow: {
        const QModelIndex record = g_headSetsModel ? g_headSetsModel->locate(value.toUInt()) : QModelIndex();
        if (record.isValid())
            return QStringLiteral("%1 %2").arg(g_headSetsModel->name(record), g_headSetsModel->model(record));
        return value;
    }
    case IntercomRow: {
        LowImpedanceIntercomsModel *intercoms = LowImpedanceIntercomsModel::instance();
        const QModelIndex record = intercoms->locate(value.toUInt());
        if (record.isValid())
            return QStringLiteral("%1 %2").arg(intercoms->company(record), intercoms->model(record));
        return value;
    }
    case MicBiasRow:
        return labelDisplayRole(row, value.toInt());
    case MicLevelPlusRow:
    case MicLevelMinusRow:
        // Zeros pad to the minimum width and the decimals are fixed: 0.5 becomes "0.500 mVrms",
        // and in the phones rows 1.5 becomes "1.50 Vrms".
        return QString::asprintf("%05.3f mVrms", value.toDouble());
    case PhonesLevelPlusRow:
    case PhonesLevelMinusRow:
        return QString::asprintf("%04.2f Vrms", value.toDouble());
    default:
        break;
    }
    QModelIndex cell;
    // Each table is tried in turn: row 9 is not a headset row, gives -1 there and finds column 6
    // of the intercom record. A row in neither table leaves the cell invalid and shows its value
    // unchanged.
    if (const int column = va15805LookupColumn(va15805HeadsetLookups, row); column >= 0)
        cell = headsetCell(column);
    else if (const int intercomColumn = va15805LookupColumn(va15805IntercomLookups, row); intercomColumn >= 0)
        cell = intercomCell(intercomColumn);
    return cell.isValid() ? cell.data(Qt::DisplayRole) : value;
}

QVariant Va15805Model::valueEditRole(const int &row, const QVariant &value) const
{
    switch (row) {
    case HeadsetRow:
    case IntercomRow:
        return value.toInt();
    case MicBiasRow:
        return 1;
    // The minus legs always carry the plus legs' setting.
    case MicLevelMinusRow:
        return rowData(MicLevelPlusRow);
    case PhonesLevelMinusRow:
        return rowData(PhonesLevelPlusRow);
    case HeadsetMicOutputRow:
    case HeadsetPhonesInputRow:
    case IntercomPhonesOutputRow:
    case IntercomMicInputRow: {
        // These four rows are each in one of the two tables, so a miss in the headset table means
        // that the intercom table has the row.
        const int headsetColumn = va15805LookupColumn(va15805HeadsetLookups, row);
        const QModelIndex cell = headsetColumn >= 0 ? headsetCell(headsetColumn)
                                                    : intercomCell(va15805LookupColumn(va15805IntercomLookups, row));
        return cell.isValid() ? QVariant(cell.data(Qt::EditRole).toDouble()) : value;
    }
    case HeadsetImpedanceRow:
    case IntercomMicImpedanceRow: {
        const QModelIndex cell = row == HeadsetImpedanceRow
            ? headsetCell(HeadSetsModel::PhonesImpedanceColumn)
            : intercomCell(va15805LookupColumn(va15805IntercomLookups, row));
        return cell.isValid() ? QVariant(cell.data(Qt::EditRole).toInt()) : value;
    }
    default:
        return value;
    }
}

bool Va15805Model::acceptsValue(const int &row, const QString &text) const
{
    switch (row) {
    // The minus legs carry the plus legs' setting: a file's text for them is never used, and a
    // saved one may be of the table the plus leg had before its headset or intercom changed.
    case MicLevelMinusRow:
    case PhonesLevelMinusRow:
        return true;
    default:
        return CvnModel::acceptsValue(row, text);
    }
}

QVariant Va15805Model::rowData(const int &row) const
{
    // Asks data() for the edit role, so other methods work with the value an editor would get and
    // not with display text such as a headset's name.
    return data(index(row, CurrentValueColumn), Qt::EditRole);
}
