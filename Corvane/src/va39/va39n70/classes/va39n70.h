#pragma once

#include "va39n11.h"
#include "va39n70_export.h"

// The VA39-N70 audio controller, first board revision: a VA39-N11 with receive volume controls
// above its buttons and level tables of its own.
class VA39N70_EXPORT Va39N70 : public Va39N11
{
    Q_OBJECT

public:
    Va39N70();
    ~Va39N70() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
