#pragma once

#include "va12001.h"
#include "va12070_export.h"

// The VA12-070: a VA12-001 with its own model code, faceplate and sheet forms; boards, product
// control, relays and console commands are the VA12-001's.
class VA12070_EXPORT Va12070 : public Va12001
{
    Q_OBJECT

public:
    Va12070();
    ~Va12070() override;

    CvnProduct *create() override;
    void createModel() override;
    // Its own faceplate and sheets; every other panel is the VA12-001's.
    void createPanel(const int &index) override;
};
