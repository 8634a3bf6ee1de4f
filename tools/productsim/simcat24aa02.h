#pragma once

#include "simregisterchip.h"

// 256-byte EEPROM. Page writes of 8 bytes: the pointer rolls over inside the page, so bytes
// past the page end overwrite its start. Reads run on through the whole memory.
class SimCat24aa02 : public SimRegisterChip
{
public:
    static constexpr int MemorySize = 256;
    static constexpr int PageSize = 8;

    explicit SimCat24aa02(quint8 address);

    QString typeName() const override { return QStringLiteral("CAT24AA02"); }
    int imageSize() const override { return MemorySize; }
    QByteArray peek(int offset, int count) const override;
    void poke(int offset, const QByteArray &bytes) override;
    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject &object, QString *error) override;

protected:
    quint8 readRegister(quint8 reg) const override;
    void storeRegister(quint8 reg, quint8 value) override;
    quint8 nextWritePointer(quint8 reg) const override;

private:
    QByteArray m_memory;
};
