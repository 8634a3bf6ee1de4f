#pragma once

#include "vch3001widgets.h"
#include "vch3070_export.h"

// The VCH3-001's controls and one knob per receive volume row, "rxvolumeKnob0" to "7".
class VCH3070_EXPORT Vch3070Widgets : public Vch3001Widgets
{
    Q_OBJECT

public:
    explicit Vch3070Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Vch3070Widgets() override;
};
