/*
 * Puts the first hardware version together from its four boards, and turns a bus number into a
 * command for the bridge's GPIO port.
 */
#include "vrx2001devicesinterface.h"

#include "vrx2_1subassembly.h"
#include "vrx2_2subassembly.h"
#include "vrx2_3subassembly.h"
#include "vrx2_4subassembly.h"

Vrx2001DevicesInterface::Vrx2001DevicesInterface(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Vrx2_1Subassembly(this));
    addSubassembly(new Vrx2_2Subassembly(this));
    // This board also creates the SC18IM700 bridge and gives it this interface as parent.
    addSubassembly(new Vrx2_3Subassembly(this));
    addSubassembly(new Vrx2_4Subassembly(this));
}

DeviceCommand *Vrx2001DevicesInterface::selectBusCommand(const int &busNumber)
{
    return gpioBusSelectCommand(busController(), busNumber, Vrx2001DevicesInterface::Bus0GpioValue,
                                Vrx2001DevicesInterface::Bus1GpioValue);
}
