#pragma once

#include "productinterface.h"
#include "vrx001_export.h"

// The second-hardware VRX-001: the second-revision VA39-001 boards under their VRX names, the
// same bus switch.
class VRX001_EXPORT Vrx001Interfacev2 : public ProductInterface
{
    Q_OBJECT

public:
    explicit Vrx001Interfacev2(QObject *parent = nullptr);

    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;
};
