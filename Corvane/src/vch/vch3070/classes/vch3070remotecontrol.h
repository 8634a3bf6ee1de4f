#pragma once

#include "vch3001remotecontrol.h"
#include "vch3070_export.h"

// The VCH3-001's live control of a VRX unit with the eight receive volume knobs on the wipers
// of the potentiometers at A8h, AAh and ACh (codes 18 to 28). The NAV knobs drive two and three
// wipers with one value; only the first of them is read back.
class VCH3070_EXPORT Vch3070RemoteControl : public Vch3001RemoteControl
{
    Q_OBJECT

public:
    using Vch3001RemoteControl::Vch3001RemoteControl;

    void setModelData() override;
    void getModelData() override;

protected:
    void updateRowInDevice(const int &row) override;
};
