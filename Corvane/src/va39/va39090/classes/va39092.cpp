/*
 * Builds the VA39-092 on the VA39-091 with its own model, receive board, front panel and connector
 * map page. Other page requests pass down the chain: the ICS page goes through the VA39-091 to the
 * VA39-090, which creates it.
 */
#include "va39092.h"

#include "productinterface.h"
#include "va39090connectormappanels.h"
#include "va39092frontpanel.h"
#include "va39092model.h"
#include "va39_84subassembly.h"

namespace {

const int Va39092ReceiveBoard = 0;

} // namespace

Va39092::Va39092() = default;

Va39092::~Va39092() = default;

CvnProduct *Va39092::create()
{
    auto *product = new Va39092;
    product->afterCreated();
    return product;
}

void Va39092::createModel()
{
    model = new Va39092Model(this);
}

void Va39092::createProductInterface()
{
    // The inherited call puts the VA39-79 in slot 0 and the next line replaces it with the
    // VA39-84, so swapping the two would leave the wrong board fitted.
    Va39091::createProductInterface();
    productInterface->replaceSubassembly(Va39092ReceiveBoard, new Va39_84Subassembly(productInterface));
}

void Va39092::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case FrontPanelId:
        panel = new Va39092FrontPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new VA39092ConnectorMapPanel(widgets);
        break;
    default:
        Va39091::createPanel(index);
        return;
    }
    addPanel(panel);
}

ConnectorMapPanel *Va39092::connectorMapPanel() const
{
    // Gives null while the page has not been created, since value() then yields a null pointer and
    // the cast passes it on.
    return qobject_cast<VA39092ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}
