#pragma once

#include "productsim_export.h"

#include "simbridge.h"
#include "simfaults.h"
#include "simwt32.h"

#ifndef Q_MOC_RUN
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QRandomGenerator>
#endif

class QTimer;
class SimPty;
class SimWakeTimer;

// The running product: the pseudo-terminal, the bridge with its chips, the faults and the
// pacing of both directions at the line rate. Lives on the simulator's own thread; the public
// face is ProductSim.
class PRODUCTSIM_EXPORT SimSession : public QObject
{
    Q_OBJECT

public:
    // How bytes travel. Paced: at the line rate both ways, as on the cable: the program's
    // bytes take effect when their last bit would have arrived, replies leave at the bridge's
    // byte time. Fast: at once both ways. Pieces: replies leave at once but in random pieces
    // (a byte alone at worst), a moment apart, so that every way of cutting a reply shows.
    // Packets: replies leave at once, each whole and apart from the one before by a USB
    // adapter's latency timer, as an adapter hands the computer what it gathered.
    enum Delivery { Paced, Fast, Pieces, Packets };

    struct Counters
    {
        int portOpens = 0;
        int portCloses = 0;
        qint64 bytesReceived = 0;
        int framesReceived = 0;
        int repliesSent = 0;
        qint64 bytesSent = 0;
        // Writes to the terminal: a reply sent in pieces takes several.
        int writes = 0;
        // Bytes lost because the program's line speed and the bridge's differ.
        qint64 garbledBytes = 0;
        // Writes that began a non-volatile store (EEPROM pages, wiper stores), each followed by
        // the chip's store time; transfers refused meanwhile, and transfers taken meanwhile by a
        // part that answers while it stores (what they write is ignored).
        int eepromWrites = 0;
        QMap<int, int> storesByMs;
        int busyRefusals = 0;
        int storingAnswers = 0;
        int injected[SimFaults::FaultCount] = {};
    };

    explicit SimSession(QObject *parent = nullptr);
    ~SimSession() override;

    bool start(const QString &linkPath, bool replaceLink, QString *error);
    void stop();
    bool isRunning() const;
    bool isPortOpen() const;
    QString ptyName() const;
    QString linkPath() const;

    SimBridge &bridge() { return m_bridge; }
    SimFaults &faults() { return m_faults; }
    // Arms a fault from any thread before the next byte is taken in (the armed faults themselves
    // belong to this object's thread); clearing the faults drops one not yet armed.
    void armSoon(const SimFaults::Spec &spec);
    void dropSoon();
    Counters counters() const;

    // The Bluetooth module beside the bridge, when the product has one (isFitted): text lines
    // that start with a lower-case letter between the bridge's frames are its commands.
    SimWt32 &module() { return m_module; }
    // The last bytes the program sent (up to ReceivedKept), as they arrived.
    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    static constexpr int ReceivedKept = 64 * 1024;

    void setDelivery(Delivery delivery) { m_delivery = delivery; }
    Delivery delivery() const { return m_delivery; }
    void setSeed(quint32 seed) { m_random.seed(seed); }
    void setLineSpeedChecked(bool checked) { m_checkSpeed = checked; }
    // Bytes the far end sends of its own accord (a control head's writes on the bus it shares
    // with the bridge): each piece leaves as a write of its own, untouched by faults, at the
    // line rate when paced (baudRate, the bridge's when 0). False while the program does not
    // hold the port.
    bool sendUnprompted(const QList<QByteArray> &pieces, int baudRate = 0);
    // The bridge resets on its own and greets; false while the port is not open.
    bool restartBridge();

signals:
    void portOpened();
    void portClosed();
    void faultInjected(int fault);
    void vanished();

private:
    // A byte of the program's on its way: it takes effect at dueNs, the latest it can have
    // arrived; earliestNs is the soonest the program can have sent it for that (see onReceived).
    struct Incoming
    {
        char byte;
        qint64 dueNs;
        qint64 earliestNs;
        int speed;
        int otherSpeed;
        bool faultsApplied = false;
    };
    struct Pending
    {
        QByteArray bytes;
        qint64 notBeforeNs = 0;
        bool vanishAfter = false;
        // The bridge's rate when it answered: a later speed change does not reach bytes
        // already on their way.
        int baudRate = 0;
        // Unprompted bytes: one write of their own, never cut into random pieces.
        bool given = false;
        bool started = false;
    };

    void onOpened();
    void onClosed();
    void onReceived(const QByteArray &bytes, int speed, int otherSpeed);
    void onDrained(qint64 checkedNs);
    void heartbeat();
    void takeIn();
    void armWaiting();
    // Takes a byte for the Bluetooth module; false when it is the bridge's.
    bool toModule(const Incoming &in);
    bool garbled(const Incoming &in) const;
    // baudRate 0: the bridge's rate. answeredNs: when the answer was given on the line's clock
    // (the arrival of the byte that completed the request), not when this thread got to it;
    // below 0, now.
    void reply(const QByteArray &bytes, int baudRate = 0, qint64 answeredNs = -1);
    void answerFrame(const QByteArray &answer, qint64 answeredNs, bool frameBegan);
    void forgetFrameReply();
    // Logs and signals the faults injected since the log held logSize entries.
    void reportFaults(int logSize);
    void queueReply(const QByteArray &bytes, qint64 notBeforeNs, bool vanishAfter, int baudRate);
    void greet();
    void sendDue();
    void vanish();
    void clearQueues();
    qint64 byteTimeNs(int baudRate) const;

    SimPty *m_pty;
    SimBridge m_bridge;
    SimFaults m_faults;
    SimWt32 m_module;
    QByteArray m_received;
    SimWakeTimer *m_pacer;
    SimWakeTimer *m_intake;
    QTimer *m_heartbeat;
    QElapsedTimer m_clock;
    // m_clock's start on the monotonic clock, in ns.
    qint64 m_clockStartNs = 0;
    QQueue<Incoming> m_incoming;
    QQueue<Pending> m_queue;
    qint64 m_lineInFreeNs = 0;
    qint64 m_lineInEarliestNs = 0;
    // When the terminal was last seen empty, and when the program's last bytes came.
    qint64 m_drainedNs = 0;
    qint64 m_lastInNs = 0;
    qint64 m_lineFreeNs = 0;
    // The place in the bridge's frame of the next byte it takes (0 between frames).
    int m_framePosition = 0;
    // The frame being taken in has sent bytes already (counted as its reply by the faults); or
    // its bytes are held for a fault, from when they were due.
    bool m_frameReplyStarted = false;
    bool m_frameReplyHeld = false;
    QByteArray m_heldReply;
    qint64 m_heldReplyNs = 0;
    Delivery m_delivery = Paced;
    QRandomGenerator m_random{1};
    bool m_checkSpeed = true;
    bool m_vanishing = false;
    Counters m_counters;
    QMutex m_soonLock;
    QList<SimFaults::Spec> m_soon;
};
