#pragma once

#include "va39060.h"
#include "va39n60_export.h"

// The VA39-N60 expander: the VA39-060 behind an NVG faceplate.
class VA39N60_EXPORT Va39N60 : public Va39060
{
    Q_OBJECT

public:
    Va39N60();
    ~Va39N60() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
