#include "va17300interface.h"

#include "va17_1subassembly.h"
#include "va17_2subassembly.h"

Va17300Interface::Va17300Interface(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    // The first board first: its expander holds the product data header.
    addSubassembly(new Va17_1Subassembly(this));
    addSubassembly(new Va17_2Subassembly(this));
}

DeviceCommandList Va17300Interface::initializeMasterBusController()
{
    // Port configuration register 3 at 56h: GPIO line 4, the bus switch, a push-pull output.
    return configureGpioCommands(QByteArray::fromHex("02FF0356"));
}

DeviceCommand *Va17300Interface::selectBusCommand(const int &busNumber)
{
    return gpioBusSelectCommand(busController(), busNumber, Bus0GpioValue, Bus1GpioValue);
}
