#pragma once

#include "frontpanel.h"
#include "va39060_export.h"

// The VA39-060 faceplate with its eight removable legends: AUX1 to AUX5, MUSIC, the transmit
// annunciator and the AUX input (model rows 1 to 8).
class VA39060_EXPORT Va39060FrontPanel : public FrontPanel
{
    Q_OBJECT

public:
    explicit Va39060FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39060FrontPanel() override;

    // The face, then the places of the eight legends and the legends on them.
    void init() override;
    int firstButtonLegendRow() const override;
    int lastButtonLegendRow() const override;
};
