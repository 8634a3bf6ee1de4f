#pragma once

#include "connectormapwidget.h"
#include "va38r62a_export.h"

// The VA38-R62A's wiring sheets: four connector sheets (P1, P2, P4, P5) with the unit's title
// block, and four interconnect sheets. Pin and box texts come from the model (connector 0 P1,
// 1 P2, 2 J1, 3 J2).

class VA38R62A_EXPORT Va38R62AcmSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38R62AcmSheet1(QWidget *parent = nullptr);
    bool render() override;
};

class VA38R62A_EXPORT Va38R62AcmSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38R62AcmSheet2(QWidget *parent = nullptr);
    bool render() override;
};

class VA38R62A_EXPORT Va38R62AcmSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38R62AcmSheet3(QWidget *parent = nullptr);
    bool render() override;
};

class VA38R62A_EXPORT Va38R62AcmSheet4 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38R62AcmSheet4(QWidget *parent = nullptr);
    bool render() override;
};

class VA38R62A_EXPORT Va38R62AicSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38R62AicSheet1(QWidget *parent = nullptr);
    bool render() override;
};

class VA38R62A_EXPORT Va38R62AicSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38R62AicSheet2(QWidget *parent = nullptr);
    bool render() override;
};

class VA38R62A_EXPORT Va38R62AicSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38R62AicSheet3(QWidget *parent = nullptr);
    bool render() override;
};

class VA38R62A_EXPORT Va38R62AicSheet4 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va38R62AicSheet4(QWidget *parent = nullptr);
    bool render() override;
};
