#pragma once

#include "connectormapwidget.h"
#include "va17001_export.h"

// The VA17-001 wiring sheets. Each names its form; the P1 and J1 sheets show what the J1 pin
// pairs carry, the J1 sheet also the options those pairs connect to. The VA17-300 reuses some.

class VA17001_EXPORT Va17001P1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va17001P1ConnectorMap(QWidget *parent = nullptr);
    bool render() override;

protected:
    // The sheet's field list, made anew; a derived sheet adds its own fields after it.
    virtual void fillFields();
};

class VA17001_EXPORT Va17001P2ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va17001P2ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA17001_EXPORT Va17001NotesConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va17001NotesConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA17001_EXPORT Va17001J1InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va17001J1InterConnectMap(QWidget *parent = nullptr);
    bool render() override;

protected:
    // The sheet's field list, made anew; a derived sheet adds its own fields after it.
    virtual void fillFields();
};

class VA17001_EXPORT Va17001J2InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va17001J2InterConnectMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA17001_EXPORT Va17001OptionsConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va17001OptionsConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};
