#pragma once

#include "connectormapwidget.h"
#include "va38001connectormappanel.h"
#include "va38044_export.h"

// The VA38-001's eight sheets drawn for the VA38-044, the eighth renamed, and a ninth sheet of
// further interconnect options.
class VA38044_EXPORT Va38044ConnectorMapPanel : public Va38001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va38044ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38044ConnectorMapPanel() override;

    void init() override;
};

// A drawing with nothing to fill but its document name.
class VA38044_EXPORT Va38044Options2ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38044Options2ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};
