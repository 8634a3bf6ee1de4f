#pragma once

#include "va39002.h"
#include "vrx001_export.h"

class AbstractRemoteControl;
class Vrx001FrontPanel;

// The VRX-001 remote audio controller, first hardware version: a VA39-002 read and written over
// the product link as its base is, with sixteen panels of its own order, a virtual front panel
// that drives the unit live over the control cable through the remote control, and the unit's
// call and transmit states shown on legends 15 and 18. The base of the VRX-090 and VRX-002.
class VRX001_EXPORT Vrx001 : public Va39002
{
    Q_OBJECT

public:
    enum Vrx001PanelIds {
        SetupControlPanelId = 1,
        Setup3PanelId = 2,
        Vrx001FrontPanelId = 3,
        Vrx001SideTonesPanelId = 7,
        Vrx001PinConfigPanelId = 8,
        Vrx001AlertsPanelId = 9,
        Vrx001VoxPanelId = 14,
        Vrx001ConnectorMapPanelId = 15,
        Vrx001PanelCount = 16
    };
    // Ids past the product's own that are the VA39-002's this many places further on.
    static constexpr int Va39002PanelShift = 2;

    static constexpr int CallLegendRow = 15;
    static constexpr int TxLegendRow = 18;

    Vrx001();
    ~Vrx001() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    bool isProgrammable() override;
    void mapFromEmbeddedData() override;
    AlertsPanel *alertsPanel() const override;
    FrontPanel *frontPanel() const override;

    // Makes the remote control of this hardware version on the product's model and keeps it.
    virtual void createRemoteControlObject();

    AbstractRemoteControl *remoteControl() const;

public slots:
    bool afterRead() override;
    void enableRemoteControlTriggered();
    void onCallActive(bool active);
    void onTxActive(bool active);

protected slots:
    void onWidgetValueChanged(const int &row) override;

protected:
    AbstractRemoteControl *afterWriteControlLink() const override;
    Vrx001FrontPanel *virtualFrontPanel() const;

    AbstractRemoteControl *m_remoteControl = nullptr;

private:
    // The legend of the row in the state's colour ("----" uncoloured).
    void showActiveState(const int &row, const bool &active);
};
