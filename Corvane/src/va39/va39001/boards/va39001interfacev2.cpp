/*
 * Pairs the second-revision receive and transmit boards, and selects a bus with the first
 * revision's static helper, so both revisions switch buses alike.
 */
#include "va39001interfacev2.h"

#include "va39001interface.h"
#include "va39_51subassembly.h"
#include "va39_52subassembly.h"

Va39001Interfacev2::Va39001Interfacev2(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Va39_51Subassembly(this));
    addSubassembly(new Va39_52Subassembly(this));
}

DeviceCommand *Va39001Interfacev2::selectBusCommand(const int &busNumber)
{
    return Va39001Interface::busSelectCommand(busController(), busNumber);
}
