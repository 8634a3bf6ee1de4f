#pragma once

#include "cvnproduct.h"
#include "v516c001_export.h"

// The V516C-001 audio controller: its model, controls, two-bus interface and fifteen panels, a
// copy of every X9408 level in the header EEPROM (the chips cannot be read back), and the pulse
// that sets the two latching relays of the V516C-2 board after every read and write.
class V516C001_EXPORT V516C001 : public CvnProduct
{
    Q_OBJECT

public:
    // Panel ids, equal to the panels' list positions.
    enum PanelIds {
        Setup1PanelId = 0,
        Setup2PanelId = 1,
        FrontPanelId = 2,
        RtsPanelId = 3,
        RxvrsPanelId = 4,
        TxvrsPanelId = 5,
        SideTonesPanelId = 6,
        PinConfigurationPanelId = 7,
        AudioMutePanelId = 8,
        CvrPanelId = 9,
        MusicPanelId = 10,
        IcsPanelId = 11,
        VoxPanelId = 12,
        LightingPanelId = 13,
        ConnectorMapPanelId = 14,
        PanelCount = 15
    };

    // The header EEPROM register of the first level copy.
    static constexpr int FirstMirrorRegister = 0x40;
    // The I/O expander of the V516C-2 board that drives the relay coils, and its I/O control
    // register of pins 0-7.
    static constexpr quint8 RelayExpanderAddress = 0xA2;
    static constexpr quint8 RelayControlRegister = 0xF2;
    static constexpr int DefaultRelayPulseMs = 600;

    V516C001();
    ~V516C001() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    void createFields() override;
    ConnectorMapPanel *connectorMapPanel() const override;

    // The I/O control byte that energizes the relays for the current values of the model; the
    // release write keeps its upper four bits.
    quint8 latchingRelayByte() const;
    // The coils on the V516C-2 board's expander as the model asks, driven and released.
    QList<LatchingRelayPulse> latchingRelayPulses() const override;
    bool isLatchingRelayRow(int row) const override;

    // How long the coils stay energized; tests shorten it.
    static void setRelayPulseMs(const int &ms);
    static int relayPulseMs();

protected slots:
    void onWidgetValueChanged(const int &row) override;
};
