/*
 * Registers the product's four subassemblies, each with the interface as parent, and turns a bus
 * number into the GPIO command that connects it.
 */
#include "va12001interface.h"

#include "devicecommand.h"
#include "va12_8subassembly.h"
#include "va12_9subassembly.h"
#include "vrx2_53subassembly.h"
#include "vrx2_54subassembly.h"

Va12001Interface::Va12001Interface(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    // The receive board first: its expander's EEPROM holds the product data header.
    addSubassembly(new Va12_8Subassembly(this));
    addSubassembly(new Va12_9Subassembly(this));
    addSubassembly(new Vrx2_53Subassembly(this));
    addSubassembly(new Vrx2_54Subassembly(this));
}

DeviceCommand *Va12001Interface::selectBusCommand(const int &busNumber)
{
    // The order of the values counts: 0x08 for bus 0 comes before 0x00 for bus 1.
    return gpioBusSelectCommand(busController(), busNumber, Bus0GpioValue, Bus1GpioValue);
}
