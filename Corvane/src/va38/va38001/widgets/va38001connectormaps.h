#pragma once

#include "connectormapwidget.h"
#include "va38001_export.h"

// The VA38-001 wiring sheets. Each names its form and fills the form's fields from the model's
// pin and equipment-box texts (connector 0 P1, 1 P2, 2 P3, 3 J1, 4 J2, 5 J3), so that a variant
// model's texts show on them unchanged.

class VA38001_EXPORT Va38001P1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38001P1ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA38001_EXPORT Va38001P2ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38001P2ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA38001_EXPORT Va38001P3ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38001P3ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA38001_EXPORT Va38001NotesConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38001NotesConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA38001_EXPORT Va38001J1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38001J1ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA38001_EXPORT Va38001J2ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38001J2ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA38001_EXPORT Va38001J3ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38001J3ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA38001_EXPORT Va38001OptionsConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38001OptionsConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};
