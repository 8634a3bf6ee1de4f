#pragma once

#include "va38001.h"
#include "va38n01_export.h"

// The VA38-N01 dual audio controller, first board revision: a VA38-001 with its own model code,
// front panel picture and sheet forms; everything else is the VA38-001's.
class VA38N01_EXPORT Va38N01 : public Va38001
{
    Q_OBJECT

public:
    Va38N01();
    ~Va38N01() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
