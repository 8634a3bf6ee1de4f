#pragma once

#include "va39043.h"
#include "va39n43_export.h"

// The VA39-N43: the VA39-043 behind an NVG faceplate.
class VA39N43_EXPORT Va39N43 : public Va39043
{
    Q_OBJECT

public:
    Va39N43();
    ~Va39N43() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
