#pragma once

#include "simivrpot.h"

// X95840 quad potentiometer: wipers and IVRs 00h-03h, access control register at 08h.
class SimX95840 : public SimIvrPot
{
public:
    explicit SimX95840(quint8 address);
    QString typeName() const override { return QStringLiteral("X95840"); }
};
