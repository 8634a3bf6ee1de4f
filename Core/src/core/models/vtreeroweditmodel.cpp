/*
 * Submits row by row: the dirty flag is sent with dataSubmitted before it is cleared, while
 * submit() reports success and leaves pending edits alone.
 */
#include "vtreeroweditmodel.h"

VTreeRowEditModel::VTreeRowEditModel(QObject *parent)
    : VTreeModel(VCore::ModelNoOption, parent)
{
}

void VTreeRowEditModel::submitRow(int row, const QModelIndex &parent)
{
    VTreeModel::submitRow(row, parent);
    emit dataSubmitted(isDirty());
    setDirty(false);
}

bool VTreeRowEditModel::submit()
{
    return true;
}
