#pragma once

#include "frontpanel.h"
#include "va12001_export.h"

// The VA12-001 faceplate with its sixteen removable button legends (model rows 1 to 16).
class VA12001_EXPORT Va12001FrontPanel : public FrontPanel
{
    Q_OBJECT

public:
    explicit Va12001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va12001FrontPanel() override;

    // The face, the legend grid, then the legends of the rows from first to last.
    void init() override;
    int firstButtonLegendRow() const override;
    int lastButtonLegendRow() const override;
    // Fills the legend grid: where each legend row sits on the picture.
    virtual void setRowsAndCols();
};
