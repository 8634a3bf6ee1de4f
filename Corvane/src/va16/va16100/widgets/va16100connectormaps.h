#pragma once

#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "va16100_export.h"

// The VA16-100's wiring documents: each page shows its installed form itself, the same for
// every unit, rather than a PDF filled for the unit's serial number.

class VA16100_EXPORT Va16100ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va16100ConnectorMap(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA16100_EXPORT Va16100InterConnectSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va16100InterConnectSheet1(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA16100_EXPORT Va16100InterConnectSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va16100InterConnectSheet2(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA16100_EXPORT Va16100InterConnectSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va16100InterConnectSheet3(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA16100_EXPORT Va16100ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va16100ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va16100ConnectorMapPanel() override;

    void init() override;
};
