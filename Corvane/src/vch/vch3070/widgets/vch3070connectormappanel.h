#pragma once

#include "connectormappanel.h"
#include "vch3070_export.h"

// The VCH3-070's five sheets of drawing "vch3070".
class VCH3070_EXPORT Vch3070ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Vch3070ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vch3070ConnectorMapPanel() override;

    // Makes the sheets, then lists them (the base init).
    void init() override;
};

// The same sheets of drawing "Vch3n70".
class VCH3070_EXPORT Vch3N70ConnectorMapPanel : public Vch3070ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Vch3N70ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vch3N70ConnectorMapPanel() override;

    void init() override;
};
