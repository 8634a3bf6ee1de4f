#pragma once

#include "cvnproduct.h"
#include "va15805_export.h"

// The VA15-805 low-impedance intercom adapter (remote mount): a headset and an intercom chosen
// from the reference tables, two output levels in the VA15-1 board's potentiometers. Every
// link operation is the framework's.
class VA15805_EXPORT Va15805 : public CvnProduct
{
    Q_OBJECT

public:
    enum PanelIds { Setup1PanelId = 0, Setup2PanelId, SettingsPanelId, HeadSetsPanelId, IntercomsPanelId,
                    ConnectorMapPanelId, PanelCount };

    Va15805();
    ~Va15805() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
};
