/*
 * Builds the VA28-610 by putting its own model, settings page and connector sheets in place of the
 * VA27-610's, and leaves every other page index to the base.
 */
#include "va28610.h"

#include "va28610connectormappanel.h"
#include "va28610model.h"
#include "va28610settingspanel.h"

Va28610::Va28610() = default;

Va28610::~Va28610() = default;

CvnProduct *Va28610::create()
{
    auto *product = new Va28610;
    product->afterCreated();
    return product;
}

void Va28610::createModel()
{
    model = new Va28610Model(this);
}

void Va28610::createPanel(const int &index)
{
    switch (index) {
    case Va27610SettingsPanelId:
        addPanel(new Va28610SettingsPanel(widgets));
        break;
    case Va27610ConnectorMapPanelId:
        addPanel(new Va28610ConnectorMapPanel(widgets));
        break;
    default:
        Va27610::createPanel(index);
        break;
    }
}

ConnectorMapPanel *Va28610::connectorMapPanel() const
{
    // The cast gives null for a page of another class, even a plain Va27610ConnectorMapPanel.
    return qobject_cast<Va28610ConnectorMapPanel *>(panels.value(Va27610ConnectorMapPanelId));
}
