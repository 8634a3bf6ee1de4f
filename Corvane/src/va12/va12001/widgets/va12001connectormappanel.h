#pragma once

#include "connectormappanel.h"
#include "va12001_export.h"

// The VA12-001's twelve wiring sheets: connectors P1 to P5 and the interconnect drawings.
class VA12001_EXPORT Va12001ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va12001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va12001ConnectorMapPanel() override;

    // Makes the sheets and names their folder and revision, then lists them (the base init).
    void init() override;
};
