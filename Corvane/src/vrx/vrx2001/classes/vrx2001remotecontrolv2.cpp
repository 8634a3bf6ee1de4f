/*
 * Hands each row update, model read, model write and watchdog query to the statics of
 * Vrx2001RemoteControl, so both hardware versions work from one row mapping. This class supplies
 * just itself, the model and deviceValues.
 */
#include "vrx2001remotecontrolv2.h"

#include "vrx2001remotecontrol.h"

Vrx2001RemoteControlv2::Vrx2001RemoteControlv2(CvnModel *model, QObject *parent)
    : Vrx2001AbstractRemoteControlv2(model, parent, WriteAllOnOpen)
{
}

Vrx2001RemoteControlv2::~Vrx2001RemoteControlv2() = default;

void Vrx2001RemoteControlv2::updateRowInDevice(const int &row)
{
    Vrx2001RemoteControl::_updateRowInDevice(this, row);
}

void Vrx2001RemoteControlv2::setModelData()
{
    Vrx2001RemoteControl::_setModelData(model, deviceValues);
}

void Vrx2001RemoteControlv2::getModelData()
{
    Vrx2001RemoteControl::_getModelData(model, deviceValues);
}

bool Vrx2001RemoteControlv2::watchDogEnabled() const
{
    return Vrx2001RemoteControl::_watchDogEnabled(model);
}
