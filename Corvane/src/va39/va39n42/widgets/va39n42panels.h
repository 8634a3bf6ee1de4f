#pragma once

#include "va39002panels.h"
#include "va39n42_export.h"

// The VA39-N42 faceplate, with the VA39-002's legend places.
class VA39N42_EXPORT Va39N42FrontPanel : public Va39002FrontPanel
{
    Q_OBJECT

public:
    explicit Va39N42FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N42FrontPanel() override;
};

// The VA39-002 sheets, taken from and written under the VA39-N42's folder, all at one revision.
class VA39N42_EXPORT Va39N42ConnectorMapPanel : public Va39002ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39N42ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N42ConnectorMapPanel() override;

    void init() override;
};
