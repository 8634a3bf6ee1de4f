#pragma once

#include "va39002panels.h"
#include "va39n22_export.h"

// The VA39-N22 faceplate, with the VA39-002's legend places.
class VA39N22_EXPORT Va39N22FrontPanel : public Va39002FrontPanel
{
    Q_OBJECT

public:
    explicit Va39N22FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N22FrontPanel() override;
};

// The VA39-002 sheets, taken from and written under the VA39-N22's folder, all at one revision.
class VA39N22_EXPORT Va39N22ConnectorMapPanel : public Va39002ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39N22ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N22ConnectorMapPanel() override;

    void init() override;
};
