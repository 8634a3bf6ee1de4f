#pragma once

#include "va39001v2.h"
#include "va39090_export.h"

// The VA39-090 audio controller with two ICS inputs: a second-revision VA39-001 with the
// VA39-79 receive board, its own model, controls, ICS page, faceplate and sheets.
class VA39090_EXPORT Va39090 : public Va39001v2
{
    Q_OBJECT

public:
    Va39090();
    ~Va39090() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
};
