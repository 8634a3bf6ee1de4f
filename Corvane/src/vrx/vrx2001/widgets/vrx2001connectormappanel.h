#pragma once

#include "connectormappanel.h"
#include "vrx2001_export.h"

// The VRX2-001's seventeen wiring sheets, both hardware versions: the unit's connectors, then
// the interconnect drawings of the harness.
class VRX2001_EXPORT Vrx2001ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Vrx2001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx2001ConnectorMapPanel() override;

    // Makes the sheets, then lists them (the base init).
    void init() override;
};
