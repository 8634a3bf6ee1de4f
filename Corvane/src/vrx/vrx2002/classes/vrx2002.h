#pragma once

#include "vrx2004v2.h"
#include "vrx2002_export.h"

// The VRX2-002: a second-version VRX2-004 with a speaker amplifier on its own connector P8. Only
// its face picture and its wiring sheets differ.
class VRX2002_EXPORT Vrx2002 : public Vrx2004v2
{
    Q_OBJECT

public:
    Vrx2002();

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
