#pragma once

#include "abstractinputlevelwidget.h"
#include "cvnproduct_export.h"

// The three sliders of an audio path in a titled box.
class CVNPRODUCT_EXPORT InputLevelGroupBox : public AbstractInputLevelWidget
{
public:
    InputLevelGroupBox(CvnProductWidgets *productWidgets, const QList<int> &rows, const QStringList &names,
                       const QString &title, QWidget *parent = nullptr);
};
