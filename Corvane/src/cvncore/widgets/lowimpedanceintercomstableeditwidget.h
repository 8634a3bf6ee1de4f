/*
 * Table editor preset for low impedance intercoms, set up in its constructor.
 */
#pragma once

#include "cvncore_export.h"
#include "tableeditwidget.h"

class CVNCORE_EXPORT LowImpedanceIntercomsTableEditWidget : public TableEditWidget
{
    Q_OBJECT

public:
    explicit LowImpedanceIntercomsTableEditWidget(QWidget *parent = nullptr);
};
