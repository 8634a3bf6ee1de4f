/*
 * Runs the X9408's instructions on the wipers and data registers that its base class holds. The
 * high half of the first byte names the instruction, the low half the register and the pot.
 * execute() acts on a written frame, startsStore() tells from the same byte whether it begins a
 * non-volatile store, and powerUp() loads the wipers from R0.
 */
#include "simx9408.h"

namespace {
constexpr quint8 WiperMask = 0x3F;
constexpr char X9408MidScale = 0x20;
// Instructions run at the stop, whatever their length.
constexpr int WholeWrite = 0;

// What the bus holds when the chip sends nothing.
constexpr quint8 ReleasedLine = 0xFF;

enum Instruction {
    GlobalDataToWcr = 0x1,
    GlobalWcrToData = 0x8,
    ReadWcr = 0x9,
    WriteWcr = 0xA,
    ReadDataRegister = 0xB,
    WriteData = 0xC,
    DataToWcr = 0xD,
    WcrToData = 0xE,
};
}

SimX9408::SimX9408(quint8 address)
    : SimInstructionPot(address, WholeWrite, Wipers * DataRegisters, X9408MidScale)
{
}

bool SimX9408::acknowledges(quint8 addressByte) const
{
    return addressByte == address();
}

quint8 SimX9408::read()
{
    return ReleasedLine;
}

bool SimX9408::startsStore(const QByteArray &written) const
{
    if (written.isEmpty())
        return false;
    const int instruction = quint8(written.at(0)) >> 4;
    return instruction == WriteData || instruction == WcrToData || instruction == GlobalWcrToData;
}

// The frame must hold at least the instruction byte.
void SimX9408::execute(const QByteArray &frame)
{
    const quint8 instruction = quint8(frame.at(0));
    // For C6h (1100 01 10) the instruction is Ch, the register 1 and the pot 2, so the data goes
    // to m_memory[2 * 4 + 1], byte 9.
    const int pot = instruction & 0x03;
    const int reg = (instruction >> 2) & 0x03;
    const bool hasData = frame.size() >= 2;
    const char value = hasData ? char(quint8(frame.at(1)) & WiperMask) : 0;
    switch (instruction >> 4) {
    case WriteWcr:
        // Without its data byte a write instruction changes nothing.
        if (hasData)
            m_wipers[pot] = value;
        break;
    case WriteData:
        if (hasData)
            m_memory[pot * DataRegisters + reg] = value;
        break;
    case DataToWcr:
        m_wipers[pot] = m_memory.at(pot * DataRegisters + reg);
        break;
    case WcrToData:
        m_memory[pot * DataRegisters + reg] = m_wipers.at(pot);
        break;
    case GlobalDataToWcr:
        for (int p = 0; p < Wipers; ++p)
            m_wipers[p] = m_memory.at(p * DataRegisters + reg);
        break;
    case GlobalWcrToData:
        for (int p = 0; p < Wipers; ++p)
            m_memory[p * DataRegisters + reg] = m_wipers.at(p);
        break;
    default:
        break; // a read instruction written alone sends nothing; increments are never used
    }
}

void SimX9408::poke(int offset, const QByteArray &bytes)
{
    // Bytes that would land past the last wiper are dropped.
    for (int i = 0; i < bytes.size() && offset + i < Wipers; ++i) {
        const char value = char(quint8(bytes.at(i)) & WiperMask);
        m_wipers[offset + i] = value;
        // R0 gets the value too, or the next power-up would bring the old wiper back.
        m_memory[(offset + i) * DataRegisters] = value;
    }
}

void SimX9408::powerUp()
{
    for (int p = 0; p < Wipers; ++p)
        m_wipers[p] = m_memory.at(p * DataRegisters);
}
