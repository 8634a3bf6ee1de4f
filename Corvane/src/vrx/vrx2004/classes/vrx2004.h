#pragma once

#include "vrx2001.h"
#include "vrx2004_export.h"

// The VRX2-004 dual remote audio controller, first hardware version: a VRX2-001 without the
// aural message generator and the product-control setup page, with a face and wiring sheets of
// its own. Fourteen panels, the face at position 1.
class VRX2004_EXPORT Vrx2004 : public Vrx2001
{
    Q_OBJECT

public:
    // Panel ids, equal to the panels' list positions.
    enum Vrx2004PanelIds { Vrx2004FrontPanelId = 1, Vrx2004ConnectorMapPanelId = 13, Vrx2004PanelCount = 14 };

    Vrx2004();

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    Vrx2001FrontPanel *frontPanel() const override;
};
