/*
 * Same arrangement as Va40002Interface but with the VA40-51 and VA40-52 boards; the bus command
 * again comes from the shared Va39001Interface function.
 */
#include "va40002interfacev2.h"

#include "va39001interface.h"
#include "va40_51subassembly.h"
#include "va40_52subassembly.h"

Va40002Interfacev2::Va40002Interfacev2(QObject *parent) : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Va40_51Subassembly(this));
    addSubassembly(new Va40_52Subassembly(this));
}

DeviceCommand *Va40002Interfacev2::selectBusCommand(const int &busNumber)
{
    return Va39001Interface::busSelectCommand(busController(), busNumber);
}
