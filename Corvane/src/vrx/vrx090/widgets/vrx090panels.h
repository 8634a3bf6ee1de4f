#pragma once

#include "va39001connectormaps.h"
#include "vrx001panels.h"
#include "vrx090_export.h"

// The "ICS" page: the ICS output and the two ICS input levels (and the type-1 loads level in
// R&D mode).
class VRX090_EXPORT Vrx090IcsPanel : public SectionPanel
{
    Q_OBJECT

public:
    explicit Vrx090IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx090IcsPanel() override;
};

// The J3 interconnect options: the sheet's document name and nothing else to fill.
class VRX090_EXPORT Vrx090_J3Options : public Va39001OptionsConnectorMap
{
    Q_OBJECT

public:
    explicit Vrx090_J3Options(QWidget *parent = nullptr);
};

// The VRX-001 sheets and the J3 options, all under the VRX-090's drawing folder.
class VRX090_EXPORT Vrx090ConnectorMapPanel : public Vrx001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Vrx090ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx090ConnectorMapPanel() override;

    void init() override;
};
