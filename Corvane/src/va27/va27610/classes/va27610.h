#pragma once

#include "va14001v2.h"
#include "va27610_export.h"

// The VA27-610 glove-box USB-C charger and Bluetooth unit: the second-version VA14-001's
// electronics and settings on the VA27-6 board, without music or serial-data pages.
class VA27610_EXPORT Va27610 : public Va14001v2
{
    Q_OBJECT

public:
    // List positions; the count leaves room for the data table the framework adds last.
    enum Va27610PanelIds {
        Va27610Setup2PanelId = 0,
        Va27610SettingsPanelId,
        Va27610AudioSystemsPanelId,
        Va27610BluetoothDevicesPanelId,
        Va27610ConnectorMapPanelId,
        Va27610PanelCount = 6
    };

    Va27610();
    ~Va27610() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    int settingsPanelIndex() const override;
};
