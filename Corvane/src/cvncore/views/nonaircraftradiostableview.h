/*
 * Declares a table view that overrides model setting and state restoring to control which columns
 * show.
 */
#pragma once

#include "cvncore_export.h"
#include "vtableview.h"

class CVNCORE_EXPORT NonAircraftRadiosTableView : public VTableView
{
    Q_OBJECT

public:
    explicit NonAircraftRadiosTableView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    void restoreState() override;
};
