/*
 * Shows Bluetooth devices in a table edited by double click; setModel hides a fixed column and
 * restoreState decides whether the id column shows.
 */
#include "bluetoothdevicestableview.h"

#include "csvtableviewstate.h"

namespace {
constexpr int BluetoothHiddenColumns[] = { 1 };
} // namespace

BluetoothDevicesTableView::BluetoothDevicesTableView(QWidget *parent)
    : VTableView(parent)
{
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setObjectName(QStringLiteral("BluetoothDevicesTableView"));
}

void BluetoothDevicesTableView::setModel(QAbstractItemModel *model)
{
    VTableView::setModel(model);
    for (int column : BluetoothHiddenColumns)
        hideColumn(column);
}

void BluetoothDevicesTableView::restoreState()
{
    VTableView::restoreState();
    // Comes after the base restore so that this choice has the last word.
    showIdColumnForEditAll(this);
}
