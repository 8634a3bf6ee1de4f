/*
 * Declares one widget class per sheet, all of the same shape: the constructor settles what the
 * sheet is called and which picture it uses, and render gathers its texts and draws. The connector
 * map panel creates them and sets family, drawing and revision afterwards, so a constructor can't
 * rely on those three. Callers can hold any sheet as a ConnectorMapWidget, as the panel does,
 * because render is an override. A new sheet needs a class here, its record in the source file and
 * a place in the panel's list.
 */
#pragma once

#include "connectormapwidget.h"
#include "va39r04_export.h"

// The fifteen VA39-R04 sheets, in the order of the connector map panel. Each fills "DOCNO" and,
// where it has them, "PRODUCT", its pins ("1" ...) and its equipment boxes ("IF1" ...) from the
// model's texts of its connector index; a render builds the list anew.

class VA39R04_EXPORT Va39r04Sheet1ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    // The panel passes itself as parent and so owns the sheet; one made without a parent has to be
    // deleted by its creator.
    explicit Va39r04Sheet1ConnectorMap(QWidget *parent = nullptr);
    ~Va39r04Sheet1ConnectorMap() override;

    // Rebuilds the replacement list on each call, then returns the base class's result unchanged.
    bool render() override;
};

// Second connector in ICS expansion; the connector sheets go through the modes in pairs, first
// connector then second.
class VA39R04_EXPORT Va39r04Sheet2ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet2ConnectorMap(QWidget *parent = nullptr);
    ~Va39r04Sheet2ConnectorMap() override;

    bool render() override;
};

// First connector again, now in headset expansion type A, model index 1.
class VA39R04_EXPORT Va39r04Sheet3ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet3ConnectorMap(QWidget *parent = nullptr);
    ~Va39r04Sheet3ConnectorMap() override;

    bool render() override;
};

class VA39R04_EXPORT Va39r04Sheet4ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet4ConnectorMap(QWidget *parent = nullptr);
    ~Va39r04Sheet4ConnectorMap() override;

    bool render() override;
};

// Type B starts here, with model index 2.
class VA39R04_EXPORT Va39r04Sheet5ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet5ConnectorMap(QWidget *parent = nullptr);
    ~Va39r04Sheet5ConnectorMap() override;

    bool render() override;
};

class VA39R04_EXPORT Va39r04Sheet6ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet6ConnectorMap(QWidget *parent = nullptr);
    ~Va39r04Sheet6ConnectorMap() override;

    bool render() override;
};

// Has no pin texts to fill, so its render works without a connector index.
class VA39R04_EXPORT Va39r04Sheet7ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet7ConnectorMap(QWidget *parent = nullptr);
    ~Va39r04Sheet7ConnectorMap() override;

    bool render() override;
};

// The interconnect sheets start here and take their document number from interconnectDocName.
class VA39R04_EXPORT Va39r04Sheet1InterconnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet1InterconnectMap(QWidget *parent = nullptr);
    ~Va39r04Sheet1InterconnectMap() override;

    bool render() override;
};

class VA39R04_EXPORT Va39r04Sheet2InterconnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet2InterconnectMap(QWidget *parent = nullptr);
    ~Va39r04Sheet2InterconnectMap() override;

    bool render() override;
};

// Shares model index 3 with the P2 sheet of the same mode and adds the product name and equipment
// boxes.
class VA39R04_EXPORT Va39r04Sheet3InterconnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet3InterconnectMap(QWidget *parent = nullptr);
    ~Va39r04Sheet3InterconnectMap() override;

    bool render() override;
};

class VA39R04_EXPORT Va39r04Sheet4InterconnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet4InterconnectMap(QWidget *parent = nullptr);
    ~Va39r04Sheet4InterconnectMap() override;

    bool render() override;
};

class VA39R04_EXPORT Va39r04Sheet5InterconnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet5InterconnectMap(QWidget *parent = nullptr);
    ~Va39r04Sheet5InterconnectMap() override;

    bool render() override;
};

class VA39R04_EXPORT Va39r04Sheet6InterconnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet6InterconnectMap(QWidget *parent = nullptr);
    ~Va39r04Sheet6InterconnectMap() override;

    bool render() override;
};

class VA39R04_EXPORT Va39r04Sheet7InterconnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet7InterconnectMap(QWidget *parent = nullptr);
    ~Va39r04Sheet7InterconnectMap() override;

    bool render() override;
};

// Last in the panel; like the notes, it depends on no mode of operation.
class VA39R04_EXPORT Va39r04Sheet8InterconnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r04Sheet8InterconnectMap(QWidget *parent = nullptr);
    ~Va39r04Sheet8InterconnectMap() override;

    bool render() override;
};
