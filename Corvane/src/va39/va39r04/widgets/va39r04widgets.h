#pragma once

#include "va39001widgets.h"
#include "va39r04_export.h"

// The VA39-R04's controls: the VA39-001's without its ICS type selector, then the mode of
// operation, the VOX control, the ICS mode with its tie-line sections, the ICS and headset
// expansion levels and the labels of the contacts the mode reassigns.
class VA39R04_EXPORT Va39r04Widgets : public Va39001Widgets
{
    Q_OBJECT

public:
    explicit Va39r04Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va39r04Widgets() override;
};
