#pragma once

#include "productinterface.h"
#include "va38001_export.h"

class I2CBusController;

// The first-revision VA38-001 on its two I2C buses: the receive board on bus 0, the transmit
// board on bus 1, switched by the bridge's GPIO port.
class VA38001_EXPORT Va38001Interface : public ProductInterface
{
    Q_OBJECT

public:
    // The bridge's GPIO port value that connects each bus.
    static constexpr quint8 Bus0GpioValue = 0x0F;
    static constexpr quint8 Bus1GpioValue = 0x07;

    explicit Va38001Interface(QObject *parent = nullptr);

    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;

    // The bus switch of both VA38-001 board pairs, built by the given bridge.
    static DeviceCommand *busSelectCommand(I2CBusController *controller, int busNumber);
};
