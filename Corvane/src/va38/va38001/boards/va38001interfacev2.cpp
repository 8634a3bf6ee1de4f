/*
 * Sets up the second-revision boards and borrows the bus switch from Va38001Interface, passing its
 * own controller so that the command is built by this interface's bridge.
 */
#include "va38001interfacev2.h"

#include "va38001interface.h"
#include "va38_51subassembly.h"
#include "va38_52subassembly.h"

Va38001Interfacev2::Va38001Interfacev2(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Va38_51Subassembly(this));
    addSubassembly(new Va38_52Subassembly(this));
}

DeviceCommand *Va38001Interfacev2::selectBusCommand(const int &busNumber)
{
    return Va38001Interface::busSelectCommand(busController(), busNumber);
}
