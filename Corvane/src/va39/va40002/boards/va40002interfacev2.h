#pragma once

#include "productinterface.h"
#include "va40002_export.h"

// The second-revision VA40-002: the VA40-51 receive board on bus 0, the VA40-52 transmit board
// (with the bridge) on bus 1, the same bus switch as the first revision.
class VA40002_EXPORT Va40002Interfacev2 : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va40002Interfacev2(QObject *parent = nullptr);

    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;
};
