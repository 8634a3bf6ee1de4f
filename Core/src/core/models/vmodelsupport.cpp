/*
 * Computes shared answers through the model's public virtual interface, so what a subclass
 * overrides takes effect here too. Validity and cursor are found by asking the model's data()
 * again for other roles, which means that data() must not answer those roles by calling back into
 * the same helper.
 */
#include "vmodelsupport.h"

#include "vmodelroles.h"

#include <QAbstractItemModel>

namespace VModelSupport {

QString noReasonGiven()
{
    return QStringLiteral("No reason given - reimp VAbstractTableModel::modelRowDataInvalidReason");
}

bool rowIsValid(const QAbstractItemModel *model, const QModelIndex &index)
{
    const QModelIndex parent = index.parent();
    const int columns = model->columnCount(parent);
    for (int c = 0; c < columns; ++c) {
        // A model that does not answer the role gives an invalid value, which counts as false. A
        // row without columns is valid.
        if (!model->data(model->index(index.row(), c, parent), VModelRoles::ItemValidRole).toBool())
            return false;
    }
    return true;
}

int linkFlags(VCore::ModelOptions options)
{
    using namespace VModelRoles;
    int flags = 0;
    if (options.testFlag(VCore::ModelNoLinkDoubleClick))
        flags |= LinkNoOpen;
    if (options.testFlag(VCore::ModelNoLinks))
        flags |= LinkNoOpenNoCursor;
    return flags;
}

QVariant cursorShape(const QAbstractItemModel *model, const QModelIndex &index)
{
    using namespace VModelRoles;
    const QString link = model->data(index, LinkRole).toString();
    const int flags = model->data(index, LinkFlagsRole).toInt();
    // Flags 0x1 suppress the hand and 0x5 bring it back; 0x2 alone stops opening but keeps the
    // hand.
    if (!link.isEmpty() && (!(flags & LinkNoOpenNoCursor) || (flags & LinkForceCursor)))
        return int(Qt::PointingHandCursor);
    return QVariant();
}

void announceRowsChanged(QAbstractItemModel *model, int firstRow, int lastRow)
{
    const int lastColumn = model->columnCount() - 1;
    if (lastColumn < 0)
        return;
    // For rows 2 to 4 of 3 columns the corners are (2, 0) and (4, 2). The empty role list tells
    // views that any role may have changed.
    emit model->dataChanged(model->index(firstRow, 0), model->index(lastRow, lastColumn), {});
}

Qt::ItemFlags editableFlags(const QModelIndex &index, Qt::ItemFlags baseFlags)
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return baseFlags | Qt::ItemIsEditable;
}

void removeAllRows(QAbstractItemModel *model)
{
    const int rows = model->rowCount();
    if (rows > 0)
        model->removeRows(0, rows);
}

} // namespace VModelSupport
