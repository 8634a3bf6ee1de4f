#pragma once

#include "simivrpot.h"

// ISL22343 quad potentiometer, 128 taps: IVR0-IVR3 (seven bits each) with 11 general-purpose
// EEPROM bytes at 04h-0Eh, access control register at 10h (VOL and SHDN).
class SimIsl22343 : public SimIvrPot
{
public:
    explicit SimIsl22343(quint8 address);
    QString typeName() const override { return QStringLiteral("ISL22343"); }

protected:
    quint8 wiperBits() const override { return 0x7F; }
};
