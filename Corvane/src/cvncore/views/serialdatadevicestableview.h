/*
 * Declares a table view on VTableView that handles model setup and state restoring itself.
 */
#pragma once

#include "cvncore_export.h"
#include "vtableview.h"

class CVNCORE_EXPORT SerialDataDevicesTableView : public VTableView
{
    Q_OBJECT

public:
    explicit SerialDataDevicesTableView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    void restoreState() override;
};
