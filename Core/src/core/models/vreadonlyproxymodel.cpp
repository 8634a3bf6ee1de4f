/*
 * Passes a source model through and blocks edits twice: setData() always fails, and flags()
 * removes the editable flag.
 */
#include "vreadonlyproxymodel.h"

VReadOnlyProxyModel::VReadOnlyProxyModel(QObject *parent)
    : QIdentityProxyModel(parent)
{
}

bool VReadOnlyProxyModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

Qt::ItemFlags VReadOnlyProxyModel::flags(const QModelIndex &index) const
{
    return QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
}
