#pragma once

#include "va15001connectormaps.h"
#include "va15bt1_export.h"

// The VA15-BT1 wiring sheets: the VA15-001 connector map and three of its own, all forms of the
// va15bt1 folder shown as installed.

class VA15BT1_EXPORT Va15BT1J2J3InterConnectMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va15BT1J2J3InterConnectMap(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA15BT1_EXPORT Va15BT1CellOptionsMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va15BT1CellOptionsMap(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA15BT1_EXPORT Va15BT1MusicOptionsMap : public ConnectorMapWidget
{
    Q_OBJECT

public:
    explicit Va15BT1MusicOptionsMap(QWidget *parent = nullptr);
    QString pdfName() const override;
};

class VA15BT1_EXPORT Va15BT1ConnectorMapPanel : public Va15001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va15BT1ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va15BT1ConnectorMapPanel() override;

    void init() override;
};
