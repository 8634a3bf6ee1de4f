#pragma once

#include "va39001connectormappanel.h"
#include "va39001frontpanel.h"
#include "va39n01_export.h"

// The VA39-N01 faceplate, with the VA39-001's legend places.
class VA39N01_EXPORT Va39N01FrontPanel : public Va39001FrontPanel
{
    Q_OBJECT

public:
    explicit Va39N01FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N01FrontPanel() override;
};

// The VA39-001 sheets, taken from and written under the VA39-N01's folder, all at one revision.
class VA39N01_EXPORT Va39N01ConnectorMapPanel : public Va39001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39N01ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N01ConnectorMapPanel() override;

    void init() override;
};
