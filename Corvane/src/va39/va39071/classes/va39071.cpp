/*
 * Overrides the creation steps of Va39090 so that the product gets its own model, widgets, boards
 * and three of its panels. The widgets take the model and the panels take the widgets, so they
 * have to be made in that order.
 */
#include "va39071.h"

#include "productinterface.h"
#include "va39071connectormappanel.h"
#include "va39071frontpanel.h"
#include "va39071icspanel.h"
#include "va39071model.h"
#include "va39071widgets.h"
#include "va39_71subassembly.h"
#include "va39_80subassembly.h"

namespace {

const int Va39071ReceiveBoard = 0;
const int Va39071TransmitBoard = 1;

} // namespace

Va39071::Va39071() = default;

Va39071::~Va39071() = default;

CvnProduct *Va39071::create()
{
    auto *product = new Va39071;
    product->afterCreated();
    return product;
}

void Va39071::createModel()
{
    model = new Va39071Model(this);
}

void Va39071::createWidgets()
{
    widgets = new Va39071Widgets(model, this);
}

// The interface must exist before the swap, as it is the parent of both new boards, which are
// replaced by position.
void Va39071::createProductInterface()
{
    Va39001v2::createProductInterface();
    productInterface->replaceSubassembly(Va39071ReceiveBoard, new Va39_80Subassembly(productInterface));
    productInterface->replaceSubassembly(Va39071TransmitBoard, new Va39_71Subassembly(productInterface));
}

void Va39071::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case FrontPanelId:
        panel = new Va39071FrontPanel(widgets);
        break;
    case IcsPanelId:
        panel = new Va39071IcsPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new VA39071ConnectorMapPanel(widgets);
        break;
    default:
        Va39090::createPanel(index);
        // Leaves before addPanel(), which would otherwise be handed the null pointer; the base
        // deals with its own panels.
        return;
    }
    addPanel(panel);
}

ConnectorMapPanel *Va39071::connectorMapPanel() const
{
    // Null when the panel at this position is absent or of another class.
    return qobject_cast<VA39071ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}
