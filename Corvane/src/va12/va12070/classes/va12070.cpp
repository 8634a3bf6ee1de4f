/*
 * Reuses the VA12-001 product and puts in its own model, front panel and connector map panel by
 * overriding the creation methods.
 */
#include "va12070.h"

#include "va12070connectormappanel.h"
#include "va12070frontpanel.h"
#include "va12070model.h"

Va12070::Va12070() = default;

Va12070::~Va12070() = default;

CvnProduct *Va12070::create()
{
    auto *product = new Va12070;
    // Called once construction is complete; virtual calls from a base constructor would not reach
    // this class's overrides.
    product->afterCreated();
    return product;
}

void Va12070::createModel()
{
    model = new Va12070Model(this);
}

void Va12070::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va12070FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va12070ConnectorMapPanel(widgets));
        break;
    default:
        Va12001::createPanel(index);
        break;
    }
}
