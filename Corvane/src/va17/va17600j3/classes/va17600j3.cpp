/*
 * Swaps in the J3 unit's model, connector page and map page through the first unit's virtual
 * factories, and inherits the choice of pages from there.
 */
#include "va17600j3.h"

#include "va17600j3connectormappanel.h"
#include "va17600j3connectorpanel.h"
#include "va17600j3model.h"

CvnProduct *Va17600J3::create()
{
    auto *product = new Va17600J3;
    product->afterCreated();
    return product;
}

void Va17600J3::createModel()
{
    model = new Va17600J3Model(this);
}

SectionPanel *Va17600J3::createConnectorPanel()
{
    return new Va17600J3ConnectorPanel(widgets);
}

SectionPanel *Va17600J3::createConnectorMapPanel()
{
    return new Va17600J3_ConnectorMapPanel(widgets);
}
