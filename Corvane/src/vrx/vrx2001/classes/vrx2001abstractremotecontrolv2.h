#pragma once

#include "vrx2001abstractremotecontrol.h"
#include "vrx2001_export.h"

// The dual remote audio controllers' engine of the second hardware version: X95840
// potentiometers in place of the ISL22343, everything else the first version's.
class VRX2001_EXPORT Vrx2001AbstractRemoteControlv2 : public Vrx2001AbstractRemoteControl
{
    Q_OBJECT

public:
    Vrx2001AbstractRemoteControlv2(CvnModel *model, QObject *parent, const openActions &openAction);
    ~Vrx2001AbstractRemoteControlv2() override;

    bool readAll(const bool &volatileMemory) override;
    int wiperTaps() const override;
    void initializeDigitalPotentiometer(const int &address, const bool &eepromWrites) override;
    void writeDevice7(const Values &value) override;

    using Vrx2001AbstractRemoteControl::writeDevice3;
    using Vrx2001AbstractRemoteControl::writeDevice4;
    using Vrx2001AbstractRemoteControl::writeDevice5;
    using Vrx2001AbstractRemoteControl::writeDevice6;
    // The wipers through the X95840 write; writing a value goes on through the first version's,
    // the same transfer.
    void writeDevice3(const Values &value);
    void writeDevice4(const Values &value);
    void writeDevice5(const Values &value);
    void writeDevice6(const Values &value);
};
