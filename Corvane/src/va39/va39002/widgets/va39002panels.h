#pragma once

#include "va39001connectormappanel.h"
#include "va39001frontpanel.h"
#include "va39001pinconfigurationpanel.h"
#include "va39001sectionpanels.h"
#include "va39002_export.h"

class AbstractRemoteControl;
class CvnButtonLegend;
class CvnCheckBox;
class CvnKnob;
class CvnRotaryKnob;
class QAction;
class QGraphicsTextItem;
class QToolBar;
class VLed;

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

    // For the virtual panels of the remote-controlled variants: their controls placed on the
    // picture, each control's item added to the scene.
    struct ToggleSwitchPlace
    {
        int row;
        const char *colour;
        int x;
        int y;
        int positions;
        int width;
        // Of the lever-up picture; down and centre sit at (0, 0) and (0, -5).
        int upOffset;
    };

    // The four remote-control actions that work on an open link, in tool-bar order.
    QList<QAction *> settingsActions() const;
    // Opens the remote-control link when it is closed and closes it when open; the link LED,
    // the settings actions, the console (shown to the service user) and the action's text
    // follow. A failed open has said why and leaves the page as it is.
    void toggleRemoteControl(AbstractRemoteControl *control);
    // A call or transmit legend drawn in its live colour; the empty legend keeps the plain style.
    static void showLegendActive(CvnButtonLegend *legend, bool active);

    // A remote-controlled variant's tools, made by createRemoteTools: the link LED and the five
    // remote-control actions (the last four disabled) in a tool bar, and the status line on the
    // picture. The product switches the actions and the LED with the link.
    QAction *enableRemoteControlAction = nullptr;
    QAction *programPowerUpSettingsAction = nullptr;
    QAction *programCurrentSettingsAction = nullptr;
    QAction *readPowerUpSettingsAction = nullptr;
    QAction *readCurrentSettingsAction = nullptr;
    VLed *linkLed = nullptr;
    QToolBar *toolBar = nullptr;
    QGraphicsTextItem *statusText = nullptr;

protected:
    void createRemoteTools();
    // The lever-up picture at its offset, down and centre at (0, 0) and (0, -5).
    void placeToggleSwitch(const ToggleSwitchPlace &place);
    // The empty status line near the picture's foot.
    void addStatusText();
    // The link LED, the tool bar and the legend lock ahead of the hint, in that order; the lock.
    CvnCheckBox *insertRemoteTools(int lockRow);
    // "%1 = %2  " for each knob of rows first to last: its name and shown value, in one line.
    QString volumeSummary(int first, int last) const;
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
