#pragma once

#include "frontpanel.h"
#include "va13001_export.h"

// The VA13-001 face with its six removable legends (model rows 1 to 6): the two bus legends one
// above the other in the first column, the four user legends along the first line.
class VA13001_EXPORT Va13001FrontPanel : public FrontPanel
{
    Q_OBJECT

public:
    explicit Va13001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va13001FrontPanel() override;

    void init() override;
    int firstButtonLegendRow() const override;
    int lastButtonLegendRow() const override;
};
