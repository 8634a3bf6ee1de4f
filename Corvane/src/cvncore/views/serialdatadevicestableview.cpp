/*
 * Shows serial data devices in a table edited by double click; setModel hides a fixed column and
 * restoreState decides whether the id column shows.
 */
#include "serialdatadevicestableview.h"

#include "csvtableviewstate.h"

namespace {
constexpr int SerialDevicesHiddenColumns[] = { 1 };
} // namespace

SerialDataDevicesTableView::SerialDataDevicesTableView(QWidget *parent)
    : VTableView(parent)
{
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setObjectName(QStringLiteral("SerialDataDevicesTableView"));
}

void SerialDataDevicesTableView::setModel(QAbstractItemModel *model)
{
    VTableView::setModel(model);
    for (int column : SerialDevicesHiddenColumns)
        hideColumn(column);
}

void SerialDataDevicesTableView::restoreState()
{
    VTableView::restoreState();
    // Runs after the base restore so that the model's editAll flag settles the column's
    // visibility.
    showIdColumnForEditAll(this);
}
