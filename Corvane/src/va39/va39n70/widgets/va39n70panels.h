#pragma once

#include "va39n11panels.h"
#include "va39n70_export.h"

// The VA39-N70 faceplate: receive volume controls above the buttons, so every legend line lies
// lower than on the VA39-001's.
class VA39N70_EXPORT Va39N70FrontPanel : public Va39N11FrontPanel
{
    Q_OBJECT

public:
    // How much lower than on the VA39-001 faceplate the legend lines lie.
    static constexpr int LegendLineShift = 122;

    explicit Va39N70FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N70FrontPanel() override;
};

// The VA39-001 sheets, taken from and written under the VA39-N70's folder.
class VA39N70_EXPORT Va39N70ConnectorMapPanel : public Va39N11ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39N70ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N70ConnectorMapPanel() override;

    void init() override;
};
