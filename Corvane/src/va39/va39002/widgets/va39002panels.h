#pragma once

#include "va39001connectormappanel.h"
#include "va39001frontpanel.h"
#include "va39001pinconfigurationpanel.h"
#include "va39001sectionpanels.h"
#include "va39002_export.h"

// The five VA39-001 panels that the VA39-002 shows in a form of its own; captions, choices and
// enabled states come from the model.

// The VA39-002 faceplate: buttons 9 and 19 are not used, their legends are hidden.
class VA39002_EXPORT Va39002FrontPanel : public Va39001FrontPanel
{
    Q_OBJECT

public:
    explicit Va39002FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39002FrontPanel() override;

    void init() override;
};

// The receive levels with a note that DIRECT 2 has no level of its own.
class VA39002_EXPORT Va39002RxvrsPanel : public RxvrsPanel
{
    Q_OBJECT

public:
    explicit Va39002RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39002RxvrsPanel() override;
};

// The receive sidetone only: there is no PA.
class VA39002_EXPORT Va39002SideTonesPanel : public Va39001SideTonesPanel
{
    Q_OBJECT

public:
    explicit Va39002SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39002SideTonesPanel() override;
};

// The pin configuration with the choice of J1 pins 1/20 first among the J1 contacts.
class VA39002_EXPORT Va39002PinConfigPanel : public Va39001PinConfigurationPanel
{
    Q_OBJECT

public:
    explicit Va39002PinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39002PinConfigPanel() override;
};

// The VA39-001 sheets, taken from and written under the VA39-002's folder, all at one revision.
class VA39002_EXPORT Va39002ConnectorMapPanel : public Va39001ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39002ConnectorMapPanel() override;

    void init() override;
};
