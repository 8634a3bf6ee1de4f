#pragma once

#include "vrx001frontpanel.h"
#include "vrx090_export.h"

// The VRX-090's virtual front panel: the VRX-001's on its own picture, without buttons 10 and
// 11 (legends, switches and volume knobs), the RX and ICS volume knobs moved into their place.
class VRX090_EXPORT Vrx090FrontPanel : public Vrx001FrontPanel
{
    Q_OBJECT

public:
    explicit Vrx090FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Vrx090FrontPanel() override;

    void init() override;
};
