#pragma once

#include "va15001widgets.h"
#include "va18002_export.h"

// The VA15-001 controls, for the VA18-002's settings panel.
class VA18002_EXPORT Va18002Widgets : public Va15001Widgets
{
    Q_OBJECT

public:
    explicit Va18002Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va18002Widgets() override;
};
