/*
 * Keeps the register pointer between transfers and queues each written byte with its register
 * until end() stores them in the order sent. Reads go straight to readRegister().
 */
#include "simregisterchip.h"

void SimRegisterChip::begin(bool read)
{
    m_pending.clear();
    m_pointerPhase = !read;
}

bool SimRegisterChip::write(quint8 byte)
{
    if (m_pointerPhase) {
        m_pointer = byte;
        m_pointerPhase = false;
        return true;
    }
    // A part that answers while it stores takes the pointer and ignores the data.
    if (storing())
        return true;
    m_pending.append(qMakePair(m_pointer, byte));
    // The pointer advances although the byte is only queued, so it stays advanced if the queue is
    // dropped.
    m_pointer = nextWritePointer(m_pointer);
    return true;
}

quint8 SimRegisterChip::read()
{
    const quint8 value = readRegister(m_pointer);
    m_pointer = nextReadPointer(m_pointer);
    return value;
}

void SimRegisterChip::end()
{
    for (const auto &write : qAsConst(m_pending))
        storeRegister(write.first, write.second);
    m_pending.clear();
    m_pointerPhase = false;
}

quint8 SimRegisterChip::nextWritePointer(quint8 reg) const
{
    return quint8(reg + 1);
}

quint8 SimRegisterChip::nextReadPointer(quint8 reg) const
{
    return quint8(reg + 1);
}

quint8 SimRegisterChip::rollInPage(quint8 reg, int pageSize)
{
    const int base = reg - reg % pageSize;
    // With pages of 8, register 15 has base 8 and (16 - 8) % 8 = 0, so it rolls to 8.
    return quint8(base + (reg + 1 - base) % pageSize);
}
