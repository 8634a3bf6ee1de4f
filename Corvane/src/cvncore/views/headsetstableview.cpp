/*
 * Sets up a table edited by double click and hides two columns by name once the base class has
 * taken the model.
 */
#include "headsetstableview.h"

#include "headsetsmodel.h"

HeadSetsTableView::HeadSetsTableView(QWidget *parent)
    : VTableView(parent)
{
    setObjectName(QStringLiteral("HeadSetsTableView"));
    setEditTriggers(QAbstractItemView::DoubleClicked);
}

void HeadSetsTableView::setModel(QAbstractItemModel *model)
{
    VTableView::setModel(model);
    hideColumn(HeadSetsModel::IdColumn);
    hideColumn(HeadSetsModel::SelectStringColumn);
}
