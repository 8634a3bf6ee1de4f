#pragma once

#include "va39n70.h"
#include "va39070_export.h"

// The VA39-070 audio controller with receive volume controls, first board revision: the
// VA39-N70 under its own name, faceplate, level tables and sheets.
class VA39070_EXPORT Va39070 : public Va39N70
{
    Q_OBJECT

public:
    Va39070();
    ~Va39070() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
