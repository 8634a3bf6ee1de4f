#include "oldvabstracttablemodel.h"

#include "vabstractdataobject.h"
#include "vmodelroles.h"
#include "vmodelsupport.h"

OldVAbstractTableModel::OldVAbstractTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("OldVAbstractTableModel"));
}

// The records are children of the model (subclasses create them so) and go with it.
OldVAbstractTableModel::~OldVAbstractTableModel() = default;

// A cell has no rows below it: answering the table's rows there would make walkers of the
// tree (views, recursive proxies) descend into the same rows again and again.
int OldVAbstractTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant OldVAbstractTableModel::data(const QModelIndex &index, int role) const
{
    // No option bits here: no link flags, and the cursor follows the link alone.
    if (const auto answer = VModelSupport::stateData(this, index, role, nullptr))
        return *answer;

    switch (role) {
    case Qt::DisplayRole:
        return data(index, Qt::EditRole);
    case Qt::EditRole: {
        const VAbstractDataObject *record = dataObjectAtRow(index.row());
        if (!record || index.column() >= record->fieldCount())
            return QVariant();
        return record->data(index.column());
    }
    case VModelRoles::CursorShapeRole:
        if (!data(index, VModelRoles::LinkRole).toString().isEmpty())
            return int(Qt::PointingHandCursor);
        return QVariant();
    default:
        return QVariant();
    }
}

bool OldVAbstractTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    if (value == data(index, Qt::EditRole))
        return true;
    VAbstractDataObject *record = dataObjectAtRow(index.row());
    if (!record)
        return false;
    setDataObjectValue(record, index.column(), value);
    emit dataChanged(index, index, {});
    return true;
}

bool OldVAbstractTableModel::insertRows(int row, int count, const QModelIndex &)
{
    if (count <= 0 || row < 0 || row > m_rows.size())
        return false;

    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        RowEntry entry;
        entry.working = newDataObject();
        m_rows.insert(row + i, entry);
    }
    endInsertRows();
    return true;
}

bool OldVAbstractTableModel::removeRows(int row, int count, const QModelIndex &)
{
    if (count <= 0 || row < 0 || row + count > rowCount())
        return false;

    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int r = row + count - 1; r >= row; --r) {
        if (r >= m_rows.size())
            continue;
        const RowEntry entry = m_rows.takeAt(r);
        delete entry.working;
        delete entry.saved;
    }
    endRemoveRows();
    return true;
}

Qt::ItemFlags OldVAbstractTableModel::flags(const QModelIndex &index) const
{
    return VModelSupport::editableFlags(index, QAbstractTableModel::flags(index));
}

bool OldVAbstractTableModel::insertFromJsonObject(const QJsonObject &object)
{
    return appendRecords(1, [&](VAbstractDataObject *record, int) { record->fromJsonObject(object); });
}

bool OldVAbstractTableModel::insertFromJsonArray(const QJsonArray &array)
{
    return appendRecords(array.size(), [&](VAbstractDataObject *record, int i) {
        record->fromJsonObject(array.at(i).toObject());
    });
}

bool OldVAbstractTableModel::insertFromFieldsMap(const QMap<QString, QVariant> &map)
{
    return appendRecords(1, [&](VAbstractDataObject *record, int) { record->fromFieldsMap(map); });
}

bool OldVAbstractTableModel::insertFromFieldsMapList(const QList<QMap<QString, QVariant>> &maps)
{
    return appendRecords(maps.size(), [&](VAbstractDataObject *record, int i) {
        record->fromFieldsMap(maps.at(i));
    });
}

bool OldVAbstractTableModel::insertFromStringsList(const QList<QStringList> &rows)
{
    return appendRecords(rows.size(), [&](VAbstractDataObject *record, int i) {
        record->fromStringList(rows.at(i));
    });
}

bool OldVAbstractTableModel::insertFromStrings(const QStringList &strings)
{
    return appendRecords(1, [&](VAbstractDataObject *record, int) { record->fromStringList(strings); });
}

bool OldVAbstractTableModel::itemIsEditable(const QModelIndex &) const
{
    return true;
}

bool OldVAbstractTableModel::itemIsValid(const QModelIndex &) const
{
    return true;
}

QString OldVAbstractTableModel::itemInvalidReason(const QModelIndex &) const
{
    return VModelSupport::noReasonGiven();
}

bool OldVAbstractTableModel::copy(const QModelIndex &from, const QModelIndex &to)
{
    if (!from.isValid() || !to.isValid())
        return false;
    VAbstractDataObject *source = dataObjectAtRow(from.row());
    VAbstractDataObject *target = dataObjectAtRow(to.row());
    if (!source || !target)
        return false;
    *target = *source;
    VModelSupport::announceRowsChanged(this, to.row(), to.row());
    return true;
}

void OldVAbstractTableModel::revertRow(const int &row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const RowEntry entry = m_rows.at(row);
    if (!entry.saved) {
        // Never submitted.
        removeRows(row, 1);
        return;
    }
    if (*entry.working != *entry.saved) {
        *entry.working = *entry.saved;
        VModelSupport::announceRowsChanged(this, row, row);
    }
}

void OldVAbstractTableModel::setDataObjectValue(VAbstractDataObject *record, const int &column,
                                                const QVariant &value)
{
    record->setData(column, value);
}

VAbstractDataObject *OldVAbstractTableModel::dataObjectAtRow(const int &row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return m_rows.at(row).working;
}

VAbstractDataObject *OldVAbstractTableModel::dataObjectAt(const QModelIndex &index) const
{
    return dataObjectAtRow(index.row());
}

void OldVAbstractTableModel::revert()
{
    // Last row first, so that removing never-submitted rows does not shift the rows still
    // to be visited.
    for (int row = rowCount() - 1; row >= 0; --row)
        revertRow(row);
}

bool OldVAbstractTableModel::submit()
{
    for (int row = 0; row < m_rows.size(); ++row)
        saveRow(row);
    return true;
}

// Appends count rows in one insertion, lets each new working record read its item and
// gives it a saved copy, so that imported rows count as submitted.
bool OldVAbstractTableModel::appendRecords(int count,
                                           const std::function<void(VAbstractDataObject *, int)> &read)
{
    if (count <= 0)
        return false;
    const int first = rowCount();
    if (!insertRows(first, count))
        return false;
    for (int i = 0; i < count; ++i) {
        if (VAbstractDataObject *record = dataObjectAtRow(first + i)) {
            read(record, i);
            saveRow(first + i);
        }
    }
    VModelSupport::announceRowsChanged(this, first, first + count - 1);
    return true;
}

void OldVAbstractTableModel::saveRow(int row)
{
    RowEntry &entry = m_rows[row];
    if (!entry.working)
        return;
    if (entry.saved)
        *entry.saved = *entry.working;
    else
        entry.saved = newDataObject(entry.working);
}
