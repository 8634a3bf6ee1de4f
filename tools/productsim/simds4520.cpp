/*
 * Models the chip as one register map in which EEPROM, stored registers, pin status and SRAM each
 * have a range. The I/O registers exist twice: m_live sets the pin levels and answers reads,
 * m_registers keeps what survives a power cycle. The VolatileWrites bit of the configuration
 * decides whether a write reaches both. startsStore() walks the same ranges and pointer steps as a
 * write, so it has to change together with storeRegister() and nextWritePointer().
 */
#include "simds4520.h"

namespace {
constexpr int StatusLow = 0xF8;
constexpr int StatusHigh = 0xF9;
constexpr int SramBase = 0xFA;
constexpr int SramSize = 6;
constexpr int IoControlLow = 2;  // F2h within the registers
constexpr int IoControlHigh = 3; // F3h
constexpr int LiveRegisters = 4;  // F0h-F3h
constexpr int Configuration = 4;  // F4h
constexpr quint8 VolatileWrites = 0x01;
constexpr char Ds4520Erased = char(0xFF);
// Pull-ups on, every pin released, configuration and user bytes clear.
const QByteArray NewRegisters = QByteArray::fromHex("FF01FF0100000000");
// Nothing outside pulls a pin low.
const QByteArray NewInputs = QByteArray::fromHex("FF01");
}

SimDs4520::SimDs4520(quint8 address)
    : SimRegisterChip(address)
{
    reset();
}

bool SimDs4520::startsStore(const QByteArray &written) const
{
    // With VolatileWrites set, the storing registers begin at F4h instead of F0h: F2h 00h then
    // starts no store, F4h 00h does.
    const bool liveVolatile = quint8(m_registers.at(Configuration)) & VolatileWrites;
    quint8 reg = written.isEmpty() ? 0 : quint8(written.at(0));
    for (int i = 1; i < written.size(); ++i) {
        if (reg < EepromSize || (reg >= RegisterBase + (liveVolatile ? LiveRegisters : 0) && reg < StatusLow))
            return true;
        reg = nextWritePointer(reg);
    }
    return false;
}

void SimDs4520::reset()
{
    m_eeprom = QByteArray(EepromSize, Ds4520Erased);
    m_registers = NewRegisters;
    m_live = m_registers.left(LiveRegisters);
    m_sram = QByteArray(SramSize, '\0');
    m_inputs = NewInputs;
}

int SimDs4520::pinLevels() const
{
    // A pin is high only when neither its control bit nor the outside pulls it low; a new chip
    // gives 1FFh, nine high pins.
    const int low = quint8(m_live.at(IoControlLow)) & quint8(m_inputs.at(0));
    const int high = quint8(m_live.at(IoControlHigh)) & quint8(m_inputs.at(1)) & 0x01;
    return low | (high << 8);
}

quint8 SimDs4520::readRegister(quint8 reg) const
{
    if (reg < EepromSize)
        return quint8(m_eeprom.at(reg));
    if (reg >= RegisterBase && reg < RegisterBase + LiveRegisters)
        return quint8(m_live.at(reg - RegisterBase));
    if (reg >= RegisterBase && reg < RegisterBase + RegisterCount)
        return quint8(m_registers.at(reg - RegisterBase));
    if (reg == StatusLow)
        return quint8(pinLevels() & 0xFF);
    if (reg == StatusHigh) // pin 8, and status bits without a pin that the image may hold high
        return quint8(m_live.at(IoControlHigh)) & quint8(m_inputs.at(1));
    if (reg >= SramBase)
        return quint8(m_sram.at(reg - SramBase));
    return 0; // reserved
}

void SimDs4520::storeRegister(quint8 reg, quint8 value)
{
    if (reg < EepromSize) {
        m_eeprom[reg] = char(value);
    } else if (reg >= RegisterBase && reg < RegisterBase + LiveRegisters) {
        m_live[reg - RegisterBase] = char(value);
        // With VolatileWrites set the stored copy keeps its old value, which the next power cycle
        // brings back.
        if (!(quint8(m_registers.at(Configuration)) & VolatileWrites))
            m_registers[reg - RegisterBase] = char(value);
    } else if (reg >= RegisterBase && reg < RegisterBase + RegisterCount) {
        m_registers[reg - RegisterBase] = char(value);
    } else if (reg >= SramBase) {
        m_sram[reg - SramBase] = char(value);
    }
    // reserved and status registers ignore writes
}

quint8 SimDs4520::nextWritePointer(quint8 reg) const
{
    if (reg < EepromSize || (reg >= RegisterBase && reg < RegisterBase + RegisterCount))
        return rollInPage(reg, PageSize);
    // Past FFh the pointer wraps to 00h, so a write of two bytes from FFh puts the second into
    // EEPROM and starts a store.
    return quint8(reg + 1);
}

QByteArray SimDs4520::peek(int offset, int count) const
{
    QByteArray bytes;
    // The int counter stops at the image's end instead of wrapping as a quint8 would.
    for (int reg = offset; reg < offset + count && reg < ImageSize; ++reg)
        bytes.append(char(readRegister(quint8(reg))));
    return bytes;
}

void SimDs4520::poke(int offset, const QByteArray &bytes)
{
    // Bytes land in ascending order, so F0h-F3h follow the configuration from before this poke
    // even when it also sets F4h.
    for (int i = 0; i < bytes.size() && offset + i < ImageSize; ++i)
        storeRegister(quint8(offset + i), quint8(bytes.at(i)));
}

QJsonObject SimDs4520::toJson() const
{
    // Live I/O values and SRAM are left out, being lost without power.
    return {{QStringLiteral("memory"), bytesToJson(m_eeprom)},
            {QStringLiteral("registers"), bytesToJson(m_registers)},
            {QStringLiteral("inputs"), bytesToJson(m_inputs)}};
}

bool SimDs4520::fromJson(const QJsonObject &object, QString *error)
{
    // Resetting first gives omitted keys the state of a new chip.
    reset();
    const bool loaded = bytesFromJson(object.value(QStringLiteral("memory")), QStringLiteral("memory"),
                                      &m_eeprom, error)
        && bytesFromJson(object.value(QStringLiteral("registers")), QStringLiteral("registers"),
                         &m_registers, error)
        && bytesFromJson(object.value(QStringLiteral("inputs")), QStringLiteral("inputs"),
                         &m_inputs, error);
    // Done on failure too, so the live registers match whatever was loaded before the bad key.
    m_live = m_registers.left(LiveRegisters);
    return loaded;
}

void SimDs4520::powerCycle()
{
    m_live = m_registers.left(LiveRegisters);
    m_sram.fill('\0');
}
