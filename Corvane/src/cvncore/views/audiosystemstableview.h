/*
 * Declares a table view that overrides model setting and state restoring to control which columns
 * show.
 */
#pragma once

#include "cvncore_export.h"
#include "vtableview.h"

class CVNCORE_EXPORT AudioSystemsTableView : public VTableView
{
    Q_OBJECT

public:
    explicit AudioSystemsTableView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    void restoreState() override;
};
