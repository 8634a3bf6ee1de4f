/*
 * Puts the receive and transmit boards on one interface and builds the command that switches
 * between their buses. The switch is static and takes the controller as a parameter, so
 * Va38001Interfacev2 can use it too.
 */
#include "va38001interface.h"

#include "va38_1subassembly.h"
#include "va38_2subassembly.h"

Va38001Interface::Va38001Interface(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Va38_1Subassembly(this));
    addSubassembly(new Va38_2Subassembly(this));
}

DeviceCommand *Va38001Interface::selectBusCommand(const int &busNumber)
{
    return busSelectCommand(busController(), busNumber);
}

DeviceCommand *Va38001Interface::busSelectCommand(I2CBusController *controller, int busNumber)
{
    return gpioBusSelectCommand(controller, busNumber, Bus0GpioValue, Bus1GpioValue);
}
