/*
 * Puts the product together from its own model, widgets, board interface and pages, and leaves the
 * rest to Va39002. The model must exist before the widgets, which are built on it, and the widgets
 * before the pages.
 */
#include "va40002.h"

#include "connectormappanel.h"
#include "va40002interface.h"
#include "va40002model.h"
#include "va40002panels.h"
#include "va40002widgets.h"

Va40002::Va40002() = default;

Va40002::~Va40002() = default;

CvnProduct *Va40002::create()
{
    auto *product = new Va40002;
    product->afterCreated();
    return product;
}

void Va40002::createModel()
{
    model = new Va40002Model(this);
}

void Va40002::createWidgets()
{
    widgets = new Va40002Widgets(model, this);
}

void Va40002::createProductInterface()
{
    productInterface = new Va40002Interface(this);
}

void Va40002::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case FrontPanelId:
        panel = new Va40002FrontPanel(widgets);
        break;
    case EmergencyPanelId:
        panel = new Va40002EmergPanel(widgets);
        break;
    case Va40002ConnectorMapPanelId:
        panel = new Va40002ConnectorMapPanel(widgets);
        break;
    default:
        // The base class deals with the other ids; returning here keeps the null panel from
        // reaching addPanel.
        Va39002::createPanel(index);
        return;
    }
    addPanel(panel);
}

int Va40002::panelCount()
{
    return Va40002PanelCount;
}

ConnectorMapPanel *Va40002::connectorMapPanel() const
{
    // A page not yet in the list gives null, and so does the cast, so callers must expect null.
    return qobject_cast<ConnectorMapPanel *>(panels.value(Va40002ConnectorMapPanelId));
}

bool Va40002::isProgrammable()
{
    return true;
}

void Va40002::mapFromEmbeddedData()
{
    // The base class maps first, so the selection set below is not overwritten by it.
    Va39002::mapFromEmbeddedData();
    if (!model)
        return;
    // The first pair's pins as received: COM1/NAV1 high and COM2/NAV2 low is the first pair,
    // anything else the second.
    int choice = 1;
    if (receivedNumber(Va40002Model::Com1Nav1EmergSelectRow) == 1)
        choice = receivedNumber(Va40002Model::Com2Nav2EmergSelectRow) == 0 ? 0 : 1;
    setRowValue(Va40002Model::PilotEmergSelectionRow, choice);
}
