#pragma once

#include "vrx001remotecontrolv2.h"
#include "vrx090_export.h"

// Live control of a VRX-090: the VRX-001 second version's, with the expander writes passing
// through a write of its own.
class VRX090_EXPORT Vrx090RemoteControl : public Vrx001RemoteControlv2
{
    Q_OBJECT

public:
    explicit Vrx090RemoteControl(CvnModel *model, QObject *parent = nullptr);

    // An expander given as 0 gets the pull-ups E0h and 01h; every other write goes unchanged.
    void writeDS4520(const int &address, const unsigned char &ioControl0, const unsigned char &ioControl1,
                     const unsigned char &pullUp0, const unsigned char &pullUp1) override;
};
