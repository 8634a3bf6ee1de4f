/*
 * Declares the wiring sheets of both hardware versions and the two panels that create them. The
 * sheets settle title and picture in their constructors and override render() to refill their
 * replacement texts before ConnectorMapWidget does the rest. The second hardware's classes derive
 * from the first's, sheet from sheet and panel from panel; they keep the titles but replace the
 * pictures, the fill and the list of sheets.
 */
#pragma once

#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "va14001_export.h"

// The VA14-001 wiring sheets: each fills its form with the document number and, on the
// connector map and the J1 option sheets of the first hardware, the texts of J1 pins 5, 11, 12.

class VA14001_EXPORT Va14001ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va14001ConnectorMap(QWidget *parent = nullptr);
    // Asks the model for the pin texts at each call, so a changed setting appears the next time
    // the sheet is rendered.
    bool render() override;
};

class VA14001_EXPORT Va14001InterConnectNotesMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va14001InterConnectNotesMap(QWidget *parent = nullptr);
    bool render() override;
};

// The four option sheets differ in title, picture and the number, 1 to 4, under which they ask the
// model for pin texts.
class VA14001_EXPORT Va14001J1Options1InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va14001J1Options1InterConnectMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA14001_EXPORT Va14001J1Options2InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va14001J1Options2InterConnectMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA14001_EXPORT Va14001J1Options3InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va14001J1Options3InterConnectMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA14001_EXPORT Va14001J1Options4InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va14001J1Options4InterConnectMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA14001_EXPORT Va14001J2InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va14001J2InterConnectMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA14001_EXPORT Va14001ConnectorMapv2 : public Va14001ConnectorMap
{
    Q_OBJECT

public:
    explicit Va14001ConnectorMapv2(QWidget *parent = nullptr);
    // Replaces the base's render() and must not call it, as that would rebuild the list with pin
    // texts.
    bool render() override;
};

class VA14001_EXPORT Va14001J1Options1InterConnectMapv2 : public Va14001J1Options1InterConnectMap
{
    Q_OBJECT

public:
    explicit Va14001J1Options1InterConnectMapv2(QWidget *parent = nullptr);
    bool render() override;
};

class VA14001_EXPORT Va14001J1Options2InterConnectMapv2 : public Va14001J1Options2InterConnectMap
{
    Q_OBJECT

public:
    explicit Va14001J1Options2InterConnectMapv2(QWidget *parent = nullptr);
    bool render() override;
};

class VA14001_EXPORT Va14001J1Options3InterConnectMapv2 : public Va14001J1Options3InterConnectMap
{
    Q_OBJECT

public:
    explicit Va14001J1Options3InterConnectMapv2(QWidget *parent = nullptr);
    bool render() override;
};

class VA14001_EXPORT Va14001J1Options4InterConnectMapv2 : public Va14001J1Options4InterConnectMap
{
    Q_OBJECT

public:
    explicit Va14001J1Options4InterConnectMapv2(QWidget *parent = nullptr);
    bool render() override;
};

// The seven sheets of the first hardware.
class VA14001_EXPORT Va14001ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va14001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va14001ConnectorMapPanel() override;

    // The sheets are created here and not in the constructor, so the derived panel can start from
    // a list without them.
    void init() override;
};

// The five sheets of the second hardware: no notes and no J2 sheet.
class VA14001_EXPORT Va14001ConnectorMapPanelv2 : public Va14001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va14001ConnectorMapPanelv2(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va14001ConnectorMapPanelv2() override;

    // Stands in for the base's init() entirely and fills the list with its own sheets.
    void init() override;
};
