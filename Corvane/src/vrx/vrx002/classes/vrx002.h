#pragma once

#include "vrx001.h"
#include "vrx002_export.h"

// The VRX-002 remote audio controller: a VRX-001 of the first hardware version with discrete COM
// select and TX PTT lines and without recorded alerts, so without the alerts page.
class VRX002_EXPORT Vrx002 : public Vrx001
{
    Q_OBJECT

public:
    enum Vrx002PanelIds {
        // From here on the VRX-001's panels one place further on: its alerts page is left out.
        FirstShiftedPanelId = 9,
        Vrx002VoxPanelId = 13,
        Vrx002ConnectorMapPanelId = 14,
        Vrx002PanelCount = 15
    };

    Vrx002();
    ~Vrx002() override;

    CvnProduct *create() override;
    void createModel() override;
    void createRemoteControlObject() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    AlertsPanel *alertsPanel() const override;
};
