/*
 * Declares the two VA20-001 drawing pages and the panel that owns their order: its init puts the
 * connector map first and the interconnect second. Until init has run, the panel has neither page
 * in its list.
 */
#pragma once

#include "va20001_export.h"
#include "wirelessadapterpanels.h"

// The VA20-001 P1 connector map and P1 interconnect, shown as installed.

class VA20001_EXPORT Va20001P1ConnectorMap : public WirelessAdapterMapPage
{
    Q_OBJECT

public:
    explicit Va20001P1ConnectorMap(QWidget *parent = nullptr);
};

class VA20001_EXPORT Va20001P1InterConnectMap : public WirelessAdapterMapPage
{
    Q_OBJECT

public:
    explicit Va20001P1InterConnectMap(QWidget *parent = nullptr);
};

class VA20001_EXPORT Va20001ConnectorMapPanel : public WirelessAdapterConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va20001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va20001ConnectorMapPanel() override;

    void init() override;
};
