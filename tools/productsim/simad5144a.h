#pragma once

#include "siminstructionpot.h"

// AD5144A quad potentiometer. Every write is a stream of 2-byte frames: command in the high
// nibble and channel in the low nibble of the first byte (channel 8 means all four), data in
// the second. Handled: write RDAC (1), write input register (2), read-back select (3; data
// 0 input, 1 EEPROM, 2 control, 3 RDAC), increment/decrement (4), copy input to RDAC (6),
// copy RDAC to EEPROM or back (7, data bit 0; one channel only), write EEPROM (8), software reset (0Bh) and
// write control (0Dh). A read returns the selected read-back value. The wipers are its RDACs,
// the memory its EEPROM.
class SimAd5144a : public SimInstructionPot
{
public:
    explicit SimAd5144a(quint8 address);

    QString typeName() const override { return QStringLiteral("AD5144A"); }
    quint8 read() override;
    // Copy RDAC to EEPROM, or a write of the EEPROM.
    bool startsStore(const QByteArray &written) const override;
    qint64 storeTimeNs() const override { return EepromProgramNs; }
    static constexpr qint64 EepromProgramNs = 50 * 1000 * 1000;
    // Sets the RDACs and their EEPROM copies.
    void poke(int offset, const QByteArray &bytes) override;

protected:
    void execute(const QByteArray &frame) override;
    void powerUp() override;

private:
    QByteArray m_input;
    quint8 m_control;
    int m_readSource;
    int m_readChannel = 0;
};
