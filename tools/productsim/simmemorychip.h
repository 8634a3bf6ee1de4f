#pragma once

#include "simregisterchip.h"

// A register chip whose first registers are a plain byte memory: the chip's image, and the
// "memory" of its image file entry. Registers past the memory read as 0 and ignore writes.
class SimMemoryChip : public SimRegisterChip
{
public:
    int imageSize() const override { return m_memory.size(); }
    QByteArray peek(int offset, int count) const override;
    void poke(int offset, const QByteArray &bytes) override;
    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject &object, QString *error) override;

protected:
    // The memory of a new chip, which an image file entry also starts from.
    SimMemoryChip(quint8 address, const QByteArray &newMemory);

    quint8 readRegister(quint8 reg) const override;
    void storeRegister(quint8 reg, quint8 value) override;

    QByteArray m_memory;

private:
    QByteArray m_newMemory;
};
