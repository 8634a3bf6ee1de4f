/*
 * Shows non-aircraft radios in a table edited by double click through its own delegate; setModel
 * hides fixed columns and restoreState decides whether the id column shows.
 */
#include "nonaircraftradiostableview.h"

#include "csvtableviewstate.h"
#include "nonaircraftradiostableviewdelegate.h"

namespace {
constexpr int RadiosHiddenColumns[] = { 1, 11 };
} // namespace

NonAircraftRadiosTableView::NonAircraftRadiosTableView(QWidget *parent)
    : VTableView(parent)
{
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setObjectName(QStringLiteral("NonAircraftRadiosTableView"));
    setItemDelegate(new NonAircraftRadiosTableViewDelegate(this));
}

void NonAircraftRadiosTableView::setModel(QAbstractItemModel *model)
{
    VTableView::setModel(model);
    // The columns exist only once the model is set, so hiding them comes second.
    for (int column : RadiosHiddenColumns)
        hideColumn(column);
}

void NonAircraftRadiosTableView::restoreState()
{
    VTableView::restoreState();
    showIdColumnForEditAll(this);
}
