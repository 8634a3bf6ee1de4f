#pragma once

#include "cvncore_export.h"
#include "vtableview.h"

// The products list table: shows its model through a sort-filter proxy of its own, several rows
// selectable.
class CVNCORE_EXPORT ProductsTableView : public VTableView
{
    Q_OBJECT

public:
    explicit ProductsTableView(QWidget *parent = nullptr);

    // The model becomes the source of the view's proxy; the proxy stays the view's model.
    void setModel(QAbstractItemModel *model) override;
};
