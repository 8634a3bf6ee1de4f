#pragma once

#include "siminstructionpot.h"

// X9408 quad 64-tap potentiometer. Its address byte 0101 A3 A2 A1 A0 has no read flag: the chip
// acknowledges its own byte only, and the instruction byte says what happens. Each wiper p has a
// 6-bit wiper counter register (WCR) and four non-volatile data registers R0-R3 (image "memory":
// pot p register r at 4p + r). Instructions, executed at the stop: A0h|p v (write WCR),
// C0h|r<<2|p v (write data register), D0h|r<<2|p (data register to WCR), E0h|r<<2|p (WCR to data
// register), 10h|r<<2 and 80h|r<<2 (the same for all four pots). A data register written starts
// the non-volatile store. The read instructions 90h|p and B0h|r<<2|p send the register in their
// own transfer, right after the instruction's acknowledge, which a bus master that writes and
// reads in separate segments cannot take: written alone they change nothing. At power-up each
// WCR takes its R0.
class SimX9408 : public SimInstructionPot
{
public:
    static constexpr int DataRegisters = 4;

    explicit SimX9408(quint8 address);

    QString typeName() const override { return QStringLiteral("X9408"); }
    bool acknowledges(quint8 addressByte) const override;
    // Never addressed for a read: no address byte of its own has a read flag.
    quint8 read() override;
    // A write of a data register, or a wiper counter saved into one.
    bool startsStore(const QByteArray &written) const override;
    qint64 storeTimeNs() const override { return StoreNs; }
    // The non-volatile write cycle's longest time.
    static constexpr qint64 StoreNs = 10 * 1000 * 1000;
    // Sets the WCRs and their R0 registers.
    void poke(int offset, const QByteArray &bytes) override;

protected:
    void execute(const QByteArray &frame) override;
    void powerUp() override;
};
