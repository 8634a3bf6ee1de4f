#include "simsession.h"

#include "logger.h"
#include "simpty.h"

#include <QTimer>

namespace {
const QByteArray Greeting("OK");
constexpr int BitsPerByte = 10; // start, 8 data, stop
constexpr qint64 NsPerSecond = 1000000000;
constexpr qint64 NsPerMs = 1000000;
// A vanishing product leaves its last bytes this long to be read before the terminal goes:
// closing it at once would flush them.
constexpr int VanishGraceMs = 100;
}

SimSession::SimSession(QObject *parent)
    : QObject(parent)
    , m_pty(new SimPty(this))
    , m_pacer(new QTimer(this))
{
    m_pacer->setSingleShot(true);
    m_pacer->setTimerType(Qt::PreciseTimer);
    connect(m_pacer, &QTimer::timeout, this, &SimSession::sendDue);
    connect(m_pty, &SimPty::slaveOpened, this, &SimSession::onOpened);
    connect(m_pty, &SimPty::slaveClosed, this, &SimSession::onClosed);
    connect(m_pty, &SimPty::received, this, &SimSession::onReceived);
    m_clock.start();
}

SimSession::~SimSession() = default;

bool SimSession::start(const QString &linkPath, QString *error)
{
    if (!m_pty->open(linkPath, error))
        return false;
    m_vanishing = false;
    LOG_INFO() << "Simulated product on" << m_pty->slaveName() << "linked as" << linkPath;
    return true;
}

void SimSession::stop()
{
    m_vanishing = false;
    m_pacer->stop();
    m_queue.clear();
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
    return c;
}

void SimSession::onOpened()
{
    // Opening the port is when the real bridge is reset by the DTR/RTS pulse.
    ++m_counters.portOpens;
    m_bridge.reset();
    m_module.abortLine();
    m_queue.clear();
    LOG_INFO() << "Port opened; bridge reset";
    emit portOpened();
    reply(Greeting);
}

void SimSession::onClosed()
{
    ++m_counters.portCloses;
    m_pacer->stop();
    m_queue.clear();
    m_bridge.reset();
    LOG_INFO() << "Port closed";
    emit portClosed();
}

void SimSession::onReceived(QByteArray bytes)
{
    m_counters.bytesReceived += bytes.size();
    m_received.append(bytes);
    if (m_received.size() > ReceivedKept)
        m_received.remove(0, m_received.size() - ReceivedKept);
    if (m_faults.silent() || m_vanishing)
        return;
    if (m_module.isFitted()) {
        bytes = passToModule(bytes);
        if (bytes.isEmpty())
            return;
    }
    if (speedsDiffer()) {
        m_counters.garbledBytes += bytes.size();
        LOG_DEBUG() << "Line speed" << m_pty->lineSpeed() << "differs from the bridge's"
                    << m_bridge.baudRate() << "; bytes lost:" << bytes.size();
        return;
    }
    LOG_TRACE() << "Rx" << QString::fromLatin1(bytes.toHex().toUpper());
    for (const char b : bytes) {
        const bool wasIdle = m_bridge.idle();
        const QByteArray answer = m_bridge.receive(quint8(b));
        if (!wasIdle && m_bridge.idle())
            ++m_counters.framesReceived;
        if (!answer.isEmpty())
            reply(answer);
        if (m_vanishing)
            return;
    }
}

// The module listens while the bridge is between frames; a program never mixes the two in one
// write, so bytes after a line in the same receipt go to the bridge.
QByteArray SimSession::passToModule(const QByteArray &bytes)
{
    const int lineSpeed = m_checkSpeed ? m_pty->lineSpeed() : 0;
    int taken = 0;
    for (; taken < bytes.size(); ++taken) {
        const quint8 byte = quint8(bytes.at(taken));
        if (!m_module.inLine() && !(m_bridge.idle() && SimWt32::startsLine(byte)))
            break;
        if (lineSpeed != 0 && lineSpeed != SimWt32::BaudRate) {
            ++m_counters.garbledBytes;
            continue;
        }
        const QByteArray answer = m_module.receive(byte);
        if (!answer.isEmpty()) {
            LOG_TRACE() << "Bluetooth module:" << m_module.commands().constLast();
            reply(answer, SimWt32::BaudRate);
        }
    }
    return bytes.mid(taken);
}

void SimSession::reply(const QByteArray &bytes, int baudRate)
{
    const int injectedBefore = m_faults.log().size();
    const SimFaults::Outcome outcome = m_faults.apply(bytes);
    const QStringList log = m_faults.log();
    for (int i = injectedBefore; i < log.size(); ++i)
        LOG_INFO() << "Fault" << log.at(i);
    for (int f = 0; f < SimFaults::FaultCount; ++f) {
        if (m_faults.injected(SimFaults::Fault(f)) != m_counters.injected[f]) {
            m_counters.injected[f] = m_faults.injected(SimFaults::Fault(f));
            emit faultInjected(f);
        }
    }
    if (outcome.bytes.isEmpty() && !outcome.vanish)
        return;
    ++m_counters.repliesSent;
    Pending pending;
    pending.bytes = outcome.bytes;
    pending.notBeforeNs = m_clock.nsecsElapsed() + outcome.delayMs * NsPerMs;
    pending.vanishAfter = outcome.vanish;
    pending.baudRate = baudRate > 0 ? baudRate : m_bridge.baudRate();
    m_queue.enqueue(pending);
    sendDue();
}

void SimSession::sendDue()
{
    const qint64 now = m_clock.nsecsElapsed();
    QByteArray out;
    qint64 garbled = 0;
    const int lineSpeed = m_checkSpeed ? m_pty->lineSpeed() : 0;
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
        if (lineSpeed != 0 && lineSpeed != head.baudRate)
            ++garbled;
        else
            out.append(head.bytes.at(0));
        head.bytes.remove(0, 1);
        m_lineFreeNs = byteTime > 0 ? done : now;
    }
    m_counters.garbledBytes += garbled;
    if (!out.isEmpty()) {
        LOG_TRACE() << "Tx" << QString::fromLatin1(out.toHex().toUpper());
        m_counters.bytesSent += qMax<qint64>(0, m_pty->write(out));
    }
    if (vanishNow) {
        m_vanishing = true;
        m_queue.clear();
        QTimer::singleShot(VanishGraceMs, this, &SimSession::vanish);
        return;
    }
    if (wakeAt >= 0)
        m_pacer->start(int((wakeAt - now + NsPerMs - 1) / NsPerMs));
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

bool SimSession::speedsDiffer() const
{
    if (!m_checkSpeed)
        return false;
    const int speed = m_pty->lineSpeed();
    return speed != 0 && speed != m_bridge.baudRate();
}

qint64 SimSession::byteTimeNs(int baudRate) const
{
    return m_fast ? 0 : BitsPerByte * NsPerSecond / baudRate;
}
