/*
 * Table editor preset for aircraft music systems, set up in its constructor.
 */
#pragma once

#include "cvncore_export.h"
#include "tableeditwidget.h"

class CVNCORE_EXPORT MusicSystemsTableEditWidget : public TableEditWidget
{
    Q_OBJECT

public:
    explicit MusicSystemsTableEditWidget(QWidget *parent = nullptr);
};
