/*
 * Builds the first-revision bus interface from its receive and transmit boards, and makes
 * bus-select commands through a static helper that needs no interface object, only a controller.
 */
#include "va39001interface.h"

#include "va39_1subassembly.h"
#include "va39_2subassembly.h"

Va39001Interface::Va39001Interface(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Va39_1Subassembly(this));
    addSubassembly(new Va39_2Subassembly(this));
}

DeviceCommand *Va39001Interface::selectBusCommand(const int &busNumber)
{
    return busSelectCommand(busController(), busNumber);
}

DeviceCommand *Va39001Interface::busSelectCommand(I2CBusController *controller, int busNumber)
{
    return gpioBusSelectCommand(controller, busNumber, Bus0GpioValue, Bus1GpioValue);
}
