#pragma once

#include "va39002panels.h"
#include "va39n32_export.h"

// The VA39-N32 faceplate, with the VA39-002's legend places.
class VA39N32_EXPORT Va39N32FrontPanel : public Va39002FrontPanel
{
    Q_OBJECT

public:
    explicit Va39N32FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N32FrontPanel() override;
};

// The VA39-002 sheets, taken from and written under the VA39-N32's folder, all at one revision.
class VA39N32_EXPORT Va39N32ConnectorMapPanel : public Va39002ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39N32ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N32ConnectorMapPanel() override;

    void init() override;
};
