/*
 * Builds the two second-hardware boards as children of this interface; bus selection is on and the
 * switch command again comes from Va39001Interface.
 */
#include "vrx001interfacev2.h"

#include "va39001interface.h"
#include "vrx_51subassembly.h"
#include "vrx_52subassembly.h"

Vrx001Interfacev2::Vrx001Interfacev2(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Vrx_51Subassembly(this));
    addSubassembly(new Vrx_52Subassembly(this));
}

DeviceCommand *Vrx001Interfacev2::selectBusCommand(const int &busNumber)
{
    return Va39001Interface::busSelectCommand(busController(), busNumber);
}
