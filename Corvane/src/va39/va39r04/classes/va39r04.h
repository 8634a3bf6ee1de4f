#pragma once

#include "va39001.h"
#include "va39r04_export.h"

// The VA39-R04 remote-mount audio controller, first board revision: the VA39-001 without a front
// panel, with one transceiver, one alert and a mode of operation that reassigns its rear
// contacts; twelve panels.
class VA39R04_EXPORT Va39R04 : public Va39001
{
    Q_OBJECT

public:
    // Panel ids, which are the panels' list positions too.
    enum Va39R04PanelIds {
        R04SetupPanelId = 0,
        R04RtsPanelId = 1,
        R04RxvrsPanelId = 2,
        R04TxvrsPanelId = 3,
        R04SideTonesPanelId = 4,
        R04PinConfigPanelId = 5,
        R04AlertsPanelId = 6,
        R04AudioMutePanelId = 7,
        R04MusicPanelId = 8,
        R04IcsPanelId = 9,
        R04VoxPanelId = 10,
        R04ConnectorMapPanelId = 11,
        R04PanelCount = 12
    };

    Va39R04();
    ~Va39R04() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    AlertsPanel *alertsPanel() const override;
    void mapFromEmbeddedData() override;
};
