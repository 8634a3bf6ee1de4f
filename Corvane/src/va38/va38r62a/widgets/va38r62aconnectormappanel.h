#pragma once

#include "connectormappanel.h"
#include "va38r62a_export.h"

// The VA38-R62A's eight wiring sheets: connectors P1, P2, P4 and P5, then the interconnect notes
// and the J1 to J3 drawings.
class VA38R62A_EXPORT Va38R62AConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va38R62AConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38R62AConnectorMapPanel() override;

    // Makes the sheets, then lists them (the base init).
    void init() override;
};
