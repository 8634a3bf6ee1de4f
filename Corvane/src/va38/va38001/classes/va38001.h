#pragma once

#include "cvnproduct.h"
#include "va38001_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#endif

class Va38LatchingRelays;

// The VA38-001 dual audio controller, first board revision, and the base of the VA38 family: its
// model, controls, bus interface and seventeen panels, the latching relays of the receive board
// that only a direct write sets, and the rows worked back from the received pins after a read.
class VA38001_EXPORT Va38001 : public CvnProduct
{
    Q_OBJECT

public:
    // Panel ids (and list positions).
    enum PanelIds {
        Setup1PanelId = 0,
        Setup2PanelId = 1,
        FrontPanelId = 2,
        RtsPanelId = 3,
        RxvrsPanelId = 4,
        TxvrsPanelId = 5,
        SimulcastPanelId = 6,
        SideTonesPanelId = 7,
        PaxSettingsPanelId = 8,
        PinConfigurationPanelId = 9,
        AudioMutePanelId = 10,
        CvrPanelId = 11,
        MusicPanelId = 12,
        IcsPanelId = 13,
        LightingPanelId = 14,
        VoxPanelId = 15,
        ConnectorMapPanelId = 16,
        // The framework asks for one id more, which makes nothing.
        PanelCount = 18
    };

    // Rows the relays and the derived rows read.
    enum RelayRows {
        MuteRxRow = 86,
        FirstLeftSimulcastRow = 89,
        LastLeftSimulcastRow = 93,
        FirstRightSimulcastRow = 95,
        LastRightSimulcastRow = 99,
        NormalCrossoverRow = 116,
        IsolatePin0Row = 121,
        IsolatePin1Row = 122
    };

    // How long the relay coils are driven; a test shortens it.
    static constexpr int DefaultRelayPulseMs = 600;

    // Rows without a place of their own that a read works back: the isolate mode from its two
    // received pins, each simulcast enable from its selections.
    struct DerivedRows
    {
        int isolatePin0;
        int isolatePin1;
        int isolateMode;
        int firstLeft;
        int lastLeft;
        int leftEnable;
        int firstRight;
        int lastRight;
        int rightEnable;
    };

    Va38001();
    ~Va38001() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    void mapFromEmbeddedData() override;

    // The relay coils of the receive board's expander as the model asks, driven and released.
    QList<LatchingRelayPulse> latchingRelayPulses() const override;
    bool isLatchingRelayRow(int row) const override;
    // The expander's two I/O control bytes while the coils are driven, and after.
    QByteArray latchingRelayPins() const;
    static QByteArray releasedRelayPins(const QByteArray &driven);

    // True while a relay setting waits for the link.
    bool latchingRelaysPending() const;
    static void setRelayPulseMs(const int &ms);
    static int relayPulseMs();

    static void deriveReadRows(CvnModel *model, const DerivedRows &rows);

protected slots:
    void onWidgetValueChanged(const int &row) override;

private:
    Va38LatchingRelays *m_relays;
};
