#pragma once

#include "simspichip.h"

// A small SPI memory with two-byte addresses, high byte first, behind an I2C-to-SPI bridge
// (simspichip.h). A command is the bytes between selection and deselection:
//   06h        write enable: sets the latch at the deselection;
//   05h        read status: bit 0 write in progress, bit 1 the latch;
//   03h a a    read from the address on, wrapping at the end of the memory;
//   02h a a    write from the address on, stored at the deselection.
// A write needs the latch and clears it; the memory is then busy for its write time, during
// which every command but 05h is ignored (a write sent too soon is lost). Its size comes from
// the image: {"size": 576, "memory": [...]}.
class SimSpiMemory : public SimSpiChip
{
public:
    static constexpr int DefaultSize = 1024;
    // Well below the page wait of the programs that write it.
    static constexpr qint64 DefaultWriteNs = qint64(5) * 1000 * 1000;
    enum Status : quint8 { WriteInProgress = 0x01, WriteEnableLatch = 0x02 };
    enum Command : quint8 { WriteEnable = 0x06, ReadStatus = 0x05, Write = 0x02, Read = 0x03 };

    explicit SimSpiMemory(quint8 slaveSelect);

    QString typeName() const override { return QStringLiteral("SPIMEMORY"); }
    void powerCycle() override;

    int imageSize() const override { return m_memory.size(); }
    QByteArray peek(int offset, int count) const override;
    void poke(int offset, const QByteArray &bytes) override;
    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject &object, QString *error) override;

    void setSlaveSelect(bool low) override;
    bool isSelected() const override { return m_selected; }
    quint8 shift(quint8 byte) override;
    quint8 status() const;

    void setWriteTime(qint64 ns) { m_writeNs = ns; }

private:
    bool busy() const;
    void commandEnded();

    QByteArray m_memory;
    bool m_selected = false;
    bool m_latch = false;
    qint64 m_writeNs = DefaultWriteNs;
    int m_command = -1;
    int m_count = 0;
    int m_address = 0;
    QByteArray m_written;
};
