/*
 * Turns panel ids into panels for this family of products. The two setup pages are made here, the
 * other three come from hooks the product fills in, and each goes to addPanel().
 * connectorMapPanel() later finds its panel by the same id.
 */
#include "wirelessadapterproduct.h"

#include "connectormappanel.h"
#include "setupsectionpanel.h"

WirelessAdapterProduct::WirelessAdapterProduct() = default;

WirelessAdapterProduct::~WirelessAdapterProduct() = default;

void WirelessAdapterProduct::createPanel(const int &index)
{
    switch (index) {
    case Setup1PanelId:
        addPanel(new Setup1SectionPanel(widgets));
        break;
    case Setup2PanelId:
        addPanel(new Setup2SectionPanel(widgets));
        break;
    case SettingsPanelId:
        addPanel(newSettingsPanel());
        break;
    case EquipmentPanelId:
        addPanel(equipmentPanel());
        break;
    case ConnectorMapPanelId:
        addPanel(newConnectorMapPanel());
        break;
    // The extra id that panelCount() allows for, 5, ends here and adds no panel.
    default:
        break;
    }
}

int WirelessAdapterProduct::panelCount()
{
    // One id more than there are panels: the last adds nothing.
    return PanelCount + 1;
}

ConnectorMapPanel *WirelessAdapterProduct::connectorMapPanel() const
{
    // A missing entry comes back from value() as null, and qobject_cast passes null on, so callers
    // must expect it.
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}
