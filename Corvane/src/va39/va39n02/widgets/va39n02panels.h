#pragma once

#include "va39002panels.h"
#include "va39n02_export.h"

// The VA39-N02 faceplate, with the VA39-002's legend places.
class VA39N02_EXPORT Va39N02FrontPanel : public Va39002FrontPanel
{
    Q_OBJECT

public:
    explicit Va39N02FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N02FrontPanel() override;
};

// The VA39-002 sheets, taken from and written under the VA39-N02's folder, all at one revision.
class VA39N02_EXPORT Va39N02ConnectorMapPanel : public Va39002ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39N02ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N02ConnectorMapPanel() override;

    void init() override;
};
