#pragma once

#include "frontpanel.h"
#include "va39001_export.h"

// The VA39-001 faceplate with its 19 removable button legends (model rows 1 to 19).
class VA39001_EXPORT Va39001FrontPanel : public FrontPanel
{
    Q_OBJECT

public:
    explicit Va39001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39001FrontPanel() override;

    // The face, then the legends of the rows from first to last (asked anew at every step, so
    // that a derived panel that moves a bound changes the range).
    void init() override;
    int firstButtonLegendRow() const override;
    int lastButtonLegendRow() const override;
};
