#pragma once

#include "cvnproductwidgets.h"
#include "va15001_export.h"

// One control per configurable and looked-up row of the adapter, for its settings panel.
class VA15001_EXPORT Va15001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va15001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va15001Widgets() override;

public slots:
    // The mic impedance picks the mic level table: the mic level slider takes its range.
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;

protected:
    // A slider whose default-level button shows from the start.
    void createSliderWithDefault(int row, const QString &name);
    // A looked-up radio row, its value set to the right.
    void createRadioLabel(int row, const QString &name);
};
