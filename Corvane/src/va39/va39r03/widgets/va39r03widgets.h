#pragma once

#include "va39001widgets.h"
#include "va39r03_export.h"

// The VA39-R03's controls: the VA39-001's, then the mode of operation, the ICS tie line mode,
// the ICS-to-microphone level and the fifteen pin labels, which follow the mode of operation
// and are never chosen.
class VA39R03_EXPORT Va39r03Widgets : public Va39001Widgets
{
    Q_OBJECT

public:
    explicit Va39r03Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va39r03Widgets() override;
};
