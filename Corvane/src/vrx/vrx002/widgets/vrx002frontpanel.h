#pragma once

#include "vrx001frontpanel.h"
#include "vrx002_export.h"

// The VRX-002's virtual front panel: the VRX-001's on its own picture, without the XMIT/ICS
// switch and its two legends.
class VRX002_EXPORT Vrx002FrontPanel : public Vrx001FrontPanel
{
    Q_OBJECT

public:
    explicit Vrx002FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx002FrontPanel() override;

    void init() override;
};
