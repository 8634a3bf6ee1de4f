/*
 * Table editor preset for aircraft audio systems, set up in its constructor.
 */
#pragma once

#include "cvncore_export.h"
#include "tableeditwidget.h"

class CVNCORE_EXPORT AudioSystemsTableEditWidget : public TableEditWidget
{
    Q_OBJECT

public:
    explicit AudioSystemsTableEditWidget(QWidget *parent = nullptr);
};
