/*
 * Backs a register chip with a byte array in which the register number is the offset. Bus access
 * goes through readRegister() and storeRegister(), while peek(), poke() and the JSON methods
 * handle the same bytes as an image.
 */
#include "simmemorychip.h"

SimMemoryChip::SimMemoryChip(quint8 address, const QByteArray &newMemory)
    : SimRegisterChip(address)
    , m_memory(newMemory)
    , m_newMemory(newMemory)
{
}

QByteArray SimMemoryChip::peek(int offset, int count) const
{
    return m_memory.mid(offset, count);
}

void SimMemoryChip::poke(int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size() && offset + i < m_memory.size(); ++i)
        m_memory[offset + i] = bytes.at(i);
}

QJsonObject SimMemoryChip::toJson() const
{
    return {{QStringLiteral("memory"), bytesToJson(m_memory)}};
}

bool SimMemoryChip::fromJson(const QJsonObject &object, QString *error)
{
    // The previous contents are discarded before parsing, so they are gone even when this fails.
    m_memory = m_newMemory;
    return bytesFromJson(object.value(QStringLiteral("memory")), QStringLiteral("memory"),
                         &m_memory, error);
}

quint8 SimMemoryChip::readRegister(quint8 reg) const
{
    return reg < m_memory.size() ? quint8(m_memory.at(reg)) : 0;
}

void SimMemoryChip::storeRegister(quint8 reg, quint8 value)
{
    if (reg < m_memory.size())
        m_memory[reg] = char(value);
}
