/*
 * Builds the VA39-002's own model, widgets, interface and five of its panels in place of the
 * VA39-001's, and derives the J1 pin 20 choice from the received select pins. The widgets are
 * given the model and the panels the widgets, so they must be created in that order.
 */
#include "va39002.h"

#include "va39002interface.h"
#include "va39002model.h"
#include "va39002panels.h"
#include "va39002widgets.h"

Va39002::Va39002() = default;

Va39002::~Va39002() = default;

CvnProduct *Va39002::create()
{
    auto *product = new Va39002;
    // Runs on the finished object, when virtual calls reach the overrides below; from a base
    // constructor they would not.
    product->afterCreated();
    return product;
}

void Va39002::createModel()
{
    model = new Va39002Model(this);
}

void Va39002::createWidgets()
{
    widgets = new Va39002Widgets(model, this);
}

void Va39002::createProductInterface()
{
    productInterface = new Va39002Interface(this);
}

void Va39002::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case FrontPanelId:
        panel = new Va39002FrontPanel(widgets);
        break;
    case RxvrsPanelId:
        panel = new Va39002RxvrsPanel(widgets);
        break;
    case SideTonesPanelId:
        panel = new Va39002SideTonesPanel(widgets);
        break;
    case PinConfigurationPanelId:
        panel = new Va39002PinConfigPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new Va39002ConnectorMapPanel(widgets);
        break;
    default:
        // The base handles the other ids entirely, so returning here keeps addPanel() from getting
        // a null panel.
        Va39001::createPanel(index);
        return;
    }
    addPanel(panel);
}

void Va39002::mapFromEmbeddedData()
{
    // The base goes first, so that the row derived below is set last.
    Va39001::mapFromEmbeddedData();
    if (!model)
        return;
    // The select pins as received: set and not reset is the CVR output, anything else the input.
    const bool cvrOutput = receivedNumber(Va39002Model::CvrSelectSetRow) == 1
                           && receivedNumber(Va39002Model::CvrSelectResetRow) == 0;
    setRowValue(Va39002Model::J1Pin20Row, cvrOutput ? 0 : 1);
}
