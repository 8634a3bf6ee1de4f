/*
 * Supplies the J1 unit's model and pages to the product framework. The connector and map pages
 * come from virtual factories, so a derived unit can swap them and still share the switch in
 * createPanel. Indexes not handled there go on to the VA17-300.
 */
#include "va17600j1.h"

#include "va17001rxaudiopanel.h"
#include "va17600j1connectormappanel.h"
#include "va17600j1connectorpanel.h"
#include "va17600j1model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Directly below the page's title.
constexpr int va17600GainNotePosition = 1;

} // namespace

CvnProduct *Va17600J1::create()
{
    // The new object does not depend on the one create is called on. afterCreated runs once
    // construction is over, so virtual calls made from it reach the overrides of the finished
    // class.
    auto *product = new Va17600J1;
    product->afterCreated();
    return product;
}

void Va17600J1::createModel()
{
    model = new Va17600J1Model(this);
}

SectionPanel *Va17600J1::createConnectorPanel()
{
    return new Va17600J1ConnectorPanel(widgets);
}

SectionPanel *Va17600J1::createConnectorMapPanel()
{
    return new Va17600J1_ConnectorMapPanel(widgets);
}

void Va17600J1::createPanel(const int &index)
{
    switch (index) {
    case ConnectorPanelId:
        addPanel(createConnectorPanel());
        return;
    case RxAudioPanelId: {
        auto *panel = new Va17001RxAudioPanel(widgets);
        // The panel is the label's parent and deletes it.
        auto *note = new QLabel(QStringLiteral("<b><center><span style='color:red'>GAIN MUST BE SET TO 0dB FOR RATED "
                                               "ALERT LEVEL</span></center></b>"),
                                panel);
        note->setObjectName(QStringLiteral("largeLabel"));
        panel->mainLayout->insertWidget(va17600GainNotePosition, note);
        addPanel(panel);
        return;
    }
    case ConnectorMapPanelId:
        addPanel(createConnectorMapPanel());
        return;
    default:
        Va17300::createPanel(index);
    }
}
