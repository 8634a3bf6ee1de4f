/*
 * Declares the table editor that comes already bound to the serial data devices.
 */
#pragma once

#include "cvncore_export.h"
#include "tableeditwidget.h"

class CVNCORE_EXPORT SerialDataDevicesTableEditWidget : public TableEditWidget
{
    Q_OBJECT

public:
    explicit SerialDataDevicesTableEditWidget(QWidget *parent = nullptr);
};
