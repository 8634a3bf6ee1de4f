/*
 * Builds the VA39-060 from its own model, widgets and panels on top of the VA39-001's second
 * interface. The steps depend on each other: the widgets take the model, the panels take the
 * widgets, and the level copies need the interface. create() runs afterCreated() before it hands
 * the new product to the caller.
 */
#include "va39060.h"

#include "connectormappanel.h"
#include "frontpanel.h"
#include "lightingpanel.h"
#include "productinterface.h"
#include "setupsectionpanel.h"
#include "va39001interfacev2.h"
#include "va39060connectormappanel.h"
#include "va39060frontpanel.h"
#include "va39060model.h"
#include "va39060rtspanel.h"
#include "va39060sectionpanels.h"
#include "va39060widgets.h"

Va39060::Va39060() = default;

Va39060::~Va39060() = default;

CvnProduct *Va39060::create()
{
    auto *product = new Va39060;
    product->afterCreated();
    return product;
}

void Va39060::createModel()
{
    model = new Va39060Model(this);
}

void Va39060::createWidgets()
{
    widgets = new Va39060Widgets(model, this);
}

void Va39060::createProductInterface()
{
    productInterface = new Va39001Interfacev2(this);
}

void Va39060::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case SetupPanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case FrontPanelId:
        panel = new Va39060FrontPanel(widgets);
        break;
    case RtsPanelId:
        panel = new Va39060RtsPanel(widgets);
        break;
    case RxvrsPanelId:
        panel = new Va39060RxvrsPanel(widgets);
        break;
    case TxvrsPanelId:
        panel = new Va39060TxvrsPanel(widgets);
        break;
    case SideTonesPanelId:
        panel = new Va39060SideTonesPanel(widgets);
        break;
    case AudioMutePanelId:
        panel = new Va39060AudioMutePanel(widgets);
        break;
    case LightingPanelId:
        panel = new LightingPanel(widgets, Va39060Model::LightingVoltageRow);
        break;
    case ConnectorMapPanelId:
        panel = new Va39060ConnectorMapPanel(widgets);
        break;
    default:
        // Returns before addPanel(), so an unknown id does not put a null pointer in the panel
        // list.
        return;
    }
    addPanel(panel);
}

int Va39060::panelCount()
{
    return PanelCount;
}

// The X9408 potentiometers cannot be read back: a copy of each level goes into the user memory
// of the transmit board's I/O expander, and a read restores the levels from there.
void Va39060::createFields()
{
    CvnProduct::createFields();
    // Without an interface there is no device to hold the copies, and the fields made by the base
    // class stay as they are.
    if (!productInterface)
        return;
    createPotentiometerProxyFields(this, productInterface->device(ProxyBus, ProxyAddress), FirstProxyRegister);
}

ConnectorMapPanel *Va39060::connectorMapPanel() const
{
    // value() gives null for an index outside the list and the cast passes it on, so callers get
    // null until the panel exists.
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

FrontPanel *Va39060::frontPanel() const
{
    return qobject_cast<FrontPanel *>(panels.value(FrontPanelId));
}
