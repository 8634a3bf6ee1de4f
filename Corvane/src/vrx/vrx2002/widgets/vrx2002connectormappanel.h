#pragma once

#include "connectormappanel.h"
#include "vrx2002_export.h"

// The VRX2-002's fourteen wiring sheets: the unit's connectors, then the harness drawings.
class VRX2002_EXPORT Vrx2002ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Vrx2002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // Makes the sheets, then lists them (the base init).
    void init() override;
};
