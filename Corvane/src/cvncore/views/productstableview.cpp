/*
 * Keeps one sort-filter proxy between the view and its data: the constructor installs it, and
 * setModel only changes the proxy's source.
 */
#include "productstableview.h"

#include "vsortfilterproxymodel.h"

ProductsTableView::ProductsTableView(QWidget *parent) : VTableView(parent)
{
    setObjectName(QStringLiteral("ProductsTableView"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The base version is called because the override needs the proxy already in place.
    VTableView::setModel(new VSortFilterProxyModel(this));
}

void ProductsTableView::setModel(QAbstractItemModel *model)
{
    if (auto *proxy = qobject_cast<VSortFilterProxyModel *>(VTableView::model()))
        proxy->setSourceModel(model);
}
