/*
 * Assembles the product from its four boards, created as children of the interface, and builds the
 * command that switches the bridge between the two buses.
 */
#include "v516c001interface.h"

#include "devicecommand.h"
#include "i2cbuscontroller.h"
#include "v516c_1subassembly.h"
#include "v516c_2subassembly.h"
#include "v516c_4subassembly.h"
#include "v516c_7subassembly.h"

V516C001Interface::V516C001Interface(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    // The control board first: its EEPROM holds the product data header.
    addSubassembly(new V516c_4Subassembly(this));
    addSubassembly(new V516c_1Subassembly(this));
    addSubassembly(new V516c_7Subassembly(this));
    addSubassembly(new V516c_2Subassembly(this));
}

DeviceCommand *V516C001Interface::selectBusCommand(const int &busNumber)
{
    // Port value 0x08 leads to the bus 0 board, 0x00 to the boards on bus 1.
    return gpioBusSelectCommand(busController(), busNumber, Bus0GpioValue, Bus1GpioValue);
}
