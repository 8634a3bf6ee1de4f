#pragma once

#include "cvnproductwidgets.h"
#include "va12001_export.h"

class CvnModel;

// The VA12-001's row-bound controls: one per row that a panel, the faceplate or the virtual
// panel shows. The music input levels are fractions in the model: their sliders follow it here
// as percent, since the base's level-table conversion does not fit them.
class VA12001_EXPORT Va12001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va12001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va12001Widgets() override;

public slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void onWidgetValueChanged(const int &row) override;

private:
};
