#pragma once

#include "vrx2001remotecontrolv2.h"
#include "vrx2004_export.h"

// Live control of a VRX2-AV1: the VRX2-001 second version's, with other pull-ups for an
// expander named by address 0.
class VRX2004_EXPORT Vrx2AV1RemoteControl : public Vrx2001RemoteControlv2
{
    Q_OBJECT

public:
    explicit Vrx2AV1RemoteControl(CvnModel *model, QObject *parent = nullptr);

    void writeDS4520(const int &address, const unsigned char &ioControl0, const unsigned char &ioControl1,
                     const unsigned char &pullUp0, const unsigned char &pullUp1) override;
};
