#pragma once

#include "cvnproduct_export.h"
#include "treeview.h"

// The view of a product's memory map; its context menu adds "Save Data...".
class CVNPRODUCT_EXPORT CvnMemoryMapTreeView : public TreeView
{
    Q_OBJECT

public:
    explicit CvnMemoryMapTreeView(const QString &name, QWidget *parent = nullptr);

signals:
    void saveData();

protected slots:
    void contextMenu(const QPoint &pos) override;
};
