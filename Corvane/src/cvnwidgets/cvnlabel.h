#pragma once

#include "cvnwidget.h"
#include "cvnwidgets_export.h"

// A read-only row: shows only its value label until its owner shows another label.
class CVNWIDGETS_EXPORT CvnLabel : public CvnWidget
{
    Q_OBJECT

public:
    CvnLabel(const QString &name, const int &row, QWidget *parent = nullptr);

    // No text to show in any of its labels: shown, it would be an empty box.
    bool showsNothing() const;
};
