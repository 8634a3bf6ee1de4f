#pragma once

#include "cvnproduct.h"
#include "va38r62a_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#endif

class Va38LatchingRelays;

// The VA38-R62A remote-mount dual audio controller with three mixers, on the VA38-001's
// second-revision boards: its model, controls, bus interface and five panels, the receive
// board's latching relays set after a read, a verified write and a change of a relay row, the
// rows worked back from the received pins, the potentiometer copies in U24 and fields that name
// the relay coil pins.
class VA38R62A_EXPORT Va38R62A : public CvnProduct
{
    Q_OBJECT

public:
    // Panel ids (and list positions).
    enum PanelIds {
        Setup1PanelId = 0,
        MixersPanelId = 1,
        InputLevelsPanelId = 2,
        OutputLevelsPanelId = 3,
        ConnectorMapPanelId = 4,
        // The framework asks for one id more, which makes nothing.
        PanelCount = 6
    };

    Va38R62A();
    ~Va38R62A() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    void createFields() override;
    ConnectorMapPanel *connectorMapPanel() const override;
    void mapFromEmbeddedData() override;

    // The relay coils of the receive board's expander as the model asks, driven and released
    // after every read and every verified write, and when a relay row changes.
    QList<LatchingRelayPulse> latchingRelayPulses() const override;
    // The rows of the three relays' coils: J1 PIN 1 (LEFT CVR), J1 PIN 13 (RIGHT CVR) and the
    // direct audio routing.
    bool isLatchingRelayRow(int row) const override;
    // The expander's two I/O control bytes while the coils are driven.
    QByteArray latchingRelayPins() const;

protected slots:
    void onWidgetValueChanged(const int &row) override;

private:
    Va38LatchingRelays *m_relays;
};
