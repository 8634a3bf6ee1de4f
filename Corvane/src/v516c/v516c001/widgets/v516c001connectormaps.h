#pragma once

#include "connectormapwidget.h"
#include "v516c001_export.h"

// The V516C-001 wiring sheets. Each names its form and fills the form's fields from the model's
// pin and interface-box texts (connectors 0-2 the unit's P1 to P3, 4-6 the J sheets' views of them).

// Main connector P1.
class V516C001_EXPORT V516C001ConnectorSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit V516C001ConnectorSheet1(QWidget *parent = nullptr);
    bool render() override;
};

// Direct audio connector P2.
class V516C001_EXPORT V516C001ConnectorSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit V516C001ConnectorSheet2(QWidget *parent = nullptr);
    bool render() override;
};

// Expansion connector P3.
class V516C001_EXPORT V516C001ConnectorSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit V516C001ConnectorSheet3(QWidget *parent = nullptr);
    bool render() override;
};

// Faceplate connector P4: its four fixed contacts.
class V516C001_EXPORT V516C001ConnectorSheet4 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit V516C001ConnectorSheet4(QWidget *parent = nullptr);
    bool render() override;
};

// Chassis ground connector P5: the title block alone.
class V516C001_EXPORT V516C001ConnectorSheet5 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit V516C001ConnectorSheet5(QWidget *parent = nullptr);
    bool render() override;
};

// The interconnect notes.
class V516C001_EXPORT V516C001InterconnectSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit V516C001InterconnectSheet1(QWidget *parent = nullptr);
    bool render() override;
};

// J1, the harness of the main connector, with its boxes.
class V516C001_EXPORT V516C001InterconnectSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit V516C001InterconnectSheet2(QWidget *parent = nullptr);
    bool render() override;
};

// J2, the harness of the direct audio connector, with its boxes.
class V516C001_EXPORT V516C001InterconnectSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit V516C001InterconnectSheet3(QWidget *parent = nullptr);
    bool render() override;
};

// J3 to J5, the harness of the expansion connector, with its boxes.
class V516C001_EXPORT V516C001InterconnectSheet4 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit V516C001InterconnectSheet4(QWidget *parent = nullptr);
    bool render() override;
};
