#pragma once

#include "productinterface.h"
#include "va12001_export.h"

// The VA12-001 on its two I2C buses: its receive board and the VRX2 volume board on bus 0, its
// transmit board and the VRX2 control board (with the bridge) on bus 1, switched by the bridge's
// GPIO port.
class VA12001_EXPORT Va12001Interface : public ProductInterface
{
    Q_OBJECT

public:
    // The bridge's GPIO port value that connects each bus.
    static constexpr quint8 Bus0GpioValue = 0x08;
    static constexpr quint8 Bus1GpioValue = 0x00;

    explicit Va12001Interface(QObject *parent = nullptr);

    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;
};
