/*
 * Table editor preset for Bluetooth devices, set up in its constructor.
 */
#pragma once

#include "cvncore_export.h"
#include "tableeditwidget.h"

class CVNCORE_EXPORT BluetoothDevicesTableEditWidget : public TableEditWidget
{
    Q_OBJECT

public:
    explicit BluetoothDevicesTableEditWidget(QWidget *parent = nullptr);
};
