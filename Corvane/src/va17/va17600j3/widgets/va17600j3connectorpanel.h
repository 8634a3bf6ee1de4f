#pragma once

#include "va17600j1connectorpanel.h"
#include "va17600j3_export.h"

// The J3 unit's configurable pins page, as the J1 unit's.
class VA17600J3_EXPORT Va17600J3ConnectorPanel : public Va17600J1ConnectorPanel
{
    Q_OBJECT

public:
    using Va17600J1ConnectorPanel::Va17600J1ConnectorPanel;
};
