#pragma once

#include "va39001.h"
#include "va39043_export.h"

// The VA39-043 audio controller, first board revision: the VA39-001 for the AMS43 audio system,
// with a tape input instead of music, a second direct input instead of the CVR, fixed contacts
// and fourteen panels (no CVR panel).
class VA39043_EXPORT Va39043 : public Va39001
{
    Q_OBJECT

public:
    // Panel ids (and list positions) of the VA39-043 where they differ from the VA39-001's.
    enum Va39043PanelIds {
        TapePanelId = 9,
        Va39043IcsPanelId = 10,
        Va39043LightingPanelId = 11,
        Va39043VoxPanelId = 12,
        Va39043ConnectorMapPanelId = 13,
        Va39043PanelCount = 14
    };

    Va39043();
    ~Va39043() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
};
