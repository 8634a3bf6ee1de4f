#include "simivrpot.h"

namespace {
constexpr quint8 VolatileBit = 0x80;
}

SimIvrPot::SimIvrPot(quint8 address, int generalPurposeBytes, quint8 accessControlRegister,
                     quint8 newWiper)
    : SimRegisterChip(address)
    , m_acrRegister(accessControlRegister)
    , m_newWiper(newWiper)
    , m_memory(Wipers + generalPurposeBytes, '\0')
    , m_wipers(Wipers, char(newWiper))
{
    m_memory.replace(0, Wipers, m_wipers);
}

bool SimIvrPot::volatileWrites() const
{
    return m_acr & VolatileBit;
}

quint8 SimIvrPot::readRegister(quint8 reg) const
{
    if (reg < Wipers)
        return quint8(volatileWrites() ? m_wipers.at(reg) : m_memory.at(reg));
    if (reg < m_memory.size())
        return quint8(m_memory.at(reg));
    if (reg == m_acrRegister)
        return m_acr;
    return 0;
}

void SimIvrPot::storeRegister(quint8 reg, quint8 value)
{
    if (reg < Wipers) {
        m_wipers[reg] = char(value);
        if (!volatileWrites())
            m_memory[reg] = char(value);
    } else if (reg < m_memory.size()) {
        m_memory[reg] = char(value);
    } else if (reg == m_acrRegister) {
        m_acr = value & VolatileBit;
    }
}

quint8 SimIvrPot::nextReadPointer(quint8 reg) const
{
    return reg >= m_acrRegister ? 0 : quint8(reg + 1);
}

quint8 SimIvrPot::nextWritePointer(quint8 reg) const
{
    return nextReadPointer(reg);
}

QByteArray SimIvrPot::peek(int offset, int count) const
{
    QByteArray bytes = m_memory.mid(offset, count);
    for (int i = offset; i < Wipers && i < offset + count; ++i)
        bytes[i - offset] = m_wipers.at(i);
    return bytes;
}

void SimIvrPot::poke(int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size() && offset + i < m_memory.size(); ++i) {
        m_memory[offset + i] = bytes.at(i);
        if (offset + i < Wipers)
            m_wipers[offset + i] = bytes.at(i);
    }
}

QJsonObject SimIvrPot::toJson() const
{
    return {{QStringLiteral("memory"), bytesToJson(m_memory)},
            {QStringLiteral("wipers"), bytesToJson(m_wipers)}};
}

bool SimIvrPot::fromJson(const QJsonObject &object, QString *error)
{
    m_memory.fill('\0');
    m_memory.replace(0, Wipers, QByteArray(Wipers, char(m_newWiper)));
    m_acr = 0;
    if (!bytesFromJson(object.value(QStringLiteral("memory")), QStringLiteral("memory"),
                       &m_memory, error))
        return false;
    m_wipers = m_memory.left(Wipers);
    return bytesFromJson(object.value(QStringLiteral("wipers")), QStringLiteral("wipers"),
                         &m_wipers, error);
}
