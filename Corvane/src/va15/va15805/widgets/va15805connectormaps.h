/*
 * Declares one widget class per wiring sheet and the panel that gathers them. The sheets differ
 * only in their title, form image and source of the document number, which each render() fills in
 * before the base class draws.
 */
#pragma once

#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "va15805_export.h"

// The VA15-805 wiring sheets: each fills its form with its document number only.

class VA15805_EXPORT Va15805ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va15805ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

// The three interconnect sheets share one document number, from interconnectDocName(), while the
// connector map takes its own from connectorDocName().
class VA15805_EXPORT Va15805InterConnectSheet1Map : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va15805InterConnectSheet1Map(QWidget *parent = nullptr);
    bool render() override;
};

class VA15805_EXPORT Va15805InterConnectSheet2Map : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va15805InterConnectSheet2Map(QWidget *parent = nullptr);
    bool render() override;
};

class VA15805_EXPORT Va15805InterConnectSheet3Map : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va15805InterConnectSheet3Map(QWidget *parent = nullptr);
    bool render() override;
};

// The connector map and the three interconnect sheets.
class VA15805_EXPORT Va15805ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va15805ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va15805ConnectorMapPanel() override;

    void init() override;
};
