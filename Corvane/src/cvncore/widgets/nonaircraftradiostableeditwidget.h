/*
 * Table editor preset for non-aircraft radios, set up in its constructor.
 */
#pragma once

#include "cvncore_export.h"
#include "tableeditwidget.h"

class CVNCORE_EXPORT NonAircraftRadiosTableEditWidget : public TableEditWidget
{
    Q_OBJECT

public:
    explicit NonAircraftRadiosTableEditWidget(QWidget *parent = nullptr);
};
