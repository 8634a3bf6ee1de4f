#pragma once

#include "connectormappanel.h"
#include "vrx2004_export.h"

// The VRX2-004's twelve wiring sheets: the unit's connectors, then the harness drawings.
class VRX2004_EXPORT Vrx2004ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Vrx2004ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // Makes the sheets, then lists them (the base init).
    void init() override;
};

// The VRX2-AV1's: the VRX2-004's sheets on its own drawings.
class VRX2004_EXPORT Vrx2AV1ConnectorMapPanel : public Vrx2004ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Vrx2AV1ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    void init() override;
};
