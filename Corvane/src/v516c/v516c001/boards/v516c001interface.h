#pragma once

#include "productinterface.h"
#include "v516c001_export.h"

// The V516C-001 on its two I2C buses: the control board on bus 0, the receive, microphone and
// transmit boards on bus 1, switched by the bridge's GPIO port.
class V516C001_EXPORT V516C001Interface : public ProductInterface
{
    Q_OBJECT

public:
    // The bridge's GPIO port value that connects each bus.
    static constexpr quint8 Bus0GpioValue = 0x08;
    static constexpr quint8 Bus1GpioValue = 0x00;

    explicit V516C001Interface(QObject *parent = nullptr);

    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;
};
