/*
 * Assembles the product from its model, widgets, panels and a remote control for live operation.
 * afterCreated() has to run before use: it lets the base set up, then creates the remote control
 * on the model and connects it to the front panel. Edits of virtual panel rows go out through
 * onWidgetValueChanged() to the remote control, while other rows go to the base. Call and transmit
 * states come back as signals, pass a change check against flags shared by the program's products,
 * and colour a legend.
 */
#include "va41001.h"

#include "alertspanel.h"
#include "cvnbuttonlegend.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "logger.h"
#include "setupsectionpanel.h"
#include "va41001frontpanel.h"
#include "va41001model.h"
#include "va41001panels.h"
#include "va41001remotecontrol.h"
#include "va41001widgets.h"
#include "vled.h"

#include <QAction>
#include <QGraphicsTextItem>
#include <QVBoxLayout>

namespace {

// The product's last reported states, shared by every VA41-001 of the program.
bool va41001CallActive = false;
bool va41001TxActive = false;

} // namespace

Va41001::Va41001() = default;

Va41001::~Va41001()
{
    // Closed and gone before the model it works on.
    AbstractRemoteControl::destroy(m_remoteControl);
    m_remoteControl = nullptr;
}

CvnProduct *Va41001::create()
{
    auto *product = new Va41001;
    // The constructor leaves the product bare; afterCreated() builds it.
    product->afterCreated();
    return product;
}

void Va41001::createModel()
{
    model = new Va41001Model(this);
}

void Va41001::createWidgets()
{
    widgets = new Va41001Widgets(model, this);
}

void Va41001::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case SetupPanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case SetupControlPanelId: {
        auto *setup = new SetupSectionPanel(widgets, QStringLiteral("setupcontrolpanel"));
        setup->setTitle(QStringLiteral("Corvane Setup - Product Control"));
        // The %1 is the model's product name, giving ":/images/VA41-001 ProductControl".
        setup->setRenderingPixMapName(QStringLiteral(":/images/%1 ProductControl").arg(model->productModel()));
        panel = setup;
        break;
    }
    case VirtualFrontPanelId:
        panel = new Va41001FrontPanel(widgets);
        break;
    case Va41001SideTonesPanelId:
        panel = new Va41001SideTonesPanel(widgets);
        break;
    case Va41001PinConfigPanelId:
        panel = new Va41001PinConfigPanel(widgets);
        break;
    case Va41001VoxPanelId:
        panel = new Va41001VoxPanel(widgets);
        break;
    case Va41001ConnectorMapPanelId:
        panel = new Va41001ConnectorMapPanel(widgets);
        break;
    default:
        // The VA39-002's panels, one place further on.
        Va39002::createPanel(index - 1);
        // The base was asked for the panel, index 8 as its 7, and panel is still null here, so
        // addPanel() is skipped.
        return;
    }
    addPanel(panel);
}

int Va41001::panelCount()
{
    return Va41001PanelCount;
}

bool Va41001::isProgrammable()
{
    return true;
}

AlertsPanel *Va41001::alertsPanel() const
{
    // Null until a panel stands at that index, or when it is of another type.
    return qobject_cast<AlertsPanel *>(panels.value(Va41001AlertsPanelId));
}

FrontPanel *Va41001::frontPanel() const
{
    return qobject_cast<FrontPanel *>(panels.value(VirtualFrontPanelId));
}

Va41001FrontPanel *Va41001::virtualFrontPanel() const
{
    return qobject_cast<Va41001FrontPanel *>(frontPanel());
}

Va41001RemoteControl *Va41001::remoteControl() const
{
    return m_remoteControl;
}

void Va41001::afterCreated()
{
    // The base call comes first because the rest uses the model and looks up a panel.
    Va39002::afterCreated();
    m_remoteControl = new Va41001RemoteControl(model, this);
    connect(m_remoteControl, &Va41001RemoteControl::callActive, this, &Va41001::onCallActive);
    connect(m_remoteControl, &Va41001RemoteControl::txActive, this, &Va41001::onTxActive);

    Va41001FrontPanel *front = virtualFrontPanel();
    // Without the front panel the state signals stay connected; just its actions are not hooked
    // up.
    if (!front)
        return;
    m_remoteControl->attachTools(front->enableRemoteControlAction, front->programPowerUpSettingsAction,
                                 front->readPowerUpSettingsAction, front->programCurrentSettingsAction,
                                 front->readCurrentSettingsAction, front->mainLayout);
    connect(front->enableRemoteControlAction, &QAction::triggered, this, &Va41001::enableRemoteControlTriggered);
}

void Va41001::enableRemoteControlTriggered()
{
    if (Va41001FrontPanel *front = virtualFrontPanel())
        front->toggleRemoteControl(m_remoteControl);
}

void Va41001::onCallActive(bool active)
{
    // The remote control signals after each GPIO read that brings data, so repeats are dropped
    // here and the legend is touched on a change.
    if (active == va41001CallActive)
        return;
    va41001CallActive = active;
    showActiveState(CallLegendRow, active);
}

void Va41001::onTxActive(bool active)
{
    if (active == va41001TxActive)
        return;
    va41001TxActive = active;
    showActiveState(TxLegendRow, active);
}

void Va41001::showActiveState(const int &row, const bool &active)
{
    // With no widgets, or a row widget that is no button legend, null is passed on.
    Va39002FrontPanel::showLegendActive(widgets ? qobject_cast<CvnButtonLegend *>(widgets->widget(row)) : nullptr, active);
}

void Va41001::onWidgetValueChanged(const int &row)
{
    // Rows 102 to 116 drive the chips; row 101, the legend lock, is left to the base.
    if (row < Va41001Model::RxVolumeKnobRow || row > Va41001Model::LastToggleSwitchRow) {
        Va39002::onWidgetValueChanged(row);
        return;
    }
    LOG_DEBUG() << "Va41001::onWidgetValueChanged row=" << row;
    if (m_remoteControl)
        m_remoteControl->onRowChanged(row);
}

bool Va41001::afterRead()
{
    // The remote control has its turn first, but the result returned is the base's alone.
    if (m_remoteControl)
        m_remoteControl->readCurrentSettingsOfRead();
    return Va39002::afterRead();
}

AbstractRemoteControl *Va41001::afterWriteControlLink() const
{
    return m_remoteControl;
}

void Va41001::writeVirtualPanelSettingsToNonVolatileMemory()
{
    // Needs the remote control made in afterCreated().
    m_remoteControl->logInfo(QStringLiteral("Writing VA41-001 Power On Settings..."));
    m_remoteControl->writeAllOnLink(false);
}

void Va41001::readVirtualPanelSettingsFromNonVolatileMemory()
{
    m_remoteControl->logInfo(QStringLiteral("Reading VA41-001 Power On Settings..."));
    m_remoteControl->readAllOnLink(false);
}
