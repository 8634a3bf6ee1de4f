#pragma once

#include "vrx001v2.h"
#include "vrx090_export.h"

// The VRX-090 remote audio controller: a VRX-001 of the second hardware version with two ICS
// inputs and an ICS output in place of the fourth and fifth navigation receivers, and an "ICS"
// page of its own in place of the VA39 tie-line page.
class VRX090_EXPORT Vrx090 : public Vrx001v2
{
    Q_OBJECT

public:
    // The VRX-001's panel count and connector maps; its own ICS page takes the place of the VA39's.
    static constexpr int Vrx090IcsPanelId = 13;

    Vrx090();
    ~Vrx090() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createRemoteControlObject() override;
    void createPanel(const int &index) override;
};
