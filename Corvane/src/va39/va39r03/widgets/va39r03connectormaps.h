#pragma once

#include "connectormapwidget.h"
#include "va39r03_export.h"

// The J1 and J2 interconnect drawings of the VA39-R03: each mode of operation has its own pair
// of forms, chosen whenever a sheet is drawn.

class VA39R03_EXPORT Va39r03J1InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r03J1InterConnectMap(QWidget *parent = nullptr);
    bool render() override;
};

class VA39R03_EXPORT Va39r03J2InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va39r03J2InterConnectMap(QWidget *parent = nullptr);
    bool render() override;
};
