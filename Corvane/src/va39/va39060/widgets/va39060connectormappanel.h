#pragma once

#include "connectormappanel.h"
#include "va39060_export.h"

// The VA39-060's seven wiring sheets: connectors P1 to P3 and the interconnect drawings.
class VA39060_EXPORT Va39060ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39060ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39060ConnectorMapPanel() override;

    // Makes the sheets, then lists them (the base init).
    void init() override;
};
