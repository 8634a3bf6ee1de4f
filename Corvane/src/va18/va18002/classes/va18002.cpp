/*
 * Replaces the VA15-001's model, widgets, interface and two of its panels through overridden
 * factory methods. create() builds a fresh product and runs afterCreated() on it before handing it
 * to the caller.
 */
#include "va18002.h"

#include "va18002connectormaps.h"
#include "va18002interface.h"
#include "va18002model.h"
#include "va18002settingspanel.h"
#include "va18002widgets.h"

Va18002::Va18002() = default;

Va18002::~Va18002() = default;

CvnProduct *Va18002::create()
{
    auto *product = new Va18002;
    product->afterCreated();
    return product;
}

void Va18002::createModel()
{
    model = new Va18002Model(this);
}

void Va18002::createWidgets()
{
    widgets = new Va18002Widgets(model, this);
}

void Va18002::createProductInterface()
{
    productInterface = new Va18002Interface(this);
}

void Va18002::createPanel(const int &index)
{
    switch (index) {
    case SettingsPanelId:
        addPanel(new Va18002SettingsPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va18002ConnectorMapPanel(widgets));
        break;
    default:
        Va15001::createPanel(index);
        break;
    }
}

ConnectorMapPanel *Va18002::connectorMapPanel() const
{
    // Null as long as the panel has not been added: value() gives null for a missing id, and the
    // cast passes that on.
    return qobject_cast<Va18002ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}
