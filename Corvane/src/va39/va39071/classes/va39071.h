#pragma once

#include "va39071_export.h"
#include "va39090.h"

// The VA39-071 audio controller with receive volume controls and two ICS inputs: the VA39-090
// with the VA39-80 and VA39-71 boards and its own model, faceplate and sheets.
class VA39071_EXPORT Va39071 : public Va39090
{
    Q_OBJECT

public:
    Va39071();
    ~Va39071() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    ConnectorMapPanel *connectorMapPanel() const override;
};
