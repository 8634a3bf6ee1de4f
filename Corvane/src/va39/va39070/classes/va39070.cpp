/*
 * Swaps in the product's own model, front panel and connector map panel; other panel ids go on to
 * Va39N70::createPanel(). create() hands out a product that has already been through
 * afterCreated().
 */
#include "va39070.h"

#include "va39070model.h"
#include "va39070panels.h"

Va39070::Va39070() = default;

Va39070::~Va39070() = default;

CvnProduct *Va39070::create()
{
    auto *product = new Va39070;
    product->afterCreated();
    return product;
}

void Va39070::createModel()
{
    model = new Va39070Model(this);
}

void Va39070::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va39070FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va39070ConnectorMapPanel(widgets));
        break;
    default:
        Va39N70::createPanel(index);
        break;
    }
}
