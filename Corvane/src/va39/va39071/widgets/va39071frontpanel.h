#pragma once

#include "va39001frontpanel.h"
#include "va39071_export.h"

// The VA39-071 faceplate: a row of receive volume knobs above the VA39-001's buttons, so every
// legend line lies lower.
class VA39071_EXPORT Va39071FrontPanel : public Va39001FrontPanel
{
    Q_OBJECT

public:
    // How much lower than on the VA39-001 faceplate the legend lines lie.
    static constexpr int LegendLineShift = 122;

    explicit Va39071FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39071FrontPanel() override;
};
