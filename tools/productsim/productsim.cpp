/*
 * Offers a simulated product to callers on an ordinary thread while the product itself lives on a
 * thread of its own. Two sessions, one for the product link and one for the control link, run on
 * that thread with their bridges and chips. Nearly all methods pass a small function to call(),
 * which runs it there and blocks until it is done, so sessions and chips need no locks for this.
 * The sessions' signals come back to the thread of the ProductSim object, which needs a running
 * event loop to get them.
 */
#include "productsim.h"

#include "productimage.h"
#include "simchip.h"
#include "simm25p40.h"
#include "simspimemory.h"

#include <QDir>
#include <QJsonObject>
#include <QThread>

#include <pthread.h>
#include <sched.h>

namespace {
// Serves both the product's and the control bridge. An unknown bus or an address without a chip
// gives an empty array, not an error; whether offset and count fit is left to the chip.
QByteArray peekChip(const SimBridge &bridge, int bus, quint8 address, int offset, int count)
{
    if (bus < 0 || bus >= SimBridge::BusCount)
        return QByteArray();
    const SimChip *chip = bridge.bus(bus).chip(address);
    return chip ? chip->peek(offset, count) : QByteArray();
}

// Writes all bytes or none. On a chip with an image of 256 bytes, 6 bytes at offset 250 just fit
// (250 + 6 = 256), while 7 are refused.
bool pokeChip(SimBridge &bridge, int bus, quint8 address, int offset, const QByteArray &bytes)
{
    if (bus < 0 || bus >= SimBridge::BusCount)
        return false;
    SimChip *chip = bridge.bus(bus).chip(address);
    if (!chip || offset < 0 || offset + bytes.size() > chip->imageSize())
        return false;
    chip->poke(offset, bytes);
    return true;
}

// Port 3 gives "ports/COM3" inside the program folder, for the product and the control link alike.
QString portLink(const QString &programFolder, int port)
{
    return QDir(programFolder).filePath(QStringLiteral("ports/COM%1").arg(port));
}

// A pseudo-terminal carries no times: the unit dates the program's bytes from when its thread
// reads them. On a busy machine a thread that waits for a processor would read two commands the
// program sent well apart as one burst, and an EEPROM would see the second inside its write cycle,
// which real hardware never does. The unit's thread therefore runs ahead of ordinary threads
// where the system allows it (it sleeps nearly all the time); elsewhere it stays as it is.
void runAheadOfOrdinaryThreads()
{
    sched_param parameters{};
    // The lowest real-time priority is enough, as any SCHED_FIFO thread runs before the ordinary
    // ones.
    parameters.sched_priority = sched_get_priority_min(SCHED_FIFO);
    // The result is ignored on purpose: without the right to do this the call fails and the thread
    // keeps its normal scheduling.
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameters);
}
}

ProductSim::ProductSim(QObject *parent)
    : QObject(parent)
    , m_thread(new QThread(this))
    , m_session(new SimSession)
    , m_control(new SimSession)
{
    // The sessions are created without a parent, as moveToThread() refuses an object that has one.
    // They are deleted through the thread's finished signal instead.
    m_thread->setObjectName(QStringLiteral("productsim"));
    // The connection must be direct. The QThread object belongs to the creating thread, so a
    // queued call would raise that thread's priority and not the simulator's.
    connect(m_thread, &QThread::started, m_thread, runAheadOfOrdinaryThreads, Qt::DirectConnection);
    m_session->moveToThread(m_thread);
    m_control->moveToThread(m_thread);
    // Deferred deletions are still carried out while a thread finishes, so the sessions are
    // deleted on the thread they live on.
    connect(m_thread, &QThread::finished, m_session, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_control, &QObject::deleteLater);
    connect(m_session, &SimSession::portOpened, this, &ProductSim::portOpened);
    connect(m_session, &SimSession::portClosed, this, &ProductSim::portClosed);
    connect(m_session, &SimSession::vanished, this, &ProductSim::vanished);
    // The session reports the fault as a plain int. Naming this object as the context makes the
    // lambda run on its thread, like the other forwarded signals.
    connect(m_session, &SimSession::faultInjected, this,
            [this](int fault) { emit faultInjected(Fault(fault)); });
    // Started after all connections are made, so that the started signal finds its receiver.
    m_thread->start();
}

// The sessions are stopped while their event loop still runs, because call() would block for good
// without it. Then the loop is ended and wait() holds the destructor until the thread is gone with
// the sessions.
ProductSim::~ProductSim()
{
    call([this] {
        m_session->stop();
        m_control->stop();
    });
    m_thread->quit();
    m_thread->wait();
}

// Runs the function on the simulator's thread and returns its result. The caller is blocked
// meanwhile, so lambdas may capture its locals by reference. Being const, it also serves the
// getters; the sessions are reached through pointers and can still be changed.
template<typename F>
auto ProductSim::call(F function) const -> decltype(function())
{
    // A blocking queued call to the own thread would wait for itself forever, so a caller already
    // on that thread runs the function directly.
    if (QThread::currentThread() == m_thread)
        return function();
    if constexpr (std::is_void_v<decltype(function())>) {
        QMetaObject::invokeMethod(m_session, function, Qt::BlockingQueuedConnection);
    } else {
        // The result needs a default value to start from, so a function passed here must return a
        // default-constructible type.
        decltype(function()) result{};
        QMetaObject::invokeMethod(
            m_session, [&] { result = function(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

// Hands out pointers to the live objects and not to copies, so the result may be used only within
// call().
ProductImage::Parts ProductSim::imageParts()
{
    ProductImage::Parts parts;
    parts.bridge = &m_session->bridge();
    parts.control = &m_control->bridge();
    parts.controlPort = &m_controlPort;
    parts.module = &m_session->module();
    return parts;
}

// The load makes new chips, which know nothing of the times set earlier, so these are applied
// again. After a failed load the old chips are still there and simply get the same times once
// more.
bool ProductSim::loadImage(const QString &fileName)
{
    return call([&] {
        const bool loaded = ProductImage::load(fileName, imageParts(), &m_error);
        applyFlashBusyTimes();
        return loaded;
    });
}

bool ProductSim::loadImageData(const QByteArray &json)
{
    return call([&] {
        const bool loaded = ProductImage::fromJson(json, imageParts(), &m_error);
        applyFlashBusyTimes();
        return loaded;
    });
}

bool ProductSim::saveImage(const QString &fileName)
{
    // Runs on the simulator's thread, so the image is taken between two steps of the sessions and
    // not in the middle of one.
    return call([&] { return ProductImage::save(fileName, imageParts(), &m_error); });
}

QByteArray ProductSim::imageData() const
{
    // imageParts() has to give non-const pointers for loading. The cast is acceptable here as
    // toJson() only reads through them.
    return call([&] { return ProductImage::toJson(const_cast<ProductSim *>(this)->imageParts()); });
}

// Adds to the product's bridge only; there is no counterpart for the control link. The busy times
// are applied again because the new chip may be a flash or an SPI memory.
bool ProductSim::addDevice(int bus, const QString &type, quint8 address)
{
    return call([&] {
        if (bus < 0 || bus >= SimBridge::BusCount) {
            m_error = QStringLiteral("no bus %1").arg(bus);
            return false;
        }
        SimChip *chip = SimChip::create(type, address);
        if (!chip) {
            m_error = QStringLiteral("unknown device type \"%1\"").arg(type);
            return false;
        }
        const bool added = m_session->bridge().bus(bus).add(chip, &m_error);
        applyFlashBusyTimes();
        return added;
    });
}

void ProductSim::setBusSelect(quint8 mask, quint8 bus0Level)
{
    call([&] { m_session->bridge().setBusSelect(mask, bus0Level); });
}

// Reads the member directly. It is written within call() while the caller waits, so the text is
// complete once a method has returned false.
QString ProductSim::errorString() const
{
    return m_error;
}

QByteArray ProductSim::readMemory(int bus, quint8 address, int offset, int count) const
{
    return call([&] { return peekChip(m_session->bridge(), bus, address, offset, count); });
}

bool ProductSim::writeMemory(int bus, quint8 address, int offset, const QByteArray &bytes)
{
    return call([&] { return pokeChip(m_session->bridge(), bus, address, offset, bytes); });
}

// Gives only the keys the chip writes itself; bus, address and type are added by the image writer
// and are missing here. An empty object means that there is no such chip.
QJsonObject ProductSim::chipState(int bus, quint8 address) const
{
    return call([&] {
        const SimChip *chip = bus >= 0 && bus < SimBridge::BusCount ? m_session->bridge().bus(bus).chip(address) : nullptr;
        return chip ? chip->toJson() : QJsonObject();
    });
}

int ProductSim::selectedBus() const
{
    return call([&] { return m_session->bridge().selectedBus(); });
}

quint8 ProductSim::gpioPins() const
{
    return call([&] { return m_session->bridge().gpioPins(); });
}

QByteArray ProductSim::gpioWrites() const
{
    return call([&] { return m_session->bridge().gpioWrites(); });
}

void ProductSim::clearGpioWrites()
{
    call([&] { m_session->bridge().clearGpioWrites(); });
}

QList<ProductSim::I2cWrite> ProductSim::i2cWrites() const
{
    return call([&] { return m_session->bridge().i2cWrites(); });
}

void ProductSim::clearI2cWrites()
{
    call([&] { m_session->bridge().clearI2cWrites(); });
}

QList<ProductSim::Frame> ProductSim::frames() const
{
    return call([&] { return m_session->bridge().frames(); });
}

void ProductSim::clearFrames()
{
    call([&] { m_session->bridge().clearFrames(); });
}

// Keyed by name, so of several relays with the same name only the last one in the list shows up.
QMap<QString, bool> ProductSim::relayStates() const
{
    return call([&] {
        QMap<QString, bool> states;
        for (const SimLatchingRelay &relay : m_session->bridge().relays())
            states.insert(relay.name(), relay.isSet());
        return states;
    });
}

// Flips every relay of the product's bridge without a coil pulse. Each one is written out as JSON,
// gets the opposite "state" and is read back, so its wiring stays the same: K1 at "set" becomes
// "reset". The work is done on a copy of the list, which then replaces the bridge's.
void ProductSim::turnRelays()
{
    call([&] {
        QList<SimLatchingRelay> relays = m_session->bridge().relays();
        for (SimLatchingRelay &relay : relays) {
            QJsonObject wiring = relay.toJson();
            wiring.insert(QStringLiteral("state"), relay.isSet() ? QStringLiteral("reset") : QStringLiteral("set"));
            // Not looked at, as the JSON comes from the relay itself and differs only in its
            // state.
            QString error;
            relay.fromJson(wiring, &error);
        }
        m_session->bridge().setRelays(relays);
    });
}

QStringList ProductSim::drivenCoils() const
{
    return call([&] { return m_session->bridge().drivenCoils(); });
}

QStringList ProductSim::relayJournal() const
{
    return call([&] { return m_session->bridge().relayJournal(); });
}

void ProductSim::clearRelayJournal()
{
    call([&] { m_session->bridge().clearRelayJournal(); });
}

int ProductSim::bridgeBaudRate() const
{
    return call([&] { return m_session->bridge().baudRate(); });
}

// Affects the product link only; the control link has startControl(). On failure the reason is in
// errorString().
bool ProductSim::start(const QString &programFolder, int port)
{
    const QString link = portLink(programFolder, port);
    return call([&] { return m_session->start(link, m_replaceLink, &m_error); });
}

// Only stored here and read by start() and startControl(), so it has no effect on a link that
// already exists.
void ProductSim::setReplaceLink(bool replace)
{
    m_replaceLink = replace;
}

// Leaves the control link running; stopControl() ends that one.
void ProductSim::stop()
{
    call([&] { m_session->stop(); });
}

bool ProductSim::isRunning() const
{
    return call([&] { return m_session->isRunning(); });
}

bool ProductSim::isPortOpen() const
{
    return call([&] { return m_session->isPortOpen(); });
}

QString ProductSim::linkPath() const
{
    return call([&] { return m_session->linkPath(); });
}

QString ProductSim::ptyName() const
{
    return call([&] { return m_session->ptyName(); });
}

void ProductSim::setDelivery(Delivery delivery)
{
    call([&] {
        m_session->setDelivery(delivery);
        m_control->setDelivery(delivery);
    });
}

// Passing false selects Paced, also if the delivery was Pieces before.
void ProductSim::setFast(bool fast)
{
    setDelivery(fast ? Fast : Paced);
}

void ProductSim::setSeed(quint32 seed)
{
    // Reaches the product session only; the control session keeps its own seed.
    call([&] { m_session->setSeed(seed); });
}

void ProductSim::setStoreTime(int ms)
{
    // Widened before multiplying, since 3000 ms are already 3,000,000,000 ns, more than an int
    // holds. Any negative time becomes -1, while 0 stays 0.
    const qint64 ns = ms < 0 ? -1 : qint64(ms) * 1000 * 1000;
    call([&] {
        m_session->bridge().setStoreTimeNs(ns);
        m_control->bridge().setStoreTimeNs(ns);
    });
}

// Times come in microseconds and are kept in nanoseconds: 5000 becomes 5,000,000. A negative value
// is kept as -1, which applyFlashBusyTimes() replaces by the part's default, so one time can be
// set and the other left alone.
void ProductSim::setFlashBusyTimes(qint64 pageProgramUs, qint64 chipEraseUs)
{
    call([&] {
        m_flashProgramNs = pageProgramUs < 0 ? -1 : pageProgramUs * 1000;
        m_flashEraseNs = chipEraseUs < 0 ? -1 : chipEraseUs * 1000;
        applyFlashBusyTimes();
    });
}

void ProductSim::setFlashBusyTimesMaximum()
{
    // The constants are in nanoseconds and the setter takes microseconds, hence the division.
    setFlashBusyTimes(SimM25p40::MaxPageProgramNs / 1000, SimM25p40::MaxChipEraseNs / 1000);
}

void ProductSim::setSpiMemoryWriteTime(qint64 us)
{
    call([&] {
        m_spiMemoryWriteNs = us < 0 ? -1 : us * 1000;
        applyFlashBusyTimes();
    });
}

// On the simulator's thread.
void ProductSim::applyFlashBusyTimes()
{
    // Goes over all chips of both bridges and picks the two kinds by their class; other chips are
    // passed over. It can be repeated freely, as it sets the times from the stored members and
    // does not change those.
    for (SimBridge *bridge : {&m_session->bridge(), &m_control->bridge()}) {
        for (int b = 0; b < SimBridge::BusCount; ++b) {
            for (SimChip *chip : bridge->bus(b).chips()) {
                if (auto *flash = dynamic_cast<SimM25p40 *>(chip))
                    flash->setBusyTimes(m_flashProgramNs < 0 ? SimM25p40::DefaultPageProgramNs : m_flashProgramNs,
                                        m_flashEraseNs < 0 ? SimM25p40::DefaultChipEraseNs : m_flashEraseNs);
                if (auto *memory = dynamic_cast<SimSpiMemory *>(chip))
                    memory->setWriteTime(m_spiMemoryWriteNs < 0 ? SimSpiMemory::DefaultWriteNs : m_spiMemoryWriteNs);
            }
        }
    }
}

// The slave select takes the place of the address when the chip is looked up. Returns false if the
// bus does not exist or the chip there is not a flash of this kind.
bool ProductSim::holdFlashBusy(int bus, quint8 slaveSelect, bool hold)
{
    return call([&] {
        if (bus < 0 || bus >= SimBridge::BusCount)
            return false;
        auto *flash = dynamic_cast<SimM25p40 *>(m_session->bridge().bus(bus).chip(slaveSelect));
        if (!flash)
            return false;
        flash->holdBusy(hold);
        return true;
    });
}

void ProductSim::setLineSpeedChecked(bool checked)
{
    call([&] {
        m_session->setLineSpeedChecked(checked);
        m_control->setLineSpeedChecked(checked);
    });
}

void ProductSim::injectFault(Fault fault, int afterReplies, int atByte, int ms)
{
    // The bit is not given here and keeps the default from Spec.
    injectFault(SimFaults::Spec{fault, afterReplies, atByte, ms});
}

void ProductSim::injectFault(const SimFaults::Spec &spec)
{
    call([&] { m_session->faults().arm(spec); });
}

// Deliberately without call(): it runs on the caller's thread and does not wait for the
// simulator's, so it returns even while that one is held up. armSoon() therefore must not rely on
// running on the session's thread.
void ProductSim::aimCommandFault(const SimFaults::Spec &spec)
{
    m_session->armSoon(spec);
}

// Returns at once and lets the simulator's thread sleep when it gets to this event. Until then and
// during the sleep no bytes are handled, and a method that uses call() blocks until the sleep is
// over. A negative time counts as 0.
void ProductSim::holdUp(int ms)
{
    QMetaObject::invokeMethod(
        m_session, [ms] { QThread::msleep(ulong(qMax(0, ms))); }, Qt::QueuedConnection);
}

// Done in one call, so that no byte is handled between the steps. The control bridge's write
// faults are left out, and no method here arms any on that bridge.
void ProductSim::clearFaults()
{
    call([&] {
        m_session->dropSoon();
        m_session->faults().clear();
        m_session->bridge().writeFaults().clear();
        m_control->faults().clear();
    });
}

void ProductSim::injectWriteFault(const SimWriteFaults::Spec &spec)
{
    call([&] { m_session->bridge().writeFaults().arm(spec); });
}

QStringList ProductSim::writeFaultLog() const
{
    return call([&] { return m_session->bridge().writeFaults().log(); });
}

// Applies to the product link's faults only.
void ProductSim::setFaultDelay(int ms)
{
    call([&] { m_session->faults().setDelayMs(ms); });
}

QStringList ProductSim::faultLog() const
{
    return call([&] { return m_session->faults().log(); });
}

ProductSim::Counters ProductSim::counters() const
{
    return call([&] { return m_session->counters(); });
}

int ProductSim::openCount() const
{
    return counters().portOpens;
}

QByteArray ProductSim::received() const
{
    return call([&] { return m_session->received(); });
}

void ProductSim::clearReceived()
{
    call([&] { m_session->clearReceived(); });
}

bool ProductSim::hasBluetooth() const
{
    return call([&] { return m_session->module().isFitted(); });
}

// The session has a module object even for a product without Bluetooth, so isFitted() decides
// whether it counts. Not fitted gives an empty list, the same as a module that got no commands.
QStringList ProductSim::bluetoothCommands() const
{
    return call([&] {
        return m_session->module().isFitted() ? m_session->module().commands() : QStringList();
    });
}

QJsonObject ProductSim::bluetoothSettings() const
{
    return call([&] {
        return m_session->module().isFitted() ? m_session->module().toJson() : QJsonObject();
    });
}

bool ProductSim::startControl(const QString &programFolder, int port)
{
    return call([&] {
        // A port from the caller goes before the image's: with 2 in the image, 0 starts COM2 and 5
        // starts COM5. The caller's number is not stored, so controlPort() goes on giving 2.
        const int number = port > 0 ? port : m_controlPort;
        if (number < 1) {
            m_error = QStringLiteral("no port for the control link (the image gives none)");
            return false;
        }
        return m_control->start(portLink(programFolder, number), m_replaceLink, &m_error);
    });
}

void ProductSim::stopControl()
{
    call([&] { m_control->stop(); });
}

bool ProductSim::isControlPortOpen() const
{
    return call([&] { return m_control->isPortOpen(); });
}

QString ProductSim::controlLinkPath() const
{
    return call([&] { return m_control->linkPath(); });
}

// The number from the image, or 0 if it gave none. It is not necessarily the port the link was
// started on; controlLinkPath() tells that.
int ProductSim::controlPort() const
{
    return call([&] { return m_controlPort; });
}

QByteArray ProductSim::readControlMemory(int bus, quint8 address, int offset, int count) const
{
    return call([&] { return peekChip(m_control->bridge(), bus, address, offset, count); });
}

bool ProductSim::writeControlMemory(int bus, quint8 address, int offset, const QByteArray &bytes)
{
    return call([&] { return pokeChip(m_control->bridge(), bus, address, offset, bytes); });
}

quint8 ProductSim::controlGpioPins() const
{
    return call([&] { return m_control->bridge().gpioPins(); });
}

void ProductSim::injectControlFault(const SimFaults::Spec &spec)
{
    call([&] { m_control->faults().arm(spec); });
}

void ProductSim::setControlGpioInputs(quint8 levels)
{
    call([&] { m_control->bridge().setGpioInputs(levels); });
}

bool ProductSim::restartBridge()
{
    // Goes through the session and not straight to the bridge, unlike powerCycle().
    return call([&] { return m_session->restartBridge(); });
}

// Both bridges lose power within one call, so neither can handle a command while the other is
// still to follow.
void ProductSim::powerCycle()
{
    call([&] {
        m_session->bridge().powerCycle();
        m_control->bridge().powerCycle();
    });
}

ProductSim::Counters ProductSim::controlCounters() const
{
    return call([&] { return m_control->counters(); });
}

QByteArray ProductSim::controlReceived() const
{
    return call([&] { return m_control->received(); });
}

// The module shares the product link, so its bytes go out through the product session, at the
// module's own baud rate.
bool ProductSim::sendBluetoothBytes(const QList<QByteArray> &pieces)
{
    return call([&] { return m_session->sendUnprompted(pieces, SimWt32::BaudRate); });
}

bool ProductSim::sendControlBytes(const QByteArray &bytes)
{
    // The explicit list picks the overload below; passing the bytes alone would make this method
    // call itself.
    return sendControlBytes(QList<QByteArray>{bytes});
}

bool ProductSim::sendControlBytes(const QList<QByteArray> &pieces)
{
    return call([&] { return m_control->sendUnprompted(pieces); });
}

void ProductSim::clearControlReceived()
{
    call([&] { m_control->clearReceived(); });
}
