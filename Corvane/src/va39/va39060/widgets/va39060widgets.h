#pragma once

#include "cvnproductwidgets.h"
#include "va39060_export.h"

class CvnModel;

// The VA39-060's row-bound controls, one per model row, made in the order the panels expect.
class VA39060_EXPORT Va39060Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Va39060Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va39060Widgets() override;
};
