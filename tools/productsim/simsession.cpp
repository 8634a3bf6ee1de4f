#include "simsession.h"

#include "logger.h"
#include "simpty.h"
#include "simwaketimer.h"

#include <QTimer>

#include <chrono>
#include <limits>

namespace {
const QByteArray Greeting("OK");
constexpr int BitsPerByte = 10; // start, 8 data, stop
constexpr qint64 NsPerSecond = 1000000000;
constexpr qint64 NsPerMs = 1000000;
// A vanishing product leaves its last bytes this long to be read before the terminal goes:
// closing it at once would flush them.
constexpr int VanishGraceMs = 100;
// Pieces: the most bytes in one piece, and the pause between pieces.
constexpr int MaxPieceBytes = 5;
constexpr qint64 PieceGapNs = NsPerMs;
// Packets: the common USB adapters' default latency timer.
constexpr qint64 PacketGapNs = 16 * NsPerMs;
// While the program talks, the terminal is looked at this often even without a wake-up for its
// bytes, so that bytes read late show as such: from the open and for this long after its last
// bytes.
constexpr int HeartbeatMs = 1;
constexpr qint64 HeartbeatSpanNs = 10 * 1000 * NsPerMs;

QString hexOfSession(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}
}

SimSession::SimSession(QObject *parent)
    : QObject(parent)
    , m_pty(new SimPty(this))
    , m_pacer(new SimWakeTimer(this))
    , m_intake(new SimWakeTimer(this))
    , m_heartbeat(new QTimer(this))
{
    m_heartbeat->setInterval(HeartbeatMs);
    m_heartbeat->setTimerType(Qt::PreciseTimer);
    connect(m_heartbeat, &QTimer::timeout, this, &SimSession::heartbeat);
    connect(m_pacer, &SimWakeTimer::timeout, this, &SimSession::sendDue);
    connect(m_intake, &SimWakeTimer::timeout, this, &SimSession::takeIn);
    connect(m_pty, &SimPty::slaveOpened, this, &SimSession::onOpened);
    connect(m_pty, &SimPty::slaveClosed, this, &SimSession::onClosed);
    connect(m_pty, &SimPty::received, this, &SimSession::onReceived);
    connect(m_pty, &SimPty::drained, this, &SimSession::onDrained);
    m_clock.start();
    m_clockStartNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
}

SimSession::~SimSession() = default;

bool SimSession::start(const QString &linkPath, bool replaceLink, QString *error)
{
    if (!m_pty->open(linkPath, replaceLink, error))
        return false;
    m_vanishing = false;
    LOG_INFO() << "Simulated product on" << m_pty->slaveName() << "linked as" << linkPath;
    return true;
}

void SimSession::stop()
{
    m_vanishing = false;
    m_pacer->stop();
    m_intake->stop();
    m_heartbeat->stop();
    clearQueues();
    m_pty->close();
}

bool SimSession::isRunning() const
{
    return m_pty->isOpen();
}

bool SimSession::isPortOpen() const
{
    return m_pty->isSlaveOpen();
}

QString SimSession::ptyName() const
{
    return m_pty->slaveName();
}

QString SimSession::linkPath() const
{
    return m_pty->linkPath();
}

SimSession::Counters SimSession::counters() const
{
    Counters c = m_counters;
    for (int f = 0; f < SimFaults::FaultCount; ++f)
        c.injected[f] = m_faults.injected(SimFaults::Fault(f));
    c.eepromWrites = m_bridge.writeCyclesStarted();
    c.storesByMs = m_bridge.storesByMs();
    c.busyRefusals = m_bridge.busyRefusals();
    c.storingAnswers = m_bridge.storingAnswers();
    return c;
}

void SimSession::clearQueues()
{
    m_incoming.clear();
    m_queue.clear();
    m_lineInFreeNs = 0;
    m_lineInEarliestNs = 0;
    m_lineFreeNs = 0;
    m_framePosition = 0;
    forgetFrameReply();
}

void SimSession::forgetFrameReply()
{
    m_frameReplyStarted = false;
    m_frameReplyHeld = false;
    m_heldReply.clear();
}

void SimSession::onOpened()
{
    // Opening the port is when the real bridge is reset by the DTR/RTS pulse; the program's
    // serial layer reopens the port where it would pulse the lines.
    ++m_counters.portOpens;
    m_pacer->stop();
    m_intake->stop();
    m_bridge.reset();
    m_module.abortLine();
    clearQueues();
    m_drainedNs = m_clock.nsecsElapsed();
    m_lastInNs = m_drainedNs;
    m_heartbeat->start();
    LOG_INFO() << "Port opened; bridge reset";
    emit portOpened();
    reply(Greeting);
}

void SimSession::onClosed()
{
    ++m_counters.portCloses;
    // The program's last bytes were on the line when it closed: they still reach the bridge.
    for (Incoming &in : m_incoming)
        in.dueNs = 0;
    takeIn();
    m_pacer->stop();
    m_intake->stop();
    m_heartbeat->stop();
    clearQueues();
    m_bridge.reset();
    LOG_INFO() << "Port closed";
    emit portClosed();
}

void SimSession::onReceived(const QByteArray &bytes, int speed, int otherSpeed)
{
    m_counters.bytesReceived += bytes.size();
    m_received.append(bytes);
    if (m_received.size() > ReceivedKept)
        m_received.remove(0, m_received.size() - ReceivedKept);
    if (m_faults.silent() || m_vanishing)
        return;
    LOG_TRACE() << "Rx" << hexOfSession(bytes) << "at" << speed;
    const qint64 now = m_clock.nsecsElapsed();
    // The program sent these bytes after the terminal was last seen empty and before now. Dated
    // from now they take effect as late as they can have; from that moment, as soon as they can,
    // which is when a store they start begins: a simulator read late never judges two frames
    // closer together than the program sent them.
    const qint64 sentAfter = qMin(m_drainedNs, now);
    m_lastInNs = now;
    if (!m_heartbeat->isActive())
        m_heartbeat->start();
    const qint64 byteTime = m_delivery == Paced ? byteTimeNs(speed > 0 ? speed : m_bridge.baudRate()) : 0;
    for (const char b : bytes) {
        qint64 due = now;
        qint64 earliest = sentAfter;
        if (byteTime > 0) {
            due = qMax(m_lineInFreeNs, now) + byteTime;
            m_lineInFreeNs = due;
            earliest = qMax(m_lineInEarliestNs, sentAfter) + byteTime;
            m_lineInEarliestNs = earliest;
        }
        m_incoming.enqueue({b, due, earliest, speed, otherSpeed});
    }
    takeIn();
}

void SimSession::onDrained(qint64 checkedNs)
{
    m_drainedNs = checkedNs - m_clockStartNs;
}

void SimSession::heartbeat()
{
    if (m_clock.nsecsElapsed() - m_lastInNs > HeartbeatSpanNs) {
        m_heartbeat->stop();
        return;
    }
    m_pty->poll();
}

void SimSession::armSoon(const SimFaults::Spec &spec)
{
    QMutexLocker lock(&m_soonLock);
    m_soon.append(spec);
}

void SimSession::dropSoon()
{
    QMutexLocker lock(&m_soonLock);
    m_soon.clear();
}

void SimSession::armWaiting()
{
    QList<SimFaults::Spec> waiting;
    {
        QMutexLocker lock(&m_soonLock);
        waiting.swap(m_soon);
    }
    for (const SimFaults::Spec &spec : qAsConst(waiting))
        m_faults.arm(spec);
}

// Hands the bridge every byte of the program's that has arrived by now.
void SimSession::takeIn()
{
    armWaiting();
    const qint64 now = m_clock.nsecsElapsed();
    while (!m_incoming.isEmpty() && m_incoming.head().dueNs <= now) {
        if (m_faults.silent() || m_vanishing) {
            m_incoming.dequeue();
            continue;
        }
        Incoming &head = m_incoming.head();
        if (!head.faultsApplied) {
            head.faultsApplied = true;
            const int logSize = m_faults.log().size();
            const SimFaults::CommandOutcome hit = m_faults.applyToCommand(head.byte, m_framePosition);
            reportFaults(logSize);
            if (hit.lost) {
                m_incoming.dequeue();
                continue;
            }
            head.byte = hit.byte;
            if (hit.delayMs > 0) {
                // This byte and those behind it, in their order.
                for (Incoming &later : m_incoming) {
                    later.dueNs += hit.delayMs * NsPerMs;
                    later.earliestNs += hit.delayMs * NsPerMs;
                }
                m_lineInFreeNs = qMax(m_lineInFreeNs, m_incoming.last().dueNs);
                continue;
            }
        }
        const Incoming in = m_incoming.dequeue();
        if (toModule(in))
            continue;
        if (garbled(in)) {
            ++m_counters.garbledBytes;
            LOG_DEBUG() << "Line speed" << in.speed << "differs from the bridge's" << m_bridge.baudRate()
                        << "; byte lost";
            continue;
        }
        m_bridge.setNow(in.dueNs, in.earliestNs);
        const bool wasIdle = m_bridge.idle();
        const QByteArray answer = m_bridge.receive(quint8(in.byte));
        if (!wasIdle && m_bridge.idle())
            ++m_counters.framesReceived;
        m_framePosition = m_bridge.idle() ? 0 : m_framePosition + 1;
        answerFrame(answer, in.dueNs, wasIdle);
    }
    if (!m_incoming.isEmpty())
        m_intake->start(m_incoming.head().dueNs - now);
}

// The module listens while the bridge is between frames: a text line starts with a lower-case
// letter and runs to its line end; the program never mixes the two in one line.
bool SimSession::toModule(const Incoming &in)
{
    const quint8 byte = quint8(in.byte);
    if (!m_module.isFitted() || !(m_module.inLine() || (m_bridge.idle() && SimWt32::startsLine(byte))))
        return false;
    if (m_checkSpeed && in.speed != 0 && in.speed != SimWt32::BaudRate) {
        ++m_counters.garbledBytes;
        return true;
    }
    const QByteArray answer = m_module.receive(byte);
    if (!answer.isEmpty()) {
        LOG_TRACE() << "Bluetooth module:" << m_module.commands().constLast();
        reply(answer, SimWt32::BaudRate, in.dueNs);
    }
    return true;
}

bool SimSession::garbled(const Incoming &in) const
{
    if (!m_checkSpeed || in.speed == 0)
        return false;
    const int rate = m_bridge.baudRate();
    return in.speed != rate && in.otherSpeed != rate;
}

void SimSession::reportFaults(int logSize)
{
    const QStringList log = m_faults.log();
    for (int i = logSize; i < log.size(); ++i)
        LOG_INFO() << "Fault" << log.at(i);
    for (int f = 0; f < SimFaults::FaultCount; ++f) {
        if (m_faults.injected(SimFaults::Fault(f)) != m_counters.injected[f]) {
            m_counters.injected[f] = m_faults.injected(SimFaults::Fault(f));
            emit faultInjected(f);
        }
    }
}

// What the bridge sends for one frame is one reply to the faults, also where it answers before
// the frame's end (the registers of a register read, as they are named): those bytes go out at
// once, the faults counting the frame's reply at its first bytes; a fault due to meet the reply
// holds the bytes to the frame's end, so that it meets the reply whole.
void SimSession::answerFrame(const QByteArray &answer, qint64 answeredNs, bool frameBegan)
{
    // A frame the bridge dropped (a reset) leaves nothing to join; what it held goes out.
    if (frameBegan && m_frameReplyHeld)
        reply(m_heldReply, 0, m_heldReplyNs);
    if (frameBegan)
        forgetFrameReply();
    const bool frameEnded = m_bridge.idle();
    if (m_frameReplyHeld) {
        m_heldReply += answer;
        if (!frameEnded)
            return;
        m_frameReplyHeld = false;
        m_frameReplyStarted = false;
        reply(m_heldReply, 0, m_heldReplyNs);
        m_heldReply.clear();
        return;
    }
    if (answer.isEmpty()) {
        if (frameEnded)
            m_frameReplyStarted = false;
        return;
    }
    if (m_frameReplyStarted) {
        queueReply(answer, answeredNs, false, 0);
    } else if (!frameEnded && m_faults.awaitsNextReply()) {
        m_frameReplyHeld = true;
        m_heldReply = answer;
        m_heldReplyNs = answeredNs;
        return;
    } else {
        reply(answer, 0, answeredNs);
    }
    m_frameReplyStarted = !m_bridge.idle();
}

void SimSession::reply(const QByteArray &bytes, int baudRate, qint64 answeredNs)
{
    const int logSize = m_faults.log().size();
    const SimFaults::Outcome outcome = m_faults.apply(bytes);
    reportFaults(logSize);
    const qint64 answered = answeredNs >= 0 ? answeredNs : m_clock.nsecsElapsed();
    if (outcome.restart) {
        // Power-up: registers, GPIO and any frame in progress are gone; the greeting follows.
        m_bridge.reset();
        LOG_INFO() << "Bridge restarted";
        ++m_counters.repliesSent;
        queueReply(Greeting, answered, false, 0);
        return;
    }
    bool sent = false;
    for (int i = 0; i < outcome.pieces.size(); ++i) {
        const SimFaults::Piece &piece = outcome.pieces.at(i);
        const bool vanishAfter = outcome.vanish && i == outcome.pieces.size() - 1;
        if (piece.bytes.isEmpty() && !vanishAfter)
            continue;
        queueReply(piece.bytes, answered + piece.delayMs * NsPerMs, vanishAfter, baudRate);
        sent = true;
    }
    if (sent)
        ++m_counters.repliesSent;
}

void SimSession::queueReply(const QByteArray &bytes, qint64 notBeforeNs, bool vanishAfter, int baudRate)
{
    Pending pending;
    pending.bytes = bytes;
    pending.notBeforeNs = notBeforeNs;
    pending.vanishAfter = vanishAfter;
    pending.baudRate = baudRate > 0 ? baudRate : m_bridge.baudRate();
    m_queue.enqueue(pending);
    sendDue();
}

bool SimSession::sendUnprompted(const QList<QByteArray> &pieces, int baudRate)
{
    if (!m_pty->isSlaveOpen())
        return false;
    qint64 notBefore = m_clock.nsecsElapsed();
    for (const QByteArray &piece : pieces) {
        if (piece.isEmpty())
            continue;
        Pending pending;
        pending.bytes = piece;
        pending.notBeforeNs = notBefore;
        pending.baudRate = baudRate > 0 ? baudRate : m_bridge.baudRate();
        pending.given = true;
        m_queue.enqueue(pending);
        // A moment between pieces, so that a reader can see them apart.
        notBefore += PieceGapNs;
    }
    sendDue();
    return true;
}

bool SimSession::restartBridge()
{
    if (!m_pty->isSlaveOpen())
        return false;
    m_bridge.reset();
    LOG_INFO() << "Bridge restarted";
    return sendUnprompted({Greeting});
}

void SimSession::sendDue()
{
    const qint64 now = m_clock.nsecsElapsed();
    QByteArray out;
    const auto writeOut = [this, &out] {
        if (out.isEmpty())
            return;
        LOG_TRACE() << "Tx" << hexOfSession(out);
        const qint64 written = m_pty->write(out);
        m_counters.bytesSent += qMax<qint64>(0, written);
        if (written > 0)
            ++m_counters.writes;
        out.clear();
    };
    qint64 garbled = 0;
    const int lineSpeed = m_checkSpeed ? m_pty->lineSpeed() : 0;
    int pieceLeft = m_delivery == Pieces ? int(m_random.bounded(1, MaxPieceBytes + 1))
                                         : std::numeric_limits<int>::max();
    bool vanishNow = false;
    qint64 wakeAt = -1;
    while (!m_queue.isEmpty()) {
        Pending &head = m_queue.head();
        const qint64 start = qMax(m_lineFreeNs, head.notBeforeNs);
        if (head.bytes.isEmpty()) {
            if (now < head.notBeforeNs) {
                wakeAt = head.notBeforeNs;
                break;
            }
            vanishNow = head.vanishAfter;
            m_queue.dequeue();
            if (vanishNow)
                break;
            continue;
        }
        const qint64 byteTime = byteTimeNs(head.baudRate);
        const qint64 done = start + byteTime;
        if (now < done) {
            wakeAt = done;
            break;
        }
        if (head.given && !head.started) {
            // A given piece is a write of its own, whatever the delivery.
            writeOut();
            head.started = true;
        }
        if (pieceLeft == 0 && !head.given) {
            // The piece is out; the rest follows after a pause.
            m_lineFreeNs = now + PieceGapNs;
            wakeAt = m_lineFreeNs;
            break;
        }
        if (lineSpeed != 0 && lineSpeed != head.baudRate)
            ++garbled;
        else
            out.append(head.bytes.at(0));
        head.bytes.remove(0, 1);
        m_lineFreeNs = byteTime > 0 ? done : now;
        if (!head.given)
            --pieceLeft;
        else if (head.bytes.isEmpty())
            writeOut();
        if (m_delivery == Packets && head.bytes.isEmpty()) {
            writeOut();
            m_lineFreeNs = now + PacketGapNs;
        }
    }
    m_counters.garbledBytes += garbled;
    writeOut();
    if (vanishNow) {
        m_vanishing = true;
        m_queue.clear();
        m_incoming.clear();
        QTimer::singleShot(VanishGraceMs, this, &SimSession::vanish);
        return;
    }
    if (wakeAt >= 0)
        m_pacer->start(wakeAt - now);
}

void SimSession::vanish()
{
    if (!m_vanishing)
        return; // stopped in the meantime
    LOG_INFO() << "Product vanished from" << m_pty->linkPath();
    stop();
    m_vanishing = false;
    emit vanished();
}

qint64 SimSession::byteTimeNs(int baudRate) const
{
    return m_delivery == Paced && baudRate > 0 ? BitsPerByte * NsPerSecond / baudRate : 0;
}
