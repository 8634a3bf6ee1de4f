#pragma once

#include "cvnproductwidgets.h"
#include "va39001_export.h"

class CvnModel;

// The VA39-001's row-bound controls: one per configuration row that the panels show (rows 0 to
// 90; the I/O pin and stored alert audio rows have none). The music input levels are kept in
// the model as fractions, so their sliders follow the model here and are never written back
// through the base's position conversion.
class VA39001_EXPORT Va39001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va39001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va39001Widgets() override;

public slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void onWidgetValueChanged(const int &row) override;
};
