/*
 * Keeps rows as a tree linked both ways: a parent lists its children in order, and each child
 * points back to it. Deleting an item deletes its whole subtree but does not take it out of its
 * parent's list, so children are removed through the parent. Each cell pairs a current value with
 * a previous one, which changes only on explicit request. Nothing here notifies a model or view.
 */
#include "vtreeitem.h"

// Only records the parent; the item is not added to the parent's child list, which
// insertChildren() does for the items it makes.
VTreeItem::VTreeItem(const ItemData &data, VTreeItem *parent)
    : m_itemData(data)
    , m_parentItem(parent)
{
}

VTreeItem::~VTreeItem()
{
    qDeleteAll(m_childItems);
}

VTreeItem *VTreeItem::child(int row) const
{
    // A row out of range gives null.
    return m_childItems.value(row, nullptr);
}

int VTreeItem::childCount() const
{
    return m_childItems.size();
}

int VTreeItem::columnCount() const
{
    return m_itemData.size();
}

VTreeItem *VTreeItem::parent() const
{
    return m_parentItem;
}

int VTreeItem::row() const
{
    // Searches the parent's list, so the cost grows with the number of siblings. An item without a
    // parent is row 0.
    return m_parentItem ? m_parentItem->m_childItems.indexOf(const_cast<VTreeItem *>(this)) : 0;
}

int VTreeItem::childNumber() const
{
    return row();
}

QVariant VTreeItem::data(int column) const
{
    return column >= 0 && column < m_itemData.size() ? m_itemData.at(column).first : QVariant();
}

QVariant VTreeItem::previousData(int column) const
{
    return column >= 0 && column < m_itemData.size() ? m_itemData.at(column).second : QVariant();
}

bool VTreeItem::setData(int column, const QVariant &value, bool alsoPrevious)
{
    if (column < 0 || column >= m_itemData.size())
        return false;
    auto &cell = m_itemData[column];
    // Writing both values reports true even if nothing differs; the path below reports true only
    // for a real change.
    if (alsoPrevious) {
        cell.first = value;
        cell.second = value;
        return true;
    }
    if (cell.first == value)
        return false;
    cell.first = value;
    return true;
}

bool VTreeItem::setPreviousData(int column, const QVariant &value)
{
    if (column >= 0 && column < m_itemData.size())
        m_itemData[column].second = value;
    return true;
}

bool VTreeItem::insertChildren(int position, int count, int columns)
{
    if (position < 0 || position > m_childItems.size())
        return false;
    ItemData empty;
    for (int c = 0; c < columns; ++c)
        empty.append(qMakePair(QVariant(), QVariant()));
    // Each item goes in at the same position and pushes the earlier ones down, which is harmless
    // as they are all alike. A position equal to the child count appends.
    for (int i = 0; i < count; ++i) {
        auto *item = new VTreeItem(empty, this);
        item->m_new = true;
        m_childItems.insert(position, item);
    }
    return true;
}

bool VTreeItem::removeChildren(int position, int count)
{
    if (position < 0 || position + count > m_childItems.size())
        return false;
    // The list closes up after each removal, so the position stays the same: removing 2 at
    // position 1 from A, B, C, D deletes B and then C.
    for (int i = 0; i < count; ++i)
        delete m_childItems.takeAt(position);
    return true;
}

void VTreeItem::removeChildren()
{
    qDeleteAll(m_childItems);
    m_childItems.clear();
}

bool VTreeItem::insertColumns(int position, int columns)
{
    if (position < 0 || position > m_itemData.size())
        return false;
    for (int i = 0; i < columns; ++i)
        m_itemData.insert(position, qMakePair(QVariant(), QVariant()));
    // The descendants get the same change, to keep their columns in line with this row.
    for (VTreeItem *child : qAsConst(m_childItems))
        child->insertColumns(position, columns);
    return true;
}

bool VTreeItem::removeColumns(int position, int columns)
{
    if (position < 0 || position + columns > m_itemData.size())
        return false;
    for (int i = 0; i < columns; ++i)
        m_itemData.removeAt(position);
    for (VTreeItem *child : qAsConst(m_childItems))
        child->removeColumns(position, columns);
    return true;
}

bool VTreeItem::setParent(VTreeItem *newParent, int position)
{
    if (newParent == m_parentItem)
        return false;
    // Leaves the old list before joining the new one, as two parents listing the item would both
    // delete it.
    if (m_parentItem)
        m_parentItem->m_childItems.removeOne(this);
    m_parentItem = newParent;
    // The position is clamped: among 3 children, 9 appends and -1 puts the item first. With a null
    // parent no item owns this one any longer.
    if (newParent)
        newParent->m_childItems.insert(qBound(0, position, newParent->m_childItems.size()), this);
    return true;
}

bool VTreeItem::movePossible(int, int, int) const
{
    return false;
}

void VTreeItem::moveChildren(int, int, int)
{
}

bool VTreeItem::isNew() const
{
    return m_new;
}

void VTreeItem::setNew(bool isNew)
{
    m_new = isNew;
}
