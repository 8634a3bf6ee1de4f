#pragma once

#include "frontpanel.h"
#include "vch3001_export.h"

class QAction;
class QGraphicsProxyWidget;
class QToolBar;
class VLed;

// The control head's "Virtual Front Panel": its seventeen legends, ten toggle switches, three
// volume knobs and the TX selector drawn as live controls on the picture of its face; above it
// the tool bar of the two links on the control cable (VRX remote control, VCH3 monitoring) with
// their LEDs, the legend lock and the hint. The product switches the link items; the panel only
// places and dresses the controls. The base of the VCH3-070's front panel.
class VCH3001_EXPORT Vch3001FrontPanel : public FrontPanel
{
    Q_OBJECT

public:
    explicit Vch3001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vch3001FrontPanel() override;

    void init() override;
    // After the face: the switches and knobs of rows 22 to 35, printed or compared.
    void output(QTextStream &stream, const SectionPanel *other) const override;
    using SectionPanel::output;
    bool cmp(const SectionPanel *other) const override;
    int firstButtonLegendRow() const override;
    int lastButtonLegendRow() const override;

    QAction *remoteControlAction = nullptr;
    QAction *remoteMonitorAction = nullptr;
    VLed *remoteControlLed = nullptr;
    VLed *remoteMonitorLed = nullptr;
    VLed *watchDogLed = nullptr;
    // The monitored head's "TIMEOUT RESET:" indicator on the picture, shown while monitoring.
    QGraphicsProxyWidget *watchDogProxy = nullptr;
    QToolBar *linkToolBar = nullptr;

public slots:
    void onLockLabelsToggled(const bool &locked);
};
