#include "va17001interface.h"

#include "va17_001subassembly.h"

Va17001Interface::Va17001Interface(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Va17_001Subassembly(this));
}

DeviceCommandList Va17001Interface::initializeMasterBusController()
{
    // Port configuration register 3 at 55h, unlike the base's FFh.
    return configureGpioCommands(QByteArray::fromHex("02FF0355"));
}
