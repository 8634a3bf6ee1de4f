#pragma once

#include "productsim_export.h"

#include "productimage.h"
#include "simfaults.h"
#include "simsession.h"

#ifndef Q_MOC_RUN
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#endif

class QThread;

// A simulated product on a pseudo-terminal, for tests and demonstrations: an SC18IM700
// bridge with the chips of a product image behind it, answering the bytes the program sends
// as the real chips would. It runs on a thread of its own; every call below is safe from the
// thread that created the object, and signals arrive there.
//
//   ProductSim sim;
//   sim.setFast(true);                          // no 9600-baud pacing (or setDelivery(Pieces))
//   sim.loadImage(QFINDTESTDATA("data/x.json")); // or addDevice() + writeMemory()
//   sim.start(programFolder, 3);                // links <programFolder>/ports/COM3
//   ... the program opens COM3: portOpened(), bridge reset, "OK" sent ...
//   sim.readMemory(0, 0xA0, 0, 56);             // what the program wrote
//   sim.injectFault(ProductSim::Drop);          // the next reply loses its last byte
//   sim.counters().framesReceived;              // what arrived
//
// Memory offsets are those of the chip's register image as the program's device classes
// hold it (DS4520 00h-F7h, CAT24AA02 00h-FFh, ISL22343 00h-0Eh, the other potentiometers
// their four wipers). Time is honest both ways by default (Paced): the program's bytes take
// effect when they would have arrived at the line speed they were sent at, replies leave at
// the bridge's byte time, and bytes sent while the program's line speed and the bridge's
// differ are lost (setLineSpeedChecked). Every open of the port greets with "OK", as the
// bridge greets after every reset.
class PRODUCTSIM_EXPORT ProductSim : public QObject
{
    Q_OBJECT

public:
    using Fault = SimFaults::Fault;
    static constexpr Fault Drop = SimFaults::Drop;
    static constexpr Fault Corrupt = SimFaults::Corrupt;
    static constexpr Fault Delay = SimFaults::Delay;
    static constexpr Fault Silence = SimFaults::Silence;
    static constexpr Fault Vanish = SimFaults::Vanish;
    static constexpr Fault Insert = SimFaults::Insert;
    static constexpr Fault Duplicate = SimFaults::Duplicate;
    static constexpr Fault Stray = SimFaults::Stray;
    static constexpr Fault Split = SimFaults::Split;
    static constexpr Fault Late = SimFaults::Late;
    static constexpr Fault Restart = SimFaults::Restart;
    static constexpr Fault CommandDrop = SimFaults::CommandDrop;
    static constexpr Fault CommandCorrupt = SimFaults::CommandCorrupt;
    static constexpr Fault CommandDelay = SimFaults::CommandDelay;
    static constexpr Fault CommandFlip = SimFaults::CommandFlip;
    using Counters = SimSession::Counters;
    using Delivery = SimSession::Delivery;
    static constexpr Delivery Paced = SimSession::Paced;
    static constexpr Delivery Fast = SimSession::Fast;
    static constexpr Delivery Pieces = SimSession::Pieces;
    static constexpr Delivery Packets = SimSession::Packets;

    explicit ProductSim(QObject *parent = nullptr);
    ~ProductSim() override;

    // The product. Loading replaces every chip (also while running); on failure nothing
    // changes and errorString() says why.
    bool loadImage(const QString &fileName);
    bool loadImageData(const QByteArray &json);
    bool saveImage(const QString &fileName);
    QByteArray imageData() const;
    // Adds a new chip ("DS4520", "CAT24AA02", "ISL22343", "X95840", "AD5144A", "X9408",
    // "SC18IS602", "M25P40", "SPIMEMORY").
    bool addDevice(int bus, const QString &type, quint8 address);
    // Bus 0 while (GPIO pins & mask) == (bus0Level & mask); bus 1 otherwise.
    void setBusSelect(quint8 mask, quint8 bus0Level);
    QString errorString() const;

    // Empty when there is no such device.
    QByteArray readMemory(int bus, quint8 address, int offset, int count) const;
    bool writeMemory(int bus, quint8 address, int offset, const QByteArray &bytes);
    // A chip's whole state as its image keeps it (see productimage.h: "memory", "wipers", a
    // DS4520's "registers"...): what no read of the register image shows, such as an X9408's
    // data registers or an AD5144A's EEPROM. Empty when there is no such device.
    QJsonObject chipState(int bus, quint8 address) const;

    int selectedBus() const;
    quint8 gpioPins() const;
    // Every value the program wrote to the bridge's GPIO port, in order.
    QByteArray gpioWrites() const;
    void clearGpioWrites();
    // Every I2C write a chip took, in order: bus, address, word address and the bytes after it
    // (see SimBridge::I2cWrite); transient writes such as a relay pulse show here.
    using I2cWrite = SimBridge::I2cWrite;
    QList<I2cWrite> i2cWrites() const;
    void clearI2cWrites();
    // The last commands the bridge took, in order: the chip each addressed, its bytes both ways
    // and the store it started (see SimBridge::Frame), for floors and waits measured on the
    // simulator's own clock.
    using Frame = SimBridge::Frame;
    QList<Frame> frames() const;
    void clearFrames();
    // The product's latching relays (the image's "relays"): which way each lies, by name (true:
    // set), and every move of their contacts in order, "<name> set" or "<name> reset".
    QMap<QString, bool> relayStates() const;
    // Every relay turned the other way, as a hand on the contacts would (a test's starting point).
    void turnRelays();
    QStringList relayJournal() const;
    // The relays whose set or reset coil is driven now (its expander pin high), by name: a
    // latching relay's coil is only ever driven for a pulse.
    QStringList drivenCoils() const;
    void clearRelayJournal();
    int bridgeBaudRate() const;

    // The link. start() creates the pseudo-terminal and links it as
    // <programFolder>/ports/COM<port>; stop() removes both. An entry already at that place is
    // left alone (it may name a real adapter) and start fails, unless setReplaceLink(true)
    // was called and the entry is a link.
    bool start(const QString &programFolder, int port);
    void setReplaceLink(bool replace);
    void stop();
    bool isRunning() const;
    bool isPortOpen() const;
    QString linkPath() const;
    QString ptyName() const;

    // Paced (the default), Fast (both ways at once), Pieces (replies at once in random
    // pieces, from a seeded generator) or Packets (each reply whole, apart as a USB adapter's
    // latency timer keeps them); see SimSession::Delivery. setFast(false) is Paced.
    void setDelivery(Delivery delivery);
    void setFast(bool fast);
    void setSeed(quint32 seed);
    void setLineSpeedChecked(bool checked);
    // A chip stays busy for its store time after a write that starts a non-volatile store
    // (EEPROM pages, DS4520 registers, wiper stores) and acknowledges nothing meanwhile: a write
    // to a busy chip is lost, a read of it gets no reply. By default each part's longest (see
    // SimChip::storeTimeNs); this sets every chip's on both links, 0 for none, below 0 each
    // part's own again.
    void setStoreTime(int ms);
    // SPI flashes (M25P40) stay busy this long after a page program and a chip erase; below 0
    // the real part's typical times. Kept across image loads.
    void setFlashBusyTimes(qint64 pageProgramUs, qint64 chipEraseUs);
    // SPI flashes take the real part's longest page program and chip erase.
    void setFlashBusyTimesMaximum();
    // Small SPI memories (SPIMEMORY) stay busy this long after a write; below 0 their default.
    // Kept across image loads.
    void setSpiMemoryWriteTime(qint64 us);
    // A fault: the flash selected by that slave-select line keeps its write-in-progress bit
    // set while held. False when there is no such flash.
    bool holdFlashBusy(int bus, quint8 slaveSelect, bool hold);

    // Faults hit the reply after `afterReplies` further replies (the greeting counts); what
    // each one does, and what `atByte` and `ms` choose, is told in simfaults.h. Vanish needs a
    // reply to cut.
    void injectFault(Fault fault, int afterReplies = 0, int atByte = -1, int ms = -1);
    void injectFault(const SimFaults::Spec &spec);
    // A command fault armed without waiting for the simulator's thread (safe from any thread,
    // also from inside a log appender the simulator may be waiting on): it is in force for every
    // byte the simulator takes in after the call returns. Meant for faults aimed by their
    // context (SimFaults::Spec::context).
    void aimCommandFault(const SimFaults::Spec &spec);
    // The simulator's thread kept from its work for ms once it next gets to its events, as a
    // loaded machine may keep it: what the program sends meanwhile waits on the line and is
    // read late, together. Safe from any thread.
    void holdUp(int ms);
    void clearFaults();
    // Writes the product acknowledges and loses (see simwritefaults.h); cleared by clearFaults.
    void injectWriteFault(const SimWriteFaults::Spec &spec);
    QStringList writeFaultLog() const;
    void setFaultDelay(int ms);
    QStringList faultLog() const;

    Counters counters() const;
    int openCount() const;

    // The last bytes the program sent on the product link (up to 64 KiB), as they arrived.
    QByteArray received() const;
    void clearReceived();

    // The Bluetooth module beside the bridge on the product link, fitted by the image's
    // "bluetooth" object (see simwt32.h): every command line it took, and its settings in the
    // image's form. False and empty without a module.
    bool hasBluetooth() const;
    QStringList bluetoothCommands() const;
    QJsonObject bluetoothSettings() const;
    // The module sends bytes of its own accord, at its own line rate, each piece as a write of
    // its own. False while the port is not open.
    bool sendBluetoothBytes(const QList<QByteArray> &pieces);

    // The control link: the second bridge, with the chips of the image's "control" object, on
    // a port of its own, <programFolder>/ports/COM<port>; port 0 takes the image's "port".
    // Line speed and fast replies follow the product link's settings. The image loads and
    // saves both bridges; stop() leaves the control link to stopControl().
    bool startControl(const QString &programFolder, int port = 0);
    void stopControl();
    bool isControlPortOpen() const;
    QString controlLinkPath() const;
    // The image's port for the control link; 0 when it gives none.
    int controlPort() const;
    QByteArray readControlMemory(int bus, quint8 address, int offset, int count) const;
    bool writeControlMemory(int bus, quint8 address, int offset, const QByteArray &bytes);
    quint8 controlGpioPins() const;
    // A fault in the control link's replies, as injectFault does on the product link;
    // clearFaults clears it too.
    void injectControlFault(const SimFaults::Spec &spec);
    // The levels outside the control bridge's GPIO pins, as the product drives them (the
    // image's "inputs" until then).
    void setControlGpioInputs(quint8 levels);

    // The product's power off and on: both bridges reset, and every chip on both links
    // reloads its volatile state from what it keeps without power.
    void powerCycle();
    // The product link's bridge restarts on its own (a dip in its supply) while the port stays
    // open: its registers and GPIO port take their reset values, a frame in progress is lost, and
    // it greets as after every reset. The chips keep their state. False while the port is not
    // open.
    bool restartBridge();
    // The control link sends bytes of its own accord, as a control head's chip writes reach
    // the cable: at the line rate when paced, at once otherwise, each piece as a write of its
    // own. False while the control port is not open.
    bool sendControlBytes(const QByteArray &bytes);
    bool sendControlBytes(const QList<QByteArray> &pieces);
    Counters controlCounters() const;
    QByteArray controlReceived() const;
    void clearControlReceived();

signals:
    // The program opened the port (the bridge was reset and greets with "OK").
    void portOpened();
    void portClosed();
    void faultInjected(SimFaults::Fault fault);
    // A Vanish fault took the product off the port.
    void vanished();

private:
    template<typename F>
    auto call(F function) const -> decltype(function());

    ProductImage::Parts imageParts();
    void applyFlashBusyTimes();

    QThread *m_thread;
    SimSession *m_session;
    SimSession *m_control;
    int m_controlPort = 0;
    bool m_replaceLink = false;
    mutable QString m_error;
    qint64 m_flashProgramNs = -1;
    qint64 m_flashEraseNs = -1;
    qint64 m_spiMemoryWriteNs = -1;
};
