/*
 * Gives the second generation's engine the first version's row handling by calling that version's
 * static helpers on this object's model and value map.
 */
#include "vrx001remotecontrolv2.h"

#include "vrx001remotecontrol.h"

Vrx001RemoteControlv2::Vrx001RemoteControlv2(CvnModel *model, QObject *parent)
    : Vrx001AbstractRemoteControlv2(model, parent, ReadAllOnOpen)
{
}

void Vrx001RemoteControlv2::updateRowInDevice(const int &row)
{
    loadModelData();
    const int value = Vrx001RemoteControl::rowValue(row);
    // A negative value means the row has no device value, and nothing is written.
    if (value >= 0)
        updateDeviceValue(Values(value));
}

void Vrx001RemoteControlv2::setModelData()
{
    Vrx001RemoteControl::_setModelData(model, deviceValues);
}

void Vrx001RemoteControlv2::getModelData()
{
    Vrx001RemoteControl::_getModelData(model, deviceValues);
}

bool Vrx001RemoteControlv2::watchDogEnabled() const
{
    return Vrx001RemoteControl::_watchDogEnabled(model);
}
