/*
 * Builds the product from its own model, widgets and two panels, and leaves the other panel
 * indexes to Va39001.
 */
#include "va39n11.h"

#include "va39n11model.h"
#include "va39n11panels.h"
#include "va39n11widgets.h"

Va39N11::Va39N11() = default;

Va39N11::~Va39N11() = default;

CvnProduct *Va39N11::create()
{
    auto *product = new Va39N11;
    product->afterCreated();
    return product;
}

void Va39N11::createModel()
{
    model = new Va39N11Model(this);
}

void Va39N11::createWidgets()
{
    // The model pointer is read here, so createModel() has to run before this step.
    widgets = new Va39N11Widgets(model, this);
}

void Va39N11::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va39N11FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va39N11ConnectorMapPanel(widgets));
        break;
    default:
        Va39001::createPanel(index);
        break;
    }
}
