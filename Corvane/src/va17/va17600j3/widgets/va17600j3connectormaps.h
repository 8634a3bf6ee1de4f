#pragma once

#include "va17600j1connectormaps.h"
#include "va17600j3_export.h"

// The J3 unit's sheets: the J1 unit's, the P3, J3 and J3 options drawings under their own titles
// and forms.

class VA17600J3_EXPORT Va17600J3_P3ConnectorMap : public Va17600J1_P1ConnectorMap
{
    Q_OBJECT

public:
    explicit Va17600J3_P3ConnectorMap(QWidget *parent = nullptr);
};

class VA17600J3_EXPORT Va17600J3_P2P4ConnectorMap : public Va17600J1_P2P4ConnectorMap
{
    Q_OBJECT

public:
    using Va17600J1_P2P4ConnectorMap::Va17600J1_P2P4ConnectorMap;
};

class VA17600J3_EXPORT Va17600J3_J3InterConnectMap : public Va17600J1_J1InterConnectMap
{
    Q_OBJECT

public:
    explicit Va17600J3_J3InterConnectMap(QWidget *parent = nullptr);
};

class VA17600J3_EXPORT Va17600J3_J2J4InterConnectMap : public Va17600J1_J2J4InterConnectMap
{
    Q_OBJECT

public:
    using Va17600J1_J2J4InterConnectMap::Va17600J1_J2J4InterConnectMap;
};

class VA17600J3_EXPORT Va17600J3_J3OptionsConnectorMap : public Va17600J1_J1OptionsConnectorMap
{
    Q_OBJECT

public:
    explicit Va17600J3_J3OptionsConnectorMap(QWidget *parent = nullptr);
};
