/*
 * Replaces the chip-specific steps of the first version's engine with those for the X95840. The
 * inherited engine keeps the wiper table, the expander handling and the decoding; it picks up
 * setup and scaling through virtual calls, and the wiper read through the function passed to
 * readAllDual.
 */
#include "vrx2001abstractremotecontrolv2.h"

#include "vrx001abstractremotecontrolv2.h"

Vrx2001AbstractRemoteControlv2::Vrx2001AbstractRemoteControlv2(CvnModel *model, QObject *parent,
                                                               const openActions &openAction)
    : Vrx2001AbstractRemoteControl(model, parent, openAction)
{
}

Vrx2001AbstractRemoteControlv2::~Vrx2001AbstractRemoteControlv2() = default;

bool Vrx2001AbstractRemoteControlv2::readAll(const bool &volatileMemory)
{
    return readAllDual(volatileMemory, Vrx001AbstractRemoteControlv2::readAllHeading(volatileMemory),
                       [this](const int &address) { readX95840(address); });
}

int Vrx2001AbstractRemoteControlv2::wiperTaps() const
{
    return X95840Taps;
}

void Vrx2001AbstractRemoteControlv2::initializeDigitalPotentiometer(const int &address, const bool &eepromWrites)
{
    Vrx001AbstractRemoteControlv2::initializeX95840(this, address, eepromWrites);
}

// Virtual, so the inherited updateDeviceValue lands here for the fifth chip. The four writers
// below only hide the inherited ones and run when called on this type.
void Vrx2001AbstractRemoteControlv2::writeDevice7(const Values &value)
{
    writeWiper(Potentiometer7, value, &AbstractRemoteControl::writeX95840);
}

void Vrx2001AbstractRemoteControlv2::writeDevice3(const Values &value)
{
    writeWiper(Potentiometer3, value, &AbstractRemoteControl::writeX95840);
}

void Vrx2001AbstractRemoteControlv2::writeDevice4(const Values &value)
{
    writeWiper(Potentiometer4, value, &AbstractRemoteControl::writeX95840);
}

void Vrx2001AbstractRemoteControlv2::writeDevice5(const Values &value)
{
    writeWiper(Potentiometer5, value, &AbstractRemoteControl::writeX95840);
}

void Vrx2001AbstractRemoteControlv2::writeDevice6(const Values &value)
{
    writeWiper(Potentiometer6, value, &AbstractRemoteControl::writeX95840);
}
