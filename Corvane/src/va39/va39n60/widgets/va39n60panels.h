#pragma once

#include "va39060connectormappanel.h"
#include "va39060frontpanel.h"
#include "va39n60_export.h"

// The VA39-N60 faceplate, with its base's legend places.
class VA39N60_EXPORT Va39N60FrontPanel : public Va39060FrontPanel
{
    Q_OBJECT

public:
    explicit Va39N60FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N60FrontPanel() override;
};

// The base's sheets, taken from and written under the VA39-N60's folder, all at one revision.
class VA39N60_EXPORT Va39N60ConnectorMapPanel : public Va39060ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39N60ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N60ConnectorMapPanel() override;

    void init() override;
};
