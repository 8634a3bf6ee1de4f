#pragma once

#include "productinterface.h"
#include "vrx001_export.h"

// The first-hardware VRX-001: the VA39-001 boards under their VRX names on two I2C buses,
// switched by the bridge's GPIO port as on every VA39 board pair.
class VRX001_EXPORT Vrx001Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Vrx001Interface(QObject *parent = nullptr);

    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;
};
