#pragma once

#include "va39002widgets.h"
#include "vrx001_export.h"

// The VA39-002 controls and those of the remote front panel: toggle switches, knobs, the
// transmit selector, the legend lock and the J3 pin 13 choice.
class VRX001_EXPORT Vrx001Widgets : public Va39002Widgets
{
    Q_OBJECT

public:
    explicit Vrx001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Vrx001Widgets() override;
};
