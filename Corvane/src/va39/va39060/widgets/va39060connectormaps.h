/*
 * Declares one widget class per wiring sheet, all on the same pattern. The constructor fixes title
 * and form, and render() gathers the current field values before the base class draws. Because the
 * values are fetched in render(), a change in the model shows on a sheet only after it is rendered
 * again.
 */
#pragma once

#include "connectormapwidget.h"
#include "va39060_export.h"

// The VA39-060 wiring sheets. Each names its form and fills the form's fields from the model's
// pin and interface-box texts (connector 0 P1, 1 P2, 3 J1, 4 J2).

class VA39060_EXPORT Va39060P1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39060P1ConnectorMap(QWidget *parent = nullptr);
    ~Va39060P1ConnectorMap() override;
    // Fills the document number and 37 pins.
    bool render() override;
};

class VA39060_EXPORT Va39060P2ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39060P2ConnectorMap(QWidget *parent = nullptr);
    ~Va39060P2ConnectorMap() override;
    // Fills the document number and 50 pins.
    bool render() override;
};

class VA39060_EXPORT Va39060P3ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39060P3ConnectorMap(QWidget *parent = nullptr);
    ~Va39060P3ConnectorMap() override;
    // Fills the document number alone, with no pin texts.
    bool render() override;
};

class VA39060_EXPORT Va39060NotesConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39060NotesConnectorMap(QWidget *parent = nullptr);
    ~Va39060NotesConnectorMap() override;
    bool render() override;
};

class VA39060_EXPORT Va39060J1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39060J1ConnectorMap(QWidget *parent = nullptr);
    ~Va39060J1ConnectorMap() override;
    // Adds the product's model name, boxes 1 to 5 and 18, and 37 pins.
    bool render() override;
};

class VA39060_EXPORT Va39060J2ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39060J2ConnectorMap(QWidget *parent = nullptr);
    ~Va39060J2ConnectorMap() override;
    // Adds the product's model name, 50 pins, boxes 1 to 6, 23 and 24.
    bool render() override;
};

class VA39060_EXPORT Va39060OptionsConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39060OptionsConnectorMap(QWidget *parent = nullptr);
    ~Va39060OptionsConnectorMap() override;
    bool render() override;
};
