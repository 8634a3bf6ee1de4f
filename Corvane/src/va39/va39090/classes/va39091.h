#pragma once

#include "va39090.h"
#include "va39090_export.h"

// The VA39-091: the VA39-090 under its own model code and interconnect drawings.
class VA39090_EXPORT Va39091 : public Va39090
{
    Q_OBJECT

public:
    Va39091();
    ~Va39091() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
