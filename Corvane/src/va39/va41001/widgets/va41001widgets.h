#pragma once

#include "va39002widgets.h"
#include "va41001_export.h"

// The VA39-002 controls and those of the virtual front panel: eleven toggle switches, three
// volume knobs, the transmit selector and the legend lock (rows 101 to 116).
class VA41001_EXPORT Va41001Widgets : public Va39002Widgets
{
    Q_OBJECT

public:
    explicit Va41001Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va41001Widgets() override;
};
