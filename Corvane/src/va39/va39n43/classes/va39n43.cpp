/*
 * Assembles the product from the VA39-043, replacing its model, front panel and connector map;
 * other panel ids go to the base.
 */
#include "va39n43.h"

#include "va39n43model.h"
#include "va39n43panels.h"

Va39N43::Va39N43() = default;

Va39N43::~Va39N43() = default;

CvnProduct *Va39N43::create()
{
    auto *product = new Va39N43;
    // Runs after construction, when virtual calls reach this class's overrides.
    product->afterCreated();
    return product;
}

void Va39N43::createModel()
{
    model = new Va39N43Model(this);
}

void Va39N43::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va39N43FrontPanel(widgets));
        break;
    case Va39043ConnectorMapPanelId:
        addPanel(new Va39N43ConnectorMapPanel(widgets));
        break;
    default:
        Va39043::createPanel(index);
        break;
    }
}
