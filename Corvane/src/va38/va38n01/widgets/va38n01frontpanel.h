#pragma once

#include "va38001frontpanel.h"
#include "va38n01_export.h"

// The VA38-001 face and legends over the VA38-N01's own picture; the panel keeps the VA38-001's
// name.
class VA38N01_EXPORT Va38N01FrontPanel : public Va38001FrontPanel
{
    Q_OBJECT

public:
    explicit Va38N01FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38N01FrontPanel() override;
};
