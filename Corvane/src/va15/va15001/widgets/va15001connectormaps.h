/*
 * Offers three wiring sheets, each a small widget class of its own, through one panel. The sheets
 * differ only in the image name and title their constructors set. The panel makes them in init()
 * and not in its constructor, so init() has to be called before the panel has these sheets.
 */
#pragma once

#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "va15001_export.h"

// The VA15-001 wiring sheets: fixed forms, shown as installed with nothing filled in.

class VA15001_EXPORT Va15001ConnectorMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va15001ConnectorMap(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA15001_EXPORT Va15001J1InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va15001J1InterConnectMap(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA15001_EXPORT Va15001InterConnectNotesMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va15001InterConnectNotesMap(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA15001_EXPORT Va15001ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va15001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va15001ConnectorMapPanel() override;

    void init() override;
};
