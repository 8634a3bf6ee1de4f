#pragma once

#include "va39043panels.h"
#include "va39n43_export.h"

// The VA39-N43 faceplate, with its base's legend places.
class VA39N43_EXPORT Va39N43FrontPanel : public Va39043FrontPanel
{
    Q_OBJECT

public:
    explicit Va39N43FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N43FrontPanel() override;
};

// The base's sheets, taken from and written under the VA39-N43's folder, all at one revision.
class VA39N43_EXPORT Va39N43ConnectorMapPanel : public Va39043ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39N43ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N43ConnectorMapPanel() override;

    void init() override;
};
