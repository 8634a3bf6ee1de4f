#pragma once

#include "connectormapwidget.h"
#include "va13001_export.h"

// The VA13-001 sheets. The P1 and J1 sheets carry the user legends at the ICS tie pins; each
// option sheet is the J1 sheet with a form of its own.

class VA13001_EXPORT Va13001P1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va13001P1ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA13001_EXPORT Va13001NotesConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va13001NotesConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA13001_EXPORT Va13001J1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va13001J1ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA13001_EXPORT Va13001Option3ConnectorMap : public Va13001J1ConnectorMap
{
    Q_OBJECT

public:
    explicit Va13001Option3ConnectorMap(QWidget *parent = nullptr);
};

class VA13001_EXPORT Va13001Option5ConnectorMap : public Va13001J1ConnectorMap
{
    Q_OBJECT

public:
    explicit Va13001Option5ConnectorMap(QWidget *parent = nullptr);
};

class VA13001_EXPORT Va13001Option6ConnectorMap : public Va13001J1ConnectorMap
{
    Q_OBJECT

public:
    explicit Va13001Option6ConnectorMap(QWidget *parent = nullptr);
};
