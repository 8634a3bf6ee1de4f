#pragma once

#include "productinterface.h"
#include "vrx2001_export.h"

// The VRX2-001 of the second hardware version: X9408 potentiometers. Receive, transmit, control and volume boards in
// that order on two I2C buses, switched by the bridge's GPIO port. The receive board's DS4520
// U55 at bus 0, A0h comes first, so it holds the product data header in both versions.
class VRX2001_EXPORT Vrx2001Interfacev2 : public ProductInterface
{
    Q_OBJECT

public:
    explicit Vrx2001Interfacev2(QObject *parent = nullptr);

    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;
};
