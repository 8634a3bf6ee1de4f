#pragma once

#include "vrx001abstractremotecontrol.h"
#include "vrx001_export.h"

// The remote-control engine of the second hardware generation: X95840 potentiometers in place
// of the ISL22343, everything else the first generation's.
class VRX001_EXPORT Vrx001AbstractRemoteControlv2 : public Vrx001AbstractRemoteControl
{
    Q_OBJECT

public:
    using Vrx001AbstractRemoteControl::Vrx001AbstractRemoteControl;

    // The generation's first line of a read of all values.
    static QString readAllHeading(const bool &volatileMemory);
    // The set-up of one X95840 of an engine: non-volatile access on or off, verified.
    static void initializeX95840(AbstractRemoteControl *control, const int &address, const bool &eepromWrites);

    bool readAll(const bool &volatileMemory) override;
    int wiperTaps() const override;
    void initializeDigitalPotentiometer(const int &address, const bool &eepromWrites) override;
    void writeDevice3(const Values &value) override;
    void writeDevice4(const Values &value) override;
    void writeDevice5(const Values &value) override;
    void writeDevice6(const Values &value) override;
};
