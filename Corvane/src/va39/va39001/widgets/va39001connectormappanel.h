#pragma once

#include "connectormappanel.h"
#include "va39001_export.h"

// The VA39-001's eight wiring sheets: connectors P1 to P3 and the interconnect drawings.
class VA39001_EXPORT Va39001ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39001ConnectorMapPanel() override;

    // Makes the sheets, then lists them (the base init).
    void init() override;
};
