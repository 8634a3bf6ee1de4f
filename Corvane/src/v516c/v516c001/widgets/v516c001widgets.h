#pragma once

#include "cvnproductwidgets.h"
#include "v516c001_export.h"

class CvnModel;

// The V516C-001's row-bound controls: one per configuration row 0 to 89 (the two ICS switch rows
// follow the ICS type and have none). The music input levels are kept in the model as
// fractions of the rated level, so their sliders follow the model here as percent and are never
// written back through the base's position conversion.
class V516C001_EXPORT V516C001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit V516C001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~V516C001Widgets() override;

public slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void onWidgetValueChanged(const int &row) override;
};
