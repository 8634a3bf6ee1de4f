#pragma once

#include "simi2cbus.h"
#include "simlatchingrelay.h"
#include "simwritefaults.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#endif

class SimChip;

// The SC18IM700 UART-to-I2C bridge and the two I2C buses its GPIO port switches between.
//
// It decodes the byte stream as the chip does: 'S' address count [data] ... ('S' ... | 'P')
// I2C transfers (a read when bit 0 of the address is set; several segments joined by
// repeated starts), 'R' reg... 'P' register reads (one reply byte per register), 'W'
// (reg value)... 'P' register writes (each register written as soon as its value is in, as the
// datasheet says), 'I' 'P' GPIO read, 'O' value 'P' GPIO write. A register read answers each
// register as soon as it is named, as the datasheet says; its stop only ends the frame. Bytes that start no command are
// skipped. A transfer to an address that no chip acknowledges reads nothing and leaves the
// status register at "NACK on address".
//
// Where the datasheet is silent the bridge does what is worse for the link's proofs:
//   - a byte where a transfer's 'P' or 'S' is due is ignored, and the transfer runs at the next
//     'P' (a 'GPIO' or register frame broken by an unexpected byte is dropped and that byte read
//     as the start of the next command);
//   - the data of a write reaches its chip as it comes: a reset while the write still awaits
//     bytes of its count, or its stop, ends the transfer, and the chip takes what it got;
//   - a register past 0Ah reads F0h: a transfer done, and a GPIO state that passes a bus proof
//     which looks only at the select pin (08h low, 10h high); writes to it are ignored;
//   - a read of no bytes is skipped (setSkipsEmptyReads);
//   - a write count of 00h takes 256 bytes (setZeroCountWritesAll);
//   - a register read whose stop is lost takes every byte up to the next 50h as a register,
//     'S' included.
//
// Which bus is connected follows the GPIO pin levels: bus 0 while (pins & mask) equals
// (bus0Level & mask), bus 1 otherwise. Pins in an output mode show their latch, input pins
// the level outside (gpioInputs, pulled high unless the image says otherwise).
//
// A chip whose write started a non-volatile store (SimChip::startsStore) is busy for its store
// time after the stop (the real part's unless set): it acknowledges nothing meanwhile, so a
// transfer that addresses it then (once the bridge has the transfer's count) is lost, as on the
// real part. A part that answers while it stores (SimChip::answersWhileStoring) takes the
// transfer, is told it is storing and ignores the data written to it. Time is what setNow()
// last said: the latest moment the byte being received can have taken effect, which judges the
// next transfer, and the earliest, from which a store counts, so that bytes the host sent well
// apart and the simulator got late and bunched are not judged closer together than they can
// have been.
//
// The chips see the GPIO pin levels and that time (SimChip::setSurroundings): before each
// transfer and at each change of the pins, so that a chip wired to a pin (an SPI flash's chip
// select) follows it.
class SimBridge
{
public:
    static constexpr int BusCount = 2;
    static constexpr int RegisterCount = 11;
    static constexpr int ClockHz = 7372800;

    enum Register {
        Brg0 = 0x00,
        Brg1 = 0x01,
        PortConf1 = 0x02,
        PortConf2 = 0x03,
        IoState = 0x04,
        I2cAddress = 0x06,
        I2cClockLow = 0x07,
        I2cClockHigh = 0x08,
        I2cTimeout = 0x09,
        I2cStatus = 0x0A,
    };
    enum I2cStatusCode : quint8 { StatusOk = 0xF0, NackOnAddress = 0xF1, NackOnData = 0xF2 };
    static constexpr quint8 UndefinedRegisterValue = 0xF0;

    // One I2C write a chip acknowledged in full and took (not one a storing chip ignored): its bus
    // and 8-bit address, the first byte (the word address, or the instruction of an X9408) and
    // the bytes after it. The write of a word address that sets up a read is one too, with no
    // bytes after it.
    struct I2cWrite
    {
        int bus = 0;
        quint8 address = 0;
        quint8 reg = 0;
        QByteArray bytes;

        bool operator==(const I2cWrite &other) const
        {
            return bus == other.bus && address == other.address && reg == other.reg && bytes == other.bytes;
        }
    };

    // One command the bridge took to its stop (broken frames are not kept): the chip its first
    // transfer addressed (bus << 8 | 8-bit write address; -1 for the bridge's own commands) and
    // when, whether that chip refused it as busy, its bytes both ways, and the store it started
    // (its time and when it ends; 0 for none).
    struct Frame
    {
        int chip = -1;
        qint64 addressedNs = 0;
        bool refused = false;
        int bytesIn = 0;
        int bytesOut = 0;
        int storeMs = 0;
        qint64 storeEndsNs = 0;
    };
    static constexpr int FramesKept = 64 * 1024;

    SimBridge();

    // Reset: registers to their reset values, GPIO latch high, parser idle; a write in progress
    // ends with what reached its chip (see above); a chip still storing stays busy.
    void reset();
    // Power off and on: a reset (a write in progress is lost), and every chip on both buses
    // reloads its volatile state and ends its store.
    void powerCycle();
    // One byte from the host; returns what the bridge sends back (on the frame's 'P', or at once
    // for a register named in a register read).
    QByteArray receive(quint8 byte);
    // True between frames.
    bool idle() const;
    // Forgets a frame in progress (before the chips are replaced).
    void abortFrame();

    void setNow(qint64 ns, qint64 earliestNs)
    {
        m_nowNs = ns;
        m_earliestNs = qMin(ns, earliestNs);
    }
    void setNow(qint64 ns) { setNow(ns, ns); }
    // Every chip's store time; below 0 each part's own.
    void setStoreTimeNs(qint64 ns) { m_storeTimeNs = ns; }
    qint64 storeTimeNs() const { return m_storeTimeNs; }
    // Writes so far that began a non-volatile store, in all and by store time in ms; resets
    // keep the counts.
    int writeCyclesStarted() const { return m_writeCyclesStarted; }
    QMap<int, int> storesByMs() const { return m_storesByMs; }
    // Transfers refused because their chip was busy storing; resets keep the count.
    int busyRefusals() const { return m_busyRefusals; }
    // Transfers taken by a chip that answers while it stores (and ignores writes meanwhile).
    int storingAnswers() const { return m_storingAnswers; }

    quint8 registerValue(int reg) const;
    int baudRate() const;
    quint8 gpioPins() const;
    int selectedBus() const;

    // A read of no bytes: the datasheet gives reads of 1 to 255 bytes, and is silent on 0. By
    // default the bridge skips it, leaving the I2C status of the transfer before (what is worse
    // for a proof that relies on it); with false it addresses the chip and sets the status.
    void setSkipsEmptyReads(bool skips) { m_skipsEmptyReads = skips; }
    bool skipsEmptyReads() const { return m_skipsEmptyReads; }
    // A write count of 00h: the datasheet gives writes of 1 to 255 bytes, and is silent on 0. By
    // default the bridge takes 256 bytes (a counter that counts down before it looks), so that
    // the bytes behind the count, the next frames' included, reach the chip (what is worse for
    // a read whose pointer write's count arrives 00h); with false it writes nothing, addressing
    // the chip only (what is worse for a proof by the status read after a write).
    static constexpr int ZeroCountWriteBytes = 256;
    void setZeroCountWritesAll(bool all) { m_zeroCountWritesAll = all; }
    bool zeroCountWritesAll() const { return m_zeroCountWritesAll; }

    void setBusSelect(quint8 mask, quint8 bus0Level);
    quint8 busSelectMask() const { return m_busMask; }
    quint8 busSelectBus0() const { return m_bus0Level; }
    void setGpioInputs(quint8 levels) { m_gpioInputs = levels; }
    quint8 gpioInputs() const { return m_gpioInputs; }

    // Every value written to the GPIO port (by 'O' or by a write of the I/O state register),
    // in order of arrival; resets keep it.
    QByteArray gpioWrites() const { return m_gpioWrites; }
    void clearGpioWrites() { m_gpioWrites.clear(); }

    // Every I2C write a chip took, in order of arrival; resets keep it.
    QList<I2cWrite> i2cWrites() const { return m_i2cWrites; }
    void clearI2cWrites() { m_i2cWrites.clear(); }

    // The last FramesKept commands, in order of arrival; resets keep them.
    QList<Frame> frames() const { return m_frames; }
    void clearFrames() { m_frames.clear(); }

    // Writes acknowledged and then lost (see simwritefaults.h).
    SimWriteFaults &writeFaults() { return m_writeFaults; }

    SimI2cBus &bus(int index) { return m_buses[index]; }
    const SimI2cBus &bus(int index) const { return m_buses[index]; }

    // The latching relays on the expanders of the buses (see simlatchingrelay.h): they follow
    // their coil pins after every transfer to their expander and at a power cycle. Replacing
    // them keeps the journal.
    QList<SimLatchingRelay> relays() const { return m_relays; }
    void setRelays(const QList<SimLatchingRelay> &relays);
    // Every move of a relay's contacts, in order, as "<name> set" or "<name> reset"; resets keep it.
    QStringList relayJournal() const { return m_relayJournal; }
    // The relays with a coil driven now, by name.
    QStringList drivenCoils() const;
    void clearRelayJournal() { m_relayJournal.clear(); }

private:
    enum class State {
        Idle,
        Address,
        Count,
        WriteData,
        SegmentEnd,
        RegisterRead,
        RegisterWriteRegister,
        RegisterWriteValue,
        GpioWriteValue,
        GpioWriteStop,
        GpioReadStop,
    };

    void resetRegisters();
    QByteArray startCommand(quint8 byte);
    void runSegment();
    QByteArray finishFrame();
    int chipKey() const;
    void journalWrite(const SimChip *chip);
    void showChipsSurroundings();
    void relaysFollow(int bus, const SimChip *chip);

    SimI2cBus m_buses[BusCount];
    quint8 m_registers[RegisterCount];
    // The baud-rate divisor in force (BRG1:BRG0 as of the last register write's stop).
    int m_baudDivisor = 0;
    quint8 m_gpioLatch = 0xFF;
    quint8 m_gpioInputs = 0xFF;
    QByteArray m_gpioWrites;
    QList<I2cWrite> m_i2cWrites;
    quint8 m_busMask = 0x08;
    quint8 m_bus0Level = 0x08;
    bool m_skipsEmptyReads = true;
    bool m_zeroCountWritesAll = true;

    State m_state = State::Idle;
    quint8 m_address = 0;
    int m_count = 0;
    QByteArray m_data;
    QByteArray m_reply;
    QByteArray m_pairs;
    SimChip *m_chip = nullptr;
    bool m_aborted = false;
    // The frame being received, for the journal.
    Frame m_frame;
    QList<Frame> m_frames;

    qint64 m_nowNs = 0;
    // When the chip of the segment being received was addressed.
    qint64 m_segmentNs = 0;
    qint64 m_earliestNs = 0;
    qint64 m_storeTimeNs = -1;
    int m_writeCyclesStarted = 0;
    QMap<int, int> m_storesByMs;
    int m_busyRefusals = 0;
    int m_storingAnswers = 0;
    // The chip whose write the frame's stop commits, when a store follows, or -1; and how long.
    int m_cycleChip = -1;
    qint64 m_cycleNs = 0;
    // Chip (bus, address) -> the end of its write cycle.
    QHash<int, qint64> m_busyUntil;

    QList<SimLatchingRelay> m_relays;
    QStringList m_relayJournal;

    SimWriteFaults m_writeFaults;
    // The chip a write fault hit in this frame, its fault and its image before the write.
    SimChip *m_faultChip = nullptr;
    SimWriteFaults::Fault m_fault = SimWriteFaults::KeepBytes;
    QByteArray m_faultBefore;
};
