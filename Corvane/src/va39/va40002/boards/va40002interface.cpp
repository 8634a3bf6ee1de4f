/*
 * Joins the receive and transmit boards behind a bus switch; the switch command comes from
 * Va39001Interface, built with this interface's own bus controller.
 */
#include "va40002interface.h"

#include "va39001interface.h"
#include "va40_1subassembly.h"
#include "va40_2subassembly.h"

Va40002Interface::Va40002Interface(QObject *parent) : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Va40_1Subassembly(this));
    addSubassembly(new Va40_2Subassembly(this));
}

DeviceCommand *Va40002Interface::selectBusCommand(const int &busNumber)
{
    return Va39001Interface::busSelectCommand(busController(), busNumber);
}
