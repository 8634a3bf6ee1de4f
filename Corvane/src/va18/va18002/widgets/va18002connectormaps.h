/*
 * Declares one widget class for each sheet and the panel that gathers them. The sheets differ in
 * what they override: four return their plain form name as the PDF name, while the P7 sheet
 * overrides render() to put in the pin texts.
 */
#pragma once

#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "va18002_export.h"

// The VA18-002 wiring sheets: the P7 connector map is filled with its pin texts, the others are
// shown as installed.

class VA18002_EXPORT Va18002ConnectorSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va18002ConnectorSheet1(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA18002_EXPORT Va18002ConnectorSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va18002ConnectorSheet2(QWidget *parent = nullptr);
    bool render() override;
};

class VA18002_EXPORT Va18002InterConnectSheet1 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va18002InterConnectSheet1(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA18002_EXPORT Va18002InterConnectSheet2 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va18002InterConnectSheet2(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA18002_EXPORT Va18002InterConnectSheet3 : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va18002InterConnectSheet3(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA18002_EXPORT Va18002ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va18002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va18002ConnectorMapPanel() override;

    // Creates the sheets here and not in the constructor, so the panel has none of them until
    // init() has run. Their order in the list is fixed there.
    void init() override;
};
