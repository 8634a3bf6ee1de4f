#pragma once

#include "productinterface.h"
#include "va38001_export.h"

// The second-revision VA38-001: X9408 potentiometers on both boards, the same bus switch as the
// first revision.
class VA38001_EXPORT Va38001Interfacev2 : public ProductInterface
{
    Q_OBJECT

public:
    explicit Va38001Interfacev2(QObject *parent = nullptr);

    // A new command without parent for bus 0 or 1, none for any other bus.
    DeviceCommand *selectBusCommand(const int &busNumber) override;
};
