#pragma once

#include "cvnproduct.h"
#include "va19001_export.h"

class SectionPanel;

// A wireless adapter (VA19-001, VA20-001): its setup pages, its settings panel, the table its
// equipment is picked from and its connector maps. The products give those three panels; every
// link operation is the framework's.
class VA19001_EXPORT WirelessAdapterProduct : public CvnProduct
{
    Q_OBJECT

public:
    enum PanelIds { Setup1PanelId = 0, Setup2PanelId, SettingsPanelId, EquipmentPanelId, ConnectorMapPanelId,
                    PanelCount };

    ~WirelessAdapterProduct() override;

    void createPanel(const int &index) override;
    int panelCount() override;
    ConnectorMapPanel *connectorMapPanel() const override;

protected:
    WirelessAdapterProduct();

    virtual SectionPanel *newSettingsPanel() = 0;
    // The equipment table's page: the product's own or a shared one.
    virtual SectionPanel *equipmentPanel() = 0;
    virtual SectionPanel *newConnectorMapPanel() = 0;
};
