#pragma once

#include "va39001.h"
#include "va39n11_export.h"

// The VA39-N11 audio controller, first board revision: the VA39-001 behind an NVG faceplate,
// with J1 pins 15/34 wired as a receive mute input.
class VA39N11_EXPORT Va39N11 : public Va39001
{
    Q_OBJECT

public:
    Va39N11();
    ~Va39N11() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createPanel(const int &index) override;
};
