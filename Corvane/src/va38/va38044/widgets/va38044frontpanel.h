#pragma once

#include "va38001frontpanel.h"
#include "va38044_export.h"

// The VA38-001 face and legends over the VA38-044's own picture.
class VA38044_EXPORT Va38044FrontPanel : public Va38001FrontPanel
{
    Q_OBJECT

public:
    explicit Va38044FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va38044FrontPanel() override;
};
