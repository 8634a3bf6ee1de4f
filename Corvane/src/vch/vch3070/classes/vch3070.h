#pragma once

#include "vch3001.h"
#include "vch3070_export.h"

// The VCH3-070 control head: the VCH3-001 with a receive volume knob per receiver, driven live
// on the unit's wipers and followed by the monitor.
class VCH3070_EXPORT Vch3070 : public Vch3001
{
    Q_OBJECT

public:
    Vch3070();
    ~Vch3070() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createPanel(const int &index) override;
    void createRemoteControlObject() override;

protected slots:
    // The VCH3-001's rows, then the receive volume knobs go to the unit at once.
    void onWidgetValueChanged(const int &row) override;
};
