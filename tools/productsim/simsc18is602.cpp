/*
 * Turns an I2C write into an SPI exchange: begin() and write() collect the bytes, end() runs the
 * transfer, and the bytes clocked in wait in m_buffer for a later I2C read. The bridge has no
 * image of its own.
 */
#include "simsc18is602.h"

#include "simi2cbus.h"
#include "simspichip.h"

#include <QJsonObject>

namespace {
constexpr quint8 Sc18is602IdleLine = 0xFF;
}

SimSc18is602::SimSc18is602(quint8 address)
    : SimChip(address)
{
}

void SimSc18is602::begin(bool read)
{
    m_reading = read;
    m_written.clear();
    // Each read starts again at the first buffered byte; the buffer stays until the next transfer
    // replaces it.
    m_readPosition = 0;
}

bool SimSc18is602::write(quint8 byte)
{
    // The function byte and a full buffer; no more is acknowledged.
    if (m_written.size() > BufferSize)
        return false;
    m_written.append(char(byte));
    return true;
}

quint8 SimSc18is602::read()
{
    if (m_readPosition >= m_buffer.size())
        return Sc18is602IdleLine;
    return quint8(m_buffer.at(m_readPosition++));
}

void SimSc18is602::end()
{
    // A function byte without data, or one above SlaveSelectFunctions, starts no transfer.
    if (!m_reading && m_written.size() > 1 && quint8(m_written.at(0)) <= SlaveSelectFunctions)
        transfer(quint8(m_written.at(0)), m_written.mid(1));
    m_written.clear();
    m_reading = false;
}

QByteArray SimSc18is602::peek(int, int) const
{
    return QByteArray();
}

void SimSc18is602::poke(int, const QByteArray &)
{
}

QJsonObject SimSc18is602::toJson() const
{
    return QJsonObject();
}

bool SimSc18is602::fromJson(const QJsonObject &, QString *)
{
    return true;
}

// Looked up afresh for each transfer, so no chip pointers are kept between them.
QList<SimSpiChip *> SimSc18is602::spiChips() const
{
    QList<SimSpiChip *> found;
    if (!bus())
        return found;
    for (SimChip *chip : bus()->chips()) {
        if (auto *flash = dynamic_cast<SimSpiChip *>(chip))
            found.append(flash);
    }
    return found;
}

void SimSc18is602::transfer(quint8 slaveSelect, const QByteArray &out)
{
    const QList<SimSpiChip *> parts = spiChips();
    for (SimSpiChip *flash : parts)
        flash->setSlaveSelect(slaveSelect & flash->slaveSelectLine());
    m_buffer.clear();
    for (const char byte : out) {
        quint8 in = Sc18is602IdleLine;
        for (SimSpiChip *flash : parts) {
            if (flash->isSelected())
                in &= flash->shift(quint8(byte));
        }
        m_buffer.append(char(in));
    }
    // Must follow the last byte, as the release is what makes a chip such as the flash carry out
    // its command.
    for (SimSpiChip *flash : parts)
        flash->setSlaveSelect(false);
}
