#pragma once

#include "va15001.h"
#include "va15bt1_export.h"

// The VA15-BT1: the VA15-001 adapter with a WT32 Bluetooth module for a phone or a music
// player beside the radio. Board, interface and switch pictures are the VA15-001's.
class VA15BT1_EXPORT Va15BT1 : public Va15001
{
    Q_OBJECT

public:
    Va15BT1();
    ~Va15BT1() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createPanel(const int &index) override;
};
