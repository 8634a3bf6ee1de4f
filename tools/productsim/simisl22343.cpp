/*
 * Gives the shared wiper and register model this part's sizes, register address and power-up
 * values.
 */
#include "simisl22343.h"

namespace {
constexpr int GeneralPurposeBytes = 11;
constexpr quint8 AccessControl = 0x10;
constexpr quint8 Isl22343MidScale = 0x40; // 128 taps
}

SimIsl22343::SimIsl22343(quint8 address)
    : SimIvrPot(address, GeneralPurposeBytes, AccessControl, Isl22343MidScale,
                VolatileBit | ShutdownBit, NewAccessControl)
{
}
