/*
 * Puts a BluetoothDevicesTableView over the global g_bluetoothDevices into the table editor frame.
 * The view gets its model before setView() takes it over.
 */
#include "bluetoothdevicestableeditwidget.h"

#include "bluetoothdevicestableview.h"
#include "bluetoothdevices.h"

#include <QPushButton>

BluetoothDevicesTableEditWidget::BluetoothDevicesTableEditWidget(QWidget *parent)
    : TableEditWidget(parent)
{
    setObjectName(QStringLiteral("BluetoothDevicesTableEditWidget"));
    auto *view = new BluetoothDevicesTableView(this);
    view->setModel(g_bluetoothDevices);
    setView(view);
    m_newButton->setToolTip(tr("New Bluetooth Device"));
}
