#pragma once

#include "productinterface.h"
#include "va40002_export.h"

// The first-revision VA40-002 on its two I2C buses: the VA40-1 receive board on bus 0, the VA40-2
// transmit board (with the bridge) on bus 1, switched as every VA39 board pair.
class VA40002_EXPORT Va40002Interface : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va40002Interface(QObject *parent = nullptr);

    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;
};
