/*
 * Puts the two boards together, receive board first, and builds bus switching commands with the
 * VA38-001's helper and this product's own bus controller.
 */
#include "va38r62ainterface.h"

#include "va38001interface.h"
#include "va38_57subassembly.h"
#include "va38_58subassembly.h"

Va38R62AInterface::Va38R62AInterface(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Va38_57Subassembly(this));
    addSubassembly(new Va38_58Subassembly(this));
}

DeviceCommand *Va38R62AInterface::selectBusCommand(const int &busNumber)
{
    return Va38001Interface::busSelectCommand(busController(), busNumber);
}
