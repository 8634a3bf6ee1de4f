/*
 * Runs the control link to a product's bridge on a thread of its own: it opens the port, resets
 * the bridge, transfers registers, polls, and looks for the unit again after a loss. The window
 * hands work over with post, which returns at once, or runOnLink, which waits; the link reaches
 * the model and message boxes through onWindow. A close from the window raises m_session, and work
 * of an older session is dropped or ends at its next check of aborted. Without a link thread the
 * same calls run directly in the caller. Product classes fill in the methods left empty here.
 */
#include "abstractremotecontrol.h"

#include "consolewidget.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "logger.h"
#include "memory.h"
#include "portresolver.h"
#include "sc18im700.h"
#include "serialport.h"
#include "vhex.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QMutex>
#include <QSerialPort>
#include <QTextDocument>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QWaitCondition>

#include <memory>

namespace {

// Bridge port configuration registers 1 and 2 (GPIO 0-3 and 4-7): every pin an input.
constexpr char PortConfiguration1 = 0x02;
constexpr char PortConfiguration2 = 0x03;
// One register byte covers four pins at two bits each, so 0x55 is the pair 01 four times over.
constexpr char AllPinsInput = 0x55;

// writeDS4520 starts its transfer here and runs on through the next three registers, so it relies
// on Ds4520IoControl0 lying two above this address.
constexpr unsigned char Ds4520PullUp0 = 0xF0;
constexpr unsigned char Ds4520IoControl0 = 0xF2;
constexpr unsigned char Ds4520Configuration = 0xF4;
constexpr unsigned char Ds4520IoStatus0 = 0xF8;
constexpr unsigned char Ds4520IoRegisterCount = 2;
constexpr unsigned char Isl22343AccessControl = 0x10;
constexpr unsigned char X95840AccessControl = 0x08;
constexpr unsigned char WiperRegister0 = 0x00;
constexpr unsigned char WiperCount = 4;

// One setting for all links in the process. Zero or more replaces the waits other than the reset
// pulse; RealWaits leaves each wait its own length.
int waitSettingMs = AbstractRemoteControl::RealWaits;
// Looked at once, when a control is constructed: changing it later leaves existing controls as
// they are.
std::atomic<bool> linkThreadsOn{true};
// A wait is cut into steps of this, so that a close ends it soon.
constexpr int AbortCheckMs = 10;
constexpr qint64 ControlNsPerMs = 1000 * 1000;
// Running is the state before the posted work has reported. If the work is dropped by a close the
// value stays there, which writeAllAndWait takes as a failure.
enum WriteAllResult { WriteAllRunning, WriteAllPassed, WriteAllFailed };

// One call handed to the window's thread: the caller waits for it or gives it up.
struct WindowCall
{
    // Guards done and cancelled. The struct is held by a shared pointer on both sides, because a
    // caller that gives up returns while the queued call still has to look at cancelled. runOnLink
    // uses it in the other direction and never cancels.
    QMutex mutex;
    QWaitCondition finished;
    bool done = false;
    bool cancelled = false;
};

QString deviceText(const int &address)
{
    return Memory::IntToHexString(address);
}

QString hexText(const QByteArray &bytes)
{
    return VHex::BufferToString(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

} // namespace

// The port, the timer and the link context are made without a parent because Qt does not move an
// object that has one to another thread. That is also why the destructor deletes the port, the
// timer and the console by hand. The console stays on the thread that constructs the control.
AbstractRemoteControl::AbstractRemoteControl(CvnModel *model, QObject *parent,
                                             const openActions &openAction)
    : QObject(parent),
      model(model),
      port(new SerialPort),
      pollTimer(new QTimer),
      console(new ConsoleWidget),
      openAction(openAction)
{
    pollTimer->setInterval(DefaultPollInterval);
    console->setObjectName(QStringLiteral("consoletextedit"));
    console->setPrompt(QString());
    console->setReadOnly(true);
    // A link that runs for hours must not grow its console without end: the oldest lines go.
    console->document()->setMaximumBlockCount(ConsoleLinesKept);
    // The signal is emitted on the link's thread while the console belongs to the window's, so Qt
    // queues the line and the widget is touched only by its own thread.
    connect(this, &AbstractRemoteControl::consoleLine, console, &ConsoleWidget::append);
    // With no link thread m_thread stays null: onLinkThread then answers true for every caller,
    // post and runOnLink call their work in place, and aborted is always false.
    if (!linkThreadsOn.load() || !QCoreApplication::instance()) {
        connect(pollTimer, &QTimer::timeout, this, [this] { poll(); });
        return;
    }
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("control link"));
    m_linkContext = new QObject;
    m_linkContext->moveToThread(m_thread);
    port->moveToThread(m_thread);
    pollTimer->moveToThread(m_thread);
    // The context object makes the poll run on the link's thread. A poll belongs to no earlier
    // hand-over, so it takes on the current session first; with an old one left in
    // m_runningSession, aborted would be true and the poll would send nothing.
    connect(pollTimer, &QTimer::timeout, m_linkContext, [this] {
        m_runningSession = m_session.load();
        poll();
    });
    m_thread->start();
}

// The link thread has to end first: it hands the port and the timer back to this side, where they
// can be closed and deleted with nobody else using them.
AbstractRemoteControl::~AbstractRemoteControl()
{
    stopLinkThread();
    port->close();
    delete port;
    delete pollTimer;
    delete console;
}

// Stops the thread while the whole object still exists. A plain delete runs the subclass's
// destructor before the base's, so link work still running could reach into a subclass part that
// is already gone.
void AbstractRemoteControl::destroy(AbstractRemoteControl *control)
{
    if (control)
        control->stopLinkThread();
    delete control;
}

// Ends the link's work and its thread, and returns when both are over. A second call finds
// m_thread null and does nothing, which destroy followed by the destructor relies on.
void AbstractRemoteControl::stopLinkThread()
{
    if (!m_thread)
        return;
    // Both changes come before the queued shutdown: work waiting ahead of it is dropped for its
    // old session, and work that is running ends at its next check, so the wait below stays short.
    m_open = false;
    ++m_session;
    // The port and the timer end on the thread that uses them, then the thread with them.
    QThread *thread = m_thread;
    QObject *context = m_linkContext;
    // Queued directly and not through post, so that no session check can drop it. A QObject can be
    // moved away only from the thread it lives in, so the port and the timer are sent back from
    // here, before quit ends the event loop.
    QMetaObject::invokeMethod(context, [this, thread] {
        pollTimer->stop();
        port->close();
        pollTimer->moveToThread(thread->thread());
        port->moveToThread(thread->thread());
        thread->quit();
    }, Qt::QueuedConnection);
    // After this nothing runs on the thread any more, so its context object can be deleted from
    // here.
    thread->wait();
    delete context;
    delete thread;
    m_thread = nullptr;
    m_linkContext = nullptr;
}

void AbstractRemoteControl::setLinkThreads(bool on)
{
    linkThreadsOn = on;
}

bool AbstractRemoteControl::isOpen() const
{
    return m_open.load();
}

bool AbstractRemoteControl::onLinkThread() const
{
    return !m_thread || QThread::currentThread() == m_thread;
}

// Runs work in order on the link's thread without waiting for it; a caller already there gets it
// done before the return. The session is noted at the hand-over: work posted in session 4 is
// skipped if a close has made it 5 by the time its turn comes. m_pending goes down for skipped
// work as well, or the link would look busy for good.
void AbstractRemoteControl::post(const std::function<void()> &work)
{
    if (onLinkThread()) {
        work();
        return;
    }
    const int session = m_session.load();
    ++m_pending;
    QMetaObject::invokeMethod(m_linkContext, [this, work, session] {
        if (session == m_session.load()) {
            m_runningSession = session;
            work();
        }
        --m_pending;
    }, Qt::QueuedConnection);
}

// Runs work on the link's thread and returns when it is done, so work may refer to the caller's
// locals. It must not be called from the window while the link waits in onWindow for that same
// window: each would wait for the other.
void AbstractRemoteControl::runOnLink(const std::function<void()> &work)
{
    if (onLinkThread()) {
        work();
        return;
    }
    // Work handed over before is dropped or ends at its next wait: this one comes soon.
    auto call = std::make_shared<WindowCall>();
    ++m_pending;
    QMetaObject::invokeMethod(m_linkContext, [this, work, call] {
        // The session is taken when the call runs, not when it was handed over, so this work is
        // not dropped. close depends on that: it raises the session first and then needs the port
        // closed all the same.
        m_runningSession = m_session.load();
        work();
        --m_pending;
        QMutexLocker lock(&call->mutex);
        call->done = true;
        call->finished.wakeAll();
    }, Qt::QueuedConnection);
    QMutexLocker lock(&call->mutex);
    // done is set under the same mutex, so a call that finishes before this line is not missed,
    // and a wake-up without cause just goes round again.
    while (!call->done)
        call->finished.wait(&call->mutex);
}

// Runs work on the window's thread and waits for it; callers on any thread other than the link's
// run it in place. If a close ends the link's work first, work is not run at all, so callers must
// give their result a value beforehand, as showBox does with Cancel.
void AbstractRemoteControl::onWindow(const std::function<void()> &work) const
{
    if (!m_thread || QThread::currentThread() != m_thread) {
        work();
        return;
    }
    if (aborted())
        return;
    auto call = std::make_shared<WindowCall>();
    QMetaObject::invokeMethod(const_cast<AbstractRemoteControl *>(this), [this, work, call] {
        // The lock is held while work runs. The waiting side needs it back before its timed wait
        // can return, so it cannot give up and drop its frame while work still uses references
        // into it.
        QMutexLocker lock(&call->mutex);
        if (call->cancelled)
            return;
        // Tells close that the link is held here: while this is above zero, close posts the
        // closing of the port and does not wait for it.
        ++m_windowCalls;
        work();
        --m_windowCalls;
        call->done = true;
        call->finished.wakeAll();
    }, Qt::QueuedConnection);
    QMutexLocker lock(&call->mutex);
    while (!call->done) {
        // Given up, the call is never made: what it refers to goes with this frame.
        if (aborted()) {
            call->cancelled = true;
            return;
        }
        // Woken at least every AbortCheckMs to look at aborted, since a close does not signal this
        // condition.
        call->finished.wait(&call->mutex, AbortCheckMs);
    }
}

// True when a close has come since the running work was handed over: the work's session is behind
// the current one. Long work has to ask this at each wait and before each transfer, as nothing
// else stops it.
bool AbstractRemoteControl::aborted() const
{
    return m_thread && m_runningSession.load() != m_session.load();
}

// Shows the box on the window's thread and returns the button pressed. The answer stays Cancel
// when a close ends the work before the box is shown.
int AbstractRemoteControl::showBox(const int &icon, const QString &title, const QString &text,
                                   const int &buttons) const
{
    int answer = QMessageBox::Cancel;
    onWindow([&] {
        QMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::StandardButtons(buttons));
        answer = box.exec();
    });
    return answer;
}

// 0 means no port: no options are loaded or none is set. open and attachTools both test for it.
int AbstractRemoteControl::portNumber() const
{
    return g_cvnOptions ? g_cvnOptions->comPort2Number() : 0;
}

QString AbstractRemoteControl::portName() const
{
    return PortResolver::portName(portNumber());
}

// Connects the window's actions to the runs of the link; a null action or layout is left out. The
// enable text takes the port set at this moment and does not follow a later change of the options.
void AbstractRemoteControl::attachTools(QAction *enable, QAction *programPowerUp, QAction *readPowerUp,
                                        QAction *programCurrent, QAction *readCurrent, QBoxLayout *consoleLayout)
{
    if (enable)
        enable->setText(portNumber() != 0 ? tr("Enable Product Control on %1").arg(portName())
                                          : tr("Set Product Control Port in Options menu."));
    const QList<QPair<QAction *, void (AbstractRemoteControl::*)()>> runs{
        {programPowerUp, &AbstractRemoteControl::writeSettingsToNonVolatileMemory},
        {readPowerUp, &AbstractRemoteControl::readSettingsFromNonVolatileMemory},
        {programCurrent, &AbstractRemoteControl::writeSettingsToVolatileMemory},
        {readCurrent, &AbstractRemoteControl::readSettingsFromVolatileMemory}};
    for (const auto &run : runs) {
        if (run.first)
            connect(run.first, &QAction::triggered, this, run.second);
    }
    console->hide();
    if (consoleLayout)
        consoleLayout->addWidget(console);
}

int AbstractRemoteControl::pollInterval() const
{
    return m_pollInterval;
}

// The new value can be read back at once, while the timer, which belongs to the link's thread, is
// changed there.
void AbstractRemoteControl::setPollInterval(const int &ms)
{
    m_pollInterval = ms;
    if (onLinkThread()) {
        pollTimer->setInterval(ms);
        return;
    }
    // Not work of a session: no close drops it. Once it has run, no poll of the old interval runs.
    ++m_pending;
    QMetaObject::invokeMethod(m_linkContext, [this, ms] {
        pollTimer->setInterval(ms);
        --m_pending;
    }, Qt::QueuedConnection);
}

void AbstractRemoteControl::close()
{
    // Cleared before the signal below, so that whoever handles lossChanged, such as showStateOn,
    // already finds the link closed.
    m_open = false;
    m_lossSeen = Answering;
    emit lossChanged();
    if (!onLinkThread()) {
        // What was handed over before is dropped; what runs ends at its next wait, and the port
        // is closed when this returns (another link may open it next).
        ++m_session;
        // Defined after the session was raised: whether it goes by post or runOnLink, it carries
        // the new session and is not dropped with the older work.
        const auto closePort = [this] {
            pollTimer->stop();
            port->close();
        };
        // Inside the link's own call to the window (a box it shows) the link waits for the
        // window: the close goes after it.
        if (m_windowCalls.load() > 0)
            post(closePort);
        else
            runOnLink(closePort);
        return;
    }
    // On the link's own thread the session is left alone. open closes the old port this way in the
    // middle of running work, and a new session would make that work count as aborted.
    pollTimer->stop();
    port->close();
}

// Opens the port on the link's thread and waits for that, then starts the set-up. Called from the
// window it returns true while the reset and the first read or write are still to come; called on
// the link it returns after them.
bool AbstractRemoteControl::open()
{
    if (isOpen())
        close();

    if (portNumber() == 0) {
        showBox(QMessageBox::Information, QStringLiteral("Note"),
                QStringLiteral("The com port to use for control of the %1 has not been set in the Corvane Options.")
                    .arg(productModel()),
                QMessageBox::Ok);
        return false;
    }

    const QString name = portName();
    logInfo(QStringLiteral("Opening Remote Control on %1...").arg(name));
    const QString identity = PortResolver::deviceIdentity(portNumber());
    // The device of that identity itself, so that the reset's reopen and a later look for a
    // lost unit reach what was opened; by the name only where nothing answers to it.
    const QString device = PortResolver::findDevice(portNumber(), identity);
    // Filled through a reference, which works because runOnLink does not return before the call is
    // done. The identity is stored on the link's thread, where lookForUnit compares it later.
    bool opened = false;
    runOnLink([&] {
        m_deviceIdentity = identity;
        opened = openPort(device.isEmpty() ? PortResolver::resolve(name) : device);
    });
    // A close from the window while the link reopened the port: it stays closed.
    if (opened && onLinkThread() && aborted()) {
        port->close();
        return false;
    }
    if (!opened) {
        const QString text = QStringLiteral("Unable to open %1.").arg(name);
        LOG_ERROR(text);
        showBox(QMessageBox::Information, QStringLiteral("Error"), text, QMessageBox::Ok);
        return false;
    }
    m_lossSeen = Answering;
    // Set before startLink is handed over, because the steps it leads to, startReadAll among them,
    // do nothing on a link that is not open.
    m_open = true;
    post([this] { startLink(); });
    return true;
}

bool AbstractRemoteControl::openPort(const QString &device)
{
    return port->openDevice(portName(), device, BaudRate, QSerialPort::NoParity, QSerialPort::Data8,
                            QSerialPort::OneStop, SerialPort::Polled);
}

// The sequence for a unit whose state is unknown, used after an open and after a lost unit is
// found: reset the bridge, set up its pins, do the open action, then start polling. The loss is
// cleared first, since writeBuffer sends nothing while one is noted.
void AbstractRemoteControl::startLink()
{
    m_loss = Answering;
    m_lossSeen = Answering;
    m_otherDeviceSaid = false;
    m_unansweredPolls = 0;
    // The pulse resets the product's bridge; a line without modem control (a pseudo-terminal)
    // only logs it, and the bridge keeps its state.
    logTrace(QStringLiteral("Resetting Product..."));
    logTrace(QStringLiteral("DTR Set"));
    port->setDtr(true);
    // ResetPulse keeps its real length even when setWaitMs shortens the other waits, so the bridge
    // gets a full pulse in that case too.
    pause(ResetPulse);
    logTrace(QStringLiteral("DTR Clr"));
    port->setDtr(false);
    pause(ResetPulse);
    port->flush();

    initializeInterface();

    switch (openAction) {
    case ReadAllOnOpen:
        readAll(true);
        break;
    case WriteAllOnOpen:
        writeAll(true);
        break;
    case NoOpenAction:
        break;
    }

    // Started last, so that the first poll comes a whole interval after the set-up. If a close
    // came meanwhile, its own stop of the timer is queued behind this work and undoes the start.
    pollTimer->start();
    logInfo(QStringLiteral("Remote Control Ready."));
}

// The length of one wait in milliseconds. A setting of 0 or more stands for each wait but the
// reset pulse: with setWaitMs(0), TransferGap gives 0 and ResetPulse still gives ResetPulseMs.
int AbstractRemoteControl::waitMs(Wait wait)
{
    if (waitSettingMs >= 0 && wait != ResetPulse)
        return waitSettingMs;
    switch (wait) {
    case ResetPulse:
        return ResetPulseMs;
    case RegisterWriteSettle:
        return RegisterWriteSettleMs;
    case TransferGap:
        return TransferGapMs;
    case PowerCycle:
        return PowerCycleWaitMs;
    }
    return 0;
}

// Scales a level of 0 to 255 to a tap of 0 to taps - 1, rounded to the nearest by adding half the
// divisor. With 32 taps, level 128 gives (128 * 31 + 127) / 255 = 16. Levels outside the range are
// brought to its ends, and one tap gives tap 0.
int AbstractRemoteControl::knobTap(const int &level, const int &taps)
{
    constexpr int top = 255;
    const int last = qBound(1, taps, top + 1) - 1;
    return (qBound(0, level, top) * last + top / 2) / top;
}

// The way back from a tap to a level. With 32 taps, tap 16 gives (16 * 255 + 15) / 31 = 132, not
// the 128 it may have come from, but knobTap(132, 32) is 16 again, so a value shown from the
// device and written back keeps its tap.
int AbstractRemoteControl::tapKnob(const int &tap, const int &taps)
{
    constexpr int top = 255;
    const int last = qBound(1, taps, top + 1) - 1;
    return (qBound(0, tap, last) * top + last / 2) / last;
}

void AbstractRemoteControl::setWaitMs(int ms)
{
    waitSettingMs = ms >= 0 ? ms : RealWaits;
}

// Waits until the bytes already handed to the port have left and the chip's time has passed after
// them: with 3 ms still to send, a 10 ms wait takes 13. Parts of a millisecond are rounded up, so
// the wait is not cut short.
void AbstractRemoteControl::pause(Wait wait) const
{
    // The chip sees the frame when its last byte arrives, not when the port took it; no wait
    // (chips that store at once) waits for nothing.
    const int ms = waitMs(wait);
    if (ms <= 0)
        return;
    const qint64 endNs = port->nsUntilSent() + qint64(ms) * ControlNsPerMs;
    if (!m_thread) {
        SerialPort::sleep(ulong((endNs + ControlNsPerMs - 1) / ControlNsPerMs));
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Steps of at most AbortCheckMs, so 25 ms go as 10, 10 and 5. What is left comes from the
    // clock and not from a sum of the steps, so sleeps that run over do not add up.
    for (qint64 leftNs = endNs; leftNs > 0 && !aborted(); leftNs = endNs - clock.nsecsElapsed())
        SerialPort::sleep(ulong(qMin<qint64>((leftNs + ControlNsPerMs - 1) / ControlNsPerMs, AbortCheckMs)));
}

// The common start of a product's read of all values; false means the link is closed and nothing
// was sent. Polling is left stopped, as a poll's reply would mix with the values, and old input is
// dropped before the first request.
bool AbstractRemoteControl::startReadAll(const bool &volatileMemory, const QString &heading)
{
    if (!isOpen())
        return false;
    logInfo(heading);
    pollTimer->stop();
    discardReceived();
    // The argument is turned round: the method called takes true for the non-volatile memory,
    // where this one takes true for the volatile.
    initializeDigitalPotentiometers(!volatileMemory);
    return true;
}

// The common end of a product's write of all values: restarts polling and leaves the outcome for
// writeAllFailure, where an empty text means passed. The close is looked at before the failures,
// since writes cut off by it would otherwise be reported as unverified.
void AbstractRemoteControl::finishWriteAll()
{
    if (isOpen())
        pollTimer->start();
    if (aborted()) {
        setWriteAllFailure(QStringLiteral("Write ended by the link's close."));
        return;
    }
    if (writeFailures() > 0) {
        const QString failure = QStringLiteral("Write Failed: %1 writes not verified.").arg(writeFailures());
        setWriteAllFailure(failure);
        logError(failure);
        return;
    }
    setWriteAllFailure(QString());
    logInfo(QStringLiteral("Write Finished."));
}

void AbstractRemoteControl::initializeDigitalPotentiometers(const bool &)
{
}

// The text is set on the link's thread and read on the window's. A QString is not atomic, so both
// go through the lock and the caller gets a copy.
QString AbstractRemoteControl::writeAllFailure() const
{
    QMutexLocker lock(&m_writeAllFailureLock);
    return m_writeAllFailure;
}

void AbstractRemoteControl::setWriteAllFailure(const QString &text)
{
    QMutexLocker lock(&m_writeAllFailureLock);
    m_writeAllFailure = text;
}

QString AbstractRemoteControl::lossText() const
{
    return lossText(m_lossSeen.load());
}

// Empty while the unit answers, so callers can put the text straight into a message once they know
// of a loss.
QString AbstractRemoteControl::lossText(int loss) const
{
    switch (loss) {
    case PortGone:
        return QStringLiteral("%1 went away").arg(portName());
    case Silent:
        return QStringLiteral("the product on %1 does not answer").arg(portName());
    default:
        return QString();
    }
}

// Keeps an action's text and tip in step with the link, for instance "Close (lost: no answer)"
// when closeText is "Close". It shows the present state once by itself, then again at each
// lossChanged.
void AbstractRemoteControl::showStateOn(QAction *closeAction, const QString &closeText)
{
    if (!closeAction)
        return;
    // Drops the connection of an earlier call for the same action; otherwise the old closeText
    // would be shown as well, each time the state changes.
    disconnect(this, &AbstractRemoteControl::lossChanged, closeAction, nullptr);
    const auto show = [this, closeAction, closeText] {
        // Closed: the caller's text follows; the tip goes back to the text.
        if (!isOpen()) {
            closeAction->setToolTip(QString());
            return;
        }
        const int loss = m_lossSeen.load();
        if (loss == Answering) {
            closeAction->setText(closeText);
            closeAction->setToolTip(QString());
            return;
        }
        const QString why = loss == PortGone ? tr("port gone") : tr("no answer");
        closeAction->setText(tr("%1 (lost: %2)").arg(closeText, why));
        closeAction->setToolTip(
            tr("Remote Control lost: %1. The link looks for the product again; press to close the link.")
                .arg(lossText(loss)));
    };
    // Queued from the link's thread: the state is read when the window shows it.
    connect(this, &AbstractRemoteControl::lossChanged, closeAction, show);
    show();
}

// Writes all values and returns whether every write was verified, while the window goes on
// handling events. A closed link counts as passed, since there is nothing to write to.
bool AbstractRemoteControl::writeAllAndWait(const bool &volatileMemory)
{
    if (!isOpen())
        return true;
    if (onLinkThread()) {
        setWriteAllFailure(QString());
        writeAll(volatileMemory);
        return writeAllFailure().isEmpty();
    }
    // 0 while it runs; a close drops or ends it, and the wait ends with the link's work.
    auto result = std::make_shared<std::atomic<int>>(WriteAllRunning);
    post([this, volatileMemory, result] {
        setWriteAllFailure(QString());
        writeAll(volatileMemory);
        if (aborted())
            setWriteAllFailure(QStringLiteral("Write ended by the link's close."));
        *result = writeAllFailure().isEmpty() ? WriteAllPassed : WriteAllFailed;
    });
    // An event loop and not a blocking wait: the link may need the window through onWindow during
    // the write, and a blocked window would never answer it. User input is held back meanwhile, so
    // no other action starts in between.
    QEventLoop loop;
    QTimer check;
    // Two ways out: the work has reported, or the link has nothing left to do. The second is
    // needed because work dropped by a close never sets result.
    connect(&check, &QTimer::timeout, &loop, [&] {
        if (result->load() != WriteAllRunning || !isBusy())
            loop.quit();
    });
    check.start(AbortCheckMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (result->load() == WriteAllRunning) {
        setWriteAllFailure(QStringLiteral("Write ended by the link's close."));
        return false;
    }
    return result->load() == WriteAllPassed;
}

// The base reads nothing and says so, which makes the read commands below log an error for a
// product without a read of its own.
bool AbstractRemoteControl::readAll(const bool &)
{
    return false;
}

void AbstractRemoteControl::writeAll(const bool &)
{
}

// Lines written on the window's thread go through the link, in order with its own.
void AbstractRemoteControl::logInfo(const QString &message)
{
    if (!onLinkThread()) {
        post([this, message] { logInfo(message); });
        return;
    }
    // Work that a close has ended writes no further lines, so the console does not go on after the
    // link is shut.
    if (aborted())
        return;
    LOG_INFO(message);
    logToConsole(message);
}

void AbstractRemoteControl::logTrace(const QString &message)
{
    if (!onLinkThread()) {
        post([this, message] { logTrace(message); });
        return;
    }
    if (aborted())
        return;
    LOG_TRACE(message);
    // consoleTrace holds back only the console: the log still gets the trace lines of polls.
    if (consoleTrace)
        logToConsole(message);
}

void AbstractRemoteControl::logError(const QString &message)
{
    if (!onLinkThread()) {
        post([this, message] { logError(message); });
        return;
    }
    if (aborted())
        return;
    LOG_ERROR(message);
    logToConsole(message);
}

void AbstractRemoteControl::logToConsole(const QString &message)
{
    emit consoleLine(QStringLiteral("%1>  %2")
                         .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")), message));
}

// Returns how many bytes the port took, 0 when nothing was sent. While a unit is lost only
// lookForUnit gets through, by way of m_lookingForUnit; its probe would otherwise be stopped by
// the very loss it is to end.
int AbstractRemoteControl::writeBuffer(const QByteArray &bytes)
{
    // Nothing more goes out once a close ended the work, nor to a unit that is lost.
    if (aborted() || (m_loss != Answering && !m_lookingForUnit))
        return 0;
    logTrace(QStringLiteral("Tx: %1").arg(hexText(bytes)));
    const int written = port->writeBuffer(bytes, 0);
    // A port that takes no bytes has gone (a device unplugged, a terminal closed).
    if (written < bytes.size() || portGone())
        noteLoss(PortGone);
    return written;
}

// Returns the number of bytes that came. A short read leaves destination empty although the count
// may be above 0, and more bytes than expected can come back, so callers compare the count with
// what they asked for.
int AbstractRemoteControl::readBuffer(QByteArray *destination, const int &expected)
{
    destination->clear();
    if (m_loss != Answering && !m_lookingForUnit)
        return 0;
    QByteArray bytes;
    if (!m_thread) {
        bytes = port->readBuffer(expected, ReadStepMs, unsigned(m_replyWindow));
    } else {
        // The same polled read, a step at a time, so that a close ends it.
        QElapsedTimer clock;
        clock.start();
        // Each step asks only for what is still lacking and lasts about ReadStepMs, so a close is
        // noticed after one step and not after the whole reply window.
        do {
            bytes += port->readBuffer(expected - bytes.size(), ReadStepMs, ReadStepMs);
        } while (bytes.size() < expected && clock.elapsed() < m_replyWindow && !aborted());
    }
    if (aborted())
        return bytes.size();
    if (portGone()) {
        noteLoss(PortGone);
        return bytes.size();
    }
    if (bytes.size() < expected) {
        // While looking for a lost unit silence is the usual case, and a line for each try would
        // fill the log.
        if (!m_lookingForUnit)
            logError(QStringLiteral("Rx Timed Out."));
        return bytes.size();
    }
    *destination = bytes;
    logTrace(QStringLiteral("Rx: %1").arg(hexText(bytes.left(expected))));
    return bytes.size();
}

// Empties the receive side without waiting. It has to come before a request: replies carry nothing
// here that ties them to one, so an old byte would shift all the values after it.
void AbstractRemoteControl::discardReceived()
{
    QSerialPort *serial = port->port();
    if (!serial || !serial->isOpen())
        return;
    // What came late (a reply after its wait ended) would be taken for the first reply.
    QByteArray stray = serial->readAll();
    // A time of 0 takes in what the system already holds and does not wait for more.
    while (serial->waitForReadyRead(0))
        stray += serial->readAll();
    serial->clear(QSerialPort::Input);
    if (!stray.isEmpty())
        logTrace(QStringLiteral("Rx discarded: %1").arg(hexText(stray)));
}

// True only for a reply of exactly the expected length. A short one has been logged by readBuffer,
// a long one is logged here; in both cases the values must not be used.
bool AbstractRemoteControl::readAllReply(QByteArray *destination, const int &expected)
{
    const int count = readBuffer(destination, expected);
    if (count > expected) {
        logError(QStringLiteral("Read of all values not taken: %1 bytes read back, %2 expected.")
                     .arg(count)
                     .arg(expected));
    }
    return count == expected;
}

void AbstractRemoteControl::readGPIO()
{
    if (!isOpen())
        return;
    // A poll every half second would bury the console.
    consoleTrace = false;
    // One request, one byte back. A byte resets the count, so only polls unanswered in a row lead
    // to a loss. The test of m_loss leaves out a poll in which the port itself was found gone, as
    // that is already noted.
    writeBuffer(SC18IM700::readGpioCommands());
    QByteArray reply;
    if (readBuffer(&reply, 1) == 1) {
        m_unansweredPolls = 0;
        onGPIORead(reply);
    } else if (m_loss == Answering && !aborted() && ++m_unansweredPolls >= LostAfterUnansweredPolls) {
        // The bridge answers every poll: a unit that stops is gone, not a chip that refused.
        noteLoss(Silent);
    }
    consoleTrace = true;
}

// The timer keeps running during a loss, so each interval brings one more look for the unit until
// it is found or the link is closed.
void AbstractRemoteControl::poll()
{
    if (!isOpen())
        return;
    if (m_loss == Answering)
        readGPIO();
    else
        lookForUnit();
}

// True for a port that is closed as well as for one whose device was removed, which Qt reports as
// ResourceError.
bool AbstractRemoteControl::portGone() const
{
    const QSerialPort *serial = port->port();
    return !serial || !serial->isOpen() || serial->error() == QSerialPort::ResourceError;
}

// Takes note of a loss once: the first one is logged and signalled, repeats are ignored. The one
// change allowed afterwards is from Silent to PortGone, which sends lossChanged alone because
// answeringChanged(false) has already gone out.
void AbstractRemoteControl::noteLoss(Loss loss)
{
    if (aborted() || !isOpen())
        return;
    // A unit already said to be silent whose port then went: looked for by its port from now on.
    if (loss == PortGone && m_loss == Silent) {
        m_loss = PortGone;
        m_lossSeen = PortGone;
        port->close();
        emit lossChanged();
        return;
    }
    if (m_loss != Answering)
        return;
    // m_loss steers the link's own work, m_lossSeen is the atomic copy the window reads. Both are
    // set before the signals, so a handler finds the new state.
    m_loss = loss;
    m_lossSeen = loss;
    m_unansweredPolls = 0;
    const QString name = portName();
    if (loss == PortGone) {
        // Closed so that lookForUnit can open the device again. After Silent the port stays open,
        // because the unit is asked again over it.
        port->close();
        logError(QStringLiteral("Remote Control lost: %1 went away.").arg(name));
    } else {
        logError(QStringLiteral("Remote Control lost: the product on %1 does not answer.").arg(name));
    }
    emit answeringChanged(false);
    emit lossChanged();
}

// One try to get a lost unit back, made by poll. A missing port is searched for by the identity
// noted at the open; a silent unit is sent the same request as a poll. If the port goes during
// that request, noteLoss changes the loss to PortGone and the next try takes the other way.
void AbstractRemoteControl::lookForUnit()
{
    const QString name = portName();
    m_lookingForUnit = true;
    consoleTrace = false;
    bool found = false;
    if (m_loss == PortGone) {
        // Only the device that went, where it is again (so that a missing one fills no log);
        // never another that took its number.
        const QString location = PortResolver::findDevice(portNumber(), m_deviceIdentity);
        const QString now = PortResolver::deviceIdentity(portNumber());
        // Said only when the old device is nowhere and a different one sits on the port.
        // m_otherDeviceSaid keeps it to one line until startLink clears it.
        if (location.isEmpty() && !now.isEmpty() && now != m_deviceIdentity && !m_otherDeviceSaid) {
            m_otherDeviceSaid = true;
            logError(QStringLiteral("Remote Control: %1 now leads to another device, which is not taken; "
                                    "close and enable Remote Control to use it.")
                         .arg(name));
        }
        // The device found is opened by its own path: the port's entry, resolved again, may
        // lead elsewhere by now.
        found = !location.isEmpty() && openPort(location);
    } else {
        writeBuffer(SC18IM700::readGpioCommands());
        QByteArray reply;
        found = readBuffer(&reply, 1) == 1;
    }
    // Cleared before startLink, so that its transfers log time-outs and traces in the normal way
    // again.
    m_lookingForUnit = false;
    consoleTrace = true;
    if (!found || aborted())
        return;
    logInfo(QStringLiteral("Remote Control found the product again on %1.").arg(name));
    // Said found before the set-up below runs, so that the window reads it so.
    m_lossSeen = Answering;
    emit answeringChanged(true);
    emit lossChanged();
    // A unit that was gone has lost its set-up: the open's sequence again.
    pollTimer->stop();
    startLink();
}

void AbstractRemoteControl::initializeInterface()
{
    logTrace(QStringLiteral("Initializing BUS MASTER..."));
    // Register and value in turn: both configuration registers are set by one command of four
    // bytes.
    const char pairs[] = {PortConfiguration1, AllPinsInput, PortConfiguration2, AllPinsInput};
    writeBuffer(SC18IM700::writeInternalRegisterCommand(QByteArray(pairs, int(sizeof pairs))));
}

void AbstractRemoteControl::onGPIORead(const QByteArray &)
{
}

void AbstractRemoteControl::updateRowInDevice(const int &)
{
}

// Writes one edited row to the unit, on the link's thread. An edit made during a loss is logged as
// not written and is not kept for later.
void AbstractRemoteControl::onRowChanged(const int &row)
{
    if (!isOpen())
        return;
    // The link is looked at again inside, because it may have closed between the edit and this
    // work's turn. m_loss belongs to the link and is read only there.
    post([this, row] {
        if (!isOpen())
            return;
        const QString name = rowName(row);
        if (m_loss != Answering) {
            logError(QStringLiteral("*** Change to: %1 not written: %2.").arg(name, lossText()));
            return;
        }
        pollTimer->stop();
        logInfo(QStringLiteral("*** Change to: %1 start.").arg(name));
        // The count is shared by all writes, so it is cleared first to stand for this row alone.
        clearWriteFailures();
        updateRowInDevice(row);
        // Finished only when every write of it was read back.
        if (writeFailures() > 0 || m_loss != Answering)
            logError(QStringLiteral("*** Change to: %1 failed.").arg(name));
        else
            logInfo(QStringLiteral("*** Change to: %1 finished.").arg(name));
        pollTimer->start();
    });
}

void AbstractRemoteControl::readAllOnLink(const bool &volatileMemory)
{
    post([this, volatileMemory] { readAll(volatileMemory); });
}

void AbstractRemoteControl::readCurrentSettingsOfRead()
{
    post([this] {
        // Marks the rows that readAll is about to store as coming from the product, for storeRows
        // to see. The flag is set and cleared on the link's thread, around this one read.
        m_readOfProductRead = true;
        readAll(true);
        m_readOfProductRead = false;
    });
}

// Puts values read from the unit into the model on the window's thread. During a read of the
// product, a model that was unmodified is set back to unmodified afterwards; one that already had
// edits stays modified, so those are not forgotten.
void AbstractRemoteControl::storeRows(const std::function<void()> &work)
{
    // Copied here, on the link's thread, so that the window does not read the link's flag.
    const bool ofRead = m_readOfProductRead;
    onWindow([this, &work, ofRead] {
        // The read ended before the unit's rows came: they are no edit.
        const bool unmodified = ofRead && model && !model->isModified();
        work();
        if (unmodified)
            model->setModified(false);
    });
}

void AbstractRemoteControl::writeAllOnLink(const bool &volatileMemory)
{
    post([this, volatileMemory] { writeAll(volatileMemory); });
}

// Empty when there is no model, or when a close ends the wait for the window.
QString AbstractRemoteControl::rowName(const int &row) const
{
    QString name;
    onWindow([&] { name = model ? model->index(row, NameColumn).data(Qt::DisplayRole).toString() : QString(); });
    return name;
}

QString AbstractRemoteControl::productModel() const
{
    QString designation;
    onWindow([&] { designation = model ? model->productModel() : QString(); });
    return designation;
}

void AbstractRemoteControl::writeSettingsToVolatileMemory()
{
    post([this] { writeSettings(true, QStringLiteral("Current Settings")); });
}

void AbstractRemoteControl::writeSettingsToNonVolatileMemory()
{
    post([this] { writeSettings(false, QStringLiteral("Power On Settings")); });
}

// Success is judged by the count of unverified writes, cleared just before, not by a return value
// of writeAll.
void AbstractRemoteControl::writeSettings(const bool &volatileMemory, const QString &settings)
{
    const QString product = productModel();
    logInfo(QStringLiteral("*** Writing %1 %2...").arg(product, settings));
    clearWriteFailures();
    writeAll(volatileMemory);
    if (writeFailures() > 0)
        logError(QStringLiteral("*** Error Writing %1 %2.").arg(product, settings));
    else
        logInfo(QStringLiteral("*** Writing %1 %2 Finished.").arg(product, settings));
}

void AbstractRemoteControl::readSettingsFromVolatileMemory()
{
    post([this] {
        const QString product = productModel();
        logInfo(QStringLiteral("*** Reading %1 Current Settings...").arg(product));
        if (readAll(true))
            logInfo(QStringLiteral("*** Reading %1 Current Settings Finished.").arg(product));
        else
            logError(QStringLiteral("*** Error Reading %1 Current Settings.").arg(product));
    });
}

// The question is asked before anything is handed over, so the link is not held while the user
// cycles the power. An answer other than OK leaves the link untouched.
void AbstractRemoteControl::readSettingsFromNonVolatileMemory()
{
    if (showBox(QMessageBox::Information, QStringLiteral("Read Power On Settings"),
                QStringLiteral("Cycle the Product's Power Off and On, then press OK."),
                QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;

    post([this] {
        const QString product = productModel();
        logInfo(QStringLiteral("*** Reading %1 Power On Settings...").arg(product));
        pause(PowerCycle);
        // A close during the wait ended the run: the link stays closed.
        if (aborted())
            return;
        // Reopened only to reset the bridge after the power cycle: the values are read below.
        const openActions action = openAction;
        // open leads to startLink, which would carry out the open action: with WriteAllOnOpen it
        // would write over the very values that are to be read. On the link's thread open runs
        // that whole set-up before it returns, so the action can be put back right after it.
        openAction = NoOpenAction;
        open();
        openAction = action;
        if (readAll(false))
            logInfo(QStringLiteral("*** Reading %1 Power On Settings Finished.").arg(product));
        else
            logError(QStringLiteral("*** Error Reading %1 Power On Settings.").arg(product));
    });
}

// Sends only the request. The reply of count bytes is left for the caller to fetch with readBuffer
// before the next request goes out.
void AbstractRemoteControl::readRegisters(const int &address, const unsigned char &reg,
                                          const unsigned char &count, const QString &text)
{
    logTrace(text);
    writeBuffer(SC18IM700::readExternalDeviceCommands(quint8(address), reg, count));
}

// Asks for two registers: with status set the levels found at the pins, otherwise the control
// values written earlier. The two differ when something outside drives a pin.
void AbstractRemoteControl::readDS4520(const int &address, const bool &status)
{
    readRegisters(address, status ? Ds4520IoStatus0 : Ds4520IoControl0, Ds4520IoRegisterCount,
                  QStringLiteral("Reading DEVICE %1 I/O Registers...").arg(deviceText(address)));
}

void AbstractRemoteControl::readDS4520Configuration(const int &address)
{
    readRegisters(address, Ds4520Configuration, 1,
                  QStringLiteral("Reading DEVICE %1 Configuration Register...").arg(deviceText(address)));
}

void AbstractRemoteControl::readISL22343Configuration(const int &address)
{
    readRegisters(address, Isl22343AccessControl, 1,
                  QStringLiteral("Reading DEVICE %1 ACR Register...").arg(deviceText(address)));
}

// Goes by way of the X95840 methods: the wiper registers are read in the same manner, and only the
// address of the access control register differs between the two chips.
void AbstractRemoteControl::readISL22343(const int &address)
{
    readX95840(address);
}

void AbstractRemoteControl::readISL22343(const int &address, const int &reg)
{
    readX95840(address, reg);
}

void AbstractRemoteControl::readX95840(const int &address)
{
    readRegisters(address, WiperRegister0, WiperCount,
                  QStringLiteral("Reading DEVICE %1 IVR Registers...").arg(deviceText(address)));
}

void AbstractRemoteControl::readX95840(const int &address, const int &reg)
{
    readRegisters(address, quint8(reg), 1,
                  QStringLiteral("Reading DEVICE %1 IVR Register %2...").arg(deviceText(address)).arg(int(reg)));
}

void AbstractRemoteControl::readX95840Configuration(const int &address)
{
    readRegisters(address, X95840AccessControl, 1,
                  QStringLiteral("Reading DEVICE %1 Access Control Register...").arg(deviceText(address)));
}

// Writes data, lets the chip settle, asks for the registers again and compares them. readBack must
// request exactly as many bytes as checks has entries, in the same order. A failure is logged and
// counted through noteWriteFailure, not returned. On a lost unit nothing is sent or read, so the
// count falls short and the write counts as failed.
void AbstractRemoteControl::writeVerified(const int &address, const QByteArray &data,
                                          const QString &text, const std::function<void()> &readBack,
                                          const QVector<VerifiedByte> &checks)
{
    logTrace(text);
    writeBuffer(SC18IM700::writeExternalDeviceCommands(quint8(address), data));
    // Without this pause the read could reach the chip while it still stores the value, and a good
    // write would be reported as failed.
    pause(RegisterWriteSettle);
    logTrace(QStringLiteral("Verifying write..."));
    readBack();

    const int expected = checks.size();
    QByteArray reply;
    const int count = readBuffer(&reply, expected);
    if (count < expected) {
        noteWriteFailure(); // the shortfall is logged as "Rx Timed Out."
        return;
    }
    if (count > expected) {
        noteWriteFailure();
        // Bytes from elsewhere came with the reply: which of them are the registers cannot be
        // told, so the write stays unverified rather than passing on a guess.
        logError(QStringLiteral("Write to DEVICE %1 not verified: %2 bytes read back, %3 expected.")
                     .arg(deviceText(address))
                     .arg(count)
                     .arg(expected));
        return;
    }

    // All differing registers are gathered into one message. The labels begin with a space, so
    // they follow each other without further separators.
    QString failures;
    for (int i = 0; i < expected; ++i) {
        const unsigned char read = static_cast<unsigned char>(reply.at(i));
        if (read != checks.at(i).written)
            failures += checks.at(i).label
                + QStringLiteral("Write=%1 Read=%2")
                      .arg(Memory::ByteToHexString(checks.at(i).written), Memory::ByteToHexString(read));
    }
    if (failures.isEmpty()) {
        logTrace(QStringLiteral("Verify OK."));
        return;
    }
    noteWriteFailure();
    logError(QStringLiteral("Verify failed on DEVICE %1!").arg(deviceText(address)) + failures);
}

void AbstractRemoteControl::writeDS4520(const int &address, const unsigned char &ioControl0,
                                        const unsigned char &ioControl1, const unsigned char &pullUp0,
                                        const unsigned char &pullUp1)
{
    // One transfer from F0h: the pull-ups go in before the I/O control registers. The verify
    // reads the pin levels, so a pin held low outside fails it.
    QByteArray data;
    // The register address, then four values for F0h to F3h in that order. Only the last two are
    // verified; the pull-ups are not read back.
    data.append(char(Ds4520PullUp0)).append(char(pullUp0)).append(char(pullUp1));
    data.append(char(ioControl0)).append(char(ioControl1));
    writeVerified(address, data, QStringLiteral("Writing DEVICE %1 I/O Registers...").arg(deviceText(address)),
                  [&] { readDS4520(address, true); },
                  {{QStringLiteral(" IOCtrl 0: "), ioControl0}, {QStringLiteral(" IOCtrl 1: "), ioControl1}});
}

// Writes a single register as two bytes, address and value, with one byte to verify. readBack may
// hold references to the caller's arguments, as it is called before this returns.
void AbstractRemoteControl::writeRegister(const int &address, const unsigned char &reg,
                                          const unsigned char &value, const QString &text,
                                          const std::function<void()> &readBack, const QString &label)
{
    QByteArray data;
    data.append(char(reg)).append(char(value));
    writeVerified(address, data, text, readBack, {{label, value}});
}

void AbstractRemoteControl::writeDS4520Configuration(const int &address, const unsigned char &value)
{
    writeRegister(address, Ds4520Configuration, value,
                  QStringLiteral("Writing DEVICE %1 Configuration Register...").arg(deviceText(address)),
                  [&] { readDS4520Configuration(address); }, QStringLiteral(" Configuration: "));
}

void AbstractRemoteControl::writeISL22343Configuration(const int &address, const unsigned char &value)
{
    writeRegister(address, Isl22343AccessControl, value,
                  QStringLiteral("Writing DEVICE %1 ACR Register...").arg(deviceText(address)),
                  [&] { readISL22343Configuration(address); }, QStringLiteral(" Configuration: "));
}

void AbstractRemoteControl::writeISL22343(const int &address, const unsigned char &reg,
                                          const unsigned char &value)
{
    writeX95840(address, reg, value);
}

// Register 2 with value 0x80 goes out as 02 80, and register 2 alone is then read back and
// compared with 0x80.
void AbstractRemoteControl::writeX95840(const int &address, const unsigned char &reg,
                                        const unsigned char &value)
{
    writeRegister(address, reg, value,
                  QStringLiteral("Writing DEVICE %1 IVR Register %2...").arg(deviceText(address)).arg(int(reg)),
                  [&] { readX95840(address, reg); }, QStringLiteral(" IVR %1: ").arg(int(reg)));
}

void AbstractRemoteControl::writeX95840Configuration(const int &address, const unsigned char &value)
{
    writeRegister(address, X95840AccessControl, value,
                  QStringLiteral("Writing DEVICE %1 Access Control Register...").arg(deviceText(address)),
                  [&] { readX95840Configuration(address); }, QStringLiteral(" Configuration: "));
}
