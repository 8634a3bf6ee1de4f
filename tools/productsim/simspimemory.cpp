/*
 * Keeps a byte array and runs one command per selection. Selecting clears the command state,
 * shift() then sorts each byte by its position into command, address or data, and deselecting
 * makes commandEnded() act on what was gathered. Reads answer during the shift; a command changes
 * the latch or the array only at the deselection.
 */
#include "simspimemory.h"

#include <QJsonObject>

namespace {
constexpr char SpiMemoryBlank = char(0xFF);
constexpr int SpiMemoryAddressBytes = 2;
// Lies above any byte value, so a command ignored at its first byte matches none for the rest of
// the selection, even if the busy time ends meanwhile.
constexpr int SpiMemoryIgnored = 0x100;
constexpr int SpiMemoryLargest = 0x10000;
}

SimSpiMemory::SimSpiMemory(quint8 slaveSelect)
    : SimSpiChip(slaveSelect)
    , m_memory(DefaultSize, SpiMemoryBlank)
{
}

void SimSpiMemory::powerCycle()
{
    m_latch = false;
    m_command = -1;
    m_count = 0;
}

QByteArray SimSpiMemory::peek(int offset, int count) const
{
    return m_memory.mid(offset, count);
}

void SimSpiMemory::poke(int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size() && offset + i < m_memory.size(); ++i)
        m_memory[offset + i] = bytes.at(i);
}

QJsonObject SimSpiMemory::toJson() const
{
    return {{QStringLiteral("size"), m_memory.size()}, {QStringLiteral("memory"), bytesToJson(m_memory)}};
}

bool SimSpiMemory::fromJson(const QJsonObject &object, QString *error)
{
    const QJsonValue sizeValue = object.value(QStringLiteral("size"));
    int size = DefaultSize;
    if (!sizeValue.isUndefined()) {
        size = sizeValue.toInt(-1);
        // A fraction such as 1.5 makes toInt give -1 and is refused here.
        if (!sizeValue.isDouble() || size < 1 || size > SpiMemoryLargest) {
            *error = QStringLiteral("size: expected a byte count from 1 to %1").arg(SpiMemoryLargest);
            return false;
        }
    }
    // Filled aside, so a failed load leaves the current contents in place.
    QByteArray memory(size, SpiMemoryBlank);
    if (!bytesFromJson(object.value(QStringLiteral("memory")), QStringLiteral("memory"), &memory, error))
        return false;
    m_memory = memory;
    return true;
}

void SimSpiMemory::setSlaveSelect(bool low)
{
    // Repeating the same level must not restart or end a command.
    if (low == m_selected)
        return;
    m_selected = low;
    if (low) {
        m_command = -1;
        m_count = 0;
        m_address = 0;
        m_written.clear();
    } else {
        commandEnded();
    }
}

bool SimSpiMemory::busy() const
{
    return busyCycle();
}

quint8 SimSpiMemory::status() const
{
    if (busy())
        return WriteInProgress;
    return m_latch ? WriteEnableLatch : 0;
}

quint8 SimSpiMemory::shift(quint8 byte)
{
    if (!m_selected)
        return IdleLine;
    const int position = m_count++;
    if (position == 0) {
        m_command = busy() && byte != ReadStatus ? SpiMemoryIgnored : byte;
        return IdleLine;
    }
    if (m_command == ReadStatus)
        return status();
    if (m_command != Read && m_command != Write)
        return IdleLine;
    if (position <= SpiMemoryAddressBytes) {
        m_address = (m_address << 8 | byte) & 0xFFFF;
        return IdleLine;
    }
    if (m_command == Write) {
        m_written.append(char(byte));
        return IdleLine;
    }
    // The address may exceed the size: 576 in a 576-byte memory reads byte 0.
    const quint8 value = quint8(m_memory.at(m_address % m_memory.size()));
    m_address = (m_address + 1) % m_memory.size();
    return value;
}

void SimSpiMemory::commandEnded()
{
    const int command = m_command;
    const int count = m_count;
    m_command = -1;
    m_count = 0;
    if (command == WriteEnable && count == 1) {
        m_latch = true;
    } else if (command == Write && count > SpiMemoryAddressBytes + 1 && m_latch) {
        // A count above three means at least one data byte came. With 576 bytes, two written from
        // 575 land at 575 and 0.
        for (int i = 0; i < m_written.size(); ++i)
            m_memory[(m_address + i) % m_memory.size()] = m_written.at(i);
        m_latch = false;
        startBusy(m_writeNs);
    }
    m_written.clear();
}
