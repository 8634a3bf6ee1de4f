#pragma once

#include "cvnproduct.h"
#include "vrx2001_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#endif

class AbstractRemoteControl;
class IdleLinkRequest;
class Vrx2001FrontPanel;

// The VRX2-001 dual remote audio controller, first hardware version: its model, controls, bus
// interface and seventeen panels, the live control of the first user's head over the control
// cable, the transmit state on the first user's annunciator legend, the latching relays that
// only a direct write through the bridge sets, and the J3 pin 18 function worked back from two
// received pins. The base of the second hardware version and of the VRX2-004 family.
class VRX2001_EXPORT Vrx2001 : public CvnProduct
{
    Q_OBJECT

public:
    // Panel ids, equal to the panels' list positions.
    enum PanelIds {
        Setup1PanelId = 0,
        SetupControlPanelId = 1,
        FrontPanelId = 2,
        RtsPanelId = 3,
        RxvrsPanelId = 4,
        TxvrsPanelId = 5,
        SideTonesPanelId = 6,
        UserSettingsPanelId = 7,
        MessagesPanelId = 8,
        PinConfigurationPanelId = 9,
        MessagesPinConfigPanelId = 10,
        AudioMutePanelId = 11,
        CvrPanelId = 12,
        MusicPanelId = 13,
        IcsPanelId = 14,
        VoxPanelId = 15,
        ConnectorMapPanelId = 16,
        PanelCount = 17
    };

    // Rows this class reads or writes beyond the panels'.
    enum ProductRows {
        User1TxAnnunciatorRow = 19,
        FirstUser1SwitchRow = 39,
        LastUser1SwitchRow = 54,
        FirstUser1KnobRow = 71,
        LastUser1KnobRow = 88,
        Com7SidetoneRow = 169,
        Com8SidetoneRow = 170,
        Com9SidetoneRow = 171,
        Com10SidetoneRow = 172,
        HeadsetImpedanceRow = 174,
        PaxDirectAudioRow = 175,
        MuteRxOnTxRow = 176,
        J3Pin5Row = 197,
        J3Pin18Row = 198,
        J3Pin23Row = 199,
        Dev13Io7Row = 200,
        Dev13Io8Row = 201,
        CrewHiImpedRow = 202,
        PaxHiImpedRow = 203,
        User1ResetInputRow = 204,
        User2ResetInputRow = 208
    };

    // The two I/O expanders of the relay coils (bus 0 and bus 1) and their I/O control register.
    static constexpr quint8 RelayExpanderA0 = 0xA0;
    static constexpr quint8 RelayExpanderAC = 0xAC;
    static constexpr quint8 RelayControlRegister = 0xF2;
    // The coil bits, cleared when a pulse ends.
    static constexpr quint8 A0CoilBits = 0x09;
    static constexpr quint8 ACCoilBits = 0x03;
    // How long the coils are driven; tests shorten it.
    static constexpr int DefaultRelayPulseMs = 600;

    Vrx2001();
    ~Vrx2001() override;

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    void mapFromEmbeddedData() override;

    virtual void createRemoteControlObject();
    // The single-user face; a product with another face overrides it.
    virtual Vrx2001FrontPanel *frontPanel() const;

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
    // A switch of the face acts only on the unit, over the control link: flipped while that link is
    // closed, it stays as it was (nothing changes, nothing is to be saved) and the user is told.
    bool switchMayChange(int row);
    // Where a switch change did not reach the unit, why.
    QString switchNotSetText(int row) const;

    IdleLinkRequest *m_relays;
};
