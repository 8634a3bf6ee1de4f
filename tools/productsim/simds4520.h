#pragma once

#include "simregisterchip.h"

// I/O expander with 64 bytes of EEPROM (00h-3Fh, 8-byte pages that roll over), its
// EEPROM-backed registers F0h-F7h (pull-up enables, I/O control, configuration, user bytes),
// the read-only pin status F8h-F9h and SRAM FAh-FFh. A pin reads high when its I/O control
// bit releases it and the level outside (the image's "inputs") is high. Bits 1-7 of F9h have
// no pin: they read low, unless the image's second "inputs" byte sets them, and then follow
// I/O control 1 as if they had a pin (a status that reads back what was not written).
// F0h-F3h work from a live copy: a write reaches the EEPROM too unless bit 0 of the
// configuration register F4h is set, and a power cycle reloads the copy from the EEPROM. The
// image file holds what the EEPROM keeps.
class SimDs4520 : public SimRegisterChip
{
public:
    static constexpr int EepromSize = 0x40;
    static constexpr int RegisterBase = 0xF0;
    static constexpr int RegisterCount = 8;
    static constexpr int ImageSize = 0xF8;
    static constexpr int PageSize = 8;

    explicit SimDs4520(quint8 address);

    QString typeName() const override { return QStringLiteral("DS4520"); }
    int imageSize() const override { return ImageSize; }
    QByteArray peek(int offset, int count) const override;
    void poke(int offset, const QByteArray &bytes) override;
    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject &object, QString *error) override;
    void powerCycle() override;
    // Its EEPROM and the EEPROM behind F0h-F7h (F0h-F3h not while F4h makes them volatile).
    bool startsStore(const QByteArray &written) const override;
    qint64 storeTimeNs() const override { return EepromWriteNs; }
    static constexpr qint64 EepromWriteNs = 20 * 1000 * 1000;

    // Pin levels: bit n of the result is pin n (0 to 8).
    int pinLevels() const;

protected:
    quint8 readRegister(quint8 reg) const override;
    void storeRegister(quint8 reg, quint8 value) override;
    quint8 nextWritePointer(quint8 reg) const override;

private:
    void reset();

    QByteArray m_eeprom;
    QByteArray m_registers;
    // F0h-F3h as they work now.
    QByteArray m_live;
    QByteArray m_sram;
    QByteArray m_inputs;
};
