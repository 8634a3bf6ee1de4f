#pragma once

#include "abstractinputlevelwidget.h"
#include "cvnproduct_export.h"

// The three sliders of an audio path in a plain widget.
class CVNPRODUCT_EXPORT InputLevelWidget : public AbstractInputLevelWidget
{
public:
    InputLevelWidget(CvnProductWidgets *productWidgets, const QList<int> &rows, const QStringList &names,
                     QWidget *parent = nullptr);
};
