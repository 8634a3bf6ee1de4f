#pragma once

#include "va39002panels.h"
#include "va41001_export.h"

// The VA41-001's virtual front panel: the VA39-002 faceplate legends (button 9 back in use, at
// the end of the first line) over the control panel's picture, with the virtual-panel controls
// placed on it (eleven toggle switches, three volume knobs, the transmit selector with its
// position LED) and a row of remote-control tools: the link LED, the five remote-control actions
// and the legend lock. The product switches the actions and the LED with the link.
class VA41001_EXPORT Va41001FrontPanel : public Va39002FrontPanel
{
    Q_OBJECT

public:
    explicit Va41001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va41001FrontPanel() override;

    void init() override;
    // After the faceplate's: the virtual-panel rows 102 to 116, printed or compared.
    void output(QTextStream &stream, const SectionPanel *other) const override;
    using SectionPanel::output;
    bool cmp(const SectionPanel *other) const override;

public slots:
    void onKnobPositionChanged(int row);
    void onLockLabelsToggled(bool locked);

private:
    // "%1 = %2  " for each volume knob: name and shown value. Composed, not shown.
    QString knobSummary() const;

    QString m_knobSummary;
};
