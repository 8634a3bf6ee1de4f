// Faulted operations of a product through its own classes against the simulated unit at 9600-baud
// pacing: full writes and field updates (of any field), and reads (Read Product, a reconnect and
// read, the port opened and the unit read), each with one fault.
// A write's fault goes to a random command of the write: a command byte lost, inverted or one bit
// of it flipped on its way into the bridge, a write that lands one register off, an EEPROM or
// expander write lost, a wiper write lost, a potentiometer's store lost; a chip's fault is aimed at
// a chip the write reaches. Every write starts from a unit whose chips all hold other bytes than
// the write sends, and whose relays lie the other way when the write pulses them, so that a lost
// or misplaced write shows. After every write reported as success (what runs after it, such as
// relay pulses, ended), every chip must hold what the program meant, whole: its registers as the
// write left them, what it keeps without power (EEPROM, a potentiometer's non-volatile registers,
// an X9408's data registers, an AD5144A's EEPROM) as a power cycle would bring them back, the rest
// of its state as it was; and every latching relay must lie as the product sets it from the same
// configuration. X9408 levels left wrong by a fault inside a transfer the chip acknowledged (a byte
// of its transfer frame garbled, a wiper write or store it took and lost, a write of its one
// register off) count apart: the chip cannot be read, and the write's log must say its levels
// were sent, not read back. Any other success with a chip or a relay other than meant fails the
// run. After a failed write, a chip left neither as it was nor as meant, live or as a power cycle
// brings it back, is counted, and whether the failure's log names it.
// A read's fault is one byte lost, inverted or one bit flipped, aimed at a frame of a kind the read
// sends (two thirds of them: a read's count, a chip read, a bus select ...) or at any of its
// frames. A read must leave every chip as it found it, live and as a power cycle brings it back
// (but for what its relay pulse releases, and the relays its pulse sets, which lie the other way
// before it), or say what it changed: a chip by its name or its bus and address; and a read
// reported as success must hold what the unit held. Each read road first runs once without a
// fault, which must read the unit right and leave it as found.
// After every case, whatever its outcome, no relay coil may be left driven, live or as a power
// cycle brings the unit back. A chip or a relay left other than meant that a failure does not
// name, and a read that changes the unit without saying so, fail the run (writefaultsjudge.h
// judges each case, writefaultsverdict.h holds the rules).
// A third of the writes aim a lost, inverted or bit-flipped byte at a frame whose loss the link
// must prove: a bus select, the GPIO read that proves the bus, a relay expander's drive, read-back
// and release, an X9408 command's first frame, its transfer and its status read, an expander's
// page write (its I/O registers) and its reads (read-backs, the memory proof's), the first frame
// after a store wait, a read's count (a read whose count arrives larger writes its own next bytes,
// in the verify's reads too) or another chip read. Command faults are armed by the bytes of the
// operation up to the byte they hit, before the bytes go out, so they hit that byte. Coils are
// judged after every case, live and after a power cycle, and relays against what the operation
// meant (the sides its pulses give them). Before the cases, a coil driven by hand must be seen.
// Not a test: run it by hand, on any product of the catalogue that has a product class.
//
//   writefaults_products <image> [cases] [seed] [port] [first case's frame kind]
//                        [--reads PER-CENT] [--first-road ROAD]
//
// The frame kind is its number in AimNames (0 bus select ... 4 relay release ... 7 X9408 status,
// 8 expander page write ... 11 read count, 12 chip read); --reads gives the share of the cases
// that read (35 unless given), --first-road the first case's road, its number in RoadNames (0 full
// write, 1 field update, 2 Read Product, 3 "-r" and read, 4 connect and read).
//
// Reads the installed files from the program folder the build assembles (CORVANE_STAGE_DIR).

#include "application.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "field.h"
#include "idlelinkrequest.h"
#include "latchingrelaypulse.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "simulatedunit.h"
#include "unitimage.h"
#include "writefaultsjudge.h"

#include "loggerabstractappender.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>

namespace {

// The header bytes every write refreshes: the last 16 of the header.
constexpr int HeaderStampBytes = 16;
// A DS4520's registers: writing the sim's copy of them could drive a relay's coil.
constexpr int ExpanderRegisters = 0xF0;
constexpr int X9408DataRegisters = 4;
constexpr int Wipers = 4;
// How long the link and the product stay idle before what follows a write counts as ended.
constexpr int SettledMs = 500;
// How long a reconnect or a port opened may take to find the unit: a unit not found by then counts
// as a failed read, judged as it is.
constexpr int IdentifyWaitMs = 20000;
// The share of the cases that read, in per cent, unless given.
constexpr int DefaultReadShare = 35;
// The write pulses each relay expander's I/O control twice (drive, release).
constexpr int RelayPulseWrites = 2;

// What a write logs of the levels it sent to a write-only X9408: sent, not read back.
bool saysX9408LevelsSent(const CorvaneTest::LogCapture &log)
{
    for (const CorvaneTest::LogRecord &record : log.records()) {
        if (record.message.contains(QLatin1String("X9408")) && record.message.contains(QLatin1String("cannot be read back")))
            return true;
    }
    return false;
}

// An expander's configuration register, whose bit 0 makes its I/O registers volatile: that bit
// is kept as the write sends it, so that the write's own bytes are stored as on the unit it meets.
constexpr int ExpanderConfiguration = 0xF4;
constexpr char ExpanderVolatileBit = 0x01;

// A byte other than the write sends at offset: an EEPROM's inverted, a potentiometer's one level
// off, so that it stays within the chip's levels.
char otherByte(const Device *device, int offset, char sent)
{
    const bool pot = device->type() == Device::TypeX9408 || device->type() == Device::TypeAD5144A
                     || device->type() == Device::TypeISL22343 || device->type() == Device::TypeX95840;
    if (pot)
        return char(sent ^ 0x01);
    if (device->type() == Device::TypeDS4520 && offset == ExpanderConfiguration)
        return char((~sent & ~ExpanderVolatileBit) | (sent & ExpanderVolatileBit));
    return char(~sent);
}

enum Kind {
    CommandCorrupted, CommandLost, CommandBitFlipped, OneRegisterOff, ChipWriteLost, WiperWriteLost, StoreLost,
    FrameAimed, KindCount
};

const char *const KindNames[KindCount] = {"command byte corrupted", "command byte lost", "command bit flipped",
                                          "write one register off", "EEPROM or expander write lost",
                                          "wiper write lost", "store lost", "aimed at a frame"};

// What an aimed or random command fault does to its byte.
enum ByteFault { ByteLost, ByteInverted, BitFlipped };

const char *const ByteFaultNames[] = {"lost", "inverted", "one bit flipped"};

// The frames a fault is aimed at: those whose loss or damage the link must prove. An expander page
// write carries an expander's I/O registers (F0h on); an expander read is any other read of an
// expander than a relay read-back (a page's read-back, the memory proof's reads); the frame after a
// store wait is the first to a chip after a write to it; a read's count is the count byte of the
// register write that starts any read of a chip (the one byte a fault aimed there hits); a chip read
// is any other frame that reads a chip.
enum Aim {
    AimBusSelect, AimGpioRead, AimRelayDrive, AimRelayReadBack, AimRelayRelease, AimX9408First, AimX9408Transfer,
    AimX9408Status, AimExpanderPage, AimExpanderRead, AimAfterStoreWait, AimReadCount, AimChipRead, AimCount
};

const char *const AimNames[AimCount] = {"bus select", "GPIO read", "relay drive", "relay read-back", "relay release",
                                        "X9408 command's first", "X9408 transfer", "X9408 status read",
                                        "expander page write", "expander read", "after a store wait", "read count",
                                        "chip read"};

// What the program does to the unit in a case: it writes (all, or a field), or it reads, from the
// window's Read Product, after the unit was found again on a reconnect (the command server's
// "-r"), or after the port was opened (the connection's read).
enum Road { RoadFullWrite, RoadFieldUpdate, RoadReadProduct, RoadReconnect, RoadConnect, RoadCount };

const char *const RoadNames[RoadCount] = {"full write", "field update", "Read Product", "\"-r\" and read",
                                          "connect and read"};

bool readRoad(int road)
{
    return road >= RoadReadProduct;
}

// An expander's I/O registers start here; a write from here on is its I/O page.
constexpr quint8 ExpanderIoPage = 0xF0;

// The first frame of an X9408 command writes to this address, which no device acknowledges.
constexpr quint8 X9408FirstFrameAddress = 0x08;

// One bridge frame of what the link writes: where it starts, its size, what it is (an Aim, or -1)
// and, for a relay frame, where its expander's I/O control bytes start.
struct LinkFrame
{
    int start = 0;
    int size = 0;
    int aim = -1;
    int dataStart = -1;
    // The first address of an I2C frame (-1 for the bridge's own), and whether it writes data.
    int chip = -1;
    bool writesData = false;
    // Where the count of a read's register write lies in the frame; -1 in any other frame.
    int readCountAt = -1;
};

// The bridge frames of bytes the link writes, each told apart by its letter and, for an I2C frame,
// by its chip, register and bytes; expanders are the DS4520s' addresses. storing: the chips whose
// last frame wrote data (a store may follow), kept across writes.
QList<LinkFrame> linkFrames(const QByteArray &bytes, const QList<LatchingRelayPulse> &pulses,
                            const QSet<int> &expanders = {}, QSet<int> *storing = nullptr)
{
    QList<LinkFrame> frames;
    int previous = -1;
    int i = 0;
    while (i < bytes.size()) {
        LinkFrame frame;
        frame.start = i;
        const char letter = bytes.at(i++);
        if (letter == 'S') {
            quint8 address = 0;
            QByteArray data;
            bool reads = false;
            for (int segment = 0; i + 1 < bytes.size(); ++segment) {
                const quint8 chip = quint8(bytes.at(i));
                const int count = quint8(bytes.at(i + 1));
                i += 2;
                if (segment == 0)
                    address = chip;
                if (chip & 1) {
                    reads = true;
                    if (segment == 1 && data.size() == 1)
                        frame.readCountAt = 2;
                } else {
                    if (segment == 0) {
                        frame.dataStart = i;
                        data = bytes.mid(i, count);
                    }
                    i += count;
                }
                if (i < bytes.size() && bytes.at(i) == 'S') {
                    ++i;
                    continue;
                }
                break;
            }
            if (i < bytes.size() && bytes.at(i) == 'P')
                ++i;
            frame.chip = address;
            frame.writesData = !reads && data.size() > 1;
            const bool afterStore = storing && storing->contains(address);
            if (storing) {
                if (frame.writesData)
                    storing->insert(address);
                else
                    storing->remove(address);
            }
            if (address == X9408FirstFrameAddress) {
                frame.aim = AimX9408First;
            } else if (previous == AimX9408First) {
                frame.aim = AimX9408Transfer;
            } else {
                for (const LatchingRelayPulse &pulse : pulses) {
                    if (address != pulse.expander || data.isEmpty() || quint8(data.at(0)) != pulse.controlRegister)
                        continue;
                    if (reads)
                        frame.aim = AimRelayReadBack;
                    else if (data.mid(1) == pulse.driven)
                        frame.aim = AimRelayDrive;
                    else if (data.mid(1) == pulse.released)
                        frame.aim = AimRelayRelease;
                    if (frame.aim >= 0)
                        break;
                }
                if (frame.aim < 0 && expanders.contains(address) && !reads && !data.isEmpty()
                    && quint8(data.at(0)) >= ExpanderIoPage && data.size() > 1)
                    frame.aim = AimExpanderPage;
                else if (frame.aim < 0 && expanders.contains(address) && reads)
                    frame.aim = AimExpanderRead;
                else if (frame.aim < 0 && afterStore)
                    frame.aim = AimAfterStoreWait;
                else if (frame.aim < 0 && reads)
                    frame.aim = AimChipRead;
            }
        } else if (letter == 'O') {
            i += 2;
            frame.aim = AimBusSelect;
        } else if (letter == 'I') {
            i += 1;
            frame.aim = AimGpioRead;
        } else if (letter == 'W') {
            // Register and value pairs: a value may be a 'P'.
            while (i + 1 < bytes.size() && bytes.at(i) != 'P')
                i += 2;
            ++i;
        } else {
            while (i < bytes.size() && bytes.at(i) != 'P')
                ++i;
            ++i;
            if (letter == 'R' && previous == AimX9408Transfer)
                frame.aim = AimX9408Status;
        }
        frame.size = qMin(i, int(bytes.size())) - frame.start;
        previous = frame.aim;
        frames << frame;
    }
    return frames;
}

// Aims one command fault at a byte of a frame: it reads every write of the link as the link logs
// it, just before the bytes go out, picks the frame and its byte, and arms the simulator's fault
// by the bytes of the write up to that byte (ProductSim::aimCommandFault, which never waits on the
// simulator's thread): the simulator takes the write in only afterwards, so the fault hits that
// byte.
class FrameAimer : public LoggerAbstractAppender
{
public:
    FrameAimer(ProductSim &sim, QRandomGenerator &random, const QSet<int> &expanders)
        : m_sim(sim), m_random(random), m_expanders(expanders)
    {
        setDetailsLevel(Logger::Trace);
        Logger::globalInstance()->registerAppender(this);
    }
    ~FrameAimer() override { Logger::globalInstance()->removeAppender(this); }
    void setPulses(const QList<LatchingRelayPulse> &pulses) { m_pulses = pulses; }

    // The next operation's occurrence-th frame of aim (below 0: its first) gets its byte lost,
    // inverted or a bit flipped.
    void aim(int aim, int occurrence, ByteFault fault)
    {
        reset(aim, fault);
        m_occurrence = occurrence;
    }
    // The next write's first frame, at its byte 1 to 10 (as far as it goes), gets the fault: a
    // command fault that is not aimed at a kind of frame.
    void aimNextWrite(ByteFault fault)
    {
        reset(AnyFrame, fault);
        m_occurrence = 0;
    }
    // The next operation's occurrence-th frame of any kind gets the fault, at any of its bytes.
    void aimAnyFrame(int occurrence, ByteFault fault)
    {
        reset(AnyFrame, fault);
        m_occurrence = occurrence;
        m_anyByte = true;
    }
    // Ends the aim: how many frames of its kind the operation sent.
    int stop()
    {
        m_aim = -1;
        return m_seen;
    }
    // Counts the frames of every kind the next operation sends, aiming at none.
    void count()
    {
        m_aim = Counting;
        m_storing.clear();
        std::fill(std::begin(m_counts), std::end(m_counts), 0);
        m_frames = 0;
    }
    int counted(int aim) const { return m_counts[aim]; }
    // Frames of every kind, and of none.
    int countedFrames() const { return m_frames; }
    // The fault log line the aimed fault writes; empty while none was armed.
    QString expected() const { return m_expected; }
    bool dataByte() const { return m_dataByte; }
    // The kind of the frame the fault was placed in (-1: none of the kinds), and its chip's
    // address (-1: the bridge's own frame).
    int placedAim() const { return m_placedAim; }
    int placedChip() const { return m_placedChip; }

protected:
    void append(const QDateTime &, Logger::LogLevel, const char *file, int, const char *function, const QString &,
                const QString &message) override
    {
        if (m_aim == -1 || QThread::currentThread() != m_mainThread || !file || !function
            || !QByteArray(file).endsWith("cvncom.cpp") || !QByteArray(function).contains("writeBuffer"))
            return;
        static const QRegularExpression hex(QStringLiteral("\"([0-9A-F]+)\""));
        const QRegularExpressionMatch match = hex.match(message);
        if (!match.hasMatch())
            return;
        const QByteArray bytes = QByteArray::fromHex(match.captured(1).toLatin1());
        const QList<LinkFrame> frames = linkFrames(bytes, m_pulses, m_expanders, &m_storing);
        for (int f = 0; f < frames.size(); ++f) {
            const LinkFrame &frame = frames.at(f);
            if (m_aim == Counting)
                ++m_frames;
            if (m_aim == Counting && frame.aim >= 0)
                ++m_counts[frame.aim];
            if (m_aim == Counting && frame.readCountAt >= 0)
                ++m_counts[AimReadCount];
            const bool readCount = m_aim == AimReadCount && frame.readCountAt >= 0;
            if (m_aim != AnyFrame && frame.aim != m_aim && !readCount)
                continue;
            // Without a count (the operation's first run), the first of them.
            const bool now = m_expected.isEmpty() && m_seen == qMax(0, m_occurrence);
            ++m_seen;
            if (!now || frame.size <= 0)
                continue;
            const int at = readCount                        ? frame.readCountAt
                           : m_aim == AnyFrame && !m_anyByte ? qMin(1 + int(m_random.bounded(10)), frame.size - 1)
                                                             : int(m_random.bounded(frame.size));
            const char byte = bytes.at(frame.start + at);
            m_dataByte = frame.dataStart >= 0 && frame.start + at > frame.dataStart && at < frame.size - 1;
            m_placedAim = readCount ? int(AimReadCount) : frame.aim;
            m_placedChip = frame.chip;
            SimFaults::Spec spec(m_fault == ByteLost ? SimFaults::CommandDrop
                                 : m_fault == ByteInverted ? SimFaults::CommandCorrupt
                                                           : SimFaults::CommandFlip);
            spec.bit = int(m_random.bounded(8));
            spec.context = bytes.left(frame.start + at + 1);
            m_expected = QStringLiteral("command byte %1 (%2) %3").arg(at).arg(QString::fromLatin1(QByteArray(1, byte).toHex().toUpper()),
                                                                               m_fault == ByteLost ? QStringLiteral("lost") : QStringLiteral("arrived as"));
            m_sim.aimCommandFault(spec);
        }
    }

private:
    void reset(int aim, ByteFault fault)
    {
        m_aim = aim;
        m_fault = fault;
        m_seen = 0;
        m_expected.clear();
        m_placedAim = -1;
        m_placedChip = -1;
        m_dataByte = false;
        m_anyByte = false;
        m_storing.clear();
    }

    static constexpr int Counting = -2;
    static constexpr int AnyFrame = -3;

    ProductSim &m_sim;
    QRandomGenerator &m_random;
    const QSet<int> m_expanders;
    int m_counts[AimCount] = {};
    int m_frames = 0;
    bool m_anyByte = false;
    QThread *const m_mainThread = QThread::currentThread();
    QList<LatchingRelayPulse> m_pulses;
    QSet<int> m_storing;
    int m_aim = -1;
    int m_occurrence = -1;
    ByteFault m_fault = ByteLost;
    bool m_dataByte = false;
    int m_seen = 0;
    int m_placedAim = -1;
    int m_placedChip = -1;
    QString m_expected;
};

// What the run did beside what its cases came to (WriteFaults::Counts, by road and by the kind of
// frame a fault was aimed at).
struct Figures
{
    int fullWrites = 0;
    int fieldUpdates = 0;
    int perKind[KindCount] = {};
    int hitPerKind[KindCount] = {};
    int nothingSent = 0;
    int notArmed = 0;
    int notHit = 0;
    int failedWithoutHit = 0;
    int resyncFailures = 0;
    int aimed[AimCount] = {};
    int aimedHit[AimCount] = {};
    int aimedNotPlaced = 0;
    int aimedAstray = 0;
    WriteFaults::Tally tally{RoadCount, AimCount};
};

// One chip before the write: its registers, what a power cycle would bring back, its whole state.
struct ChipBefore
{
    Device *device = nullptr;
    QByteArray live;
    QByteArray powerUp;
    QJsonObject state;
};

// The unit's chips as they come back from a power cycle, from a copy that is never started.
class PowerUpView
{
public:
    bool take(const ProductSim &sim)
    {
        if (!m_copy.loadImageData(sim.imageData()))
            return false;
        m_copy.powerCycle();
        return true;
    }
    QByteArray image(const Device *device) const
    {
        return m_copy.readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize());
    }
    QStringList drivenCoils() const { return m_copy.drivenCoils(); }
    QMap<QString, bool> relayStates() const { return m_copy.relayStates(); }

private:
    ProductSim m_copy;
};

// The coils driven on the unit, live and as a power cycle brings the unit back (a DS4520 reloads
// its I/O control from its EEPROM: a drive stored there comes back driving).
struct DrivenCoils
{
    QStringList live;
    QStringList powerUp;
    bool any() const { return !live.isEmpty() || !powerUp.isEmpty(); }
    QString text() const
    {
        return QStringLiteral("live: %1; after a power cycle: %2")
            .arg(live.isEmpty() ? QStringLiteral("none") : live.join(QStringLiteral(", ")),
                 powerUp.isEmpty() ? QStringLiteral("none") : powerUp.join(QStringLiteral(", ")));
    }
};

std::optional<DrivenCoils> drivenCoils(const ProductSim &sim, PowerUpView &view)
{
    if (!view.take(sim))
        return std::nullopt;
    return DrivenCoils{sim.drivenCoils(), view.drivenCoils()};
}

// The relays as the operation meant them: the side its pulses give each relay they move, the
// rest as they lay before.
QMap<QString, bool> meantRelays(QMap<QString, bool> relays, const QList<LatchingRelayPulse> &pulses)
{
    for (const LatchingRelayPulse &pulse : pulses) {
        const QMap<QString, bool> states = pulse.states();
        for (auto it = states.cbegin(); it != states.cend(); ++it)
            relays.insert(it.key(), it.value());
    }
    return relays;
}

// The relays lying other than meant, by name.
QStringList relaysOther(const QMap<QString, bool> &held, const QMap<QString, bool> &meant)
{
    QStringList names;
    for (auto it = meant.cbegin(); it != meant.cend(); ++it) {
        if (held.value(it.key(), !it.value()) != it.value())
            names << it.key();
    }
    return names;
}

// The pages the write sends, as the program sends them, over what the chip held before.
QByteArray meantLive(Device *device, int headerSize, bool full, const QByteArray &before)
{
    QByteArray image = before;
    const QByteArray tx = device->txBuffer();
    const bool first = headerSize > 0;
    for (int page = first ? ProductInterface::HeaderPages : 0; page < device->writePages(); ++page) {
        if (!full && !device->writePageIsDirty(page))
            continue;
        const int address = device->writePageAddress(page);
        const int size = qMin(device->writePageSize(page), image.size() - address);
        if (size > 0)
            image.replace(address, size, tx.mid(address, size));
    }
    const int stamp = headerSize - HeaderStampBytes;
    if (first && stamp >= 0 && image.size() >= headerSize)
        image.replace(stamp, HeaderStampBytes, tx.mid(stamp, HeaderStampBytes));
    return image;
}

// A pulse that ran (its release among the bridge's writes: a full write's, a relay row update's)
// leaves its expander's coil pins released, whatever the write's page sent there: the page may
// drive a coil until the pulse releases it. Without a pulse the page's bytes stand.
void releaseCoils(QList<QByteArray> &live, const QList<Device *> &devices, const QList<LatchingRelayPulse> &pulses,
                  const QList<ProductSim::I2cWrite> &writes)
{
    for (const LatchingRelayPulse &pulse : pulses) {
        const ProductSim::I2cWrite release{pulse.bus, pulse.expander, pulse.controlRegister, pulse.released};
        if (!writes.contains(release))
            continue;
        for (int d = 0; d < devices.size() && d < live.size(); ++d) {
            const Device *device = devices.at(d);
            if (device->busNumber() != pulse.bus || device->busAddress() != pulse.expander)
                continue;
            QByteArray &image = live[d];
            const int size = qMin(pulse.released.size(), image.size() - int(pulse.controlRegister));
            if (size > 0)
                image.replace(pulse.controlRegister, size, pulse.released.left(size));
        }
    }
}

// What a power cycle should bring back: a byte the chip kept without power before keeps what the
// write meant; one it did not (a volatile register) what it came back as before.
QByteArray meantPowerUp(const QByteArray &live, const QByteArray &before, const QByteArray &beforePowerUp)
{
    QByteArray image = beforePowerUp;
    for (int i = 0; i < image.size() && i < live.size() && i < before.size(); ++i) {
        if (before.at(i) == beforePowerUp.at(i))
            image[i] = live.at(i);
    }
    return image;
}

QByteArray stateBytes(const QJsonObject &state, const QString &key)
{
    QString text;
    const QJsonValue value = state.value(key);
    if (value.isArray()) {
        for (const QJsonValue &row : value.toArray())
            text += row.toString();
    } else {
        text = value.toString();
    }
    return QByteArray::fromHex(text.remove(QLatin1Char(' ')).toLatin1());
}

// The state that neither the registers nor a power cycle show: an X9408's data registers R1-R3,
// an AD5144A's EEPROM past its wipers, every other key of the chip's state (a DS4520's inputs).
QString hiddenStateDifferences(const Device *device, const QJsonObject &before, const QJsonObject &after)
{
    QStringList differences;
    // A key the state gains (a potentiometer's access control register left other than it powers
    // up with).
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        if (!before.contains(it.key()))
            differences << QStringLiteral("%1 changed").arg(it.key());
    }
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String("wipers") || key == QLatin1String("registers"))
            continue;
        if (key != QLatin1String("memory")) {
            if (after.value(key) != it.value())
                differences << QStringLiteral("%1 changed").arg(key);
            continue;
        }
        const QByteArray held = stateBytes(after, key);
        const QByteArray was = stateBytes(before, key);
        QByteArray shown(was.size(), char(0));
        if (device->type() == Device::TypeX9408) {
            for (int wiper = 0; wiper < Wipers; ++wiper)
                shown[wiper * X9408DataRegisters] = 1;
        } else if (device->type() == Device::TypeAD5144A) {
            for (int wiper = 0; wiper < Wipers && wiper < shown.size(); ++wiper)
                shown[wiper] = 1;
        } else {
            // Memory a power cycle brings into the registers.
            continue;
        }
        for (int i = 0; i < was.size(); ++i) {
            if (!shown.at(i) && (i >= held.size() || held.at(i) != was.at(i)))
                differences << QStringLiteral("memory %1h changed").arg(i, 2, 16, QLatin1Char('0'));
        }
    }
    return differences.join(QStringLiteral(", "));
}

// The chip a write fault's log line names ("... chip 52h, ..."), or -1.
int faultChip(const QString &line)
{
    static const QRegularExpression chip(QStringLiteral("chip ([0-9A-F]+)h"));
    const QRegularExpressionMatch match = chip.match(line);
    return match.hasMatch() ? match.captured(1).toInt(nullptr, 16) : -1;
}

QString place(const Device *device)
{
    return QStringLiteral("%1.%2").arg(device->busNumber()).arg(device->busAddress(), 2, 16, QLatin1Char('0'));
}

// The expanders the image wires relays to, as "<bus>.<address>".
QSet<QString> relayExpanders(const QByteArray &image)
{
    QSet<QString> expanders;
    for (const QJsonValue &relay : QJsonDocument::fromJson(image).object().value(QStringLiteral("relays")).toArray()) {
        const QJsonObject object = relay.toObject();
        expanders.insert(QStringLiteral("%1.%2").arg(object.value(QStringLiteral("bus")).toInt())
                             .arg(object.value(QStringLiteral("expander")).toString().toLower()));
    }
    return expanders;
}

QString relayText(const QMap<QString, bool> &relays)
{
    QStringList states;
    for (auto it = relays.cbegin(); it != relays.cend(); ++it)
        states << QStringLiteral("%1 %2").arg(it.key(), it.value() ? QStringLiteral("set") : QStringLiteral("reset"));
    return states.join(QStringLiteral(", "));
}

// What the operation said: its warnings and errors, its status, the failure of what ran after it.
QString saidBy(const CorvaneTest::LogCapture &log, const QString &status, const QString &after)
{
    QStringList said;
    for (const CorvaneTest::LogRecord &record : log.records()) {
        if (record.level >= Logger::Warning)
            said << record.message;
    }
    return said.join(QLatin1Char('\n')) + QLatin1Char('\n') + status + QLatin1Char('\n') + after;
}

// A chip as the case found and left it, and as the operation meant it.
WriteFaults::ChipSeen chipSeen(const ChipBefore &before, const QByteArray &meant, const ProductSim &sim,
                               const PowerUpView &powerUp, const QSet<QString> &relayExpanders)
{
    const Device *device = before.device;
    WriteFaults::ChipSeen chip;
    chip.name = device->name();
    chip.place = QStringLiteral("%1 %2").arg(device->deviceName(), place(device));
    chip.linkPlace = QStringLiteral("%1.%2.").arg(device->busNumber()).arg(QString::number(device->busAddress(), 16).toUpper());
    chip.relayExpander = relayExpanders.contains(place(device));
    chip.x9408 = device->type() == Device::TypeX9408;
    chip.before = before.live;
    chip.beforePowerUp = before.powerUp;
    chip.meant = meant;
    chip.meantPowerUp = meantPowerUp(meant, before.live, before.powerUp);
    chip.held = sim.readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize());
    chip.heldPowerUp = powerUp.image(device);
    chip.hiddenChanges = hiddenStateDifferences(device, before.state, sim.chipState(device->busNumber(), device->busAddress()));
    return chip;
}

// Whether any chip holds other than the operation meant, or a coil is driven.
bool unitChanged(const WriteFaults::CaseSeen &seen)
{
    for (const WriteFaults::ChipSeen &chip : seen.chips) {
        if (!WriteFaults::chipDifferences(chip).isEmpty())
            return true;
    }
    return !seen.coilsLive.isEmpty() || !seen.coilsPowerUp.isEmpty();
}

// The relays as the pulses that ran (each release among the bridge's writes) set them, the rest
// as they lay before.
QMap<QString, bool> pulsedRelays(QMap<QString, bool> relays, const QList<LatchingRelayPulse> &pulses,
                                 const QList<ProductSim::I2cWrite> &writes)
{
    for (const LatchingRelayPulse &pulse : pulses) {
        if (!writes.contains(ProductSim::I2cWrite{pulse.bus, pulse.expander, pulse.controlRegister, pulse.released}))
            continue;
        const QMap<QString, bool> states = pulse.states();
        for (auto it = states.cbegin(); it != states.cend(); ++it)
            relays.insert(it.key(), it.value());
    }
    return relays;
}

// The bytes a read took into the device's picture other than the chip held when it was read,
// over the pages the read reads; empty when they agree.
QString pictureDifferences(const Device *device, const QByteArray &held)
{
    QStringList pages;
    const QByteArray picture = device->rxBuffer();
    for (int page = 0; page < device->readPages(); ++page) {
        const int address = device->readPageAddress(page);
        const int size = device->readPageSize(page);
        for (int i = address; i < address + size; ++i) {
            if (i < picture.size() && i < held.size() && picture.at(i) == held.at(i))
                continue;
            pages << QStringLiteral("%1h read %2, unit %3")
                         .arg(i, 2, 16, QLatin1Char('0'))
                         .arg(i < picture.size() ? QString::number(quint8(picture.at(i)), 16) : QStringLiteral("-"),
                              i < held.size() ? QString::number(quint8(held.at(i)), 16) : QStringLiteral("-"));
        }
    }
    if (pages.isEmpty())
        return QString();
    return QStringLiteral("%1 %2 %3 (%4)").arg(device->name(), device->deviceName(), place(device),
                                               pages.join(QStringLiteral(", ")));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("CORVANE_STAGE_DIR"))
        qputenv("CORVANE_STAGE_DIR", WRITEFAULTS_STAGE_DIR);
    std::optional<CorvaneTest::ProgramFolder> folder;
    QApplication app(argc, argv);
    // The header's stamp carries the program's version, as the program sets it.
    QCoreApplication::setApplicationVersion(QLatin1String(Application::Version));
    // The options by name, the rest by place.
    QStringList args;
    int readShare = DefaultReadShare;
    int firstRoad = -1;
    const QStringList given = app.arguments();
    for (int i = 0; i < given.size(); ++i) {
        if (given.at(i) == QLatin1String("--reads") && i + 1 < given.size())
            readShare = given.at(++i).toInt();
        else if (given.at(i) == QLatin1String("--first-road") && i + 1 < given.size())
            firstRoad = given.at(++i).toInt();
        else
            args << given.at(i);
    }
    if (args.size() < 2 || firstRoad >= RoadCount || readShare < 0 || readShare > 100) {
        std::fprintf(stderr,
                     "usage: %s <image> [cases] [seed] [port] [first case's frame kind] [--reads PER-CENT] "
                     "[--first-road ROAD]\n",
                     qPrintable(given.at(0)));
        return 2;
    }
    // Taken before the working folder becomes the program folder.
    const QString image = QFileInfo(args.at(1)).absoluteFilePath();
    const int cases = args.size() > 2 ? args.at(2).toInt() : 100;
    const quint32 seed = args.size() > 3 ? args.at(3).toUInt() : 1;
    const int port = args.size() > 4 ? args.at(4).toInt() : 21;
    // The first case aimed at a frame of this kind (its number in AimNames).
    const int firstAim = args.size() > 5 ? args.at(5).toInt() : -1;
    if (firstAim >= AimCount) {
        std::fprintf(stderr, "no frame kind %d\n", firstAim);
        return 2;
    }
    folder.emplace();
    // Every product's installed files, as the image maker installs them.
    const QString installed = UnitImage::installProductData();
    if (!installed.isEmpty() || !SimulatedUnit::setUpProgram(&app, {})) {
        std::fprintf(stderr, "%s\n", qPrintable(installed.isEmpty() ? QStringLiteral("no program set-up") : installed));
        return 1;
    }
    // A failed read asks whether to try again: the run goes on with its own re-read.
    CorvaneTest::ModalAnswerer answerNo(QMessageBox::No, INT_MAX);
    QRandomGenerator random(seed);
    Figures figures;
    {
        SimulatedUnit unit;
        ProductSim &sim = unit.sim();
        const QString identity = unit.identify(image, port, seed);
        if (identity.isEmpty()) {
            std::fprintf(stderr, "the unit was not identified\n");
            return 1;
        }
        // Real pacing and every wait of the program from here on.
        unit.setDelivery(ProductSim::Paced);
        // "<model code> <hardware version> <class>": a model code may hold a blank ("VA17-600 J1").
        const QString model = identity.section(QLatin1Char(' '), 0, -3);
        SimulatedUnit::ProductPtr product = unit.connectedProduct(identity.section(QLatin1Char(' '), -1));
        if (!product || !product->productInterface) {
            std::fprintf(stderr, "no product class with chips for %s\n", qPrintable(identity));
            return 1;
        }
        const QString readDone = QStringLiteral("Finished reading data from the %1.").arg(model);
        // What runs after a read or a write (relay pulses, a flash run) has ended: the link idle in
        // protocol mode, no list and no request of the product left, for a while.
        const auto settle = [&] {
            QElapsedTimer idle;
            return QTest::qWaitFor(
                [&] {
                    QCoreApplication::sendPostedEvents(product.get(), QEvent::MetaCall);
                    bool busy = product->busy || unit.com().listsInFlight() > 0
                                || unit.com().comMode() != CvnCom::ProtocolMode
                                || unit.com().comState() < CvnCom::HeaderRead;
                    for (const IdleLinkRequest *request : product->findChildren<IdleLinkRequest *>())
                        busy = busy || request->pending();
                    if (busy) {
                        idle.invalidate();
                        return false;
                    }
                    if (!idle.isValid())
                        idle.start();
                    return idle.elapsed() >= SettledMs;
                },
                SimulatedUnit::WaitMs);
        };
        // What ran after a read or a write and failed shows on the status bar.
        const auto failedAfter = [&] { return unit.status().startsWith(QLatin1String("***")); };
        // The unit as it left the factory, read by the program.
        auto resync = [&]() {
            sim.clearFaults();
            sim.loadImage(image);
            if (!QTest::qWaitFor([&] { return unit.com().comState() >= CvnCom::HeaderRead; }, SimulatedUnit::WaitMs))
                return false;
            product->readProduct();
            const bool read = unit.status() == readDone;
            return settle() && read && !failedAfter();
        };
        if (!resync()) {
            std::fprintf(stderr, "the first read failed: %s\n", qPrintable(unit.status()));
            return 1;
        }
        const QSet<QString> expanders = relayExpanders(sim.imageData());
        const bool relays = !sim.relayStates().isEmpty();
        std::printf("%s, %d cases, seed %u, %d relays\n", qPrintable(identity), cases, seed, sim.relayStates().size());
        std::fflush(stdout);
        PowerUpView powerUp;
        if (relays) {
            // A coil driven by hand is seen, live and after a power cycle, or no coil figure of
            // the run would mean anything.
            const LatchingRelayPulse pulse = product->latchingRelayPulses().value(0);
            sim.writeMemory(pulse.bus, pulse.expander, pulse.controlRegister, pulse.driven);
            const std::optional<DrivenCoils> coils = drivenCoils(sim, powerUp);
            if (!coils || coils->live.isEmpty() || coils->powerUp.isEmpty()) {
                std::printf("a coil driven by hand at %02xh on bus %d was not seen (%s)\n", pulse.expander, pulse.bus,
                            coils ? qPrintable(coils->text()) : "the unit's image could not be copied");
                return 1;
            }
            sim.writeMemory(pulse.bus, pulse.expander, pulse.controlRegister, pulse.released);
        }
        // The frame kinds the product's operations send.
        QList<int> aims;
        bool twoBuses = false;
        bool x9408s = false;
        QSet<int> expanderAddresses;
        QSet<int> x9408Addresses;
        for (Device *device : product->productInterface->devices()) {
            twoBuses = twoBuses || device->busNumber() > 0;
            x9408s = x9408s || device->type() == Device::TypeX9408;
            if (device->type() == Device::TypeDS4520)
                expanderAddresses.insert(device->busAddress());
            if (device->type() == Device::TypeX9408)
                x9408Addresses.insert(device->busAddress());
        }
        FrameAimer aimer(sim, random, expanderAddresses);
        aimer.setPulses(product->latchingRelayPulses());
        if (twoBuses)
            aims << AimBusSelect << AimGpioRead;
        if (relays)
            aims << AimRelayDrive << AimRelayReadBack << AimRelayRelease;
        if (x9408s)
            aims << AimX9408First << AimX9408Transfer << AimX9408Status;
        if (!expanderAddresses.isEmpty())
            aims << AimExpanderPage << AimExpanderRead;
        aims << AimAfterStoreWait << AimReadCount;
        // How many frames of a kind each operation sent when last run, to aim at any of them.
        QHash<QString, int> framesSent;

        const QList<Device *> devices = product->productInterface->devices();
        const int headerSize = product->productDataHeader(ProductDataHeader::ReadHeader)->size();
        // Every field whose bytes a write sends: on a chip of the product link, past the header.
        QList<Field *> fields;
        for (Field *field : product->fields) {
            Device *device = field->device();
            if (!device || !devices.contains(device) || field->memorySize() <= 0 || field->row() < 0
                || (device == devices.first() && field->memoryAddress() < headerSize))
                continue;
            for (int page = 0; page < device->writePages(); ++page) {
                const int start = device->writePageAddress(page);
                if (field->memoryAddress() >= start && field->memoryAddress() < start + device->writePageSize(page)) {
                    fields << field;
                    break;
                }
            }
        }
        QList<Device *> potentiometers;
        QList<Device *> memories;
        for (Device *device : devices) {
            const bool pot = device->type() == Device::TypeX9408 || device->type() == Device::TypeAD5144A
                             || device->type() == Device::TypeISL22343 || device->type() == Device::TypeX95840;
            (pot ? potentiometers : memories) << device;
        }

        // The pages a write sends: every page past the header in a full write, the pages under
        // the field in an update.
        const auto sentPages = [&](const Device *device, const Field *field) {
            QList<int> pages;
            const bool first = device == devices.first();
            for (int page = first ? ProductInterface::HeaderPages : 0; page < device->writePages(); ++page) {
                const int start = device->writePageAddress(page);
                const int end = start + device->writePageSize(page);
                if (!field || (field->device() == device && field->memoryAddress() < end
                               && field->memoryAddress() + field->memorySize() > start))
                    pages << page;
            }
            return pages;
        };
        // The unit given other bytes than the write sends on every page it sends, as if the chips
        // had been programmed so; a relay expander's I/O control stays as it is, so that no coil
        // is driven by the run itself.
        const auto differ = [&](const Field *field) {
            for (Device *device : devices) {
                const bool relayExpander = expanders.contains(place(device));
                const QByteArray tx = device->txBuffer();
                for (const int page : sentPages(device, field)) {
                    const int start = device->writePageAddress(page);
                    for (int i = start; i < start + device->writePageSize(page) && i < tx.size(); ++i) {
                        if (relayExpander && i >= ExpanderRegisters)
                            continue;
                        sim.writeMemory(device->busNumber(), device->busAddress(), i,
                                        QByteArray(1, otherByte(device, i, tx.at(i))));
                    }
                }
            }
        };
        // The operation pulses the relays: a full write does, and an update of a relay row.
        const auto pulses = [&](const Field *field) { return relays && (!field || product->isLatchingRelayRow(field->row())); };

        // Without a fault the product writes clean, or no figure of the run would mean anything.
        {
            CorvaneTest::LogCapture log;
            differ(nullptr);
            if (relays)
                sim.turnRelays();
            sim.clearI2cWrites();
            product->model->setModified(false);
            aimer.count();
            product->writeProduct();
            const bool written = unit.status() == QStringLiteral("Finished writing data to the %1!").arg(model);
            const QStringList driven = sim.drivenCoils();
            if (!settle() || !written || failedAfter() || !driven.isEmpty()) {
                std::printf("a write without a fault failed: %s%s\n", qPrintable(unit.status()),
                            driven.isEmpty() ? "" : qPrintable(QStringLiteral(", coils driven: ") + driven.join(QLatin1Char(' '))));
                for (const QString &message : log.messages(Logger::Error))
                    std::printf("    %s\n", qPrintable(message.simplified()));
                // What reached the header, which no write sends but its last bytes.
                const Device *first = devices.first();
                for (const ProductSim::I2cWrite &write : sim.i2cWrites()) {
                    if (write.bus == first->busNumber() && write.address == first->busAddress() && !write.bytes.isEmpty()
                        && write.reg < headerSize - HeaderStampBytes)
                        std::printf("    header write at %02xh: %s\n", write.reg, write.bytes.toHex(' ').constData());
                }
                return 1;
            }
            aimer.stop();
            for (int aim = 0; aim < AimCount; ++aim)
                framesSent.insert(QStringLiteral("full %1").arg(aim), aimer.counted(aim));
            if (!resync()) {
                std::fprintf(stderr, "the read after the clean write failed: %s\n", qPrintable(unit.status()));
                return 1;
            }
        }

        // What a case came to, by road and by the kind of frame its fault was aimed at, and what
        // it found printed: the case's faults after an alarm, what the operation said after a chip
        // or a relay it did not name.
        const auto report = [&](int index, int road, int aim, const QString &what, const WriteFaults::CaseSeen &seen,
                                const QStringList &caseFaults) {
            const QStringList found = figures.tally.add(seen, road, aim);
            bool alarm = false;
            bool unnamed = false;
            for (const QString &line : found) {
                std::printf("case %d (%s, %s): %s\n", index, RoadNames[road], qPrintable(what), qPrintable(line));
                alarm = alarm || (line.size() > 1 && line.at(0).isUpper() && line.at(1).isUpper());
                unnamed = unnamed || line.contains(QLatin1String("NOT NAMED")) || line.contains(QLatin1String("WITHOUT SAYING SO"));
            }
            if (alarm) {
                for (const QString &line : caseFaults)
                    std::printf("    %s\n", qPrintable(line));
            }
            if (unnamed) {
                for (const QString &line : seen.said.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    std::printf("    said: %s\n", qPrintable(line.simplified()));
            }
        };

        // The reads. The connection's: the header the link found when it came in time, and
        // whether it names the unit the program holds (model, serial number, its check passed).
        const QString serial = product->productDataHeader(ProductDataHeader::ReadHeader)->serialNumber();
        struct Found
        {
            bool came = false;
            bool same = false;
            QString text;
        } found;
        QObject headerWatch;
        QObject::connect(&unit.com(), &CvnCom::connectionOpened, &headerWatch, [&](const ProductDataHeader &header) {
            found.came = true;
            found.same = header.model() == model && header.serialNumber() == serial
                         && header.calculatedHeaderCrc() == header.headerCrc();
            found.text = QStringLiteral("%1 %2").arg(header.model(), header.serialNumber());
        });
        // Runs a read road as the program runs it: the read itself, or the unit found again
        // first (reconnected, or its port opened) and then read, as the program reads a unit it
        // finds. What the status bar says at the end; the road failed unless it is readDone.
        const auto runRead = [&](int road) {
            product->model->setModified(false);
            if (road == RoadReadProduct) {
                product->readProduct();
                return unit.status();
            }
            found = Found();
            if (road == RoadReconnect) {
                product->reconnect();
            } else {
                unit.com().comClose();
                unit.com().comOpen(port);
            }
            if (!QTest::qWaitFor([&] { return found.came; }, IdentifyWaitMs))
                return QStringLiteral("(not found again within %1 s)").arg(IdentifyWaitMs / 1000);
            if (!found.same)
                return QStringLiteral("(found as %1)").arg(found.text);
            product->readProduct();
            return unit.status();
        };
        // The frames each read road sends, learnt from its first run, which has no fault: it
        // must read the unit as it holds it and leave it so, or no figure of the reads would
        // mean anything.
        QSet<int> roadsRun;
        // The chips before an operation: registers, what a power cycle brings back, state.
        const auto chipsBefore = [&]() {
            QList<ChipBefore> chips;
            for (Device *device : devices) {
                chips.append({device, sim.readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize()),
                              powerUp.image(device), sim.chipState(device->busNumber(), device->busAddress())});
            }
            return chips;
        };
        // One read case: returns false when the unit could not be read again after it.
        const auto readCase = [&](int index, int road, int kind, int aim, ByteFault byteFault) {
            // The relays turned the other way, so that the read's pulse must set them.
            if (relays)
                sim.turnRelays();
            if (!powerUp.take(sim)) {
                std::fprintf(stderr, "the unit's image could not be copied\n");
                return false;
            }
            const QList<ChipBefore> before = chipsBefore();
            const QMap<QString, bool> relaysBefore = sim.relayStates();
            sim.clearI2cWrites();
            CorvaneTest::LogCapture caseLog;
            const int logged = sim.faultLog().size();
            const int writesLogged = sim.writeFaultLog().size();
            const QString any = QStringLiteral("%1 any").arg(RoadNames[road]);
            const QString aimKey = QStringLiteral("%1 %2").arg(RoadNames[road]).arg(aim);
            if (kind < 0) {
                aimer.count();
            } else if (aim >= 0) {
                ++figures.aimed[aim];
                const int known = framesSent.value(aimKey, -1);
                aimer.aim(aim, known > 0 ? int(random.bounded(known)) : -1, byteFault);
            } else {
                aimer.aimAnyFrame(int(random.bounded(qMax(1, framesSent.value(any, 1)))), byteFault);
            }
            const QString status = runRead(road);
            settle();
            const QString after = unit.status() != status && failedAfter() ? unit.status() : QString();
            const std::optional<DrivenCoils> driven = drivenCoils(sim, powerUp);
            if (!driven) {
                std::fprintf(stderr, "the unit's image could not be copied\n");
                return false;
            }
            bool hit = false;
            if (kind < 0) {
                aimer.stop();
                for (int kindOf = 0; kindOf < AimCount; ++kindOf)
                    framesSent.insert(QStringLiteral("%1 %2").arg(RoadNames[road]).arg(kindOf), aimer.counted(kindOf));
                framesSent.insert(any, aimer.countedFrames());
            } else {
                aimer.stop();
                const bool armed = !aimer.expected().isEmpty();
                if (!armed) {
                    ++figures.notArmed;
                    if (aim >= 0)
                        ++figures.aimedNotPlaced;
                }
                hit = sim.faultLog().size() > logged;
                bool onTarget = false;
                for (int i = logged; armed && i < sim.faultLog().size(); ++i)
                    onTarget = onTarget || sim.faultLog().at(i).contains(aimer.expected());
                if (aim >= 0 && onTarget)
                    ++figures.aimedHit[aim];
                else if (aim >= 0 && hit)
                    ++figures.aimedAstray;
                ++figures.perKind[kind];
                if (hit)
                    ++figures.hitPerKind[kind];
                else
                    ++figures.notHit;
            }
            sim.clearFaults();
            const bool succeeded = status == readDone && after.isEmpty();
            if (!succeeded && !hit && kind >= 0)
                ++figures.failedWithoutHit;
            // As found, but for what the read's relay pulse released, and the relays its pulse
            // set; a pulse that did not run meant nothing.
            const QList<ProductSim::I2cWrite> writes = sim.i2cWrites();
            QList<QByteArray> meant;
            for (const ChipBefore &chip : before)
                meant << chip.live;
            releaseCoils(meant, devices, product->latchingRelayPulses(), writes);
            const QMap<QString, bool> relaysMeant = pulsedRelays(relaysBefore, product->latchingRelayPulses(), writes);
            WriteFaults::CaseSeen seen;
            seen.read = true;
            seen.success = succeeded;
            seen.said = saidBy(caseLog, status, after);
            for (int d = 0; d < before.size(); ++d)
                seen.chips << chipSeen(before.at(d), meant.at(d), sim, powerUp, expanders);
            seen.relaysWrong = relaysOther(sim.relayStates(), relaysMeant);
            for (const QString &name : relaysOther(powerUp.relayStates(), relaysMeant)) {
                if (!seen.relaysWrong.contains(name))
                    seen.relaysWrong << name + QStringLiteral(" (after a power cycle)");
            }
            seen.relaysMoved = relaysOther(sim.relayStates(), relaysBefore);
            for (const QString &name : relaysOther(powerUp.relayStates(), relaysBefore)) {
                if (!seen.relaysMoved.contains(name))
                    seen.relaysMoved << name + QStringLiteral(" (after a power cycle)");
            }
            seen.relaysAsBefore = seen.relaysMoved.isEmpty();
            seen.relaysHeld = relayText(sim.relayStates());
            seen.relaysMeant = relayText(relaysMeant);
            seen.coilsLive = driven->live;
            seen.coilsPowerUp = driven->powerUp;
            // What the read took in against what the unit held when it was read.
            if (succeeded) {
                for (const ChipBefore &chip : before)
                    seen.pictureWrong << pictureDifferences(chip.device, chip.live);
                seen.pictureWrong.removeAll(QString());
            }
            const QString aimText =
                kind < 0 ? QStringLiteral("no fault")
                : aim < 0 ? QStringLiteral("%1, %2").arg(QLatin1String(KindNames[kind]),
                                                          aimer.expected().isEmpty() ? QStringLiteral("not placed") : aimer.expected())
                          : QStringLiteral("%1 at a %2 frame (a byte %3), %4")
                                .arg(QLatin1String(KindNames[kind]), QLatin1String(AimNames[aim]),
                                     QLatin1String(ByteFaultNames[byteFault]),
                                     aimer.expected().isEmpty() ? QStringLiteral("not placed") : aimer.expected());
            if (kind < 0) {
                // The road's first run, without a fault.
                WriteFaults::Counts counts;
                const QStringList clean = WriteFaults::judgeCase(seen, counts);
                if (counts.asMeant != 1) {
                    std::printf("%s without a fault did not read the unit as it holds it and leave it so: %s\n",
                                RoadNames[road], qPrintable(status));
                    for (const QString &line : clean)
                        std::printf("    %s\n", qPrintable(line));
                    for (const QString &line : seen.said.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                        std::printf("    said: %s\n", qPrintable(line.simplified()));
                    return false;
                }
                return true;
            }
            report(index, road, aim, aimText, seen, sim.faultLog().mid(logged) + sim.writeFaultLog().mid(writesLogged));
            std::printf("case %d: %s, %s%s, %s%s\n", index, RoadNames[road], qPrintable(aimText), hit ? "" : " (not hit)",
                        qPrintable(status), after.isEmpty() ? "" : qPrintable(QStringLiteral(", then ") + after));
            std::fflush(stdout);
            // The next case starts from the unit as it left the factory, read by the program,
            // unless the read left it as found.
            if (!succeeded || !seen.pictureWrong.isEmpty() || !seen.relaysWrong.isEmpty() || unitChanged(seen)
                || (index + 1) % 10 == 0) {
                if (!resync()) {
                    ++figures.resyncFailures;
                    if (!resync()) {
                        std::printf("the unit could not be read again after case %d: %s\n", index, qPrintable(unit.status()));
                        return false;
                    }
                }
            }
            return true;
        };

        for (int index = 0; index < cases; ++index) {
            // Reads take their share of the cases; the first case takes the road asked for, or a
            // write where only its frame kind was asked for.
            int road = int(random.bounded(100)) < readShare ? RoadReadProduct + int(random.bounded(3)) : RoadFullWrite;
            if (index == 0 && (firstRoad >= 0 || firstAim >= 0))
                road = firstRoad >= 0 ? firstRoad : RoadFullWrite;
            if (readRoad(road)) {
                if (!roadsRun.contains(road)) {
                    roadsRun.insert(road);
                    if (!readCase(-1, road, -1, -1, ByteLost))
                        return 1;
                }
                // Two thirds aim at a frame of a kind the read sends, a third at any of its
                // frames, each at one byte: lost, inverted or one bit flipped.
                const ByteFault byteFault = ByteFault(random.bounded(3));
                QList<int> readAims;
                for (int kindOf = 0; kindOf < AimCount; ++kindOf) {
                    if (framesSent.value(QStringLiteral("%1 %2").arg(RoadNames[road]).arg(kindOf)) > 0)
                        readAims << kindOf;
                }
                int aim = index % 3 != 0 && !readAims.isEmpty() ? readAims.at(int(random.bounded(readAims.size()))) : -1;
                if (index == 0 && firstAim >= 0)
                    aim = firstAim;
                const int kind = aim >= 0                 ? FrameAimed
                                 : byteFault == ByteLost     ? CommandLost
                                 : byteFault == ByteInverted ? CommandCorrupted
                                                             : CommandBitFlipped;
                if (!readCase(index, road, kind, aim, byteFault))
                    break;
                continue;
            }
            int kind = int(random.bounded(int(FrameAimed)));
            if ((kind == WiperWriteLost || kind == StoreLost) && potentiometers.isEmpty())
                kind = ChipWriteLost;
            // A third of the cases aim at a frame of a kind the product sends, in an operation
            // that sends it: relay frames go with the pulses, X9408 frames with an X9408's pages.
            int aim = !aims.isEmpty() && index % 3 == 2 ? aims.at(int(random.bounded(aims.size()))) : -1;
            if (index == 0 && firstAim >= 0)
                aim = firstAim;
            QList<Field *> aimFields;
            for (Field *candidate : qAsConst(fields)) {
                const bool relayRow = relays && product->isLatchingRelayRow(candidate->row());
                const bool x9408 = candidate->device()->type() == Device::TypeX9408;
                if (aim < AimRelayDrive || aim >= AimExpanderPage || (aim <= AimRelayRelease && relayRow)
                    || (aim >= AimX9408First && aim <= AimX9408Status && x9408))
                    aimFields << candidate;
            }
            if (aim >= 0)
                kind = FrameAimed;
            const QList<Field *> &choices = aim >= 0 ? aimFields : fields;
            bool full = choices.isEmpty() || random.bounded(4) == 0;
            if (index == 0 && firstRoad == RoadFullWrite)
                full = true;
            else if (index == 0 && firstRoad == RoadFieldUpdate && !choices.isEmpty())
                full = false;
            Field *field = full ? nullptr : choices.at(int(random.bounded(choices.size())));
            // The chips the operation reaches: those it sends pages to, and the relay expanders
            // it pulses.
            QList<Device *> reached;
            for (Device *device : devices) {
                if (!sentPages(device, field).isEmpty())
                    reached << device;
            }
            if (pulses(field)) {
                for (const LatchingRelayPulse &pulse : product->latchingRelayPulses()) {
                    Device *expander = product->productInterface->device(pulse.bus, pulse.expander);
                    if (expander && !reached.contains(expander))
                        reached << expander;
                }
            }
            const auto reachedOf = [&](const QList<Device *> &kindOf, bool storing) {
                QList<Device *> chips;
                for (Device *device : reached) {
                    if (kindOf.contains(device)
                        && (!storing || device->type() == Device::TypeX9408 || device->type() == Device::TypeAD5144A))
                        chips << device;
                }
                return chips;
            };
            // A chip's fault goes to a chip of its kind that the operation reaches; where there is
            // none, to a chip of the other kind.
            if (kind == StoreLost && reachedOf(potentiometers, true).isEmpty())
                kind = WiperWriteLost;
            if (kind == WiperWriteLost && reachedOf(potentiometers, false).isEmpty())
                kind = ChipWriteLost;
            if (kind == ChipWriteLost && reachedOf(memories, false).isEmpty())
                kind = reachedOf(potentiometers, false).isEmpty() ? CommandCorrupted : WiperWriteLost;
            ++figures.perKind[kind];
            CorvaneTest::LogCapture caseLog;
            differ(field);
            if (pulses(field))
                sim.turnRelays();
            if (field) {
                // The unit holds, and the last read saw, other bytes under the field than its row
                // gives: the update must change them. A relay expander's registers stay as they
                // are on the unit, so that no coil is driven by the run itself.
                Device *device = field->device();
                QByteArray other = device->rxData(field->memoryAddress(), field->memorySize());
                for (char &byte : other)
                    byte = char(~byte);
                device->setRxData(field->memoryAddress(), other);
                if (!(expanders.contains(place(device)) && field->memoryAddress() >= ExpanderRegisters))
                    sim.writeMemory(device->busNumber(), device->busAddress(), field->memoryAddress(), other);
                ++figures.fieldUpdates;
            } else {
                ++figures.fullWrites;
            }
            product->model->setModified(false);
            const int logged = sim.faultLog().size() + sim.writeFaultLog().size();
            const int commandsLogged = sim.faultLog().size();
            sim.clearI2cWrites();
            const QMap<QString, bool> relaysBefore = sim.relayStates();
            // Relay rows all send the same pulses; other rows their own pages.
            const QString operation = !field ? QStringLiteral("full")
                                      : pulses(field) && aim >= AimRelayDrive && aim <= AimRelayRelease
                                          ? QStringLiteral("relay row")
                                          : QStringLiteral("row %1").arg(field->row());
            const QString aimKey = QStringLiteral("%1 %2").arg(operation).arg(aim);
            const ByteFault byteFault = kind == CommandLost        ? ByteLost
                                        : kind == CommandCorrupted  ? ByteInverted
                                        : kind == CommandBitFlipped ? BitFlipped
                                                                    : ByteFault(random.bounded(3));
            const bool lose = byteFault == ByteLost;
            const bool commandFault = kind == CommandCorrupted || kind == CommandLost || kind == CommandBitFlipped;
            if (aim >= 0) {
                ++figures.aimed[aim];
                const int known = framesSent.value(aimKey, -1);
                aimer.aim(aim, known > 0 ? int(random.bounded(known)) : -1, byteFault);
            }

            QList<ChipBefore> before;
            if (!powerUp.take(sim)) {
                std::fprintf(stderr, "the unit's image could not be copied\n");
                return 1;
            }
            for (Device *device : devices) {
                before.append({device, sim.readMemory(device->busNumber(), device->busAddress(), 0, device->memorySize()),
                               powerUp.image(device), sim.chipState(device->busNumber(), device->busAddress())});
            }
            // The chip a write fault is meant for: one the write reaches, of the kind the fault
            // hits, and which of the writes to it.
            const QList<Device *> targets = reachedOf(kind == ChipWriteLost ? memories : potentiometers, kind == StoreLost);
            Device *target = targets.isEmpty() ? nullptr : targets.at(int(random.bounded(targets.size())));
            int targetWrites = target ? sentPages(target, field).size() : 0;
            if (target && pulses(field) && expanders.contains(place(target)))
                targetWrites += RelayPulseWrites;
            const bool chipFault = kind == ChipWriteLost || kind == WiperWriteLost || kind == StoreLost;
            const int afterWrites = int(random.bounded(qMax(1, targetWrites)));

            int position = -1;
            bool armed = false;
            QList<QByteArray> live;
            const QMetaObject::Connection arming =
                QObject::connect(&unit.com(), &CvnCom::executingCommand, &unit.com(), [&](int at) {
                    if (armed)
                        return;
                    if (position < 0) {
                        // A chip's fault is armed at once and counts the writes to its chip; an
                        // aimed one is armed as its frame goes out.
                        position = chipFault || kind == FrameAimed ? at : 1 + int(random.bounded(product->progressBar->maximum()));
                        for (int d = 0; d < before.size(); ++d)
                            live << meantLive(before.at(d).device, d == 0 ? headerSize : 0, !field, before.at(d).live);
                    }
                    if (at != position)
                        return;
                    armed = true;
                    const int bus = target ? target->busNumber() : -1;
                    const int address = target ? target->busAddress() : -1;
                    switch (kind) {
                    case CommandCorrupted:
                    case CommandLost:
                    case CommandBitFlipped:
                        // The first frame of this command's write, at its byte 1 to 10.
                        aimer.aimNextWrite(byteFault);
                        break;
                    case OneRegisterOff:
                        sim.injectWriteFault({SimWriteFaults::OneByteOff, 0, -1, -1, -1});
                        break;
                    case ChipWriteLost:
                        sim.injectWriteFault({SimWriteFaults::KeepBytes, afterWrites, bus, address, -1});
                        break;
                    case WiperWriteLost:
                        sim.injectWriteFault({SimWriteFaults::KeepWiper, afterWrites, bus, address, -1});
                        break;
                    case StoreLost:
                        sim.injectWriteFault({SimWriteFaults::LoseStore, afterWrites, bus, address, -1});
                        break;
                    case FrameAimed:
                        break;
                    }
                });
            if (field)
                emit product->widgets->widgetValueChangeFinished(field->row());
            else
                product->writeProduct();
            QObject::disconnect(arming);
            const QString status = unit.status();
            // A fault still armed may hit what runs after the write (relay pulses), whose failure
            // the status bar then shows.
            settle();
            const QString after = unit.status() != status && failedAfter() ? unit.status() : QString();
            // Whatever the outcome, no coil stays driven, live or once the unit is powered again.
            const std::optional<DrivenCoils> driven = drivenCoils(sim, powerUp);
            if (!driven) {
                std::fprintf(stderr, "the unit's image could not be copied\n");
                return 1;
            }
            const QString aimText =
                aim < 0 ? QString()
                        : QStringLiteral(" at a %1 frame (a byte %2), %3")
                              .arg(QLatin1String(AimNames[aim]), QLatin1String(ByteFaultNames[byteFault]),
                                   aimer.expected().isEmpty() ? QStringLiteral("not placed") : aimer.expected());
            if (aim >= 0) {
                framesSent.insert(aimKey, aimer.stop());
                armed = !aimer.expected().isEmpty();
                if (!armed)
                    ++figures.aimedNotPlaced;
            } else if (commandFault) {
                aimer.stop();
                armed = armed && !aimer.expected().isEmpty();
            }
            if (!armed && position >= 0)
                ++figures.notArmed;
            const QStringList newFaults = (sim.faultLog() + sim.writeFaultLog());
            bool hit = newFaults.size() > logged;
            if (aim >= 0 && armed) {
                // The fault hit the byte it was aimed at, or another one (its frame began before it
                // was armed).
                bool onTarget = false;
                const QStringList commandFaults = sim.faultLog();
                for (int i = commandsLogged; i < commandFaults.size(); ++i)
                    onTarget = onTarget || commandFaults.at(i).contains(aimer.expected());
                if (onTarget)
                    ++figures.aimedHit[aim];
                else if (hit)
                    ++figures.aimedAstray;
            }
            // The relays against what the operation meant, live and after a power cycle.
            const QMap<QString, bool> relaysMeant =
                pulses(field) ? meantRelays(relaysBefore, product->latchingRelayPulses()) : relaysBefore;
            QStringList relaysWrong = relaysOther(sim.relayStates(), relaysMeant);
            for (const QString &name : relaysOther(powerUp.relayStates(), relaysMeant)) {
                if (!relaysWrong.contains(name))
                    relaysWrong << name + QStringLiteral(" (after a power cycle)");
            }
            if (hit)
                ++figures.hitPerKind[kind];
            sim.clearFaults();

            const QString success = field ? QStringLiteral("Data updated in the %1.").arg(model)
                                          : QStringLiteral("Finished writing data to the %1!").arg(model);
            if (position < 0) {
                // No command went out (a field no page of its chip holds): nothing to judge.
                ++figures.nothingSent;
                --figures.perKind[kind];
                --(field ? figures.fieldUpdates : figures.fullWrites);
                std::printf("case %d: nothing sent for row %d, %s\n", index, field ? field->row() : -1,
                            qPrintable(status));
                if (!resync())
                    break;
                continue;
            }
            const bool succeeded = status == success && after.isEmpty();
            if (succeeded)
                releaseCoils(live, devices, product->latchingRelayPulses(), sim.i2cWrites());
            if (!succeeded && !hit)
                ++figures.failedWithoutHit;
            WriteFaults::CaseSeen seen;
            seen.success = succeeded;
            seen.said = saidBy(caseLog, status, after);
            for (int d = 0; d < before.size() && d < live.size(); ++d)
                seen.chips << chipSeen(before.at(d), live.at(d), sim, powerUp, expanders);
            seen.relaysWrong = relaysWrong;
            seen.relaysAsBefore = relaysOther(sim.relayStates(), relaysBefore).isEmpty()
                                  && relaysOther(powerUp.relayStates(), relaysBefore).isEmpty();
            seen.relaysHeld = relayText(sim.relayStates());
            seen.relaysMeant = relayText(relaysMeant);
            seen.coilsLive = driven->live;
            seen.coilsPowerUp = driven->powerUp;
            seen.releaseData = aim == AimRelayRelease && !lose && aimer.dataByte();
            // A fault inside a transfer an X9408 acknowledged: a write it took and lost, or a
            // byte of its transfer frame garbled (not lost: a transfer lost on the line leaves
            // its status unacknowledged, so a success after one stays false).
            bool insideX9408Transfer = false;
            if ((kind == WiperWriteLost || kind == StoreLost) && target)
                insideX9408Transfer = target->type() == Device::TypeX9408;
            if (kind == OneRegisterOff) {
                for (const QString &line : sim.writeFaultLog())
                    insideX9408Transfer = insideX9408Transfer || x9408Addresses.contains(faultChip(line));
            }
            if ((commandFault || kind == FrameAimed) && !lose)
                insideX9408Transfer = aimer.placedAim() == AimX9408Transfer
                                      || (aimer.placedAim() < 0 && x9408Addresses.contains(aimer.placedChip()));
            seen.x9408Unprovable = insideX9408Transfer && hit;
            seen.x9408LogSaid = saysX9408LevelsSent(caseLog);
            road = field ? RoadFieldUpdate : RoadFullWrite;
            report(index, road, aim,
                   QStringLiteral("%1%2, %3 at command %4%5")
                       .arg(QLatin1String(KindNames[kind]), aimText,
                            field ? QStringLiteral("update of row %1").arg(field->row()) : QStringLiteral("full write"))
                       .arg(position)
                       .arg(hit ? QString() : QStringLiteral(", not hit")),
                   seen, sim.faultLog().mid(commandsLogged) + sim.writeFaultLog().mid(logged - commandsLogged));
            // Every case starts from a unit the program has read: a failed write left the chips
            // in whatever state the fault made, and the link may be identifying the unit again.
            if (status != success || !after.isEmpty() || (index + 1) % 10 == 0) {
                if (!resync()) {
                    ++figures.resyncFailures;
                    if (!resync()) {
                        std::printf("the unit could not be read again after case %d: %s\n", index,
                                    qPrintable(unit.status()));
                        break;
                    }
                }
            }
            if (!hit)
                ++figures.notHit;
            std::printf("case %d: %s, %s%s at command %d%s, %s%s\n", index,
                        field ? qPrintable(QStringLiteral("update of row %1").arg(field->row())) : "full write",
                        KindNames[kind], qPrintable(aimText), position, hit ? "" : " (not hit)", qPrintable(status),
                        after.isEmpty() ? "" : qPrintable(QStringLiteral(", then ") + after));
            std::fflush(stdout);
        }
        product->setConnected(false);
    }
    const WriteFaults::Counts &total = figures.tally.total;
    int reads = 0;
    for (int road = RoadReadProduct; road < RoadCount; ++road)
        reads += figures.tally.perRoad.at(road).cases;
    std::printf("\n%s: %d faulted operations (%d full writes, %d field updates, %d reads)\n",
                qPrintable(QFileInfo(image).fileName()), total.cases, figures.fullWrites, figures.fieldUpdates, reads);
    for (int kind = 0; kind < KindCount; ++kind)
        std::printf("  %s: %d placed, %d hit\n", KindNames[kind], figures.perKind[kind], figures.hitPerKind[kind]);
    // By the kind of frame a fault was aimed at: how often it hit that byte, what came of it.
    for (int aim = 0; aim < AimCount; ++aim) {
        const WriteFaults::Counts &c = figures.tally.perAim.at(aim);
        if (figures.aimed[aim] > 0)
            std::printf("  aimed at a %s frame: %d, hit on its byte %d; %d succeeded (%d as meant), %d failed; false "
                        "successes %d; chips left unnamed %d; reads that changed the unit %d (%d without saying so); "
                        "coils left driven %d (after a power cycle %d)\n",
                        AimNames[aim], figures.aimed[aim], figures.aimedHit[aim], c.succeeded, c.asMeant, c.failed,
                        c.falseSuccesses + c.falseSuccessesReleaseData + c.readFalseSuccesses, c.chipsLeftUnnamed, c.readsChanged,
                        c.readsChangedUnsaid, c.coilsLeftDriven, c.coilsDrivenAfterPowerCycle);
    }
    std::printf("aimed faults not placed (no frame of the kind, or not chosen) %d, hit another byte %d\n",
                figures.aimedNotPlaced, figures.aimedAstray);
    std::printf("nothing sent %d; fault not placed %d, placed but never hit %d; failed with no fault hit %d; re-reads "
                "retried %d\n",
                figures.nothingSent, figures.notArmed, figures.notHit, figures.failedWithoutHit, figures.resyncFailures);
    // By road.
    for (int road = 0; road < RoadCount; ++road) {
        const WriteFaults::Counts &c = figures.tally.perRoad.at(road);
        if (c.cases == 0)
            continue;
        if (readRoad(road)) {
            std::printf("%s: %d cases; reported as success %d (unit as found and read right %d, holding other than the unit %d, "
                        "relays other than meant %d); failed %d; reads that changed the unit %d (%d without saying so); "
                        "coils left driven %d (after a power cycle %d)\n",
                        RoadNames[road], c.cases, c.succeeded, c.asMeant, c.readFalseSuccesses, c.relaysOtherSuccess, c.failed,
                        c.readsChanged, c.readsChangedUnsaid, c.coilsLeftDriven, c.coilsDrivenAfterPowerCycle);
            continue;
        }
        std::printf("%s: %d cases; reported as success %d (unit as meant %d, false successes %d, X9408 levels "
                    "unprovable %d (log silent %d), relays other than meant %d, false successes with only relays wrong "
                    "after a garbled release I/O control byte %d); failed %d (chips left partly written %d (%d only as a "
                    "power cycle brings them back), %d of them not named by the failure; relays other than meant %d (%d "
                    "not named by it, %d after a garbled release I/O control byte; failures with every relay as before "
                    "%d)); coils left driven %d (after a power cycle %d)\n",
                    RoadNames[road], c.cases, c.succeeded, c.asMeant, c.falseSuccesses, c.x9408Unprovable,
                    c.x9408LogMissing, c.relaysOtherSuccess, c.falseSuccessesReleaseData, c.failed, c.chipsLeft,
                    c.chipsLeftPowerUp, c.chipsLeftUnnamed, c.relaysOtherFailed, c.relaysOtherFailedUnnamed,
                    c.relaysOtherReleaseData, c.relaysUntouchedFailed, c.coilsLeftDriven, c.coilsDrivenAfterPowerCycle);
    }
    SimulatedUnit::tearDownProgram();
    // Any success that left a chip or a relay other than meant fails the run (an X9408's levels
    // only after a fault inside a transfer it acknowledged count apart), as do coils left driven,
    // failures that leave a chip or a relay other than meant without naming it, and reads that
    // change the unit without saying so.
    QStringList broken = brokenWriteFaultRules(figures.tally.verdict());
    // Every case asked for is judged, or no figure above tells the whole run (a unit that could not
    // be read again stops it).
    const int judged = total.cases + figures.nothingSent;
    if (judged < cases)
        broken << QStringLiteral("only %1 of %2 cases judged").arg(judged).arg(cases);
    if (!broken.isEmpty())
        std::printf("RUN FAILED: %s\n", qPrintable(broken.join(QStringLiteral("; "))));
    return broken.isEmpty() ? 0 : 1;
}
