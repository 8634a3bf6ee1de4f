#pragma once

#include "va39091.h"
#include "va39090_export.h"

// The VA39-092: the VA39-091 with a call switch on button 8, the VA39-84 receive board and
// sheets of its own.
class VA39090_EXPORT Va39092 : public Va39091
{
    Q_OBJECT

public:
    Va39092();
    ~Va39092() override;

    CvnProduct *create() override;
    void createModel() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    ConnectorMapPanel *connectorMapPanel() const override;
};
