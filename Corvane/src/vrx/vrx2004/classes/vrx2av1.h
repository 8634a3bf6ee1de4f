#pragma once

#include "vrx2004v2.h"
#include "vrx2004_export.h"

// The VRX2-AV1: a second-version VRX2-004 with the VRX2-55 transmit and VRX2-56 control boards,
// ground crew and COM select keys on its connectors, and pictures and sheets of its own.
class VRX2004_EXPORT Vrx2AV1 : public Vrx2004v2
{
    Q_OBJECT

public:
    Vrx2AV1();

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    void createRemoteControlObject() override;

    // Positions of the boards the VRX2-AV1 has in place of the VRX2-52 and VRX2-53.
    static constexpr int TransmitBoard = 1;
    static constexpr int ControlBoard = 2;
};
