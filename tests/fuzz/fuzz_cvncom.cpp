// Fuzzes the product link's receive path: receipts of arbitrary bytes, split anywhere, in
// every link state (greeting, header reads, pings, command lists with and without replies,
// direct mode), with command lists started, timers expiring, reconnects and reopened ports in
// between. Nothing may crash or hang, and every list the link accepted ends exactly once.
//
// The link runs on a real serial port (a pseudo-terminal whose other end is drained), and the
// bytes reach it the way the port hands them over: as a queued dataReceived.

#include "cvncom.h"
#include "device.h"
#include "devicecommand.h"
#include "pseudoterminal.h"
#include "serialport.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QVariantList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The link's intervals. The fuzzer lets no time pass but fires the state and quiet-line timers
// itself; the transmit timer's pause (kept short) does pass, as the link checks it on its clock.
constexpr int ConnectIntervalMs = 1001;
constexpr int ResponseTimeoutMs = 4001;
constexpr int TxDelayMs = 1;
constexpr int QuietPeriodMs = 53;
constexpr int MaxReceipt = 64;
constexpr int MaxCommands = 4;
// Reply sizes 0 (a write) to 11, covering the one-byte ping reply and "OK"-sized replies.
constexpr int ReplySizes = 12;
constexpr int PageStep = 16;

// A device whose read pages have the sizes the input chose.
class ReplyDevice : public Device
{
public:
    ReplyDevice() : Device(0, 0x42, QStringLiteral("U99")) {}
    int readPages() const override { return int(sizes.size()); }
    int writePages() const override { return readPages(); }
    int readPageSize(int page) const override { return page >= 0 && page < readPages() ? sizes[size_t(page)] : 0; }
    int writePageSize(int page) const override { return readPageSize(page); }
    int readPageAddress(int page) const override { return page * PageStep; }
    int writePageAddress(int page) const override { return page * PageStep; }
    int memorySize() const override { return MaxCommands * PageStep; }

    std::vector<int> sizes;
};

class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    int next() { return atEnd() ? 0 : m_data[m_pos++]; }
    QVariantList take(int count)
    {
        QVariantList values;
        for (int i = 0; i < count && !atEnd(); ++i)
            values.append(next());
        return values;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

[[noreturn]] void fail(const char *what, int started, int finished)
{
    std::fprintf(stderr, "fuzz_cvncom: %s (lists started %d, ended %d)\n", what, started, finished);
    std::abort();
}

CorvaneTest::PseudoTerminal *g_line = nullptr;

enum class LinkTimer { State, Transmit, Quiet, ChipHold, OpenRetry };

// The link's own timers, found by their names: the state timer, the transmit timer, the
// quiet-line timer, the timer that holds a command back while its chip still stores, and the one
// that looks for a port that could not be opened (never running here: the port is open).
class LinkTimers
{
public:
    void find(const CvnCom &com)
    {
        static const char *const names[] = {"stateTimer", "transmitTimer", "quietTimer", "chipHoldTimer",
                                            "openRetryTimer"};
        for (int i = 0; i < TimerCount; ++i) {
            m_timers[i] = com.findChild<QTimer *>(QLatin1String(names[i]), Qt::FindDirectChildrenOnly);
            if (!m_timers[i])
                fail("a timer of the link is missing", 0, 0);
        }
        if (com.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size() != TimerCount)
            fail("the link has a timer this harness does not drive", 0, 0);
    }

    QTimer *timer(LinkTimer which) const { return m_timers[int(which)]; }
    bool isActive(LinkTimer which) const { return timer(which)->isActive(); }

private:
    static constexpr int TimerCount = 5;
    QTimer *m_timers[TimerCount] = {};
};

// The link on the open port, kept from input to input: opening a port takes a lock file, which
// would make every input slow. Each input starts from the same state (see begin).
class Link
{
public:
    Link()
    {
        m_com.setConnectInterval(ConnectIntervalMs);
        m_com.setResponseTimeout(ResponseTimeoutMs);
        m_com.setTxDelay(TxDelayMs);
        m_com.setQuietPeriod(QuietPeriodMs);
        m_timers.find(m_com);
        QObject::connect(&m_com, &CvnCom::listFinished, [this](int, bool) {
            ++m_finished;
            if (m_finished > m_started)
                fail("a list ended twice, or a list that never started ended", m_started, m_finished);
        });
        const QByteArray frame("S\x42\x01\x00P", 5);
        for (int i = 0; i < MaxCommands; ++i) {
            m_device.sizes.push_back(0);
            m_reads.emplace_back(new DeviceCommand(QStringLiteral("read %1").arg(i), &m_device, i, frame));
            m_writes.emplace_back(new DeviceCommand(QStringLiteral("write %1").arg(i), frame));
        }
    }

    // Protocol mode on the open port, in Idle, with an empty receive buffer and no list: a
    // one-write list clears the buffer (as every command does) and runs to its end.
    void begin()
    {
        m_com.setComMode(CvnCom::ProtocolMode);
        if (!m_com.serialPort()->isOpen())
            m_com.comOpen(g_line->slavePath());
        if (!m_com.serialPort()->isOpen())
            fail("the pseudo-terminal did not open", 0, 0);
        m_started = m_finished = 0;
        ++m_started;
        m_com.executeDeviceCommands({m_writes.front().get()}, false);
        // After a failed list the line must first fall quiet; after the write the list waits
        // for a quiet line once more.
        expireQuietTimer();
        expireTxTimer();
        expireQuietTimer();
        m_com.reconnect();
        settle();
        if (m_started != m_finished || m_com.comState() != CvnCom::Idle)
            fail("the link did not come back to Idle", m_started, m_finished);
        m_started = m_finished = 0;
    }

    void drive(Input &in)
    {
        while (!in.atEnd()) {
            switch (in.next() % 11) {
            case 0:
            case 1:
            case 2:
            case 3:
                handIn(in.take(in.next() % (MaxReceipt + 1)));
                break;
            case 4:
                startList(in);
                break;
            case 5:
                expireStateTimer();
                break;
            case 6:
                expireQuietTimer();
                break;
            case 7:
                expireTxTimer();
                break;
            case 8:
                m_com.reconnect();
                break;
            case 9:
                // The console and the Bluetooth control switch modes between lists.
                if (in.next() & 1 && m_started == m_finished)
                    m_com.setComMode(m_com.comMode() == CvnCom::ProtocolMode ? CvnCom::DirectMode
                                                                             : CvnCom::ProtocolMode);
                break;
            default:
                m_com.comClose();
                if (in.next() & 1)
                    m_com.comOpen(g_line->slavePath());
                break;
            }
            settle();
        }
    }

    // A list that still runs must end by itself, as its timers run out; then back to the
    // handshake. Every list the link accepted must have ended exactly once.
    void end()
    {
        for (int i = 0; i < 3 * MaxCommands + 4 && m_started != m_finished; ++i) {
            if (!expireRunningTimer())
                break;
            settle();
        }
        if (m_finished != m_started)
            fail("a list does not end by itself", m_started, m_finished);
        m_com.reconnect();
        settle();
        if (m_finished != m_started)
            fail("a list ended at the reconnect", m_started, m_finished);
    }

private:
    void handIn(const QVariantList &values)
    {
        emit m_com.serialPort()->dataReceived(values);
    }

    // A list is started as the product framework does: in protocol mode, while none runs.
    void startList(Input &in)
    {
        const int count = 1 + in.next() % MaxCommands;
        const bool ping = in.next() & 1;
        if (m_started != m_finished || m_com.comMode() != CvnCom::ProtocolMode)
            return;
        DeviceCommandList list;
        for (int i = 0; i < count; ++i) {
            const int size = in.next() % ReplySizes;
            m_device.sizes[size_t(i)] = size;
            list.append(size ? m_reads[size_t(i)].get() : m_writes[size_t(i)].get());
        }
        ++m_started;
        m_com.executeDeviceCommands(list, ping);
    }

    // A running state timer expires. Not in Idle: there the link holds the lines for 200 ms.
    void expireStateTimer()
    {
        if (m_com.comState() != CvnCom::Idle && m_timers.isActive(LinkTimer::State))
            QMetaObject::invokeMethod(&m_com, "timeout");
    }

    // The link paces its commands by the line's clock and starts the transmit timer again when
    // it fires early: the pause the timer stands for (its whole milliseconds, and the link's
    // remainder below one) passes before it fires.
    void expireTxTimer()
    {
        QTimer *timer = m_timers.timer(LinkTimer::Transmit);
        if (!timer->isActive())
            return;
        QThread::msleep(unsigned(std::max(0, timer->remainingTime())) + 1);
        timer->stop();
        QMetaObject::invokeMethod(&m_com, "txTimerTimeout");
    }

    // A command held back while its chip still stores goes once the store's time has passed.
    void expireChipHoldTimer()
    {
        QTimer *timer = m_timers.timer(LinkTimer::ChipHold);
        QThread::msleep(unsigned(std::max(0, timer->remainingTime())) + 1);
        timer->stop();
        QMetaObject::invokeMethod(&m_com, "chipHoldTimeout");
    }

    // The quiet line the link waits for before a list or a header read and after them.
    void expireQuietTimer()
    {
        if (m_timers.isActive(LinkTimer::Quiet)) {
            m_timers.timer(LinkTimer::Quiet)->stop();
            QMetaObject::invokeMethod(&m_com, "quietTimeout");
        }
    }

    // The timer that drives the link on, the shortest first as time would run them: the
    // transmit timer while it writes, then a chip's hold, the quiet-line timer, then the state
    // timer. False when none runs.
    bool expireRunningTimer()
    {
        if (m_timers.isActive(LinkTimer::OpenRetry))
            fail("the link looks for a port it holds open", m_started, m_finished);
        if (m_com.comState() == CvnCom::Writing && m_timers.isActive(LinkTimer::Transmit)) {
            expireTxTimer();
            return true;
        }
        if (m_timers.isActive(LinkTimer::ChipHold)) {
            expireChipHoldTimer();
            return true;
        }
        if (m_timers.isActive(LinkTimer::Quiet)) {
            expireQuietTimer();
            return true;
        }
        if (m_com.comState() != CvnCom::Idle && m_timers.isActive(LinkTimer::State)) {
            QMetaObject::invokeMethod(&m_com, "timeout");
            return true;
        }
        return false;
    }

    // Delivers the queued receipts and takes away what the link sent.
    void settle()
    {
        QCoreApplication::sendPostedEvents(&m_com, QEvent::MetaCall);
        g_line->readAll();
    }

    // Commands and their device outlive the link's use of them: they go after the link.
    ReplyDevice m_device;
    std::vector<std::unique_ptr<DeviceCommand>> m_reads;
    std::vector<std::unique_ptr<DeviceCommand>> m_writes;
    CvnCom m_com;
    LinkTimers m_timers;
    int m_started = 0;
    int m_finished = 0;
};

Link *g_link = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    g_line = new CorvaneTest::PseudoTerminal;
    if (!g_line->isOpen())
        fail("no pseudo-terminal", 0, 0);
    g_link = new Link;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    g_link->begin();
    g_link->drive(in);
    g_link->end();
    return 0;
}
