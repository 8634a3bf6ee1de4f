#pragma once

#include "simchip.h"

// A chip on the SPI bus of an I2C-to-SPI bridge (simsc18is602.h). It is on no I2C address: its
// image "address" is the bridge's slave-select line that selects it (01h SS0, 02h SS1, 04h SS2,
// 08h SS3). The bridge selects it, shifts bytes through it and deselects it; a command ends at
// the deselection.
class SimSpiChip : public SimChip
{
public:
    using SimChip::SimChip;

    bool acknowledges(quint8 addressByte) const override;
    // Not on I2C (see acknowledges): the bridge never drives it there.
    void begin(bool read) override;
    bool write(quint8 byte) override;
    quint8 read() override;
    void end() override;

    quint8 slaveSelectLine() const { return address(); }
    virtual void setSlaveSelect(bool low) = 0;
    virtual bool isSelected() const = 0;
    // One byte out to the chip, one back (a line it does not drive reads high).
    virtual quint8 shift(quint8 byte) = 0;

    static constexpr quint8 IdleLine = 0xFF;

protected:
    // A program or write cycle of the given length starts: busy from the earliest moment the
    // bytes that started it can have been sent, judged at the latest.
    void startBusy(qint64 ns) { m_busyUntilNs = earliestNs() + ns; }
    bool busyCycle() const { return nowNs() < m_busyUntilNs; }

private:
    qint64 m_busyUntilNs = 0;
};
