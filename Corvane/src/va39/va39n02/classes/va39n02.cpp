/*
 * Builds the product from its own model and two panels of its own, and leaves the other panel
 * indexes to Va39002.
 */
#include "va39n02.h"

#include "va39n02model.h"
#include "va39n02panels.h"

Va39N02::Va39N02() = default;

Va39N02::~Va39N02() = default;

CvnProduct *Va39N02::create()
{
    auto *product = new Va39N02;
    // Runs on the finished object, outside the constructor, so virtual calls made from it reach
    // this class's overrides.
    product->afterCreated();
    return product;
}

void Va39N02::createModel()
{
    model = new Va39N02Model(this);
}

void Va39N02::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va39N02FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va39N02ConnectorMapPanel(widgets));
        break;
    default:
        Va39002::createPanel(index);
        break;
    }
}
