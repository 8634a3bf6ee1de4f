#pragma once

#include "va17600j1connectormappanel.h"
#include "va17600j3_export.h"

// The J3 unit's six wiring sheets, in the VA17-600's folder.
class VA17600J3_EXPORT Va17600J3_ConnectorMapPanel : public Va17600J1_ConnectorMapPanel
{
    Q_OBJECT

public:
    using Va17600J1_ConnectorMapPanel::Va17600J1_ConnectorMapPanel;

protected:
    QList<ConnectorMapWidget *> createSheets() const override;
};
