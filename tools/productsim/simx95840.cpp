#include "simx95840.h"

namespace {
constexpr quint8 AccessControl = 0x08;
constexpr quint8 MidScale = 0x80; // 256 taps
}

SimX95840::SimX95840(quint8 address)
    : SimIvrPot(address, 0, AccessControl, MidScale)
{
}
