#pragma once

#include "va39001connectormappanel.h"
#include "va39001frontpanel.h"
#include "va39001sectionpanels.h"
#include "va39043_export.h"

// The three VA39-001 panels that the VA39-043 shows in a form of its own; captions, choices and
// texts come from the model.

// The VA39-043 faceplate, with the VA39-001's legend places.
class VA39043_EXPORT Va39043FrontPanel : public Va39001FrontPanel
{
    Q_OBJECT

public:
    explicit Va39043FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39043FrontPanel() override;
};

// The receive levels with a note that DIRECT 2 has no level of its own, and no composite output.
class VA39043_EXPORT Va39043RxvrsPanel : public RxvrsPanel
{
    Q_OBJECT

public:
    explicit Va39043RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39043RxvrsPanel() override;
};

// The VA39-001 sheets, taken from and written under the VA39-043's folder, all at one revision.
class VA39043_EXPORT Va39043ConnectorMapPanel : public Va39001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39043ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39043ConnectorMapPanel() override;

    void init() override;
};
