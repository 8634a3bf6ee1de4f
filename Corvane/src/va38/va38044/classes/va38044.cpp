/*
 * Supplies the model and two of the panels through virtual overrides, leaving other panel indexes
 * to Va38001.
 */
#include "va38044.h"

#include "va38044connectormappanel.h"
#include "va38044frontpanel.h"
#include "va38044model.h"

Va38044::Va38044() = default;

Va38044::~Va38044() = default;

CvnProduct *Va38044::create()
{
    auto *product = new Va38044;
    // Called after construction, when virtual calls made on the product reach this class's
    // overrides.
    product->afterCreated();
    return product;
}

void Va38044::createModel()
{
    model = new Va38044Model(this);
}

void Va38044::createPanel(const int &index)
{
    switch (index) {
    case FrontPanelId:
        addPanel(new Va38044FrontPanel(widgets));
        break;
    case ConnectorMapPanelId:
        addPanel(new Va38044ConnectorMapPanel(widgets));
        break;
    default:
        Va38001::createPanel(index);
        break;
    }
}
