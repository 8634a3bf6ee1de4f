#pragma once

#include "connectormapwidget.h"
#include "va39001_export.h"

// The VA39-001 wiring sheets. Each names its form and fills the form's fields from the model's
// pin and interface-box texts (connector 0 P1, 1 P2, 3 J1, 4 J2), so that a variant model's
// texts show on them unchanged.

class VA39001_EXPORT Va39001P1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39001P1ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA39001_EXPORT Va39001P2ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39001P2ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA39001_EXPORT Va39001P3ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39001P3ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA39001_EXPORT Va39001NotesConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39001NotesConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA39001_EXPORT Va39001J1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39001J1ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA39001_EXPORT Va39001J2ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39001J2ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA39001_EXPORT Va39001J3ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39001J3ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA39001_EXPORT Va39001OptionsConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39001OptionsConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};
