#pragma once

#include "cvnproduct_export.h"
#include "vtableview.h"

class CvnMemoryMapModel;

// The data table of a product model: always shows the model through its own memory-map proxy.
class CVNPRODUCT_EXPORT CvnDataTableView : public VTableView
{
    Q_OBJECT

public:
    CvnDataTableView(const QString &name, QWidget *parent = nullptr);

    // The given model becomes the proxy's source; the view shows the proxy.
    void setModel(QAbstractItemModel *model) override;
    CvnMemoryMapModel *memoryMapModel() const { return m_proxy; }

private:
    CvnMemoryMapModel *m_proxy = nullptr;
};
