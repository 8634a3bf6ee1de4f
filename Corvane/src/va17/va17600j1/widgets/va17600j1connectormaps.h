#pragma once

#include "va17300connectormaps.h"
#include "va17600j1_export.h"

// The J1 unit's sheets: the VA17-300's P1 and J1 drawings under this unit's forms, and three
// drawings that name only their document. The J3 unit's sheets derive from these.

class VA17600J1_EXPORT Va17600J1_P1ConnectorMap : public Va17300ConnectorSheet1Map
{
    Q_OBJECT

public:
    explicit Va17600J1_P1ConnectorMap(QWidget *parent = nullptr);
};

class VA17600J1_EXPORT Va17600J1_P2P4ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va17600J1_P2P4ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA17600J1_EXPORT Va17600J1_J1InterConnectMap : public Va17300InterConnectSheet2Map
{
    Q_OBJECT

public:
    explicit Va17600J1_J1InterConnectMap(QWidget *parent = nullptr);
};

class VA17600J1_EXPORT Va17600J1_J2J4InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va17600J1_J2J4InterConnectMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA17600J1_EXPORT Va17600J1_J1OptionsConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va17600J1_J1OptionsConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};
