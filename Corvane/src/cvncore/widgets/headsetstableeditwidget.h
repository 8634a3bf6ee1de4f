/*
 * Table editor preset for headsets, set up in its constructor.
 */
#pragma once

#include "cvncore_export.h"
#include "tableeditwidget.h"

class CVNCORE_EXPORT HeadSetsTableEditWidget : public TableEditWidget
{
    Q_OBJECT

public:
    explicit HeadSetsTableEditWidget(QWidget *parent = nullptr);
};
