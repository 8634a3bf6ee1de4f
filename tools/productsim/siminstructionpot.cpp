/*
 * Gathers written bytes into frames and hands them to the derived chip's execute(), which gives
 * them their meaning. The wipers are the working state and the memory what lasts; powerUp()
 * carries the one over to the other.
 */
#include "siminstructionpot.h"

SimInstructionPot::SimInstructionPot(quint8 address, int frameSize, int memorySize, char newValue)
    : SimChip(address)
    , m_wipers(Wipers, newValue)
    , m_memory(memorySize, newValue)
    , m_frameSize(frameSize)
    , m_newValue(newValue)
{
}

void SimInstructionPot::begin(bool)
{
    m_frame.clear();
}

bool SimInstructionPot::write(quint8 byte)
{
    m_frame.append(char(byte));
    // Never true with a frame size of 0, as a byte was just added; end() runs that frame. During
    // execute() pendingFrame() still returns the whole frame.
    if (m_frame.size() == m_frameSize) {
        execute(m_frame);
        m_frame.clear();
    }
    return true;
}

void SimInstructionPot::end()
{
    if (m_frameSize == 0 && !m_frame.isEmpty())
        execute(m_frame);
    m_frame.clear();
}

QByteArray SimInstructionPot::peek(int offset, int count) const
{
    return m_wipers.mid(offset, count);
}

QJsonObject SimInstructionPot::toJson() const
{
    return {{QStringLiteral("memory"), bytesToJson(m_memory)},
            {QStringLiteral("wipers"), bytesToJson(m_wipers)}};
}

bool SimInstructionPot::fromJson(const QJsonObject &object, QString *error)
{
    m_memory.fill(m_newValue);
    if (!bytesFromJson(object.value(QStringLiteral("memory")), QStringLiteral("memory"),
                       &m_memory, error))
        return false;
    // Must come between the two loads: it needs the new memory, and would overwrite wipers already
    // read from the file.
    powerUp();
    return bytesFromJson(object.value(QStringLiteral("wipers")), QStringLiteral("wipers"),
                         &m_wipers, error);
}

void SimInstructionPot::powerCycle()
{
    m_frame.clear();
    powerUp();
}

void SimInstructionPot::setMemory(const QByteArray &memory)
{
    // The memory keeps its length: 3 bytes given for 16 leave the last 13 alone, and surplus bytes
    // are cut off.
    m_memory.replace(0, qMin(memory.size(), m_memory.size()), memory.left(m_memory.size()));
}
