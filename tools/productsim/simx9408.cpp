#include "simx9408.h"

namespace {
constexpr quint8 WiperMask = 0x3F;
constexpr char MidScale = 0x20;

enum Instruction {
    GlobalDataToWcr = 0x1,
    GlobalWcrToData = 0x8,
    WriteWcr = 0xA,
    WriteData = 0xC,
    DataToWcr = 0xD,
    WcrToData = 0xE,
};
}

SimX9408::SimX9408(quint8 address)
    : SimChip(address)
    , m_wcr(Wipers, MidScale)
    , m_data(Wipers * DataRegisters, MidScale)
{
}

bool SimX9408::acknowledges(quint8 addressByte) const
{
    return addressByte == address();
}

void SimX9408::begin(bool)
{
    m_frame.clear();
}

bool SimX9408::write(quint8 byte)
{
    m_frame.append(char(byte));
    return true;
}

quint8 SimX9408::read()
{
    return 0xFF; // never addressed for reading (see acknowledges)
}

void SimX9408::end()
{
    execute();
    m_frame.clear();
}

void SimX9408::execute()
{
    if (m_frame.isEmpty())
        return;
    const quint8 instruction = quint8(m_frame.at(0));
    const int pot = instruction & 0x03;
    const int reg = (instruction >> 2) & 0x03;
    const bool hasData = m_frame.size() >= 2;
    const char value = hasData ? char(quint8(m_frame.at(1)) & WiperMask) : 0;
    switch (instruction >> 4) {
    case WriteWcr:
        if (hasData)
            m_wcr[pot] = value;
        break;
    case WriteData:
        if (hasData)
            m_data[pot * DataRegisters + reg] = value;
        break;
    case DataToWcr:
        m_wcr[pot] = m_data.at(pot * DataRegisters + reg);
        break;
    case WcrToData:
        m_data[pot * DataRegisters + reg] = m_wcr.at(pot);
        break;
    case GlobalDataToWcr:
        for (int p = 0; p < Wipers; ++p)
            m_wcr[p] = m_data.at(p * DataRegisters + reg);
        break;
    case GlobalWcrToData:
        for (int p = 0; p < Wipers; ++p)
            m_data[p * DataRegisters + reg] = m_wcr.at(p);
        break;
    default:
        break; // reads and increments need a master that reads after the instruction
    }
}

QByteArray SimX9408::peek(int offset, int count) const
{
    return m_wcr.mid(offset, count);
}

void SimX9408::poke(int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size() && offset + i < Wipers; ++i) {
        const char value = char(quint8(bytes.at(i)) & WiperMask);
        m_wcr[offset + i] = value;
        m_data[(offset + i) * DataRegisters] = value;
    }
}

QJsonObject SimX9408::toJson() const
{
    return {{QStringLiteral("memory"), bytesToJson(m_data)},
            {QStringLiteral("wipers"), bytesToJson(m_wcr)}};
}

bool SimX9408::fromJson(const QJsonObject &object, QString *error)
{
    m_data.fill(MidScale);
    if (!bytesFromJson(object.value(QStringLiteral("memory")), QStringLiteral("memory"), &m_data,
                       error))
        return false;
    for (int p = 0; p < Wipers; ++p)
        m_wcr[p] = m_data.at(p * DataRegisters);
    return bytesFromJson(object.value(QStringLiteral("wipers")), QStringLiteral("wipers"), &m_wcr,
                         error);
}
