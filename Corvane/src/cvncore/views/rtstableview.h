#pragma once

#include "cvncore_export.h"
#include "vtableview.h"

class RtsSortFilterProxyModel;

// The radio table seen through its own type-filter proxy; never edited in place.
class CVNCORE_EXPORT RtsTableView : public VTableView
{
    Q_OBJECT

public:
    explicit RtsTableView(QWidget *parent = nullptr);

    // Makes the model the proxy's source; the view keeps showing the proxy.
    void setModel(QAbstractItemModel *model) override;

private:
    RtsSortFilterProxyModel *m_proxy;
};
