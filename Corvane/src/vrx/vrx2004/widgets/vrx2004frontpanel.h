#pragma once

#include "vrx2001frontpanel.h"
#include "vrx2004_export.h"

// The dual remote audio controller's face on the VRX2-004's picture. The VRX2-AV1 and other
// products set their own picture after construction, before init.
class VRX2004_EXPORT Vrx2004FrontPanel : public Vrx2001FrontPanel
{
    Q_OBJECT

public:
    explicit Vrx2004FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
};
