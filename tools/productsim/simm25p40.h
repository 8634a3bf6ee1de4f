#pragma once

#include "simspichip.h"

// 512 KiB SPI flash behind an I2C-to-SPI bridge (simspichip.h). The bridge's GPIO pins may select it too: it is selected while its slave-select
// line is low or any pin of "gpioSelect" is low, and only while every pin of "gpioEnable" is
// low (the product's program mode; no pins: always). A command is the bytes between selection
// and deselection:
//   06h        write enable: sets the latch (status bit 1) at the deselection;
//   05h        read status: bit 0 write in progress (WIP), bit 1 the latch, as often as read;
//   03h a a a  read from the 24-bit address on, through the whole memory;
//   02h a a a  page program: the bytes wrap inside the address's 256-byte page and clear bits
//              at the deselection;
//   C7h        chip erase at the deselection.
// Program and erase need the latch and clear it; WIP then stays set for the page-program or
// chip-erase time, during which every command but 05h is ignored. A held fault keeps WIP set.
// The image keeps the bytes that are not erased as "runs": [{"at": "7FC00", "bytes": ...}].
class SimM25p40 : public SimSpiChip
{
public:
    static constexpr int MemorySize = 512 * 1024;
    static constexpr int PageSize = 256;
    // The real part's typical times, and its longest.
    static constexpr qint64 DefaultPageProgramNs = 800 * 1000;
    static constexpr qint64 DefaultChipEraseNs = qint64(4500) * 1000 * 1000;
    static constexpr qint64 MaxPageProgramNs = 5 * 1000 * 1000;
    static constexpr qint64 MaxChipEraseNs = qint64(10) * 1000 * 1000 * 1000;
    enum Status : quint8 { WriteInProgress = 0x01, WriteEnableLatch = 0x02 };
    enum Command : quint8 {
        WriteEnable = 0x06,
        ReadStatus = 0x05,
        ChipErase = 0xC7,
        PageProgram = 0x02,
        ReadData = 0x03
    };

    explicit SimM25p40(quint8 slaveSelect);

    QString typeName() const override { return QStringLiteral("M25P40"); }
    void powerCycle() override;

    int imageSize() const override { return MemorySize; }
    QByteArray peek(int offset, int count) const override;
    void poke(int offset, const QByteArray &bytes) override;
    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject &object, QString *error) override;

    // The SPI side, driven by the bridge.
    void setSlaveSelect(bool low) override;
    bool isSelected() const override { return m_selected; }
    quint8 shift(quint8 byte) override;
    quint8 status() const;

    void setBusyTimes(qint64 pageProgramNs, qint64 chipEraseNs);
    void holdBusy(bool hold) { m_heldBusy = hold; }

protected:
    void gpioChanged(quint8 before) override;

private:
    bool busy() const;
    void updateSelection();
    void commandEnded();

    QByteArray m_memory;
    quint8 m_gpioSelect = 0;
    quint8 m_gpioEnable = 0;
    bool m_slaveSelect = false;
    bool m_selected = false;
    bool m_latch = false;
    bool m_heldBusy = false;
    qint64 m_pageProgramNs = DefaultPageProgramNs;
    qint64 m_chipEraseNs = DefaultChipEraseNs;
    // The command being received: its bytes so far, the address, a page program's bytes.
    int m_command = -1;
    int m_count = 0;
    int m_address = 0;
    QByteArray m_page;
};
