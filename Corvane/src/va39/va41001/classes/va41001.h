#pragma once

#include "va39002.h"
#include "va41001_export.h"

class Va41001FrontPanel;
class Va41001RemoteControl;

// The VA41-001 remote-mount audio controller: a VA39-002 read and written over the product link
// as its base is, with a virtual front panel that drives the product live over the control cable
// through the remote control, and the product's call and transmit states shown on legends 15 and
// 18. Its panels are the VA39-002's with the control setup page and the virtual front panel in
// front and no lighting page.
class VA41001_EXPORT Va41001 : public Va39002
{
    Q_OBJECT

public:
    enum Va41001PanelIds {
        SetupControlPanelId = 1,
        VirtualFrontPanelId = 2,
        Va41001SideTonesPanelId = 6,
        Va41001PinConfigPanelId = 7,
        Va41001AlertsPanelId = 8,
        Va41001VoxPanelId = 13,
        Va41001ConnectorMapPanelId = 14,
        Va41001PanelCount = 15
    };

    static constexpr int CallLegendRow = 15;
    static constexpr int TxLegendRow = 18;

    Va41001();
    ~Va41001() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    bool isProgrammable() override;
    AlertsPanel *alertsPanel() const override;
    FrontPanel *frontPanel() const override;

    Va41001RemoteControl *remoteControl() const;

public slots:
    bool afterRead() override;

protected slots:
    void onWidgetValueChanged(const int &row) override;

public slots:
    void onCallActive(bool active);
    void onTxActive(bool active);
    void enableRemoteControlTriggered();
    void writeVirtualPanelSettingsToNonVolatileMemory();
    void readVirtualPanelSettingsFromNonVolatileMemory();

protected:
    AbstractRemoteControl *afterWriteControlLink() const override;

private:
    Va41001FrontPanel *virtualFrontPanel() const;
    // Legend of the row in the state's colour ("----" uncoloured).
    void showActiveState(const int &row, const bool &active);

    Va41001RemoteControl *m_remoteControl = nullptr;
};
