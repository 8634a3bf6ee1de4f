#pragma once

#include "frontpanel.h"
#include "v516c001_export.h"

// The V516C-001 faceplate with its twenty removable button legends (model rows 1 to 20).
class V516C001_EXPORT V516C001FrontPanel : public FrontPanel
{
    Q_OBJECT

public:
    explicit V516C001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~V516C001FrontPanel() override;

    // The face, the legend grid for the rows from first to last, then their legends. Run once:
    // the grid's positions are appended.
    void init() override;
    int firstButtonLegendRow() const override;
    int lastButtonLegendRow() const override;
};
