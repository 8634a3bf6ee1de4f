/*
 * Describes the second version as a set of differences from Va14001Model. One constant table
 * overrides keys, addresses and defaults of inherited rows, the other supplies the rows from 19
 * on. The header, address and default lookups try the added rows first, then the changed ones, and
 * pass everything else to the base class. A new difference therefore belongs in a table, unless it
 * depends on the profile or on how a value is shown.
 */
#include "va14001modelv2.h"

namespace {

// The three overrides are independent. Row 16 replaces its key and address but keeps the inherited
// default; row 10 replaces its address and default but keeps its key.
struct Va14001v2RowSpec
{
    int row;
    const char *key;     // null: the first version's key
    const char *address; // null: the first version's address; empty: no memory place
    int defaultValue;    // -1: the first version's default
};

// The rows of the first version that the second one changes.
const Va14001v2RowSpec va14001v2ChangedRows[] = {
    {1, nullptr, "B:0.A0.38", -1},
    {2, nullptr, "B:0.A0.3A", -1},
    {3, nullptr, "B:0.A0.39", -1},
    {4, nullptr, "B:0.A0.3C", -1},
    {7, nullptr, "I:0.A0.03.HE", -1},
    {8, nullptr, "I:0.A0.04.LE", -1},
    {10, nullptr, "", 1},
    {11, nullptr, "B:0.A0.3B", -1},
    {16, "Music Left - Attenuate (Not Used)", "", -1},
};

// These rows have no first-version text to fall back on, so key and address must be set. Only the
// caption is tested for null.
struct Va14001v2AddedRow
{
    const char *key;
    const char *address;
    int defaultValue; // -1: the level table's
    const char *caption;
};

// Indexed by row minus 19, so the order must follow the row numbers: row 24 reads entry 5. Too few
// entries would still compile and leave null texts at the end.
const Va14001v2AddedRow va14001v2AddedRows[Va14001Modelv2::RowCountv2 - Va14001Model::RowCount] = {
    /* 19 */ {"MIC Input Level", "D:0.A2.01", -1, "MIC INPUT LEVEL:"},
    /* 20 */ {"MUSIC Input Select", "I:0.A0.05.LD", 0, "MUSIC INPUT SELECT:"},
    /* 21 */ {"IO_0 EAN", "I:0.A0.00.HD", 1, nullptr},
    /* 22 */ {"IO_1 P2_0", "I:0.A0.01.HD", 1, nullptr},
    /* 23 */ {"IO_2 P2_4", "I:0.A0.02.HD", 1, nullptr},
    /* 24 */ {"IO_6 PAIRING SELECT", "I:0.A0.06.HD", 1, "PAIRING SELECT:"},
    /* 25 */ {"IO_7 BUS SELECT", "I:0.A0.07.HD", 1, "BUS SELECT:"},
    /* 26 */ {"IO_8 CONFIG RESET", "I:0.A0.08.HD", 1, nullptr},
};

const Va14001v2RowSpec *va14001v2Changed(const int &row)
{
    for (const Va14001v2RowSpec &spec : va14001v2ChangedRows) {
        if (spec.row == row)
            return &spec;
    }
    return nullptr;
}

const Va14001v2AddedRow *va14001v2Added(const int &row)
{
    // Keeps the index inside the eight entries: row 26 reads the last one, while 18 and 27 give
    // null.
    if (row < Va14001Model::RowCount || row >= Va14001Modelv2::RowCountv2)
        return nullptr;
    return &va14001v2AddedRows[row - Va14001Model::RowCount];
}

// Pin rows whose values show as "0" and "1".
bool va14001v2IsSwitchRow(const int &row)
{
    // Rows 21 to 23 and 26 are left out, so their values are shown by the first version's rules.
    return row == Va14001Modelv2::MusicInputSelectRow || row == Va14001Modelv2::PairingSelectRow
           || row == Va14001Modelv2::BusSelectRow;
}

} // namespace

Va14001Modelv2::Va14001Modelv2(QObject *parent)
    : Va14001Model(parent)
{
    setObjectName(QStringLiteral("Va14001Modelv2"));
    // readModelData takes its level tables from this file, so the name has to be set before it
    // runs.
    setProductDataFile(productDataFileName(QStringLiteral("va14001/va14001-v2.dat")));
}

Va14001Modelv2::~Va14001Modelv2() = default;

int Va14001Modelv2::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCountv2;
}

QVariant Va14001Modelv2::data(const QModelIndex &index, int role) const
{
    // The model check keeps an index of another model with the same row number from getting these
    // labels.
    if (index.isValid() && index.model() == this && role == LookupValuesRole && va14001v2IsSwitchRow(index.row()))
        return twoLabels(index.row());
    return Va14001Model::data(index, role);
}

QVariant Va14001Modelv2::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
        if (const Va14001v2AddedRow *added = va14001v2Added(section))
            return QString::fromLatin1(added->key);
        const Va14001v2RowSpec *changed = va14001v2Changed(section);
        if (changed && changed->key)
            return QString::fromLatin1(changed->key);
    }
    return Va14001Model::headerData(section, orientation, role);
}

Qt::ItemFlags Va14001Modelv2::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = Va14001Model::flags(index);
    // Depends on row 10: in the transmitter profile the two input rows are disabled in the value
    // column, while their other columns keep the base's flags.
    if (index.isValid() && index.column() == CurrentValueColumn
        && (index.row() == MicInputLevelRow || index.row() == MusicInputSelectRow) && profile() == 0)
        return Qt::NoItemFlags;
    return flags;
}

QString Va14001Modelv2::memoryDotAddress(const int &row) const
{
    if (const Va14001v2AddedRow *added = va14001v2Added(row))
        return QString::fromLatin1(added->address);
    const Va14001v2RowSpec *changed = va14001v2Changed(row);
    // An empty address is an answer too: row 10 stops here instead of falling back to the first
    // version's place.
    if (changed && changed->address)
        return QString::fromLatin1(changed->address);
    return Va14001Model::memoryDotAddress(row);
}

int Va14001Modelv2::modelVersion() const
{
    return 2;
}

// Replaces the base's reading instead of extending it. Rows 5, 6 and 17 share one table; row 16,
// without a memory place here, gets none.
void Va14001Modelv2::readModelData(const bool &initial)
{
    // No Bluetooth module on this version: no command lists.
    readLevelTables(initial, productDataFile(),
                    {{"MusicAttenuate", {MusicLeftAttenuateRow, MusicRightAttenuateRow, MusicRightMinusRow}},
                     {"MicInputLevels", {MicInputLevelRow}}});
}

QVariant Va14001Modelv2::defaultValue(const int &row) const
{
    if (const Va14001v2AddedRow *added = va14001v2Added(row)) {
        // Zero is a real default, as for row 20, so only a negative number passes on to the level
        // table.
        if (added->defaultValue >= 0)
            return added->defaultValue;
        return CvnModel::defaultValue(row);
    }
    const Va14001v2RowSpec *changed = va14001v2Changed(row);
    if (changed && changed->defaultValue >= 0)
        return changed->defaultValue;
    return Va14001Model::defaultValue(row);
}

QVariant Va14001Modelv2::labelDisplayRole(const int &row, const int &value) const
{
    if (va14001v2IsSwitchRow(row) && (value == 0 || value == 1))
        return QString::number(value);
    return Va14001Model::labelDisplayRole(row, value);
}

QVariant Va14001Modelv2::nameDisplayRole(const int &row) const
{
    if (const Va14001v2AddedRow *added = va14001v2Added(row))
        return added->caption ? QVariant(QString::fromLatin1(added->caption)) : QVariant();
    return Va14001Model::nameDisplayRole(row);
}

QVariant Va14001Modelv2::valueDisplayRole(const int &row, const QVariant &value) const
{
    // Two decimals at any size: 0.5 shows as "0.50 Vrms" and 1.234 as "1.23 Vrms".
    if (row == MicInputLevelRow)
        return QString::asprintf("%04.2f Vrms", value.toDouble());
    // An invalid value converts to 0 and so shows as "0".
    if (va14001v2IsSwitchRow(row))
        return labelDisplayRole(row, value.toInt());
    return Va14001Model::valueDisplayRole(row, value);
}
