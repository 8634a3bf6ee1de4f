/*
 * Answers views from a tree of VTreeItem nodes and buffers edits until they are submitted or
 * reverted. index() stores the node's pointer in each QModelIndex and getItem() reads it back,
 * turning an invalid index into the root, so top-level and nested rows share one code path. Row
 * changes run between Qt's begin and end calls, which keeps views and persistent indexes in step.
 * The m_dirty flag gathers edits and row changes for the whole model, while isDirty(index)
 * compares one cell's two values. submitRows() and revertRows() walk a subtree recursively,
 * handling the parent row before its children.
 */
#include "vtreemodel.h"

#include "logger.h"
#include "vmodelroles.h"
#include "vmodelsupport.h"
#include "vtreeitem.h"

#include <QElapsedTimer>
#include <QPersistentModelIndex>

namespace {

// A refresh at least this long is reported as a warning.
const qint64 kSlowRefreshMs = 100;

// Covers a variant that holds nothing as well as one whose typed value is null; revertRow() takes
// either as "no previous value".
bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

} // namespace

// The tree is not built here, because a virtual call from this constructor would not reach a
// subclass's setupModelData(). Until a root is set, both counts are 0 and index() returns invalid
// indexes.
VTreeModel::VTreeModel(VCore::ModelOptions options, QObject *parent)
    : QAbstractItemModel(parent)
    , m_options(options)
{
}

VTreeModel::~VTreeModel()
{
    // The model owns the root. It is still null if no tree was ever set, and deleting null does
    // nothing.
    delete m_rootItem;
}

bool VTreeModel::readOnly() const
{
    return m_options.testFlag(VCore::ModelReadOnly);
}

void VTreeModel::setReadOnly(bool readOnly)
{
    m_options.setFlag(VCore::ModelReadOnly, readOnly);
}

// The index must come from this model, since its pointer is cast without a check. The result is
// null when the index is invalid and no root is set, so callers that can meet an empty model test
// for it.
VTreeItem *VTreeModel::getItem(const QModelIndex &index) const
{
    if (index.isValid()) {
        if (auto *item = static_cast<VTreeItem *>(index.internalPointer()))
            return item;
    }
    return m_rootItem;
}

bool VTreeModel::isDirty() const
{
    return m_dirty;
}

// Compares values instead of reading m_dirty: a cell changed from "a" to "b" and back to "a" is
// not dirty here, although the model-wide flag stays set.
bool VTreeModel::isDirty(const QModelIndex &index) const
{
    if (!index.isValid())
        return false;
    const VTreeItem *item = getItem(index);
    return item->data(index.column()) != item->previousData(index.column());
}

QModelIndex VTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only column 0 can be a parent. rowCount() keeps the same rule; if the two disagreed, views
    // would be promised children they cannot reach.
    if ((parent.isValid() && parent.column() != 0) || !m_rootItem)
        return QModelIndex();
    VTreeItem *child = getItem(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex VTreeModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    VTreeItem *parentItem = getItem(index)->parent();
    // The root has no index of its own, so its children report an invalid parent, which is Qt's
    // way of saying top level.
    if (!parentItem || parentItem == m_rootItem)
        return QModelIndex();
    // The parent index is given column 0, the column under which index() hands out children.
    return createIndex(parentItem->row(), 0, parentItem);
}

int VTreeModel::rowCount(const QModelIndex &parent) const
{
    // Children hang below column 0 only, as index() hands them out.
    if (!m_rootItem || parent.column() > 0)
        return 0;
    return getItem(parent)->childCount();
}

int VTreeModel::columnCount(const QModelIndex &) const
{
    // The root's column count holds for the whole tree, whichever parent is asked about.
    return m_rootItem ? m_rootItem->columnCount() : 0;
}

QVariant VTreeModel::data(const QModelIndex &index, int role) const
{
    // Roles that stateData() answers do not get as far as the item, so it takes precedence over
    // the cases below, for an invalid index too.
    if (const auto answer = VModelSupport::stateData(this, index, role, &m_options))
        return *answer;

    const VTreeItem *item = getItem(index);
    switch (role) {
    case Qt::DisplayRole:
        // Goes through the virtual data(), so a subclass that changes the EditRole answer changes
        // the displayed text with it.
        return data(index, Qt::EditRole);
    case Qt::EditRole:
        // The item is null only for an invalid index while no root is set.
        return item ? item->data(index.column()) : QVariant();
    case VModelRoles::SavedValueRole:
        return item ? item->previousData(index.column()) : QVariant();
    default:
        return QVariant();
    }
}

bool VTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An invalid index would reach the root, whose values are the headers.
    if (!index.isValid())
        return false;
    VTreeItem *item = getItem(index);
    if (role == Qt::EditRole) {
        // When the item refuses the value, nothing is announced and the dirty flag stays as it
        // was.
        if (!item->setData(index.column(), value, false))
            return false;
        emit dataChanged(index, index);
        m_dirty = true;
        return true;
    }
    // Writes the value that isDirty(index) compares against and that revertRow() brings back,
    // leaving the current value alone.
    if (role == VModelRoles::SavedValueRole)
        return item->setPreviousData(index.column(), value);
    return false;
}

QVariant VTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Header texts are written with EditRole through setHeaderData() but read here with
    // DisplayRole.
    if (m_rootItem && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_rootItem->data(section);
    return QVariant();
}

bool VTreeModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (role != Qt::EditRole || orientation != Qt::Horizontal || !m_rootItem)
        return false;
    if (!m_rootItem->setData(section, value, false))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool VTreeModel::insertRows(int position, int rows, const QModelIndex &parent)
{
    VTreeItem *parentItem = getItem(parent);
    // A position equal to the child count is allowed and appends: with 3 children, 0 to 3 are
    // accepted.
    if (!parentItem || position < 0 || position > parentItem->childCount())
        return false;
    bool inserted = true;
    if (rows > 0) {
        // Qt expects the last new row, inclusive: 2 rows at position 3 are announced as 3 to 4.
        beginInsertRows(parent, position, position + rows - 1);
        // New items take the root's column count, so that a nested row is as wide as a top-level
        // one.
        inserted = parentItem->insertChildren(position, rows, m_rootItem->columnCount());
        endInsertRows();
    }
    m_dirty = true;
    return inserted;
}

bool VTreeModel::insertColumns(int position, int columns, const QModelIndex &parent)
{
    if (!m_rootItem || position < 0 || position > m_rootItem->columnCount())
        return false;
    if (columns < 1)
        return true;
    beginInsertColumns(parent, position, position + columns - 1);
    const bool inserted = m_rootItem->insertColumns(position, columns);
    endInsertColumns();
    return inserted;
}

bool VTreeModel::removeRows(int position, int rows, const QModelIndex &parent)
{
    LOG_DEBUG() << position << rows << parent.data();
    // Must come before beginRemoveRows(), where zero rows would give a last row before the first.
    // It counts as success and does not make the model dirty.
    if (rows == 0)
        return true;
    VTreeItem *parentItem = getItem(parent);
    // With 3 children, removing 2 rows from position 2 is refused, as 2 + 2 is more than 3.
    if (!parentItem || rows < 0 || position < 0 || position + rows > parentItem->childCount())
        return false;
    beginRemoveRows(parent, position, position + rows - 1);
    const bool removed = parentItem->removeChildren(position, rows);
    endRemoveRows();
    m_dirty = true;
    return removed;
}

bool VTreeModel::removeColumns(int position, int columns, const QModelIndex &parent)
{
    if (!m_rootItem || position < 0 || position + columns > m_rootItem->columnCount())
        return false;
    if (columns < 1)
        return true;
    beginRemoveColumns(parent, position, position + columns - 1);
    const bool removed = m_rootItem->removeColumns(position, columns);
    endRemoveColumns();
    // Rows without columns cannot be shown, so they go along with the last column. This waits
    // until endRemoveColumns(), because removeRows() announces a change of its own and the two
    // must not nest.
    if (m_rootItem->columnCount() == 0)
        removeRows(0, rowCount());
    return removed;
}

// Moves rows between two different parents. Moving 2 rows from row 1 of a, b, c, d to position 0
// of a parent holding x takes b from row 1 to 0, then c, now in row 1, to 1. That leaves a, d and
// b, c, x.
bool VTreeModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                          const QModelIndex &destinationParent, int destinationChild)
{
    if (count < 1)
        return false;
    VTreeItem *sourceItem = getItem(sourceParent);
    VTreeItem *destinationItem = getItem(destinationParent);
    // Moves within one parent are refused: there, taking a row out would also shift the
    // destination, and the positions computed in the loop below would no longer fit.
    if (!sourceItem || !destinationItem || sourceItem == destinationItem)
        return false;
    if (sourceRow < 0 || sourceRow + count > sourceItem->childCount())
        return false;
    if (destinationChild < 0 || destinationChild > destinationItem->childCount())
        return false;
    for (int i = 0; i < count; ++i) {
        // A row cannot become its own child.
        if (sourceItem->child(sourceRow + i) == destinationItem)
            return false;
    }
    // Qt also refuses a destination deeper inside a moved row. No item has been touched at this
    // point, so returning leaves the tree as it was.
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow + count - 1, destinationParent, destinationChild))
        return false;
    // Every announced row moves, keeping its order; the next one slides up into sourceRow.
    for (int i = 0; i < count; ++i)
        sourceItem->child(sourceRow)->setParent(destinationItem, destinationChild + i);
    // Set before endMoveRows(), so a slot connected to rowsMoved already finds the model dirty.
    m_dirty = true;
    endMoveRows();
    return true;
}

Qt::ItemFlags VTreeModel::flags(const QModelIndex &index) const
{
    return VModelSupport::editableFlags(index, QAbstractItemModel::flags(index));
}

void VTreeModel::refresh()
{
    QElapsedTimer timer;
    timer.start();
    LOG_DEBUG().noquote() << QStringLiteral("<T======== %1::refresh()").arg(objectName());

    // The tree is rebuilt inside one reset, which makes views drop the indexes whose node pointers
    // are about to go stale.
    beginResetModel();
    clear();
    setupModelData();
    endResetModel();

    // Built after the reset has ended, so the count is that of the new tree. Without a parent,
    // rowCount() counts top-level rows only.
    const QString finished = QStringLiteral("========T> %1 Finished. Time=%2ms Rows=%3")
                                 .arg(objectName())
                                 .arg(timer.elapsed())
                                 .arg(rowCount());
    if (timer.elapsed() >= kSlowRefreshMs)
        LOG_WARNING().noquote() << finished << "*** Potentially slow Tree Refresh!";
    else
        LOG_TRACE().noquote() << finished;
}

bool VTreeModel::itemIsEditable(const QModelIndex &index) const
{
    // A read-only model overrules the index; the remaining tests amount to index.isValid().
    return !readOnly() && index.row() >= 0 && index.column() >= 0 && index.model();
}

bool VTreeModel::itemIsValid(const QModelIndex &) const
{
    return true;
}

QString VTreeModel::itemInvalidReason(const QModelIndex &) const
{
    return QStringLiteral("No reason given - reimp VTreeModel::itemInvalidReason");
}

// Copies the current values of the whole row, whatever columns the two indexes name, but not its
// children. The target's previous values stay, so revertRow() can undo the copy.
bool VTreeModel::copy(const QModelIndex &source, const QModelIndex &target)
{
    if (!source.isValid() || !target.isValid())
        return false;
    const VTreeItem *from = getItem(source);
    VTreeItem *to = getItem(target);
    const int columns = columnCount();
    for (int c = 0; c < columns; ++c)
        to->setData(c, from->data(c), false);
    // Without columns there is no last cell, and columns - 1 would be -1.
    if (columns > 0) {
        emit dataChanged(index(target.row(), 0, target.parent()),
                         index(target.row(), columns - 1, target.parent()));
    }
    return true;
}

void VTreeModel::revertRows(const QModelIndex &index)
{
    LOG_DEBUG() << index;
    // Reverting a row that was never submitted removes it with its subtree.
    const QPersistentModelIndex row(index);
    if (index.isValid()) {
        revertRow(index.row(), index.parent());
        // The row was removed, which makes the persistent index invalid. Going on would take it
        // for the root, and the loop below would revert the whole model.
        if (!row.isValid())
            return;
    }
    // Runs from the last child down, because a revert may remove the child. If child 1 of 0 to 2
    // goes, the old child 2 moves up to 1, but it has already been handled.
    for (int child = rowCount(row) - 1; child >= 0; --child)
        revertRows(this->index(child, 0, row));
}

// Either removes the row or writes back those cells that differ from their previous values.
// Removal needs both a new item and a null previous value in some column.
void VTreeModel::revertRow(int row, const QModelIndex &parent)
{
    LOG_DEBUG() << row << parent;
    const QModelIndex first = index(row, 0, parent);
    if (!first.isValid())
        return;
    VTreeItem *item = getItem(first);
    const int columns = columnCount();
    bool changed = false;
    for (int c = 0; c < columns; ++c) {
        const QVariant previous = item->previousData(c);
        // Only a row added and never submitted goes; a loaded or submitted row may well hold
        // empty values.
        if (isNull(previous) && item->isNew()) {
            // The item must not be used after this call, hence the immediate return.
            removeRows(row, 1, parent);
            return;
        }
        // Equal cells are skipped, so reverting an unchanged row sends no signal; otherwise a
        // single dataChanged covers the whole row.
        if (item->data(c) != previous) {
            item->setData(c, previous, false);
            changed = true;
        }
    }
    if (changed)
        emit dataChanged(first, index(row, columns - 1, parent));
}

// Makes the current values the ones a later revert returns to: with current "x" and previous "a",
// both are "x" afterwards. It neither signals nor touches m_dirty; submit() does that once for the
// whole tree.
void VTreeModel::submitRow(int row, const QModelIndex &parent)
{
    LOG_INFO() << "Submit Row" << row << parent.row() << parent.data();
    const QModelIndex first = index(row, 0, parent);
    if (!first.isValid())
        return;
    VTreeItem *item = getItem(first);
    const int columns = columnCount();
    for (int c = 0; c < columns; ++c)
        item->setPreviousData(c, item->data(c));
    // From here on revertRow() keeps the row even if some of its values are null.
    item->setNew(false);
}

void VTreeModel::submitRows(const QModelIndex &index)
{
    LOG_INFO() << "Submit Rows" << index.row() << index.data();
    // An invalid index stands for the root, which is no row itself, so only its children are
    // submitted.
    if (index.isValid())
        submitRow(index.row(), index.parent());
    const int children = rowCount(index);
    for (int child = 0; child < children; ++child)
        submitRows(this->index(child, 0, index));
}

void VTreeModel::clear()
{
    m_dirty = false;
    VModelSupport::removeAllRows(this);
}

void VTreeModel::revert()
{
    LOG_INFO() << "Revert.";
    // Every top-level row with its subtree: revertRows of the root visits them all.
    revertRows(QModelIndex());
    // Cleared last, because removing new rows during the revert sets the flag again.
    m_dirty = false;
}

bool VTreeModel::submit()
{
    submitRows(QModelIndex());
    // The signal carries the flag as it was before submitting, so it must go out before the reset
    // below. It is sent even when nothing had changed.
    emit dataSubmitted(m_dirty);
    m_dirty = false;
    return true;
}

// Reached when a subclass does not override it. It sets no root, so the model gains no rows from
// it.
void VTreeModel::setupModelData()
{
    LOG_WARNING() << objectName() << "VTreeModel::setupModelData() Not Implemented!";
}

VTreeItem *VTreeModel::rootItem() const
{
    return m_rootItem;
}

// Sends no model signals, so a root should be replaced inside a reset, as happens when refresh()
// calls setupModelData(). Indexes handed out earlier point into the deleted tree.
void VTreeModel::setRootItem(VTreeItem *root)
{
    // Without this check, passing the current root again would delete the tree that is to be kept.
    if (root == m_rootItem)
        return;
    delete m_rootItem;
    m_rootItem = root;
}

void VTreeModel::setDirty(bool dirty)
{
    m_dirty = dirty;
}
