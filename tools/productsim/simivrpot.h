#pragma once

#include "simmemorychip.h"

// Quad potentiometer of the Intersil kind: wiper registers 0-3, each backed by a non-volatile
// initial value register (IVR), optional general-purpose EEPROM after them, and an access
// control register whose VOL bit (7) makes wiper writes volatile. With VOL clear a wiper
// write also stores its IVR. The access control register keeps the bits of `acrBits` (VOL,
// and on parts that have it SHDN, bit 6) and reads the others as 0, except the read-only WIP
// bit (5) of a part that answers while it stores. At power-up each wiper takes its IVR and the
// access control register takes `newAcr`. The memory holds the IVRs, then the
// general-purpose EEPROM; the image shows the wipers in place of the IVRs, and the access control
// register ("accessControl") while it holds other than it powers up with; peek at its register
// alone reads it.
class SimIvrPot : public SimMemoryChip
{
public:
    static constexpr int Wipers = 4;

    static constexpr quint8 VolatileBit = 0x80;
    static constexpr quint8 ShutdownBit = 0x40;
    static constexpr quint8 WriteInProgressBit = 0x20;

    SimIvrPot(quint8 address, int generalPurposeBytes, quint8 accessControlRegister,
              quint8 newWiper, quint8 acrBits = VolatileBit, quint8 newAcr = 0);

    QByteArray peek(int offset, int count) const override;
    void poke(int offset, const QByteArray &bytes) override;
    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject &object, QString *error) override;
    void powerCycle() override;
    // An IVR (not while VOL is set) or the general-purpose EEPROM.
    bool startsStore(const QByteArray &written) const override;
    qint64 storeTimeNs() const override { return StoreNs; }
    static constexpr qint64 StoreNs = 20 * 1000 * 1000;

protected:
    // The bits a wiper and its IVR keep; all eight unless the part has fewer taps.
    virtual quint8 wiperBits() const { return 0xFF; }

    quint8 nextReadPointer(quint8 reg) const override;
    quint8 nextWritePointer(quint8 reg) const override;
    quint8 readRegister(quint8 reg) const override;
    void storeRegister(quint8 reg, quint8 value) override;

private:
    bool volatileWrites() const;

    quint8 m_acrRegister;
    quint8 m_acrBits;
    quint8 m_newAcr;
    QByteArray m_wipers;
    quint8 m_acr;
};
