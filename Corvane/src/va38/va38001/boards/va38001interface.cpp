#include "va38001interface.h"

#include "i2cbuscontroller.h"
#include "logger.h"
#include "va38_1subassembly.h"
#include "va38_2subassembly.h"

Va38001Interface::Va38001Interface(QObject *parent)
    : ProductInterface(parent)
{
    setBusSelect(true);
    addSubassembly(new Va38_1Subassembly(this));
    addSubassembly(new Va38_2Subassembly(this));
}

DeviceCommand *Va38001Interface::selectBusCommand(const int &busNumber)
{
    return busSelectCommand(busController(), busNumber);
}

DeviceCommand *Va38001Interface::busSelectCommand(I2CBusController *controller, int busNumber)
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
