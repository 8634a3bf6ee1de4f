#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"

// The page of a product's panel lighting voltage: the control of one row in a titled box.
// The product creates the row's control before the panel.
class CVNPRODUCT_EXPORT LightingPanel : public SectionPanel
{
    Q_OBJECT

public:
    LightingPanel(CvnProductWidgets *productWidgets, const int &row, QWidget *parent = nullptr);

    int row = 0;
};
