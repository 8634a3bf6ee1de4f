#pragma once

#include "va39002.h"
#include "va39n02_export.h"

// The VA39-N02 audio controller, first board revision: the VA39-002 behind an NVG faceplate.
class VA39N02_EXPORT Va39N02 : public Va39002
{
    Q_OBJECT

public:
    Va39N02();
    ~Va39N02() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
