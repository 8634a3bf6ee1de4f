#pragma once

#include "va14001widgets.h"
#include "va27610_export.h"

// The second-version VA14-001's controls; the VA28-610 uses them too.
class VA27610_EXPORT Va27610Widgets : public Va14001Widgetsv2
{
    Q_OBJECT

public:
    explicit Va27610Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va27610Widgets() override;
};
