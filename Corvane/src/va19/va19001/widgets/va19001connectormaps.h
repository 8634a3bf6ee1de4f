/*
 * Declares two map pages and the panel that shows them. The pages differ only in the title and
 * page name they pass to their shared base. The panel creates them in init(), not in its
 * constructor, so they do not exist before that call.
 */
#pragma once

#include "va19001_export.h"
#include "wirelessadapterpanels.h"

// The VA19-001 P1 connector map and P1 interconnect, shown as installed.

class VA19001_EXPORT Va19001P1ConnectorMap : public WirelessAdapterMapPage
{
    Q_OBJECT

public:
    explicit Va19001P1ConnectorMap(QWidget *parent = nullptr);
};

class VA19001_EXPORT Va19001P1InterConnectMap : public WirelessAdapterMapPage
{
    Q_OBJECT

public:
    explicit Va19001P1InterConnectMap(QWidget *parent = nullptr);
};

class VA19001_EXPORT Va19001ConnectorMapPanel : public WirelessAdapterConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va19001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va19001ConnectorMapPanel() override;

    void init() override;
};
