/*
 * Gives SPI chips inert I2C handlers: no address acknowledged, no byte taken, reads idle high.
 */
#include "simspichip.h"

bool SimSpiChip::acknowledges(quint8) const
{
    return false;
}

void SimSpiChip::begin(bool)
{
}

bool SimSpiChip::write(quint8)
{
    return false;
}

quint8 SimSpiChip::read()
{
    return IdleLine;
}

void SimSpiChip::end()
{
}
