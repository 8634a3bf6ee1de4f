#pragma once

#include "cvnproductwidgets.h"
#include "vch3001_export.h"

// The control head's controls, made without a parent widget: its panels place them. The
// VCH3-070's widgets derive from these.
class VCH3001_EXPORT Vch3001Widgets : public CvnProductWidgets
{
    Q_OBJECT

public:
    explicit Vch3001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Vch3001Widgets() override;
};
