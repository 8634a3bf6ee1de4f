/*
 * Owns the chips of one bus and finds them by address. Pointers handed out by the lookups stay
 * valid only until the chips are cleared or their new owner drops them after a swap.
 */
#include "simi2cbus.h"

#include "simchip.h"

SimI2cBus::SimI2cBus() = default;
SimI2cBus::~SimI2cBus() = default;

bool SimI2cBus::add(SimChip *chip, QString *error)
{
    // Owned from the first line, so the refusal below deletes the chip.
    std::unique_ptr<SimChip> owned(chip);
    if (this->chip(chip->address())) {
        *error = QStringLiteral("two devices at address %1")
                     .arg(QString::number(chip->address(), 16).toUpper());
        return false;
    }
    m_chips.push_back(std::move(owned));
    return true;
}

void SimI2cBus::clear()
{
    m_chips.clear();
}

SimChip *SimI2cBus::chip(quint8 address) const
{
    for (const auto &c : m_chips) {
        // Bit 0 is the read/write bit, so A0h and A1h name the same chip.
        if ((c->address() & 0xFE) == (address & 0xFE))
            return c.get();
    }
    return nullptr;
}

SimChip *SimI2cBus::addressed(quint8 addressByte) const
{
    for (const auto &c : m_chips) {
        if (c->acknowledges(addressByte))
            return c.get();
    }
    return nullptr;
}

QList<SimChip *> SimI2cBus::chips() const
{
    QList<SimChip *> list;
    for (const auto &c : m_chips)
        list.append(c.get());
    return list;
}
