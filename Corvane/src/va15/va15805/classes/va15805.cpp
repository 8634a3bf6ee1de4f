/*
 * Builds the parts of the VA15-805: its model, controls, bus interface and panels. The controls
 * are made on the model, and the panels that take the widgets need those in turn, so createModel,
 * createWidgets and createPanel have to run in that order.
 */
#include "va15805.h"

#include "headsetssectionpanel.h"
#include "setupsectionpanel.h"
#include "tableeditsectionpanels.h"
#include "va15805connectormaps.h"
#include "va15805interface.h"
#include "va15805model.h"
#include "va15805settingspanel.h"
#include "va15805widgets.h"

Va15805::Va15805() = default;

Va15805::~Va15805() = default;

CvnProduct *Va15805::create()
{
    auto *product = new Va15805;
    product->afterCreated();
    return product;
}

void Va15805::createModel()
{
    model = new Va15805Model(this);
}

void Va15805::createWidgets()
{
    widgets = new Va15805Widgets(model, this);
}

void Va15805::createProductInterface()
{
    productInterface = new Va15805Interface(this);
}

void Va15805::createPanel(const int &index)
{
    switch (index) {
    case Setup1PanelId:
        addPanel(new Setup1SectionPanel(widgets));
        break;
    case Setup2PanelId:
        addPanel(new Setup2SectionPanel(widgets));
        break;
    case SettingsPanelId:
        addPanel(new Va15805SettingsPanel(widgets));
        break;
    case HeadSetsPanelId:
        addPanel(new HeadSetsSectionPanel);
        break;
    case IntercomsPanelId:
        // This panel comes from a shared instance, while the other cases build a new one.
        addPanel(LowImpedanceIntercomsSectionPanel::instance());
        break;
    case ConnectorMapPanelId:
        addPanel(new Va15805ConnectorMapPanel(widgets));
        break;
    default:
        break;
    }
}

int Va15805::panelCount()
{
    return PanelCount + 1;
}

ConnectorMapPanel *Va15805::connectorMapPanel() const
{
    // Gives null when no panel is held under this id, as qobject_cast passes a null pointer
    // through.
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}
