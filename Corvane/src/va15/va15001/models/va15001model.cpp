/*
 * Holds the adapter's settings as rows and works out what views, files and the unit see of them.
 * Fixed facts about a row, such as key, address and kind of default, come from one table indexed
 * by row. Looked-up rows take their values from the audio system or radio reference table, using
 * the id held in another row, and the second leg of a balanced level takes the first leg's value.
 * A change is carried to dependent rows by onDataChanged, and rowData is the shared way to read a
 * current value.
 */
#include "va15001model.h"

#include "audiosystemsmodel.h"
#include "lookuptable.h"
#include "nonaircraftradios.h"

#include <QScopedValueRollback>
#include <QStringList>

namespace {

enum Va15001DefaultKind {
    Va15DefaultBase,     // the model base's answer
    Va15DefaultText,     // the text as given
    Va15DefaultNumber,   // the text read as an integer
    Va15DefaultMicLevel, // the mic level nearest the audio system's mic output
    Va15DefaultSidetone, // the sidetone table's default, or its first entry while sidetone is off
    Va15DefaultRxLevel   // the receive level nearest the radio's receive output
};

struct Va15001RowSpec
{
    const char *key;     // data-file key and vertical header
    const char *caption; // null: no caption
    const char *address; // empty for a row not stored in the product
    Va15001DefaultKind defaultKind;
    const char *defaultText;
};

// The row number is the index into this array, so the entries must stay in the order of the
// model's row constants. A row inserted in one place only would shift the key, address and default
// of those after it.
const Va15001RowSpec va15001RowTable[Va15001Model::RowCount] = {
    /*  0 */ {"Comments", nullptr, "", Va15DefaultText, ""},
    /*  1 */ {"A/C Audio System", "AIRCRAFT AUDIO SYSTEM:", "B:0.A0.41", Va15DefaultNumber, "1"},
    /*  2 */ {"Non-A/C Radio", "NON-AIRCRAFT RADIO:", "B:0.A0.42", Va15DefaultNumber, "1"},
    /*  3 */ {"Mic Impedance", "MIC IMPEDANCE:", "D:0.A2.03", Va15DefaultNumber, "0"},
    /*  4 */ {"Mic Bias", "MIC BIAS:", "D:0.A2.02", Va15DefaultNumber, "0"},
    /*  5 */ {"Mic Attenuate+", "MIC OUTPUT LEVEL:", "D:0.A2.00", Va15DefaultMicLevel, ""},
    /*  6 */ {"Sidetone Enabled", "ARTIFICIAL SIDETONE ENABLE:", "B:0.A0.40", Va15DefaultNumber, "0"},
    /*  7 */ {"Sidetone+", "ARTIFICIAL SIDETONE LEVEL:", "D:0.A4.00", Va15DefaultSidetone, ""},
    /*  8 */ {"Rx Attenuate+", "RECEIVE INPUT LEVEL:", "D:0.A4.02", Va15DefaultRxLevel, ""},
    /*  9 */ {"A/C Mic O/P", "MIC OUTPUT:", "", Va15DefaultBase, ""},
    /* 10 */ {"A/C Mic Bias Required", "MIC BIAS REQUIRED:", "", Va15DefaultBase, ""},
    /* 11 */ {"A/C Rx Input", "RECEIVE INPUT:", "", Va15DefaultBase, ""},
    /* 12 */ {"Radio Rx O/P", "RECEIVE OUTPUT:", "", Va15DefaultBase, ""},
    /* 13 */ {"Radio MIC O/P", "MIC INPUT:", "", Va15DefaultBase, ""},
    /* 14 */ {"Radio MIC O/P Impedance", "MIC INPUT IMPEDANCE:", "", Va15DefaultBase, ""},
    /* 15 */ {"Radio Sidetone Required", "SIDETONE REQUIRED:", "", Va15DefaultBase, ""},
    /* 16 */ {"Radio Bluetooth Profile", "BLUETOOTH PROFILE REQUIRED:", "", Va15DefaultBase, ""},
    /* 17 */ {"Mic Attenuate-", nullptr, "D:0.A2.01", Va15DefaultMicLevel, ""},
    /* 18 */ {"Sidetone-", nullptr, "D:0.A4.01", Va15DefaultSidetone, ""},
    /* 19 */ {"Rx Attenuate-", nullptr, "D:0.A4.03", Va15DefaultRxLevel, ""},
};

// A looked-up row: the reference table's column it shows and the one it edits with (-1: the
// row keeps its own value).
struct Va15001LookupColumns
{
    int row;
    int displayColumn;
    int editColumn;
};

const Va15001LookupColumns va15001AudioLookups[] = {
    {Va15001Model::AudioMicOutputRow, BaseAudioSystemsModel::Level4TextColumn, BaseAudioSystemsModel::Level4Column},
    {Va15001Model::AudioMicBiasRequiredRow, BaseAudioSystemsModel::YesNoColumn, BaseAudioSystemsModel::YesNoColumn},
    {Va15001Model::AudioRxInputRow, BaseAudioSystemsModel::Level3Column, BaseAudioSystemsModel::Level3Column},
};

const Va15001LookupColumns va15001RadioLookups[] = {
    {Va15001Model::RadioRxOutputRow, NonAircraftRadios::RxOutputColumn, NonAircraftRadios::RxOutputColumn},
    {Va15001Model::RadioMicInputRow, NonAircraftRadios::MicInputColumn, -1},
    {Va15001Model::RadioMicImpedanceRow, NonAircraftRadios::ImpedanceColumn, -1},
    {Va15001Model::RadioSidetoneRequiredRow, NonAircraftRadios::YesNoColumn, NonAircraftRadios::YesNoColumn},
    {Va15001Model::RadioBluetoothProfileRow, NonAircraftRadios::BluetoothProfileColumn,
     NonAircraftRadios::BluetoothProfileColumn},
};

// The id row and the lookup of a looked-up row; null when the row is none.
const Va15001LookupColumns *va15001Lookup(const int &row, int *idRow)
{
    // The id row is written only when a lookup is found, so callers give it a starting value.
    for (const Va15001LookupColumns &lookup : va15001AudioLookups) {
        if (lookup.row == row) {
            *idRow = Va15001Model::AudioSystemRow;
            return &lookup;
        }
    }
    for (const Va15001LookupColumns &lookup : va15001RadioLookups) {
        if (lookup.row == row) {
            *idRow = Va15001Model::RadioRow;
            return &lookup;
        }
    }
    return nullptr;
}

// The potentiometer wipers used as switches: fully off (FFh) is the switch's 0.
constexpr char va15001SwitchOffByte = '\xFF';
constexpr char va15001SwitchOnByte = '\x00';

const char *const va15001UndefinedLabel = "Undefined Label";

bool va15001IsRow(const int &row)
{
    return row >= 0 && row < Va15001Model::RowCount;
}

// The second leg of a balanced level pair's first leg.
int va15001SecondLegOf(const int &row)
{
    // Meant for first legs only: the default branch serves the receive pair, and any other row
    // would end up there as well.
    switch (row) {
    case Va15001Model::MicAttenuatePlusRow:
        return Va15001Model::MicAttenuateMinusRow;
    case Va15001Model::SidetonePlusRow:
        return Va15001Model::SidetoneMinusRow;
    default:
        return Va15001Model::RxAttenuateMinusRow;
    }
}

bool va15001IsSwitchRow(const int &row)
{
    return row == Va15001Model::MicImpedanceRow || row == Va15001Model::MicBiasRow;
}

} // namespace

Va15001Model::Va15001Model(QObject *parent)
    : CvnModel(parent)
{
    setObjectName(QStringLiteral("Va15001Model"));
}

Va15001Model::~Va15001Model() = default;

int Va15001Model::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent, which is a cell, has no rows beneath it.
    return parent.isValid() ? 0 : RowCount;
}

QVariant Va15001Model::data(const QModelIndex &index, int role) const
{
    if (role == LookupValuesRole && index.isValid() && index.model() == this) {
        switch (index.row()) {
        case MicImpedanceRow:
        case MicBiasRow:
        case SidetoneEnabledRow:
            // The position in the list is the row's value: for mic impedance, entry 0 is "150
            // Ohms" and entry 1 is "8 Ohms". Taking the texts from labelDisplayRole keeps the
            // choices and the displayed value the same.
            return QStringList{labelDisplayRole(index.row(), 0).toString(), labelDisplayRole(index.row(), 1).toString()};
        default:
            break;
        }
    }
    return CvnModel::data(index, role);
}

QVariant Va15001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && va15001IsRow(section))
        return QString::fromLatin1(va15001RowTable[section].key);
    return CvnModel::headerData(section, orientation, role);
}

Qt::ItemFlags Va15001Model::flags(const QModelIndex &index) const
{
    // The base class decides first and the cases below only take flags away. Cells outside the
    // current value column keep the base's answer.
    const Qt::ItemFlags base = CvnModel::flags(index);
    if (!index.isValid() || index.column() != CurrentValueColumn || !va15001IsRow(index.row()))
        return base;
    const int row = index.row();
    if (row == SidetonePlusRow) {
        // No sidetone level to set while the sidetone is off.
        return rowData(SidetoneEnabledRow).toInt() == 0 ? base & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled) : base;
    }
    // These values belong to the reference tables, so they can be read here but not edited.
    if (rowInRange(row, AudioMicOutputRow, RadioSidetoneRequiredRow))
        return base & ~Qt::ItemIsEditable;
    // A second leg follows its first leg, so it is neither editable nor enabled.
    if (rowInRange(row, MicAttenuateMinusRow, RxAttenuateMinusRow))
        return base & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled);
    return base;
}

LookUpTable *Va15001Model::lookupTable(const int &row) const
{
    // Both mic legs use the table that fits the present impedance: value 1 (8 Ohms) picks the 8
    // Ohm table, and anything else the 150 Ohm one. A mic level is therefore only meaningful
    // together with the impedance row, and changing that row has to renew the level.
    if (row == MicAttenuatePlusRow || row == MicAttenuateMinusRow)
        return CvnModel::lookupTable(rowData(MicImpedanceRow).toInt() == 1 ? int(MicLevels8OhmKey)
                                                                           : int(MicLevels150OhmKey));
    return CvnModel::lookupTable(row);
}

QString Va15001Model::memoryDotAddress(const int &row) const
{
    if (!va15001IsRow(row))
        return CvnModel::memoryDotAddress(row);
    return QString::fromLatin1(va15001RowTable[row].address);
}

QString Va15001Model::productDescription() const
{
    return QStringLiteral("Universal Radio Adapter - Radio");
}

QString Va15001Model::productModel() const
{
    return QStringLiteral("VA15-001");
}

void Va15001Model::readModelData(const bool &initial)
{
    // The file has to be set first, since the next call reads productDataFile(). Sidetone and
    // receive levels are stored under both legs' rows, while the mic tables get keys of their own
    // because lookupTable chooses between them by impedance.
    setProductDataFile(productDataFileName(QStringLiteral("va15001/va15001.dat")));
    readLevelTables(initial, productDataFile(),
                    {{"MicAttenuate-8", {MicLevels8OhmKey}},
                     {"MicAttenuate-150", {MicLevels150OhmKey}},
                     {"Sidetone", {SidetonePlusRow, SidetoneMinusRow}},
                     {"RxAttenuate", {RxAttenuatePlusRow, RxAttenuateMinusRow}}});
}

QVariant Va15001Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    // For a switch row with data the base's answer is replaced by the first byte's meaning: FFh
    // gives 0 and any other byte gives 1, so 00h and 80h both read as on. With no bytes the base's
    // answer stands.
    const QVariant value = CvnModel::fromEmbedded(row, bytes);
    if (!va15001IsSwitchRow(row) || bytes.isEmpty())
        return value;
    return bytes.at(0) == va15001SwitchOffByte ? QStringLiteral("0") : QStringLiteral("1");
}

QByteArray Va15001Model::toEmbedded(const int &row) const
{
    // A switch row is always sent as one byte made from its value, 0 as FFh and 1 as 00h, so
    // fromEmbedded reads back the same state. Other rows keep the base's encoding.
    const QByteArray bytes = CvnModel::toEmbedded(row);
    if (!va15001IsSwitchRow(row))
        return bytes;
    // Zero and a text that is no number both leave the switch off.
    return QByteArray(1, rowData(row).toString().toInt() != 0 ? va15001SwitchOnByte : va15001SwitchOffByte);
}

QVariant Va15001Model::nearestLevel(const int &row, const double &value) const
{
    // A missing table and a value with no matching entry both give -1, which leads to the base's
    // default instead of an access outside the list.
    const LookUpTable *table = lookupTable(row);
    const int entry = table ? table->displayValueIndex(value) : -1;
    if (entry < 0)
        return CvnModel::defaultValue(row);
    return table->displayValues().at(entry);
}

QVariant Va15001Model::defaultValue(const int &row) const
{
    if (!va15001IsRow(row))
        return CvnModel::defaultValue(row);
    // The level defaults are not constants: they depend on the chosen audio system, radio,
    // impedance and sidetone switch at the time of the call. Both legs of a pair share a kind, so
    // they are given the same default.
    const Va15001RowSpec &spec = va15001RowTable[row];
    switch (spec.defaultKind) {
    case Va15DefaultText:
        return QString::fromLatin1(spec.defaultText);
    case Va15DefaultNumber:
        return QString::fromLatin1(spec.defaultText).toInt();
    case Va15DefaultMicLevel:
        return nearestLevel(row, rowData(AudioMicOutputRow).toDouble());
    case Va15DefaultRxLevel:
        return nearestLevel(row, rowData(RadioRxOutputRow).toDouble());
    case Va15DefaultSidetone: {
        const LookUpTable *table = lookupTable(row);
        // While sidetone is on, the base supplies the default. While it is off, the first table
        // entry is used, unless the table is missing or empty, when taking that entry would be
        // invalid.
        if (rowData(SidetoneEnabledRow).toInt() != 0 || !table || table->displayValues().isEmpty())
            return CvnModel::defaultValue(row);
        return table->displayValues().first();
    }
    case Va15DefaultBase:
        break;
    }
    return CvnModel::defaultValue(row);
}

QVariant Va15001Model::labelDisplayRole(const int &row, const int &value) const
{
    // Only 0 and 1 have texts; any other value, for instance 2 or -1, shows the undefined label.
    const auto pick = [&value](const char *zero, const char *one) {
        if (value == 0)
            return QString::fromLatin1(zero);
        if (value == 1)
            return QString::fromLatin1(one);
        return QString::fromLatin1(va15001UndefinedLabel);
    };
    switch (row) {
    case MicImpedanceRow:
        return pick("150 Ohms", "8 Ohms");
    case MicBiasRow:
    case SidetoneEnabledRow:
        return pick("Off", "On");
    default:
        return QString::fromLatin1(va15001UndefinedLabel);
    }
}

QVariant Va15001Model::nameDisplayRole(const int &row) const
{
    // A row without a caption, such as a second leg, gives an invalid variant rather than an empty
    // text.
    if (!va15001IsRow(row) || !va15001RowTable[row].caption)
        return QVariant();
    return QString::fromLatin1(va15001RowTable[row].caption);
}

void Va15001Model::resetRow(const int &row, const QVariant &value)
{
    // The value is stored before the signal goes out, so listeners read the new one. The signal is
    // sent whatever setData returns, which also refreshes a cell whose value stayed equal while
    // its level table changed.
    setData(index(row, CurrentValueColumn), value, Qt::EditRole);
    emit dataChanged(index(row, CurrentValueColumn), index(row, CurrentValueColumn));
}

void Va15001Model::onDataChanged(const int &row, const QVariant &value)
{
    switch (row) {
    case AudioSystemRow:
        // The looked-up rows have just moved to another record without being written themselves,
        // so views are told to read them again.
        emit dataChanged(index(AudioMicOutputRow, CurrentValueColumn), index(AudioRxInputRow, CurrentValueColumn));
        // The requirement is reduced to a switch value: any non-zero number turns the bias on, and
        // zero or an unreadable text turns it off.
        resetRow(MicBiasRow, rowData(AudioMicBiasRequiredRow).toInt() != 0 ? 1 : 0);
        // The mic default is the level nearest the new system's mic output, so a level set earlier
        // is replaced when the system changes.
        resetRow(MicAttenuatePlusRow, editValue(MicAttenuatePlusRow, DefaultValueColumn));
        break;
    case RadioRow:
        emit dataChanged(index(RadioRxOutputRow, CurrentValueColumn),
                         index(RadioBluetoothProfileRow, CurrentValueColumn));
        // A new radio sets the sidetone switch from its own requirement, and the receive level
        // then returns to the entry nearest that radio's output.
        resetRow(SidetoneEnabledRow, rowData(RadioSidetoneRequiredRow).toInt() != 0 ? 1 : 0);
        resetRow(RxAttenuatePlusRow, editValue(RxAttenuatePlusRow, DefaultValueColumn));
        break;
    case MicImpedanceRow:
        // The impedance chose the other mic level table. A read gives the level the unit holds,
        // read through that table; an edit gives the table's default.
        if (m_receiving && !rxEmbeddedValue(MicAttenuatePlusRow).isEmpty())
            resetRow(MicAttenuatePlusRow, fromEmbedded(MicAttenuatePlusRow, rxEmbeddedValue(MicAttenuatePlusRow)));
        else
            resetRow(MicAttenuatePlusRow, editValue(MicAttenuatePlusRow, DefaultValueColumn));
        break;
    // The second leg holds what it shows, its first leg's level, so a file keeps that level.
    case MicAttenuatePlusRow:
    case SidetonePlusRow:
    case RxAttenuatePlusRow:
        setCurrentValue(va15001SecondLegOf(row), value);
        break;
    case MicAttenuateMinusRow:
    case SidetoneMinusRow:
    case RxAttenuateMinusRow:
        // rowData returns the first leg's level for these rows, so a differing value written to a
        // second leg is overwritten. With the first leg at 0.5, writing 0.7 here ends as 0.5.
        setCurrentValue(row, rowData(row));
        break;
    case SidetoneEnabledRow: {
        // Switching sidetone on gives the level its default. Switching it off gives the row's
        // minimum if it has one, and flags then locks the level.
        QVariant level = editValue(SidetonePlusRow, DefaultValueColumn);
        if (value.toInt() == 0) {
            const QVariant first = data(index(SidetonePlusRow, CurrentValueColumn), MinimumValueRole);
            if (first.isValid())
                level = first;
        }
        resetRow(SidetonePlusRow, level);
        break;
    }
    default:
        break;
    }
}

bool Va15001Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Writes to the embedded value column are data from the unit; the rest go straight to the
    // base.
    if (role != Qt::EditRole || !index.isValid() || index.column() != EmbeddedValueColumn)
        return CvnModel::setData(index, value, role);
    // onDataChanged tests this flag on an impedance change to tell a read from an edit. The
    // rollback restores the earlier value on every way out, so a later edit is not mistaken for a
    // read.
    const QScopedValueRollback<bool> receiving(m_receiving, true);
    return CvnModel::setData(index, value, role);
}

QString Va15001Model::valueOfFileText(const int &row, const QString &text) const
{
    if (row != MicAttenuateMinusRow)
        return CvnModel::valueOfFileText(row, text);
    // Both impedance tables are tried because the text may belong to the one not selected at the
    // moment. A text found in either gives the first leg's level, and one found in neither goes to
    // the base.
    for (const int table : {int(MicLevels8OhmKey), int(MicLevels150OhmKey)}) {
        const LookUpTable *levels = CvnModel::lookupTable(table);
        if (levels && levels->holdsEntry(text))
            return rowData(MicAttenuatePlusRow).toString();
    }
    return CvnModel::valueOfFileText(row, text);
}

bool Va15001Model::rowHasWidget(const int &row) const
{
    // The second legs come after the last looked-up row and are left out, as their level is set
    // through the first leg.
    return row >= 0 && row <= RadioBluetoothProfileRow;
}

QVariant Va15001Model::undoNameDisplayRole(const int &row) const
{
    switch (row) {
    case AudioSystemRow:
        return QStringLiteral("Assigned Aircraft Audio System");
    case RadioRow:
        return QStringLiteral("Assigned Non-Aircraft Radio");
    default:
        return nameString(row);
    }
}

QModelIndex Va15001Model::referenceCell(const int &idRow, const int &column) const
{
    CvnCsvModel *table = nullptr;
    if (idRow == AudioSystemRow)
        table = AudioSystemsModel::instance();
    else if (idRow == RadioRow)
        table = g_nonAircraftRadios;
    // A missing table and an id with no record both give an invalid index, which the display and
    // edit methods treat as no answer and then return the value passed in.
    if (!table)
        return QModelIndex();
    const QModelIndex record = table->locate(rowData(idRow).toUInt());
    return record.isValid() ? table->index(record.row(), column) : QModelIndex();
}

QVariant Va15001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    switch (row) {
    case AudioSystemRow:
    case RadioRow: {
        CvnCsvModel *table = nullptr;
        if (row == AudioSystemRow)
            table = AudioSystemsModel::instance();
        else
            table = g_nonAircraftRadios;
        // The id is taken from the argument, not from the current row, so a value from another
        // column can be named too. An id without a record is shown as the bare number.
        const QModelIndex record = table ? table->locate(value.toUInt()) : QModelIndex();
        if (record.isValid())
            return QStringLiteral("%1 %2").arg(table->company(record), table->model(record));
        return value;
    }
    case MicImpedanceRow:
    case MicBiasRow:
    case SidetoneEnabledRow:
        return labelDisplayRole(row, value.toInt());
    case MicAttenuatePlusRow:
    case MicAttenuateMinusRow:
        // Three decimals for mic levels and two for receive levels: 0.25 becomes "0.250 Vrms" here
        // and "0.25 Vrms" below.
        return QString::asprintf("%05.3f Vrms", value.toDouble());
    case RxAttenuatePlusRow:
    case RxAttenuateMinusRow:
        return QString::asprintf("%04.2f Vrms", value.toDouble());
    case SidetonePlusRow:
    case SidetoneMinusRow:
        return QStringLiteral("%1 dB").arg(value.toString());
    default:
        break;
    }
    int idRow = AudioSystemRow;
    // Unlike the id rows above, a looked-up row ignores the argument as long as its cell is found,
    // and follows the record that the current id selects.
    if (const Va15001LookupColumns *lookup = va15001Lookup(row, &idRow)) {
        const QModelIndex cell = referenceCell(idRow, lookup->displayColumn);
        if (cell.isValid())
            return cell.data(Qt::DisplayRole);
    }
    return value;
}

QVariant Va15001Model::valueEditRole(const int &row, const QVariant &value) const
{
    switch (row) {
    case AudioSystemRow:
    case RadioRow:
        // Ids leave as integers whatever type they were stored in; a text that is no number
        // becomes 0.
        return value.toInt();
    // The second leg of each balanced pair always takes the first leg's level.
    case MicAttenuateMinusRow:
        // This reads another row from within a read. It ends there because first legs are not
        // redirected in turn.
        return rowData(MicAttenuatePlusRow);
    case SidetoneMinusRow:
        return rowData(SidetonePlusRow);
    case RxAttenuateMinusRow:
        return rowData(RxAttenuatePlusRow);
    default:
        break;
    }
    int idRow = AudioSystemRow;
    if (const Va15001LookupColumns *lookup = va15001Lookup(row, &idRow)) {
        // An edit column of -1 skips the reference table, so radio mic input and impedance return
        // the value passed in, although their display text is looked up.
        const QModelIndex cell = lookup->editColumn >= 0 ? referenceCell(idRow, lookup->editColumn) : QModelIndex();
        if (cell.isValid())
            return cell.data(Qt::EditRole);
    }
    return value;
}

QVariant Va15001Model::rowData(const int &row) const
{
    // Reading in the edit role through data() gives derived rows their derived value: a second leg
    // answers with its first leg's level, and a looked-up row with its reference cell.
    return data(index(row, CurrentValueColumn), Qt::EditRole);
}
