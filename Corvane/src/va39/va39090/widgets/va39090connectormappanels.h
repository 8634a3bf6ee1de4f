#pragma once

#include "connectormappanel.h"
#include "va39090_export.h"

// The "Connector Maps" pages of the VA39-090 family: four connector sheets and five
// interconnect sheets, all at revision A, their forms in the product folders under products.
class VA39090_EXPORT VA39090ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit VA39090ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~VA39090ConnectorMapPanel() override;

    void init() override;

protected:
    // The sheets, in list order.
    virtual QList<ConnectorMapWidget *> createSheets();
    // The product folder of the sheet at a list position.
    virtual QString sheetFolder(int position) const;
};

// The VA39-091: the VA39-090's connector sheets, interconnect drawings of its own.
class VA39090_EXPORT VA39091ConnectorMapPanel : public VA39090ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit VA39091ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~VA39091ConnectorMapPanel() override;

protected:
    QString sheetFolder(int position) const override;
};

// The VA39-092: its own connector sheet titles on the VA39-090 forms, interconnect drawings of
// its own.
class VA39090_EXPORT VA39092ConnectorMapPanel : public VA39090ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit VA39092ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~VA39092ConnectorMapPanel() override;

protected:
    QList<ConnectorMapWidget *> createSheets() override;
    QString sheetFolder(int position) const override;
};
