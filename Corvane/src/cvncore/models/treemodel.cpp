/*
 * Presents a tree of CTreeItem objects to Qt views. Each index carries a raw pointer to its item,
 * and getItem() turns an index back into that item, with the invisible root standing for an
 * invalid index. The root also supplies the header texts and is deleted with the model; while it
 * is null the model is empty.
 */
#include "treemodel.h"

#include "ctreeitem.h"
#include "logger.h"

TreeModel::TreeModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

TreeModel::~TreeModel()
{
    LOG_DEBUG("TreeModel::~TreeModel()");
    delete m_rootItem;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    CTreeItem *parentItem = getItem(parent);
    CTreeItem *childItem = parentItem ? parentItem->child(row) : nullptr;
    // A row without a child gives an invalid index, which ends the view's descent.
    if (!childItem)
        return QModelIndex();
    return createIndex(row, column, childItem);
}

QModelIndex TreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    CTreeItem *item = getItem(index);
    CTreeItem *parentItem = item ? item->parent() : nullptr;
    // Top-level items, and items appended without their parent recorded, sit below the root.
    if (!parentItem || parentItem == m_rootItem || item == m_rootItem)
        return QModelIndex();
    // Parents are always reported in column 0, matching rowCount(), which gives children to that
    // column only.
    return createIndex(parentItem->row(), 0, parentItem);
}

int TreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const CTreeItem *parentItem = getItem(parent);
    return parentItem ? parentItem->childCount() : 0;
}

int TreeModel::columnCount(const QModelIndex &parent) const
{
    const CTreeItem *parentItem = getItem(parent);
    return parentItem ? parentItem->columnCount() : 0;
}

QVariant TreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const CTreeItem *item = getItem(index);
    return item ? item->data(index.column()) : QVariant();
}

bool TreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    CTreeItem *item = getItem(index);
    if (!item)
        return false;
    item->setData(index.column(), value);
    // The empty role list tells views that any role may have changed.
    emit dataChanged(index, index, QVector<int>());
    return true;
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_rootItem)
        return m_rootItem->data(section);
    return QVariant();
}

CTreeItem *TreeModel::getItem(const QModelIndex &index) const
{
    if (index.isValid()) {
        if (auto *item = static_cast<CTreeItem *>(index.internalPointer()))
            return item;
    }
    return m_rootItem;
}

void TreeModel::refresh()
{
    // Indexes point straight at the items about to be deleted, so the whole rebuild has to stay
    // between the begin and end of the reset, which makes views drop theirs.
    beginResetModel();
    if (m_rootItem) {
        m_rootItem->deleteChildren();
        setupModelData(m_rootItem);
    }
    endResetModel();
}
