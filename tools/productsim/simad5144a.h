#pragma once

#include "simchip.h"

// AD5144A quad potentiometer. Every write is a stream of 2-byte frames: command in the high
// nibble and channel in the low nibble of the first byte (channel 8 means all four), data in
// the second. Handled: write RDAC (1), write input register (2), read-back select (3; data
// 0 input, 1 EEPROM, 2 control, 3 RDAC), increment/decrement (4), copy input to RDAC (6),
// copy RDAC to EEPROM or back (7, data bit 0), write EEPROM (8), software reset (0Bh) and
// write control (0Dh). A read returns the selected read-back value.
class SimAd5144a : public SimChip
{
public:
    static constexpr int Wipers = 4;

    explicit SimAd5144a(quint8 address);

    QString typeName() const override { return QStringLiteral("AD5144A"); }
    void begin(bool read) override;
    bool write(quint8 byte) override;
    quint8 read() override;
    void end() override;

    int imageSize() const override { return Wipers; }
    QByteArray peek(int offset, int count) const override;
    void poke(int offset, const QByteArray &bytes) override;
    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject &object, QString *error) override;

private:
    void execute(quint8 command, quint8 data);

    QByteArray m_rdac;
    QByteArray m_input;
    QByteArray m_eeprom;
    quint8 m_control;
    int m_readSource;
    int m_readChannel = 0;
    QByteArray m_frame;
};
