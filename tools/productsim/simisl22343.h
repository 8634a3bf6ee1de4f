#pragma once

#include "simivrpot.h"

// ISL22343 quad potentiometer, 128 taps: IVR0-IVR3 (seven bits each) with 11 general-purpose
// EEPROM bytes at 04h-0Eh, access control register at 10h (VOL, SHDN, and WIP read-only);
// the access control register powers up 40h (SHDN set: the wipers work). While it stores it
// acknowledges, ignores writes and reads its access control register with WIP set.
class SimIsl22343 : public SimIvrPot
{
public:
    static constexpr quint8 NewAccessControl = ShutdownBit;

    explicit SimIsl22343(quint8 address);
    QString typeName() const override { return QStringLiteral("ISL22343"); }
    bool answersWhileStoring() const override { return true; }

protected:
    quint8 wiperBits() const override { return 0x7F; }
};
