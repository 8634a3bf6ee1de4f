#pragma once

#include "va17300connectormappanel.h"
#include "va17600j1_export.h"

// The unit's six wiring sheets, in the VA17-600's folder.
class VA17600J1_EXPORT Va17600J1_ConnectorMapPanel : public Va17300ConnectorMapPanel
{
    Q_OBJECT

public:
    using Va17300ConnectorMapPanel::Va17300ConnectorMapPanel;

    // Makes the sheets, then lists them (the section panel's init, not the VA17-300's).
    void init() override;

protected:
    // The six sheets in their order; the J3 unit gives its own.
    virtual QList<ConnectorMapWidget *> createSheets() const;
};
