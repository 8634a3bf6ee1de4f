#pragma once

#include "connectormappanel.h"
#include "v516c001_export.h"

// The V516C-001's nine wiring sheets: connectors P1 to P5 and the interconnect drawings.
class V516C001_EXPORT V516C001ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit V516C001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);

    // Makes the sheets, then lists them (the base init).
    void init() override;
};
