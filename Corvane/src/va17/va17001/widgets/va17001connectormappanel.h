#pragma once

#include "connectormappanel.h"
#include "va17001_export.h"

// The VA17-001's six wiring sheets: connectors P1 and P2 and the interconnect drawings.
class VA17001_EXPORT Va17001ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va17001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // Makes the sheets, then lists them (the base init).
    void init() override;
};
