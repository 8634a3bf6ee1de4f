#include "simcat24aa02.h"

namespace {
constexpr char Erased = char(0xFF);
}

SimCat24aa02::SimCat24aa02(quint8 address)
    : SimRegisterChip(address)
    , m_memory(MemorySize, Erased)
{
}

QByteArray SimCat24aa02::peek(int offset, int count) const
{
    return m_memory.mid(offset, count);
}

void SimCat24aa02::poke(int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size() && offset + i < MemorySize; ++i)
        m_memory[offset + i] = bytes.at(i);
}

QJsonObject SimCat24aa02::toJson() const
{
    return {{QStringLiteral("memory"), bytesToJson(m_memory)}};
}

bool SimCat24aa02::fromJson(const QJsonObject &object, QString *error)
{
    m_memory.fill(Erased);
    return bytesFromJson(object.value(QStringLiteral("memory")), QStringLiteral("memory"),
                         &m_memory, error);
}

quint8 SimCat24aa02::readRegister(quint8 reg) const
{
    return quint8(m_memory.at(reg));
}

void SimCat24aa02::storeRegister(quint8 reg, quint8 value)
{
    m_memory[reg] = char(value);
}

quint8 SimCat24aa02::nextWritePointer(quint8 reg) const
{
    return rollInPage(reg, PageSize);
}
