#pragma once

#include "va39002panels.h"
#include "vrx001_export.h"

// The remote controller's virtual front panel: the VA39-002 legends (button 9 back in use) on
// the picture of its control face, with its thirteen toggle switches, fourteen volume knobs and
// transmit selector drawn as live controls over it, and a row of remote-control tools above:
// the link LED, the five remote-control actions and the legend lock. The product switches the
// actions and the LED with the link. The base of the VRX variants' front panels.
class VRX001_EXPORT Vrx001FrontPanel : public Va39002FrontPanel
{
    Q_OBJECT

public:
    explicit Vrx001FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx001FrontPanel() override;

    void init() override;
    // After the faceplate's: the volume knobs and toggle switches of rows 107 to 123, printed or
    // compared; the radio volume knobs are not part of it.
    void output(QTextStream &stream, const SectionPanel *other) const override;
    using SectionPanel::output;
    bool cmp(const SectionPanel *other) const override;

    // "%1 = %2  " for the RX, VOX and ICS knobs, composed on every knob move and show; the status
    // line on the picture does not show it.
    QString statusSummary() const;

public slots:
    void onKnobPositionChanged(int row);
    void onLockLabelsToggled(bool locked);

protected:
    void showEvent(QShowEvent *event) override;
    void refreshStatusText();

private:
    QString m_statusSummary;
};
