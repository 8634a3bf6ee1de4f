/*
 * Starts the EEPROM erased to FFh and keeps write pointers inside one page.
 */
#include "simcat24aa02.h"

namespace {
constexpr char Erased = char(0xFF);
}

SimCat24aa02::SimCat24aa02(quint8 address)
    : SimMemoryChip(address, QByteArray(MemorySize, Erased))
{
}

quint8 SimCat24aa02::nextWritePointer(quint8 reg) const
{
    return rollInPage(reg, PageSize);
}
