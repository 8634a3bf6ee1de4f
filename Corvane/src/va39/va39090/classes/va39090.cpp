/*
 * Assembles the VA39-090 by overriding the creation steps of the second-revision VA39-001. The
 * widgets are built on the model and the pages on the widgets, so the parts have to be made in
 * that order. Pages are made one at a time by index, and indexes not handled here go to the base
 * class.
 */
#include "va39090.h"

#include "productinterface.h"
#include "va39001frontpanel.h"
#include "va39090connectormappanels.h"
#include "va39090icspanel.h"
#include "va39090model.h"
#include "va39090widgets.h"
#include "va39_79subassembly.h"

namespace {

const int Va39090ReceiveBoard = 0;

} // namespace

Va39090::Va39090() = default;

Va39090::~Va39090() = default;

CvnProduct *Va39090::create()
{
    // The caller receives a product on which afterCreated() has already run.
    auto *product = new Va39090;
    product->afterCreated();
    return product;
}

void Va39090::createModel()
{
    model = new Va39090Model(this);
}

void Va39090::createWidgets()
{
    widgets = new Va39090Widgets(model, this);
}

void Va39090::createProductInterface()
{
    // The base call has to come first, as it provides the productInterface whose board 0 is
    // replaced next.
    Va39001v2::createProductInterface();
    productInterface->replaceSubassembly(Va39090ReceiveBoard, new Va39_79Subassembly(productInterface));
}

void Va39090::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case FrontPanelId: {
        auto *front = new Va39001FrontPanel(widgets);
        front->backgroundPixmap = QStringLiteral(":/images/VA39-090-Faceplate");
        panel = front;
        break;
    }
    case IcsPanelId:
        panel = new Va39090IcsPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new VA39090ConnectorMapPanel(widgets);
        break;
    default:
        Va39001v2::createPanel(index);
        // Returns instead of breaking: panel is still null here and would otherwise reach
        // addPanel().
        return;
    }
    addPanel(panel);
}
