/*
 * Puts a table of the global serial data devices under the inherited record buttons.
 */
#include "serialdatadevicestableeditwidget.h"

#include "serialdatadevicestableview.h"
#include "serialdatadevices.h"

#include <QPushButton>

SerialDataDevicesTableEditWidget::SerialDataDevicesTableEditWidget(QWidget *parent)
    : TableEditWidget(parent)
{
    setObjectName(QStringLiteral("SerialDataDevicesTableEditWidget"));
    auto *view = new SerialDataDevicesTableView(this);
    view->setModel(g_serialDataDevices);
    // The model must be set first: setView() watches only a model that is already there.
    setView(view);
    m_newButton->setToolTip(tr("New Serial Data Device"));
}
