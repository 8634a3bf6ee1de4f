#pragma once

#include "vch3070.h"
#include "vch3070_export.h"

// The night-vision VCH3-070: its own model code, pictures and connector drawing.
class VCH3070_EXPORT Vch3N70 : public Vch3070
{
    Q_OBJECT

public:
    Vch3N70();
    ~Vch3N70() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
};
