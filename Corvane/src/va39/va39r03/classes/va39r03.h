#pragma once

#include "va39001.h"
#include "va39r03_export.h"

// The VA39-R03 remote-mount audio controller with one transceiver, first board revision: the
// VA39-001 without front panel, CVR, lighting and its own pin configuration, with an ICS tie line
// that can expand a GMA headset, and twelve panels.
class VA39R03_EXPORT Va39R03 : public Va39001
{
    Q_OBJECT

public:
    // Panel ids, which are also the panels' list positions.
    enum Va39R03PanelIds {
        Va39R03SetupPanelId = 0,
        Va39R03RtsPanelId = 1,
        Va39R03RxvrsPanelId = 2,
        Va39R03TxvrsPanelId = 3,
        Va39R03SideTonesPanelId = 4,
        Va39R03PinConfigPanelId = 5,
        Va39R03AlertsPanelId = 6,
        Va39R03AudioMutePanelId = 7,
        Va39R03MusicPanelId = 8,
        Va39R03IcsPanelId = 9,
        Va39R03VoxPanelId = 10,
        Va39R03ConnectorMapPanelId = 11,
        Va39R03PanelCount = 12
    };

    Va39R03();
    ~Va39R03() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    AlertsPanel *alertsPanel() const override;
    // The VA39-001's mapping, then the ICS-to-microphone level that the GMA headset expansion
    // keeps in the type 2 loads potentiometer.
    void mapFromEmbeddedData() override;
};
