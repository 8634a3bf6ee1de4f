#pragma once

#include "va15001.h"
#include "va18002_export.h"

// The VA18-002 radio interface panel: the VA15-001 adapter in another housing, on its own board
// name, block diagram and wiring sheets.
class VA18002_EXPORT Va18002 : public Va15001
{
    Q_OBJECT

public:
    Va18002();
    ~Va18002() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    ConnectorMapPanel *connectorMapPanel() const override;
};
