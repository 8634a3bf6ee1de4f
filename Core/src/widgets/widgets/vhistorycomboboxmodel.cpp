#include "vhistorycomboboxmodel.h"

#include "logger.h"

#include <algorithm>

VHistoryComboBoxModel::VHistoryComboBoxModel(int maxItems, QObject *parent)
    : QStringListModel(parent), m_maxItems(maxItems)
{
}

int VHistoryComboBoxModel::maxItems() const
{
    return m_maxItems;
}

void VHistoryComboBoxModel::pushTopItem(const QString &text)
{
    QStringList list = stringList();
    const int existing = list.indexOf(text);
    if (existing >= 0) {
        list.removeAt(existing);
        list.prepend(text);
    } else {
        list.prepend(text);
        while (list.size() > m_maxItems)
            list.removeLast();
    }
    setStringList(list);
}

void VHistoryComboBoxModel::pushTopActivated(int index)
{
    LOG_DEBUG() << "index" << index;
    QStringList list = stringList();
    if (index <= 0 || index >= list.size())
        return;
    emit layoutAboutToBeChanged();
    list.move(index, 0);
    setStringList(list);
    emit layoutChanged();
}

bool VHistoryComboBoxModel::removeTopItem()
{
    QStringList list = stringList();
    if (list.isEmpty())
        return false;
    emit layoutAboutToBeChanged();
    list.removeFirst();
    setStringList(list);
    emit layoutChanged();
    return true;
}

bool VHistoryComboBoxModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    const int row = index.row();
    if (row < 0 || row > std::max(0, rowCount() - 1))
        return false;
    // A combo box enters a typed text by inserting a blank row and then setting it; the blank is
    // not an entry of the history, so it goes before the text is pushed.
    if (index.isValid() && index.data(Qt::EditRole).toString().isEmpty()) {
        QStringList list = stringList();
        list.removeAt(row);
        setStringList(list);
    }
    pushTopItem(value.toString());
    emit dataChanged(index, index);
    return true;
}
