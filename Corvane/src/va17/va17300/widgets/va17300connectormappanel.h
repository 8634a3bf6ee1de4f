#pragma once

#include "va17001connectormappanel.h"
#include "va17300_export.h"

// The VA17-300's seven wiring sheets: its two connectors and five interconnect drawings, most of
// them the VA17-001's sheets under this product's forms.
class VA17300_EXPORT Va17300ConnectorMapPanel : public Va17001ConnectorMapPanel
{
    Q_OBJECT

public:
    using Va17001ConnectorMapPanel::Va17001ConnectorMapPanel;

    // Makes the seven sheets, then lists them (the section panel's init, not the VA17-001's).
    void init() override;
};
