/*
 * Replaces the VA38-001's model, front panel and connector map panel and leaves other panel ids to
 * the base. create() completes the new product with afterCreated() before returning it without a
 * parent.
 */
#include "va38n01.h"

#include "va38n01connectormappanel.h"
#include "va38n01frontpanel.h"
#include "va38n01model.h"

Va38N01::Va38N01() = default;

Va38N01::~Va38N01() = default;

CvnProduct *Va38N01::create()
{
    auto *product = new Va38N01;
    product->afterCreated();
    return product;
}

void Va38N01::createModel()
{
    model = new Va38N01Model(this);
}

void Va38N01::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va38N01FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va38N01ConnectorMapPanel(widgets));
        break;
    default:
        Va38001::createPanel(index);
        break;
    }
}
