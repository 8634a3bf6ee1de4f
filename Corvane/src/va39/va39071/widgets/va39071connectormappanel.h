#pragma once

#include "va39071_export.h"
#include "va39090connectormappanels.h"

// The VA39-071's "Connector Maps" page: three connector sheets and five interconnect sheets.
class VA39071_EXPORT VA39071ConnectorMapPanel : public VA39090ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit VA39071ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~VA39071ConnectorMapPanel() override;

protected:
    QList<ConnectorMapWidget *> createSheets() override;
    QString sheetFolder(int position) const override;
};
