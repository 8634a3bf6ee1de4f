#pragma once

#include "va39001connectormaps.h"
#include "vrx001panels.h"
#include "vrx002_export.h"

// The J3 interconnect options: the sheet's document name and nothing else to fill.
class VRX002_EXPORT Vrx002_J3Options : public Va39001OptionsConnectorMap
{
    Q_OBJECT

public:
    explicit Vrx002_J3Options(QWidget *parent = nullptr);
};

// The VRX-001 sheets and the J3 options, all under the VRX-002's drawing folder.
class VRX002_EXPORT Vrx002ConnectorMapPanel : public Vrx001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Vrx002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx002ConnectorMapPanel() override;

    void init() override;
};
