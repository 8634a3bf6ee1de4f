#pragma once

#ifndef Q_MOC_RUN
#include <QList>
#include <QString>
#endif

#include <memory>
#include <vector>

class SimChip;

// One I2C bus behind the bridge and the chips on it. A transfer goes to the chip that
// acknowledges its address byte; when none does, the bridge sees no acknowledge.
class SimI2cBus
{
public:
    SimI2cBus();
    ~SimI2cBus();

    SimI2cBus(const SimI2cBus &) = delete;
    SimI2cBus &operator=(const SimI2cBus &) = delete;

    // Takes the chip; refuses (and deletes) it when its address is taken.
    bool add(SimChip *chip, QString *error);
    void clear();
    void swap(SimI2cBus &other) { m_chips.swap(other.m_chips); }

    SimChip *chip(quint8 address) const;
    SimChip *addressed(quint8 addressByte) const;
    QList<SimChip *> chips() const;

private:
    std::vector<std::unique_ptr<SimChip>> m_chips;
};
