/*
 * Assembles the product from the VA39-N11, replacing its model, front panel and connector map;
 * other panel ids go to the base.
 */
#include "va39n70.h"

#include "va39n70model.h"
#include "va39n70panels.h"

Va39N70::Va39N70() = default;

Va39N70::~Va39N70() = default;

CvnProduct *Va39N70::create()
{
    auto *product = new Va39N70;
    // Runs after construction, when virtual calls reach this class's overrides.
    product->afterCreated();
    return product;
}

void Va39N70::createModel()
{
    model = new Va39N70Model(this);
}

void Va39N70::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va39N70FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va39N70ConnectorMapPanel(widgets));
        break;
    default:
        Va39N11::createPanel(index);
        break;
    }
}
