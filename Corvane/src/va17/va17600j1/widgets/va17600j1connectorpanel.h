#pragma once

#include "va17300connectorpanel.h"
#include "va17600j1_export.h"

class QLabel;

// The VA17-300's configurable pins page with a caution under the triggers: the two units share
// the trigger priority setting. The J1 contacts are shown to super users only.
class VA17600J1_EXPORT Va17600J1ConnectorPanel : public Va17300ConnectorPanel
{
    Q_OBJECT

public:
    using Va17300ConnectorPanel::Va17300ConnectorPanel;

    void init() override;

    QLabel *noteLabel = nullptr;
};
