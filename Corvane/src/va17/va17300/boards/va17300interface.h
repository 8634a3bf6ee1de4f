#pragma once

#include "productinterface.h"
#include "va17300_export.h"

// The VA17-300 on two I2C buses: the message generator board on bus 0, the analog input board on
// both, switched by the bridge's GPIO line 4.
class VA17300_EXPORT Va17300Interface : public ProductInterface
{
    Q_OBJECT

public:
    // The bridge's GPIO port value that connects each bus: line 4 low for bus 0, high for bus 1.
    static constexpr quint8 Bus0GpioValue = 0x0F;
    static constexpr quint8 Bus1GpioValue = 0x1F;

    explicit Va17300Interface(QObject *parent = nullptr);

    DeviceCommandList initializeMasterBusController() override;
    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;
};
