#pragma once

#include "simregisterchip.h"

// Quad potentiometer of the Intersil kind: wiper registers 0-3, each backed by a non-volatile
// initial value register (IVR), optional general-purpose EEPROM after them, and an access
// control register whose VOL bit (7) makes wiper writes volatile. With VOL clear a wiper
// write also stores its IVR. At power-up each wiper takes its IVR.
class SimIvrPot : public SimRegisterChip
{
public:
    static constexpr int Wipers = 4;

    SimIvrPot(quint8 address, int generalPurposeBytes, quint8 accessControlRegister,
              quint8 newWiper);

    int imageSize() const override { return m_memory.size(); }
    QByteArray peek(int offset, int count) const override;
    void poke(int offset, const QByteArray &bytes) override;
    QJsonObject toJson() const override;
    bool fromJson(const QJsonObject &object, QString *error) override;

protected:
    quint8 readRegister(quint8 reg) const override;
    void storeRegister(quint8 reg, quint8 value) override;
    quint8 nextReadPointer(quint8 reg) const override;
    quint8 nextWritePointer(quint8 reg) const override;

private:
    bool volatileWrites() const;

    quint8 m_acrRegister;
    quint8 m_newWiper;
    QByteArray m_memory; // IVRs, then general-purpose EEPROM
    QByteArray m_wipers;
    quint8 m_acr = 0;
};
