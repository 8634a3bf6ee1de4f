#pragma once

#include "simchip.h"

class SimSpiChip;

// I2C-to-SPI bridge. The first byte of an I2C write is its function: 00h-0Fh is an SPI
// transfer whose low four bits pick the slave-select lines SS0-SS3 to pull low; the bytes after
// it are shifted out at the stop, and the bytes shifted in meanwhile fill the buffer that the
// following I2C reads return (from its start each time). Other functions (its configuration,
// its own GPIO) are taken and change nothing here. Its SPI bus holds the SPI chips on its own I2C
// bus (see simspichip.h); a data line that no chip drives reads high.
class SimSc18is602 : public SimChip
{
public:
    static constexpr int BufferSize = 200;
    static constexpr quint8 SlaveSelectFunctions = 0x0F;

    explicit SimSc18is602(quint8 address);

    QString typeName() const override { return QStringLiteral("SC18IS602"); }
    void begin(bool read) override;
    bool write(quint8 byte) override;
    quint8 read() override;
    void end() override;

    // Nothing of it outlives a transfer.
    int imageSize() const override { return 0; }
    QByteArray peek(int offset, int count) const override;
    void poke(int offset, const QByteArray &bytes) override;
    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject &object, QString *error) override;

private:
    QList<SimSpiChip *> spiChips() const;
    void transfer(quint8 slaveSelect, const QByteArray &out);

    bool m_reading = false;
    QByteArray m_written;
    QByteArray m_buffer;
    int m_readPosition = 0;
};
