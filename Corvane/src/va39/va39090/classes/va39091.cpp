/*
 * Derives the VA39-091 from the VA39-090 by replacing the model and the connector map page;
 * widgets, receive board and the other pages are inherited.
 */
#include "va39091.h"

#include "va39090connectormappanels.h"
#include "va39091model.h"

Va39091::Va39091() = default;

Va39091::~Va39091() = default;

CvnProduct *Va39091::create()
{
    auto *product = new Va39091;
    product->afterCreated();
    return product;
}

void Va39091::createModel()
{
    model = new Va39091Model(this);
}

void Va39091::createPanel(const int &index)
{
    // The base registers the pages it builds, so only the connector map goes on to addPanel()
    // here.
    if (index != ConnectorMapPanelId) {
        Va39090::createPanel(index);
        return;
    }
    SectionPanel *panel = new VA39091ConnectorMapPanel(widgets);
    addPanel(panel);
}
