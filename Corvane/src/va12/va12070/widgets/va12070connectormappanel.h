#pragma once

#include "va12001connectormappanel.h"
#include "va12070_export.h"

// The VA12-001's twelve wiring sheets, drawn and filed under the VA12-070's own forms.
class VA12070_EXPORT Va12070ConnectorMapPanel : public Va12001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va12070ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va12070ConnectorMapPanel() override;

    void init() override;
};
