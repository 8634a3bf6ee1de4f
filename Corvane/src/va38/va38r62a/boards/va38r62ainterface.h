#pragma once

#include "productinterface.h"
#include "va38r62a_export.h"

// The VA38-R62A on its two I2C buses: the receive board on bus 0, the transmit board with the
// bridge on bus 1, switched by the bridge's GPIO port as on the VA38-001.
class VA38R62A_EXPORT Va38R62AInterface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va38R62AInterface(QObject *parent = nullptr);

    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;
};
