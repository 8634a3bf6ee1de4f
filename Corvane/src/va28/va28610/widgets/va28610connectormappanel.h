#pragma once

#include "va27610connectormappanel.h"
#include "va28610_export.h"

// The VA27-610's sheets under the VA28-610's family and folder.
class VA28610_EXPORT Va28610ConnectorMapPanel : public Va27610ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va28610ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va28610ConnectorMapPanel() override;

    void init() override;
};
