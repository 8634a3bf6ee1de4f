/*
 * Builds the two first-hardware boards as children of this interface, turns bus selection on and
 * has Va39001Interface make the switch command for its bus controller.
 */
#include "vrx001interface.h"

#include "va39001interface.h"
#include "vrx_1subassembly.h"
#include "vrx_2subassembly.h"

Vrx001Interface::Vrx001Interface(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Vrx_1Subassembly(this));
    addSubassembly(new Vrx_2Subassembly(this));
}

DeviceCommand *Vrx001Interface::selectBusCommand(const int &busNumber)
{
    return Va39001Interface::busSelectCommand(busController(), busNumber);
}
