/*
 * Assembles a VRX-090 by overriding the factory steps of the second-version VRX-001 with its own
 * model, widgets, remote control and three panels. The widgets and remote control are handed the
 * model, so the model has to be created before them.
 */
#include "vrx090.h"

#include "vrx090frontpanel.h"
#include "vrx090model.h"
#include "vrx090panels.h"
#include "vrx090remotecontrol.h"
#include "vrx090widgets.h"

Vrx090::Vrx090() = default;

Vrx090::~Vrx090() = default;

CvnProduct *Vrx090::create()
{
    auto *product = new Vrx090;
    product->afterCreated();
    return product;
}

void Vrx090::createModel()
{
    model = new Vrx090Model(this);
}

void Vrx090::createWidgets()
{
    widgets = new Vrx090Widgets(model, this);
}

void Vrx090::createRemoteControlObject()
{
    m_remoteControl = new Vrx090RemoteControl(model, this);
}

void Vrx090::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case Vrx001FrontPanelId:
        panel = new Vrx090FrontPanel(widgets);
        break;
    case Vrx090IcsPanelId:
        panel = new Vrx090IcsPanel(widgets);
        break;
    case Vrx001ConnectorMapPanelId:
        panel = new Vrx090ConnectorMapPanel(widgets);
        break;
    default:
        // The base adds its own panel; going on would add a null one.
        Vrx001v2::createPanel(index);
        return;
    }
    addPanel(panel);
}
