#include "va39001interface.h"

#include "i2cbuscontroller.h"
#include "logger.h"
#include "va39_1subassembly.h"
#include "va39_2subassembly.h"

Va39001Interface::Va39001Interface(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Va39_1Subassembly(this));
    addSubassembly(new Va39_2Subassembly(this));
}

DeviceCommand *Va39001Interface::selectBusCommand(const int &busNumber)
{
    return busSelectCommand(busController(), busNumber);
}

DeviceCommand *Va39001Interface::busSelectCommand(I2CBusController *controller, int busNumber)
{
    if (busNumber != 0 && busNumber != 1)
        return nullptr;
    if (!controller) {
        LOG_WARNING() << "No bus controller to select bus" << busNumber;
        return nullptr;
    }
    const quint8 value = busNumber == 0 ? Bus0GpioValue : Bus1GpioValue;
    return new DeviceCommand(QStringLiteral("Select Bus%1").arg(busNumber), controller->writeGpio(value));
}
