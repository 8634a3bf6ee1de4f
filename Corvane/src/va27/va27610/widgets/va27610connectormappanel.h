#pragma once

#include "va14001connectormaps.h"
#include "va27610_export.h"

// The second-version VA14-001's five sheets under the unit's own names and folder.
class VA27610_EXPORT Va27610ConnectorMapPanel : public Va14001ConnectorMapPanelv2
{
    Q_OBJECT

public:
    explicit Va27610ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va27610ConnectorMapPanel() override;

    void init() override;

protected:
    // Family, folder, revision, form names and titles of every sheet in the list.
    void nameSheets(const QString &family, const QString &folder);
};
