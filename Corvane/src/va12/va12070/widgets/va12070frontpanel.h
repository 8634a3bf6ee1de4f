#pragma once

#include "va12001frontpanel.h"
#include "va12070_export.h"

// The VA12-070 faceplate: the VA12-001's legends, lower on a face with receive volume knobs.
class VA12070_EXPORT Va12070FrontPanel : public Va12001FrontPanel
{
    Q_OBJECT

public:
    explicit Va12070FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va12070FrontPanel() override;

    // The VA12-001's grid with its legend lines moved down to this face's buttons.
    void setRowsAndCols() override;
};
