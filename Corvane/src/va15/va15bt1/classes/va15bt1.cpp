#include "va15bt1.h"

#include "va15bt1connectormaps.h"
#include "va15bt1model.h"
#include "va15bt1settingspanel.h"
#include "va15bt1widgets.h"

Va15BT1::Va15BT1() = default;

Va15BT1::~Va15BT1() = default;

CvnProduct *Va15BT1::create()
{
    auto *product = new Va15BT1;
    product->afterCreated();
    return product;
}

void Va15BT1::createModel()
{
    model = new Va15BT1Model(this);
}

void Va15BT1::createWidgets()
{
    widgets = new Va15BT1Widgets(model, this);
}

void Va15BT1::createPanel(const int &index)
{
    switch (index) {
    case SettingsPanelId:
        addPanel(new Va15BT1SettingsPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va15BT1ConnectorMapPanel(widgets));
        break;
    default:
        Va15001::createPanel(index);
        break;
    }
}
