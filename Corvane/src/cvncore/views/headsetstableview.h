#pragma once

#include "cvncore_export.h"
#include "vtableview.h"

// The headsets table; user rows are edited in place by a double click.
class CVNCORE_EXPORT HeadSetsTableView : public VTableView
{
    Q_OBJECT

public:
    explicit HeadSetsTableView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
};
