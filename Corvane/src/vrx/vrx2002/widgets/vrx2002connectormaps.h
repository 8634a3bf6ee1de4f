/*
 * Gives the connector map panel one widget class for each wiring sheet. The classes differ only in
 * the table row that their constructor and render() pass to the shared VRX2-004 sheet code. Class
 * number and row differ: connector sheet N uses row N - 1 and interconnect sheet N uses row N + 5,
 * so Vrx2002InterconnectSheet1 is row 6. The panel creates them, labels them and keeps them in its
 * list.
 */
#pragma once

#include "connectormapwidget.h"
#include "vrx2002_export.h"

// The VRX2-002's drawing sheets: the VRX2-004's, with the speaker connector P8 among the unit's
// connectors and the J8 harness drawing among the interconnect sheets.

class VRX2002_EXPORT Vrx2002ConnectorSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    // The panel passes itself as parent, so Qt deletes the sheet with the panel.
    explicit Vrx2002ConnectorSheet1(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2002_EXPORT Vrx2002ConnectorSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002ConnectorSheet2(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2002_EXPORT Vrx2002ConnectorSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002ConnectorSheet3(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2002_EXPORT Vrx2002ConnectorSheet4 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002ConnectorSheet4(QWidget *parent = nullptr);
    bool render() override;
};

// Row 4, the one the sheet set marks as the configuration jack's.
class VRX2002_EXPORT Vrx2002ConnectorSheet5 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002ConnectorSheet5(QWidget *parent = nullptr);
    bool render() override;
};

// Row 5; its contacts belong to connector 7, not 5.
class VRX2002_EXPORT Vrx2002ConnectorSheet6 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002ConnectorSheet6(QWidget *parent = nullptr);
    bool render() override;
};

// First of the rows without connector name, designator or drawing title.
class VRX2002_EXPORT Vrx2002InterconnectSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002InterconnectSheet1(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2002_EXPORT Vrx2002InterconnectSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002InterconnectSheet2(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2002_EXPORT Vrx2002InterconnectSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002InterconnectSheet3(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2002_EXPORT Vrx2002InterconnectSheet4 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002InterconnectSheet4(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2002_EXPORT Vrx2002InterconnectSheet5 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002InterconnectSheet5(QWidget *parent = nullptr);
    bool render() override;
};

// Row 11; the option sheets after it are therefore rows 12 and 13.
class VRX2002_EXPORT Vrx2002InterconnectSheet6 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002InterconnectSheet6(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2002_EXPORT Vrx2002InterconnectSheet7 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002InterconnectSheet7(QWidget *parent = nullptr);
    bool render() override;
};

class VRX2002_EXPORT Vrx2002InterconnectSheet8 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vrx2002InterconnectSheet8(QWidget *parent = nullptr);
    bool render() override;
};
