#pragma once

#include "cvnproduct.h"
#include "va12001_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#endif

class AbstractRemoteControl;
class IdleLinkRequest;
class Va12001VirtualPanel;

// The VA12-001 ten-transceiver audio controller: its model, controls, two-bus interface and
// seventeen panels, a copy of every X9408 level in the control board's expander (the chips
// cannot be read back), live product control over the second port from the virtual panel, and
// the latching relays that only a direct write through the bridge sets. The base of the VA12-070.
class VA12001_EXPORT Va12001 : public CvnProduct
{
    Q_OBJECT

public:
    // Panel ids, equal to the panels' list positions.
    enum PanelIds {
        Setup1PanelId = 0,
        SetupControlPanelId = 1,
        FrontPanelId = 2,
        VirtualPanelId = 3,
        RtsPanelId = 4,
        RxvrsPanelId = 5,
        TxvrsPanelId = 6,
        SideTonesPanelId = 7,
        UserSettingsPanelId = 8,
        PinConfigurationPanelId = 9,
        AudioMutePanelId = 10,
        CvrPanelId = 11,
        MusicPanelId = 12,
        IcsPanelId = 13,
        LightingPanelId = 14,
        VoxPanelId = 15,
        ConnectorMapPanelId = 16,
        PanelCount = 17
    };

    // Rows this class reads or writes beyond the panels'.
    enum ProductRows {
        TxAnnunciatorRow = 35,
        FirstVirtualPanelRow = 36,
        LastVirtualPanelRow = 69,
        Com7SidetoneRow = 132,
        Com8SidetoneRow = 133,
        Com9SidetoneRow = 134,
        Com10SidetoneRow = 135,
        HeadsetImpedanceRow = 137,
        PaxDirectAudioRow = 138,
        MuteRxOnTxRow = 139,
        Dev13Io7Row = 163,
        Dev13Io8Row = 164,
        CrewHiImpedRow = 165,
        PaxHiImpedRow = 166
    };

    // The level copies: the control board's expander and the register of the first copy.
    static constexpr int ProxyBus = 1;
    static constexpr quint8 ProxyAddress = 0xAE;
    static constexpr int FirstProxyRegister = 16;
    // The two I/O expanders of the relay coils (bus 0 and bus 1) and their I/O control register.
    static constexpr quint8 RelayExpanderA0 = 0xA0;
    static constexpr quint8 RelayExpanderAC = 0xAC;
    static constexpr quint8 RelayControlRegister = 0xF2;
    // The coil bits, cleared when a pulse ends.
    static constexpr quint8 A0CoilBits = 0x09;
    static constexpr quint8 ACCoilBits = 0x03;
    // How long the coils are driven; tests shorten it.
    static constexpr int DefaultRelayPulseMs = 600;

    Va12001();
    ~Va12001() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    void createFields() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    bool isProgrammable() override;
    void mapFromEmbeddedData() override;

    virtual void createRemoteControlObject();
    virtual Va12001VirtualPanel *virtualPanel() const;

    AbstractRemoteControl *remoteControl() const;

    // The I/O control bytes while the coils are driven: A0's F2h and F3h, then AC's F2h.
    QByteArray latchingRelayBytes() const;
    // A0's coils, then AC's, as the model asks, driven and released.
    QList<LatchingRelayPulse> latchingRelayPulses() const override;
    bool isLatchingRelayRow(int row) const override;
    // True while the pulse of an impedance change waits for the link.
    bool latchingRelaysPending() const;

    static void setRelayPulseMs(const int &ms);
    static int relayPulseMs();

public slots:
    void enableRemoteControlTriggered();
    void onTxActive(bool active);
    bool afterRead() override;
    QVariant runCommand(const QStringList &words) override;
    QStringList commandNames() const override;

protected slots:
    void onWidgetValueChanged(const int &row) override;

protected:
    AbstractRemoteControl *m_remoteControl = nullptr;

private:
    void setUpRemoteControl();

    IdleLinkRequest *m_relays;
};
