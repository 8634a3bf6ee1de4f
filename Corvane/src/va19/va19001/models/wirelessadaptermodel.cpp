/*
 * Holds the behaviour adapters share, over a six-row table that the product passes in. Assigning
 * equipment starts a chain: onDataChanged() writes default levels to the two plus legs, and each
 * of those changes copies its value to the minus leg. The defaults come from defaultValue(), which
 * asks data() for the equipment's own level and matches it to an entry of the row's level table.
 * What a headset or other equipment is, and which level table applies, is left to the product's
 * overrides.
 */
#include "wirelessadaptermodel.h"

#include "lookuptable.h"

namespace {

const char *const wirelessAdapterNoValue = "No Value";
constexpr int wirelessAdapterDefaultEquipment = 1;

// Guards the lookups in m_rows, which has entries 0 to 5 only.
bool wirelessAdapterIsRow(const int &row)
{
    return row >= 0 && row < WirelessAdapterModel::RowCount;
}

bool wirelessAdapterIsMicRow(const int &row)
{
    return row == WirelessAdapterModel::MicLevelRow || row == WirelessAdapterModel::Mic2LevelRow;
}

} // namespace

WirelessAdapterModel::WirelessAdapterModel(const RowSpec *rows, QObject *parent)
    : CvnModel(parent)
    , m_rows(rows)
{
}

int WirelessAdapterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

QVariant WirelessAdapterModel::data(const QModelIndex &index, int role) const
{
    // The range test relies on the equipment roles being consecutive, 272 to 276, so a new role
    // has to lie between the two ends. Roles the product leaves unanswered go on to CvnModel.
    if (index.isValid() && index.row() == EquipmentRow && role >= EquipmentNameRole && role <= EquipmentImpedanceRole) {
        const QVariant answer = equipmentData(equipmentId(), role);
        if (answer.isValid())
            return answer;
    }
    return CvnModel::data(index, role);
}

QVariant WirelessAdapterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && wirelessAdapterIsRow(section))
        return QString::fromLatin1(m_rows[section].key);
    return CvnModel::headerData(section, orientation, role);
}

Qt::ItemFlags WirelessAdapterModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = CvnModel::flags(index);
    // The minus legs change only with their plus legs.
    if (index.isValid() && index.column() == CurrentValueColumn
        && (index.row() == Mic2LevelRow || index.row() == Phones2LevelRow))
        return base & ~Qt::ItemIsEnabled;
    return base;
}

QString WirelessAdapterModel::memoryDotAddress(const int &row) const
{
    if (!wirelessAdapterIsRow(row))
        return CvnModel::memoryDotAddress(row);
    return QString::fromLatin1(m_rows[row].address);
}

// Equipment starts as id 1. A level default is not fixed but worked out from the equipment
// assigned at the time of the call, so it changes with each assignment.
QVariant WirelessAdapterModel::defaultValue(const int &row) const
{
    switch (row) {
    case CommentsRow:
        return QString();
    case EquipmentRow:
        return wirelessAdapterDefaultEquipment;
    default:
        break;
    }
    if (!isLevelRow(row))
        return CvnModel::defaultValue(row);
    const int levelRole = wirelessAdapterIsMicRow(row) ? EquipmentMicLevelRole : EquipmentPhonesLevelRole;
    // Unknown equipment has no level and reads as 0.0, which is then matched like any other level.
    const double level = data(index(EquipmentRow, CurrentValueColumn), levelRole).toDouble();
    const LookUpTable *table = lookupTable(row);
    // A missing table is treated as an empty one: the entry stays -1 and the "No Value" text is
    // returned.
    const int entry = table ? table->displayValueIndex(level) : -1;
    // A table without entries has no level to offer; the device then keeps its bytes.
    if (entry < 0)
        return QString::fromLatin1(wirelessAdapterNoValue);
    return table->displayValues().at(entry);
}

QVariant WirelessAdapterModel::nameDisplayRole(const int &row) const
{
    // Level rows carry the equipment's text in place of a caption, so this test comes before the
    // caption lookup, which would find null for them.
    if (isLevelRow(row))
        return valueDisplayRole(EquipmentRow, currentValue(EquipmentRow)).toString() + QLatin1Char(':');
    if (!wirelessAdapterIsRow(row) || !m_rows[row].caption)
        return QVariant();
    return QString::fromLatin1(m_rows[row].caption);
}

// Only the plus legs and the equipment row pass a change on. The minus legs end in the default
// case, which stops the chain.
void WirelessAdapterModel::onDataChanged(const int &row, const QVariant &value)
{
    switch (row) {
    case MicLevelRow:
        setData(index(Mic2LevelRow, CurrentValueColumn), value, Qt::EditRole);
        break;
    case PhonesLevelRow:
        setData(index(Phones2LevelRow, CurrentValueColumn), value, Qt::EditRole);
        break;
    case EquipmentRow:
        // The level rows' names show the equipment.
        emit dataChanged(index(MicLevelRow, NameColumn), index(PhonesLevelRow, NameColumn));
        // The default is worked out afresh from the equipment now in the row, so a level chosen
        // earlier is replaced. The minus legs need no write here, as each plus leg's change brings
        // its own along.
        setData(index(MicLevelRow, CurrentValueColumn), editValue(MicLevelRow, DefaultValueColumn), Qt::EditRole);
        setData(index(PhonesLevelRow, CurrentValueColumn), editValue(PhonesLevelRow, DefaultValueColumn), Qt::EditRole);
        break;
    default:
        break;
    }
}

QVariant WirelessAdapterModel::undoNameDisplayRole(const int &row) const
{
    if (wirelessAdapterIsRow(row) && m_rows[row].undoName)
        return QString::fromLatin1(m_rows[row].undoName);
    return nameString(row);
}

QVariant WirelessAdapterModel::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (row == EquipmentRow)
        return equipmentText(value);
    // A level of 3.87 shows as "3.870 Vrms".
    if (isLevelRow(row))
        return QString::asprintf("%05.3f Vrms", value.toDouble());
    return value;
}

QVariant WirelessAdapterModel::valueEditRole(const int &row, const QVariant &value) const
{
    // An id held as text comes out as a number; text that is no number becomes 0.
    if (row == EquipmentRow)
        return value.toInt();
    return value;
}

int WirelessAdapterModel::equipmentId() const
{
    // The edit role lies outside the equipment roles, so data() can call this method without
    // coming back to it endlessly.
    return data(index(EquipmentRow, CurrentValueColumn), Qt::EditRole).toInt();
}
