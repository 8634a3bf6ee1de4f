/*
 * Swaps in its own model and two panels and leaves the other panel indexes to Va39001.
 */
#include "va39n01.h"

#include "va39n01model.h"
#include "va39n01panels.h"

Va39N01::Va39N01() = default;

Va39N01::~Va39N01() = default;

CvnProduct *Va39N01::create()
{
    auto *product = new Va39N01;
    // Runs after construction, so virtual calls made from it reach this class's overrides.
    product->afterCreated();
    return product;
}

void Va39N01::createModel()
{
    model = new Va39N01Model(this);
}

void Va39N01::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va39N01FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va39N01ConnectorMapPanel(widgets));
        break;
    default:
        Va39001::createPanel(index);
        break;
    }
}
