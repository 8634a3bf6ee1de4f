/*
 * Puts the second hardware version together from boards 51 to 54, in the same order of functions
 * as the first version's boards 1 to 4.
 */
#include "vrx2001interfacev2.h"

#include "vrx2001devicesinterface.h"
#include "vrx2_51subassembly.h"
#include "vrx2_52subassembly.h"
#include "vrx2_53subassembly.h"
#include "vrx2_54subassembly.h"

Vrx2001Interfacev2::Vrx2001Interfacev2(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Vrx2_51Subassembly(this));
    addSubassembly(new Vrx2_52Subassembly(this));
    addSubassembly(new Vrx2_53Subassembly(this));
    addSubassembly(new Vrx2_54Subassembly(this));
}

DeviceCommand *Vrx2001Interfacev2::selectBusCommand(const int &busNumber)
{
    // The GPIO values are borrowed from Vrx2001DevicesInterface, so changing them there changes
    // bus switching here too.
    return gpioBusSelectCommand(busController(), busNumber, Vrx2001DevicesInterface::Bus0GpioValue,
                                Vrx2001DevicesInterface::Bus1GpioValue);
}
