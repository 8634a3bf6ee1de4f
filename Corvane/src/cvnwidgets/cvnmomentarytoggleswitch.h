#pragma once

#include "cvntoggleswitch.h"
#include "cvnwidgets_export.h"

// A spring-loaded toggle switch on a front panel.
class CVNWIDGETS_EXPORT CvnMomentaryToggleSwitch : public CvnToggleSwitch
{
    Q_OBJECT

public:
    CvnMomentaryToggleSwitch(const QString &name, const int &row, QWidget *parent = nullptr);
};
