#pragma once

#include "va20001_export.h"
#include "wirelessadapterproduct.h"

// The VA20-001 wireless aircraft intercom adapter: an aircraft audio system of the audio systems
// table and its two levels on one board.
class VA20001_EXPORT Va20001 : public WirelessAdapterProduct
{
    Q_OBJECT

public:
    Va20001();
    ~Va20001() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;

protected:
    SectionPanel *newSettingsPanel() override;
    SectionPanel *equipmentPanel() override;
    SectionPanel *newConnectorMapPanel() override;
};
