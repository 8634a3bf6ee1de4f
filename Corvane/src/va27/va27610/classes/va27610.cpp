/*
 * Assembles the VA27-610 from the second-version VA14-001's parts. The create methods supply its
 * own model, the widgets over that model, and the inherited interface with board 0 replaced; the
 * model must exist before the widgets that take it. createPanel turns a list position into a page.
 */
#include "va27610.h"

#include "productinterface.h"
#include "setupsectionpanel.h"
#include "tableeditsectionpanels.h"
#include "va27610connectormappanel.h"
#include "va27610model.h"
#include "va27610settingspanel.h"
#include "va27610widgets.h"
#include "va27_6subassembly.h"

Va27610::Va27610() = default;

Va27610::~Va27610() = default;

CvnProduct *Va27610::create()
{
    auto *product = new Va27610;
    product->afterCreated();
    return product;
}

void Va27610::createModel()
{
    model = new Va27610Model(this);
}

void Va27610::createWidgets()
{
    widgets = new Va27610Widgets(model, this);
}

void Va27610::createProductInterface()
{
    Va14001v2::createProductInterface();
    // Before the fields are made: they take the devices of the board in place.
    productInterface->replaceSubassembly(0, new Va27_6Subassembly(productInterface));
}

void Va27610::createPanel(const int &index)
{
    switch (index) {
    case Va27610Setup2PanelId:
        addPanel(new Setup2SectionPanel(widgets));
        break;
    case Va27610SettingsPanelId:
        addPanel(new Va27610SettingsPanel(widgets));
        break;
    case Va27610AudioSystemsPanelId:
        // One shared page, so unlike the setup, settings and map pages it is not built over this
        // product's widgets.
        addPanel(AudioSystemsSectionPanel::instance());
        break;
    case Va27610BluetoothDevicesPanelId:
        addPanel(g_bluetoothDevicesSectionPanel);
        break;
    case Va27610ConnectorMapPanelId:
        addPanel(new Va27610ConnectorMapPanel(widgets));
        break;
    default:
        // The ids end at 4 but the count is 6, so position 5 adds nothing here.
        break;
    }
}

int Va27610::panelCount()
{
    return Va27610PanelCount;
}

ConnectorMapPanel *Va27610::connectorMapPanel() const
{
    // Null when nothing is stored at this position, since the cast passes null through.
    return qobject_cast<Va27610ConnectorMapPanel *>(panels.value(Va27610ConnectorMapPanelId));
}

int Va27610::settingsPanelIndex() const
{
    return Va27610SettingsPanelId;
}
