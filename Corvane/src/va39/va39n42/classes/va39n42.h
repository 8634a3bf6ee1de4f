#pragma once

#include "va39002.h"
#include "va39n42_export.h"

// The VA39-N42 passenger RX ISO audio controller: the VA39-002 behind an NVG faceplate, whose pin
// page leaves out the multi-function switch and J2 pin 6.
class VA39N42_EXPORT Va39N42 : public Va39002
{
    Q_OBJECT

public:
    Va39N42();
    ~Va39N42() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
