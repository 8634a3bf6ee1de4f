#pragma once

#include "productsim_export.h"

#include "simbridge.h"
#include "simfaults.h"
#include "simwt32.h"

#include <QElapsedTimer>
#include <QObject>
#include <QQueue>

class QTimer;
class SimPty;

// The running product: the pseudo-terminal, the bridge with its chips, the faults and the
// pacing of replies at the bridge's line rate. Lives on the simulator's own thread; the
// public face is ProductSim.
class PRODUCTSIM_EXPORT SimSession : public QObject
{
    Q_OBJECT

public:
    struct Counters
    {
        int portOpens = 0;
        int portCloses = 0;
        qint64 bytesReceived = 0;
        int framesReceived = 0;
        int repliesSent = 0;
        qint64 bytesSent = 0;
        // Bytes lost because the program's line speed and the bridge's differ.
        qint64 garbledBytes = 0;
        int injected[SimFaults::FaultCount] = {};
    };

    explicit SimSession(QObject *parent = nullptr);
    ~SimSession() override;

    bool start(const QString &linkPath, QString *error);
    void stop();
    bool isRunning() const;
    bool isPortOpen() const;
    QString ptyName() const;
    QString linkPath() const;

    SimBridge &bridge() { return m_bridge; }
    SimFaults &faults() { return m_faults; }
    Counters counters() const;

    // The Bluetooth module beside the bridge, when the product has one (isFitted): text lines
    // that start with a lower-case letter between the bridge's frames are its commands.
    SimWt32 &module() { return m_module; }
    // The last bytes the program sent (up to ReceivedKept), as they arrived.
    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    static constexpr int ReceivedKept = 64 * 1024;

    void setFast(bool fast) { m_fast = fast; }
    bool isFast() const { return m_fast; }
    void setLineSpeedChecked(bool checked) { m_checkSpeed = checked; }

signals:
    void portOpened();
    void portClosed();
    void faultInjected(int fault);
    void vanished();

private:
    struct Pending
    {
        QByteArray bytes;
        qint64 notBeforeNs = 0;
        bool vanishAfter = false;
        // The bridge's rate when it answered: a later speed change does not reach bytes
        // already on their way.
        int baudRate = 0;
    };

    void onOpened();
    void onClosed();
    void onReceived(QByteArray bytes);
    // Takes the module's bytes off the front; returns the rest.
    QByteArray passToModule(const QByteArray &bytes);
    // baudRate 0: the bridge's rate.
    void reply(const QByteArray &bytes, int baudRate = 0);
    void sendDue();
    void vanish();
    bool speedsDiffer() const;
    qint64 byteTimeNs(int baudRate) const;

    SimPty *m_pty;
    SimBridge m_bridge;
    SimFaults m_faults;
    SimWt32 m_module;
    QByteArray m_received;
    QTimer *m_pacer;
    QElapsedTimer m_clock;
    QQueue<Pending> m_queue;
    qint64 m_lineFreeNs = 0;
    bool m_fast = false;
    bool m_checkSpeed = true;
    bool m_vanishing = false;
    Counters m_counters;
};
