#pragma once

#include "va39002.h"
#include "va39n32_export.h"

// The VA39-N32 medical crew audio controller, first board revision: the VA39-002 behind an NVG
// faceplate, without alerts, with three receivers named by the user and the pin pages reduced to
// the choices that its fixed contacts leave.
class VA39N32_EXPORT Va39N32 : public Va39002
{
    Q_OBJECT

public:
    // Its fourteen panels: the VA39-002's without the alerts page.
    enum Va39N32PanelIds {
        N32AudioMutePanelId = 7,
        N32CvrPanelId = 8,
        N32MusicPanelId = 9,
        N32IcsPanelId = 10,
        N32LightingPanelId = 11,
        N32VoxPanelId = 12,
        N32ConnectorMapPanelId = 13,
        N32PanelCount = 14
    };

    Va39N32();
    ~Va39N32() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    AlertsPanel *alertsPanel() const override;
};
