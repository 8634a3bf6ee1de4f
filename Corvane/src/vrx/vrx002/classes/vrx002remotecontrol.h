#pragma once

#include "vrx001remotecontrol.h"
#include "vrx002_export.h"

// Live control of a VRX-002: the VRX-001 first version's, with the expander writes passing
// through a write of its own.
class VRX002_EXPORT Vrx002RemoteControl : public Vrx001RemoteControl
{
    Q_OBJECT

public:
    explicit Vrx002RemoteControl(CvnModel *model, QObject *parent = nullptr);

    // An expander given as 0 gets the pull-ups E0h and 01h; every other write goes unchanged.
    void writeDS4520(const int &address, const unsigned char &ioControl0, const unsigned char &ioControl1,
                     const unsigned char &pullUp0, const unsigned char &pullUp1) override;
};
