#pragma once

#include "connectormappanel.h"
#include "va38001_export.h"

// The VA38-001's eight wiring sheets: connectors P1 to P3/P4 and the interconnect drawings.
// The variants' panels run this init before adding their own sheets and drawing texts.
class VA38001_EXPORT Va38001ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va38001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38001ConnectorMapPanel() override;

    // Makes the sheets, then lists them (the base init).
    void init() override;
};
