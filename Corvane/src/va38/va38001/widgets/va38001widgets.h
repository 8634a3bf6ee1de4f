#pragma once

#include "cvnproductwidgets.h"
#include "va38001_export.h"

class CvnModel;

// The VA38-001's row-bound controls: one for every configuration row 0 to 113 (the I/O
// expander rows have none), each laid out by one panel. The music input levels are fractions
// in the model: their sliders show them as percent.
class VA38001_EXPORT Va38001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va38001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va38001Widgets() override;

public slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
};
