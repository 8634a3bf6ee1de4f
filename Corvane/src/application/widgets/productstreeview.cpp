/*
 * Switches the products tree's detail columns on or off together.
 */
#include "productstreeview.h"

#include "productstreemodel.h"

ProductsTreeView::ProductsTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setObjectName(QStringLiteral("productstreeview"));
}

ProductsTreeView::~ProductsTreeView() = default;

void ProductsTreeView::showAllColumns(const bool &show)
{
    // Call this once a model is set: QTreeView ignores a column its header does not have.
    for (int column = ProductsTreeModel::DescriptionColumn; column <= ProductsTreeModel::HardwareVersionColumn; ++column)
        setColumnHidden(column, !show);
}
