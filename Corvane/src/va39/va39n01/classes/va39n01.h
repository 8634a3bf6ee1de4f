#pragma once

#include "va39001.h"
#include "va39n01_export.h"

// The VA39-N01 audio controller, first board revision: the VA39-001 behind an NVG faceplate.
class VA39N01_EXPORT Va39N01 : public Va39001
{
    Q_OBJECT

public:
    Va39N01();
    ~Va39N01() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
