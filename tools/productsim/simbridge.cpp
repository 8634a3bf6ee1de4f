#include "simbridge.h"

#include "simchip.h"
#include "simds4520.h"

namespace {
constexpr quint8 Start = 'S';
constexpr quint8 Stop = 'P';
constexpr quint8 ReadRegisters = 'R';
constexpr quint8 WriteRegisters = 'W';
constexpr quint8 ReadGpio = 'I';
constexpr quint8 WriteGpio = 'O';
constexpr quint8 ReadFlag = 0x01;

// Reset values of registers 00h-0Ah (IOState reads the pins and is not kept here).
constexpr quint8 ResetRegisters[SimBridge::RegisterCount] = {0xF0, 0x02, 0x55, 0x55, 0x00, 0x00,
                                                             0x26, 0x13, 0x00, 0x66, 0xF0};

enum PinMode { QuasiBidirectional = 0, InputOnly = 1, PushPull = 2, OpenDrain = 3 };
}

SimBridge::SimBridge()
{
    reset();
}

void SimBridge::reset()
{
    // The datasheet is silent on a write whose chip was addressed when the bridge resets: the
    // bytes it had clocked out reach the chip, and the lines released at the reset end the
    // transfer as a stop would, so the chip takes them (worse for the link's proofs than a
    // write lost whole).
    if (m_state == State::WriteData || (m_state == State::SegmentEnd && !(m_address & ReadFlag))) {
        runSegment();
        finishFrame();
    }
    resetRegisters();
}

void SimBridge::resetRegisters()
{
    std::copy(std::begin(ResetRegisters), std::end(ResetRegisters), m_registers);
    m_baudDivisor = (m_registers[Brg1] << 8) | m_registers[Brg0];
    m_gpioLatch = 0xFF;
    abortFrame();
    // A chip's store goes on whatever the bridge does.
    showChipsSurroundings();
}

void SimBridge::powerCycle()
{
    // Power off: a transfer in progress never ends with a stop.
    resetRegisters();
    m_busyUntil.clear();
    for (int b = 0; b < BusCount; ++b) {
        for (SimChip *chip : m_buses[b].chips()) {
            chip->powerCycle();
            relaysFollow(b, chip);
        }
    }
}

void SimBridge::setRelays(const QList<SimLatchingRelay> &relays)
{
    m_relays = relays;
}

// An expander's coil pins after a transfer or a power cycle.
void SimBridge::relaysFollow(int bus, const SimChip *chip)
{
    const auto *expander = dynamic_cast<const SimDs4520 *>(chip);
    if (!expander)
        return;
    for (SimLatchingRelay &relay : m_relays) {
        if (relay.bus() != bus || relay.expander() != chip->address())
            continue;
        if (relay.follow(expander->pinLevels(), m_nowNs, m_earliestNs))
            m_relayJournal << QStringLiteral("%1 %2").arg(relay.name(), relay.isSet() ? QStringLiteral("set") : QStringLiteral("reset"));
    }
}

QStringList SimBridge::drivenCoils() const
{
    QStringList names;
    for (const SimLatchingRelay &relay : m_relays) {
        const SimChip *chip = relay.bus() >= 0 && relay.bus() < BusCount ? m_buses[relay.bus()].chip(relay.expander()) : nullptr;
        const auto *expander = dynamic_cast<const SimDs4520 *>(chip);
        if (expander && relay.coilDriven(expander->pinLevels()))
            names << relay.name();
    }
    return names;
}

bool SimBridge::idle() const
{
    return m_state == State::Idle;
}

quint8 SimBridge::registerValue(int reg) const
{
    if (reg == IoState)
        return gpioPins();
    return reg >= 0 && reg < RegisterCount ? m_registers[reg] : UndefinedRegisterValue;
}

int SimBridge::baudRate() const
{
    return ClockHz / (16 + m_baudDivisor);
}

quint8 SimBridge::gpioPins() const
{
    quint8 pins = 0;
    for (int pin = 0; pin < 8; ++pin) {
        const quint8 conf = pin < 4 ? m_registers[PortConf1] : m_registers[PortConf2];
        const int mode = (conf >> (2 * (pin % 4))) & 0x03;
        const bool latch = m_gpioLatch & (1 << pin);
        const bool outside = m_gpioInputs & (1 << pin);
        bool level = false;
        switch (mode) {
        case InputOnly:
            level = outside;
            break;
        case PushPull:
            level = latch;
            break;
        default: // quasi-bidirectional and open drain only pull low
            level = latch && outside;
            break;
        }
        if (level)
            pins |= quint8(1 << pin);
    }
    return pins;
}

int SimBridge::selectedBus() const
{
    return (gpioPins() & m_busMask) == (m_bus0Level & m_busMask) ? 0 : 1;
}

void SimBridge::setBusSelect(quint8 mask, quint8 bus0Level)
{
    m_busMask = mask;
    m_bus0Level = bus0Level;
}

QByteArray SimBridge::receive(quint8 byte)
{
    ++m_frame.bytesIn;
    switch (m_state) {
    case State::Idle:
        return startCommand(byte);
    case State::Address:
        m_address = byte;
        m_state = State::Count;
        return {};
    case State::Count:
        // With the count the bridge has what it needs to address the chip.
        m_segmentNs = m_nowNs;
        // Silent in the datasheet (it gives counts of 1 to 255): a write count of 00h takes 256
        // bytes, so that the frame's own later bytes and the next frames' are data (worse for
        // the link's proofs than a write of nothing); a read count of 00h see skipsEmptyReads.
        m_count = byte == 0 && !(m_address & ReadFlag) && m_zeroCountWritesAll ? ZeroCountWriteBytes : byte;
        m_data.clear();
        m_state = (m_address & ReadFlag) || m_count == 0 ? State::SegmentEnd : State::WriteData;
        return {};
    case State::WriteData:
        m_data.append(char(byte));
        if (m_data.size() == m_count)
            m_state = State::SegmentEnd;
        return {};
    case State::SegmentEnd:
        if (byte == Start) {
            runSegment();
            m_state = State::Address;
            return {};
        }
        if (byte == Stop) {
            runSegment();
            return finishFrame();
        }
        // Silent in the datasheet: the bridge ignores it and still waits for the stop or a
        // repeated start, so the transfer runs with what it has (worse for the link's proofs
        // than a frame dropped whole).
        return {};
    case State::RegisterRead:
        if (byte == Stop)
            return finishFrame();
        // The datasheet: a register is read as soon as it is named; the stop only ends the frame.
        // A register read whose stop is lost goes on answering every byte that follows as a
        // register, up to the next 50h.
        ++m_frame.bytesOut;
        return QByteArray(1, char(registerValue(byte)));
    case State::RegisterWriteRegister:
        if (byte == Stop) {
            // A new divisor takes effect with the frame's stop, both its bytes written.
            m_baudDivisor = (m_registers[Brg1] << 8) | m_registers[Brg0];
            return finishFrame();
        }
        m_pairs = QByteArray(1, char(byte));
        m_state = State::RegisterWriteValue;
        return {};
    case State::RegisterWriteValue: {
        // The datasheet: a register is written as soon as the bridge has its value, stop or not.
        const int reg = quint8(m_pairs.at(0));
        if (reg == IoState) {
            m_gpioLatch = byte;
            m_gpioWrites.append(char(m_gpioLatch));
        } else if (reg < RegisterCount && reg != I2cStatus) {
            m_registers[reg] = byte;
        }
        showChipsSurroundings();
        m_state = State::RegisterWriteRegister;
        return {};
    }
    case State::GpioWriteValue:
        m_data = QByteArray(1, char(byte));
        m_state = State::GpioWriteStop;
        return {};
    case State::GpioWriteStop:
        if (byte == Stop) {
            m_gpioLatch = quint8(m_data.at(0));
            m_gpioWrites.append(char(m_gpioLatch));
            showChipsSurroundings();
            return finishFrame();
        }
        break;
    case State::GpioReadStop:
        if (byte == Stop) {
            m_reply.append(char(gpioPins()));
            return finishFrame();
        }
        break;
    }
    // A broken frame: forget it and read the byte afresh.
    abortFrame();
    return startCommand(byte);
}

QByteArray SimBridge::startCommand(quint8 byte)
{
    m_reply.clear();
    m_aborted = false;
    m_chip = nullptr;
    m_frame = Frame();
    m_frame.bytesIn = 1;
    m_frame.addressedNs = m_nowNs;
    switch (byte) {
    case Start:
        m_state = State::Address;
        break;
    case ReadRegisters:
        m_state = State::RegisterRead;
        break;
    case WriteRegisters:
        m_pairs.clear();
        m_state = State::RegisterWriteRegister;
        break;
    case ReadGpio:
        m_state = State::GpioReadStop;
        break;
    case WriteGpio:
        m_state = State::GpioWriteValue;
        break;
    default:
        break; // not a command: skipped
    }
    return {};
}

void SimBridge::runSegment()
{
    if (m_aborted)
        return;
    const bool read = m_address & ReadFlag;
    if (read && m_count == 0 && m_skipsEmptyReads)
        return;
    showChipsSurroundings();
    SimChip *chip = m_buses[selectedBus()].addressed(m_address);
    // A repeated start drops what a write segment before it would have committed.
    m_cycleChip = -1;
    const bool storing = chip && m_busyUntil.value(chipKey(), 0) > m_segmentNs;
    const bool busy = storing && !chip->answersWhileStoring();
    if (busy)
        ++m_busyRefusals;
    if (storing && !busy)
        ++m_storingAnswers;
    if (m_frame.chip < 0) {
        m_frame.chip = chipKey();
        m_frame.addressedNs = m_segmentNs;
        m_frame.refused = busy;
    }
    if (!chip || busy) {
        m_registers[I2cStatus] = NackOnAddress;
        m_aborted = true;
        return;
    }
    m_chip = chip;
    chip->setStoring(storing);
    chip->begin(read);
    if (read) {
        for (int i = 0; i < m_count; ++i)
            m_reply.append(char(chip->read()));
    } else {
        if (!storing && m_writeFaults.take(selectedBus(), chip, m_data, &m_fault)) {
            m_faultChip = chip;
            m_faultBefore = SimWriteFaults::kept(m_fault, chip);
            if (m_fault == SimWriteFaults::OneByteOff)
                m_data[0] = char(quint8(m_data.at(0)) + 1);
        }
        for (const char b : qAsConst(m_data)) {
            if (!chip->write(quint8(b))) {
                m_registers[I2cStatus] = NackOnData;
                m_aborted = true;
                return;
            }
        }
        // A chip that answers while it stores ignores what it is sent.
        if (!storing)
            journalWrite(chip);
        if (!storing && chip->startsStore(m_data)) {
            m_cycleChip = chipKey();
            m_cycleNs = m_storeTimeNs >= 0 ? m_storeTimeNs : chip->storeTimeNs();
        }
    }
    m_registers[I2cStatus] = StatusOk;
}

int SimBridge::chipKey() const
{
    return selectedBus() << 8 | (m_address & 0xFE);
}

// A write of no bytes (an address probe) gives the chip nothing to note.
void SimBridge::journalWrite(const SimChip *chip)
{
    if (m_data.isEmpty())
        return;
    m_i2cWrites.append({selectedBus(), chip->address(), quint8(m_data.at(0)), m_data.mid(1)});
}

QByteArray SimBridge::finishFrame()
{
    if (m_chip) {
        showChipsSurroundings();
        m_chip->end();
    }
    if (m_faultChip)
        SimWriteFaults::restore(m_fault, m_faultChip, m_faultBefore);
    if (m_chip)
        relaysFollow(selectedBus(), m_chip);
    if (m_cycleChip >= 0) {
        ++m_writeCyclesStarted;
        ++m_storesByMs[int(m_cycleNs / (1000 * 1000))];
    }
    if (m_cycleChip >= 0 && m_cycleNs > 0) {
        m_busyUntil.insert(m_cycleChip, m_earliestNs + m_cycleNs);
        m_frame.storeMs = int(m_cycleNs / (1000 * 1000));
        m_frame.storeEndsNs = m_earliestNs + m_cycleNs;
    }
    const QByteArray reply = m_reply;
    m_frame.bytesOut += reply.size();
    if (m_frames.size() == FramesKept)
        m_frames.removeFirst();
    m_frames.append(m_frame);
    abortFrame();
    return reply;
}

void SimBridge::abortFrame()
{
    m_state = State::Idle;
    m_chip = nullptr;
    m_aborted = false;
    m_cycleChip = -1;
    m_faultChip = nullptr;
    m_data.clear();
    m_pairs.clear();
    m_reply.clear();
}

void SimBridge::showChipsSurroundings()
{
    const quint8 pins = gpioPins();
    for (const SimI2cBus &bus : m_buses) {
        for (SimChip *chip : bus.chips())
            chip->setSurroundings(&bus, pins, m_nowNs, m_earliestNs);
    }
}
