#pragma once

#include "va15001widgets.h"
#include "va15bt1_export.h"

// The VA15-001 controls and those of the Bluetooth area: the radio's Bluetooth profile, the
// module volume and the console switch.
class VA15BT1_EXPORT Va15BT1Widgets : public Va15001Widgets
{
    Q_OBJECT

public:
    explicit Va15BT1Widgets(CvnModel *model, QObject *parent = nullptr);
    ~Va15BT1Widgets() override;
};
