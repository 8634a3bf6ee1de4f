/*
 * Declares one widget class for each sheet that Vch3001ConnectorMapPanel lists. A sheet's
 * constructor fixes its title and image, the panel then adds what all sheets share, and render
 * fills in the document name just before the base draws.
 */
#pragma once

#include "connectormapwidget.h"
#include "vch3001_export.h"

// The control head's sheets: two connector maps and three interconnect drawings, each filling
// only its document name.

class VCH3001_EXPORT Vch3001P1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vch3001P1ConnectorMap(QWidget *parent = nullptr);
    // Sets the field first, then passes on the base's result unchanged.
    bool render() override;
};

// One sheet serves both the P2 and the P3 connector.
class VCH3001_EXPORT Vch3001P2ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vch3001P2ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VCH3001_EXPORT Vch3001NotesConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vch3001NotesConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VCH3001_EXPORT Vch3001J1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vch3001J1ConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};

class VCH3001_EXPORT Vch3001OptionsConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Vch3001OptionsConnectorMap(QWidget *parent = nullptr);
    bool render() override;
};
