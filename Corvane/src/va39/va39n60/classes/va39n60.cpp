/*
 * Assembles the product from the VA39-060, replacing its model, front panel and connector map;
 * other panel ids go to the base.
 */
#include "va39n60.h"

#include "va39n60model.h"
#include "va39n60panels.h"

Va39N60::Va39N60() = default;

Va39N60::~Va39N60() = default;

CvnProduct *Va39N60::create()
{
    auto *product = new Va39N60;
    // Runs after construction, when virtual calls reach this class's overrides.
    product->afterCreated();
    return product;
}

void Va39N60::createModel()
{
    model = new Va39N60Model(this);
}

void Va39N60::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va39N60FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va39N60ConnectorMapPanel(widgets));
        break;
    default:
        Va39060::createPanel(index);
        break;
    }
}
