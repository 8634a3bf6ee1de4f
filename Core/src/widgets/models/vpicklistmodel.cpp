#include "vpicklistmodel.h"

#include <QColor>

#include <algorithm>

namespace {

const char *const checkedBackground = "#cde8ff";
const char *const uncheckedBackground = "#ffffff";

} // namespace

VPickListModel::VPickListModel(QObject *parent) : QStringListModel(parent) {}

VPickListModel::VPickListModel(const QStringList &strings, QObject *parent)
    : QStringListModel(strings, parent)
{
}

void VPickListModel::setStrings(const QStringList &strings, const QStringList &descriptions)
{
    clearSelection();
    m_descriptions = descriptions;
    QStringList trimmed;
    trimmed.reserve(strings.size());
    for (const QString &s : strings)
        trimmed << s.trimmed();
    setStringList(trimmed);
}

VPickListModel::SelectionMode VPickListModel::selectionMode() const
{
    return m_selectionMode;
}

void VPickListModel::setSelectionMode(SelectionMode mode)
{
    m_selectionMode = mode;
}

VPickListModel::CheckMode VPickListModel::checkMode() const
{
    return m_checkMode;
}

void VPickListModel::setCheckMode(CheckMode mode)
{
    m_checkMode = mode;
}

void VPickListModel::setSelectedStrings(const QStringList &strings)
{
    clearSelection();
    for (const QString &wanted : strings) {
        const QString text = wanted.trimmed();
        int found = -1;
        for (int row = 0; row < rowCount(); ++row) {
            if (index(row).data(Qt::EditRole).toString() == text) {
                found = row;
                break;
            }
        }
        if (found < 0)
            continue;
        setData(index(found), Qt::Checked, Qt::CheckStateRole);
        m_initialRows.insert(found);
        if (m_selectionMode == SingleSelection)
            break;
    }
}

void VPickListModel::setSelectedStringIndexes(const QList<int> &indexes)
{
    clearSelection();
    for (int row : indexes) {
        if (row < 0)
            continue;
        // A row beyond the list gives an invalid index, which setData refuses.
        setData(index(row), Qt::Checked, Qt::CheckStateRole);
        m_initialRows.insert(row);
        if (m_selectionMode == SingleSelection)
            break;
    }
}

QStringList VPickListModel::selectedStrings() const
{
    QStringList texts;
    for (const QPersistentModelIndex &item : checkedItems())
        texts << item.data(Qt::EditRole).toString();
    std::sort(texts.begin(), texts.end());
    return texts;
}

QList<int> VPickListModel::selectedStringIndexes() const
{
    const QStringList strings = stringList();
    QList<int> rows;
    for (const QPersistentModelIndex &item : checkedItems())
        rows << strings.indexOf(item.data(Qt::EditRole).toString());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int VPickListModel::selectedCount() const
{
    return checkedItems().size();
}

QVariant VPickListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        const QString text = QStringListModel::data(index, Qt::DisplayRole).toString();
        if (index.row() < m_descriptions.size())
            return text + QStringLiteral(" (") + m_descriptions.at(index.row()) + QLatin1Char(')');
        return text;
    }
    case Qt::CheckStateRole:
        return isChecked(index) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        return QColor(QLatin1String(isChecked(index) ? checkedBackground : uncheckedBackground));
    default:
        return QStringListModel::data(index, role);
    }
}

bool VPickListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    if (value.toInt() == Qt::Checked) {
        if (m_selectionMode == SingleSelection)
            clearSelection();
        if (!isChecked(index))
            m_selection << QPersistentModelIndex(index);
    } else {
        m_selection.removeAll(QPersistentModelIndex(index));
    }
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags VPickListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QStringListModel::flags(index);
    if (!index.isValid())
        return result;
    result &= ~Qt::ItemIsSelectable;
    const Qt::ItemFlags locked = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    const bool checked = isChecked(index);
    const bool initial = m_initialRows.contains(index.row());
    if ((m_checkMode == CheckOnly && checked && initial)
        || (m_checkMode == UncheckOnly && !checked && !initial))
        result &= ~locked;
    return result | Qt::ItemIsUserCheckable;
}

void VPickListModel::clearSelection()
{
    for (int row = 0; row < rowCount(); ++row)
        setData(index(row), Qt::Unchecked, Qt::CheckStateRole);
    // Only entries of removed rows can be left here.
    m_selection.clear();
    m_initialRows.clear();
}

void VPickListModel::selectAll()
{
    for (int row = 0; row < rowCount(); ++row)
        setData(index(row), Qt::Checked, Qt::CheckStateRole);
}

bool VPickListModel::isChecked(const QModelIndex &index) const
{
    return m_selection.contains(QPersistentModelIndex(index));
}

QList<QPersistentModelIndex> VPickListModel::checkedItems() const
{
    // Items whose rows were removed leave invalid indexes behind; they no longer count.
    QList<QPersistentModelIndex> items;
    for (const QPersistentModelIndex &item : m_selection) {
        if (item.isValid())
            items << item;
    }
    return items;
}
