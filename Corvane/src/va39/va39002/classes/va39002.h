#pragma once

#include "va39001.h"
#include "va39002_export.h"

// The VA39-002 audio controller, first board revision: the VA39-001 with a sixth transceiver
// where the PA was, J1 pins 1/20 as CVR output or second direct input, two alerts and the VA39-6
// receive board. The base of the VA40-002 and VA41-001.
class VA39002_EXPORT Va39002 : public Va39001
{
    Q_OBJECT

public:
    Va39002();
    ~Va39002() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    void mapFromEmbeddedData() override;
};
