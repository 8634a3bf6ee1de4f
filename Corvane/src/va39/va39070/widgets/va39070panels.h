#pragma once

#include "va39n70panels.h"
#include "va39070_export.h"

// The VA39-070 faceplate, with the VA39-N70's legend places.
class VA39070_EXPORT Va39070FrontPanel : public Va39N70FrontPanel
{
    Q_OBJECT

public:
    explicit Va39070FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39070FrontPanel() override;
};

// The VA39-001 sheets, taken from and written under the VA39-070's folder.
class VA39070_EXPORT Va39070ConnectorMapPanel : public Va39N70ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39070ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39070ConnectorMapPanel() override;

    void init() override;
};
