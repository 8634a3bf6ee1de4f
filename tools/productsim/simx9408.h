#pragma once

#include "siminstructionpot.h"

// X9408 quad 64-tap potentiometer. Its address byte has no read flag: the whole byte is the
// address and the instruction byte says what happens. Each wiper p has a 6-bit wiper counter
// register (WCR) and four non-volatile data registers R0-R3 (image "memory": pot p register r
// at 4p + r). Instructions, executed at the stop: A0h|p v (write WCR), C0h|r<<2|p v (write data
// register), D0h|r<<2|p (data register to WCR), E0h|r<<2|p (WCR to data register), 10h|r<<2 and
// 80h|r<<2 (the same for all four pots). The read instructions 90h|p (WCR) and B0h|r<<2|p (data
// register) send their register in the bridge's write-then-read: the instruction alone written,
// then a repeated start to the address with bit 0 set, which the chip takes only there, and one
// byte read. At power-up each WCR takes its R0.
class SimX9408 : public SimInstructionPot
{
public:
    static constexpr int DataRegisters = 4;

    explicit SimX9408(quint8 address);

    QString typeName() const override { return QStringLiteral("X9408"); }
    bool acknowledges(quint8 addressByte) const override;
    void begin(bool read) override;
    quint8 read() override;
    void end() override;
    // A write of a data register, or a wiper counter saved into one.
    bool startsStore(const QByteArray &written) const override;
    qint64 storeTimeNs() const override { return StoreNs; }
    static constexpr qint64 StoreNs = 10 * 1000 * 1000;
    // Sets the WCRs and their R0 registers.
    void poke(int offset, const QByteArray &bytes) override;

protected:
    void execute(const QByteArray &frame) override;
    void powerUp() override;

private:
    // A read instruction written alone, so far in this transfer.
    bool readInstructionPending() const;

    static constexpr int NoRead = -1;
    // The read instruction whose register the read sends; NoRead once it is sent.
    int m_readInstruction = NoRead;
};
