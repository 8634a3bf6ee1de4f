/*
 * Gives SimIvrPot the X95840's access control register address and mid-scale.
 */
#include "simx95840.h"

namespace {
constexpr quint8 X95840AccessControl = 0x08;
constexpr quint8 X95840MidScale = 0x80; // 256 taps
}

SimX95840::SimX95840(quint8 address)
    : SimIvrPot(address, 0, X95840AccessControl, X95840MidScale)
{
}
