#pragma once

#include "va39001connectormappanel.h"
#include "va39001frontpanel.h"
#include "va39n11_export.h"

// The VA39-N11 faceplate, with the VA39-001's legend places.
class VA39N11_EXPORT Va39N11FrontPanel : public Va39001FrontPanel
{
    Q_OBJECT

public:
    explicit Va39N11FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N11FrontPanel() override;
};

// The VA39-001 sheets, taken from and written under the VA39-N11's folder, all at one revision.
class VA39N11_EXPORT Va39N11ConnectorMapPanel : public Va39001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39N11ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39N11ConnectorMapPanel() override;

    void init() override;

protected:
    // Every sheet of the panel under the drawing's folder, at the variants' revision.
    void setSheetDrawing(const QString &drawing);
};
