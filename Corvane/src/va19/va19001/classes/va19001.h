#pragma once

#include "va19001_export.h"
#include "wirelessadapterproduct.h"

// The VA19-001 wireless aircraft headset adapter: a headset of the headsets table and its two
// levels on one board.
class VA19001_EXPORT Va19001 : public WirelessAdapterProduct
{
    Q_OBJECT

public:
    Va19001();
    ~Va19001() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;

protected:
    SectionPanel *newSettingsPanel() override;
    SectionPanel *equipmentPanel() override;
    SectionPanel *newConnectorMapPanel() override;
};
