#pragma once

#include "va17001.h"
#include "va17300_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#endif

class IdleLinkRequest;

// The VA17-300 aural message generator: the VA17-001 with a board of analog inputs. A read
// rebuilds the analog settings from the boards' pins, ports and wipers, and each message's
// latching relay is switched to its discrete or analog trigger path after a read, a write and a
// change of a sensor type. The VA17-600 units derive from it.
class VA17300_EXPORT Va17300 : public Va17001
{
    Q_OBJECT

public:
    Va17300();
    ~Va17300() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    // Every field's bytes into the model, then the settings the boards keep in another form.
    void mapFromEmbeddedData() override;
    // The discrete triggers, tachometer presets and analog levels back into their settings
    // from the bytes a read received, for the messages whose sensor type selects them.
    void rebuildSettingsFromDevices();

    // The coils to energize for the sensor types of the three messages: a discrete and an
    // analog coil per message.
    quint8 latchingRelayByte() const;
    // The coils of U56 as the sensor types ask, driven and released.
    QList<LatchingRelayPulse> latchingRelayPulses() const override;
    bool isLatchingRelayRow(int row) const override;
    // True while the pulse of a sensor type change waits for the link.
    bool latchingRelaysPending() const;
    static constexpr int DefaultRelayPulseMs = 600;
    static void setRelayPulseMs(const int &ms);
    static int relayPulseMs();

public slots:
    void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void onWidgetValueChanged(const int &row) override;

private:
    IdleLinkRequest *m_relays;
};
