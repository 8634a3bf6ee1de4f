#pragma once

#include "va38001.h"
#include "va38044_export.h"

// The VA38-044 dual audio controller, first board revision: a VA38-001 with its own model, front
// panel picture and nine wiring sheets; relays, controls and bus interface are the VA38-001's.
class VA38044_EXPORT Va38044 : public Va38001
{
    Q_OBJECT

public:
    Va38044();
    ~Va38044() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
