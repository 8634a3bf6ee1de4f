/*
 * Assembles the VRX-001 from its model, widgets, boards, panels and remote control, and ties the
 * control link to the front panel. The create methods each supply one part, and afterCreated then
 * hands the front panel's actions to the remote control. From there data flows both ways: changes
 * of the live knobs go out row by row, and the engine's call and transmit signals switch the
 * legends. After a read, the pin configuration rows are derived from the received device values.
 */
#include "vrx001.h"

#include "alertspanel.h"
#include "connectormappanel.h"
#include "cvnbuttonlegend.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "logger.h"
#include "setupsectionpanel.h"
#include "vled.h"
#include "vrx001frontpanel.h"
#include "vrx001interface.h"
#include "vrx001model.h"
#include "vrx001panels.h"
#include "vrx001remotecontrol.h"
#include "vrx001widgets.h"

#include <QAction>
#include <QGraphicsTextItem>
#include <QVBoxLayout>

namespace {

// The unit's last shown states, one for the whole program: every VRX-001 object (and those of
// its variants) shares them, as only one product's control link runs at a time.
bool vrx001CallActive = false;
bool vrx001TxActive = false;

} // namespace

Vrx001::Vrx001() = default;

Vrx001::~Vrx001()
{
    // Closed and gone before the model it works on.
    AbstractRemoteControl::destroy(m_remoteControl);
    m_remoteControl = nullptr;
}

CvnProduct *Vrx001::create()
{
    auto *product = new Vrx001;
    // Runs on the finished object and not in the constructor, where virtual calls would not reach
    // a derived class.
    product->afterCreated();
    return product;
}

void Vrx001::createModel()
{
    model = new Vrx001Model(this);
}

void Vrx001::createWidgets()
{
    widgets = new Vrx001Widgets(model, this);
}

void Vrx001::createProductInterface()
{
    productInterface = new Vrx001Interface(this);
}

void Vrx001::createRemoteControlObject()
{
    m_remoteControl = new Vrx001RemoteControl(model, this);
}

void Vrx001::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case SetupPanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case SetupControlPanelId: {
        auto *setup = new SetupSectionPanel(widgets, QStringLiteral("setupcontrolpanel"));
        setup->setTitle(QStringLiteral("Corvane Setup - Product Control"));
        // The picture name is built from the model's product name, so the model must exist before
        // this panel is made.
        setup->setRenderingPixMapName(QStringLiteral(":/images/%1 ProductControl").arg(model->productModel()));
        panel = setup;
        break;
    }
    case Setup3PanelId: {
        auto *setup = new SetupSectionPanel(widgets, QStringLiteral("setup3panel"));
        setup->setTitle(QStringLiteral("Corvane Setup - VCH3-001"));
        setup->setRenderingPixMapName(QStringLiteral(":/images/%1 Setup3").arg(model->productModel()));
        panel = setup;
        break;
    }
    case Vrx001FrontPanelId:
        panel = new Vrx001FrontPanel(widgets);
        break;
    case Vrx001SideTonesPanelId:
        panel = new Vrx001SideTonesPanel(widgets);
        break;
    case Vrx001PinConfigPanelId:
        panel = new Vrx001PinConfigPanel(widgets);
        break;
    case Vrx001VoxPanelId:
        panel = new Vrx001VoxPanel(widgets);
        break;
    case Vrx001ConnectorMapPanelId:
        panel = new Vrx001ConnectorMapPanel(widgets);
        break;
    default:
        // Other indexes are the VA39-002's, which sit Va39002PanelShift higher here, so the shift
        // is taken off again. The return skips addPanel, as panel is still null on this path.
        Va39002::createPanel(index - Va39002PanelShift);
        return;
    }
    addPanel(panel);
}

int Vrx001::panelCount()
{
    return Vrx001PanelCount;
}

ConnectorMapPanel *Vrx001::connectorMapPanel() const
{
    // Null when the panel has not been made or is of another type, so callers have to check; the
    // other panel getters work the same way.
    return qobject_cast<ConnectorMapPanel *>(panels.value(Vrx001ConnectorMapPanelId));
}

bool Vrx001::isProgrammable()
{
    return true;
}

AlertsPanel *Vrx001::alertsPanel() const
{
    return qobject_cast<AlertsPanel *>(panels.value(Vrx001AlertsPanelId));
}

FrontPanel *Vrx001::frontPanel() const
{
    return qobject_cast<FrontPanel *>(panels.value(Vrx001FrontPanelId));
}

Vrx001FrontPanel *Vrx001::virtualFrontPanel() const
{
    return qobject_cast<Vrx001FrontPanel *>(frontPanel());
}

AbstractRemoteControl *Vrx001::remoteControl() const
{
    return m_remoteControl;
}

void Vrx001::afterCreated()
{
    // The base goes first: the remote control is built on the model, and the front panel is looked
    // up among the panels. Without a remote control or a front panel the method stops early and
    // nothing is connected.
    Va39001::afterCreated();
    createRemoteControlObject();
    if (!m_remoteControl)
        return;
    Vrx001FrontPanel *front = virtualFrontPanel();
    if (!front)
        return;
    m_remoteControl->attachTools(front->enableRemoteControlAction, front->programPowerUpSettingsAction,
                                 front->readPowerUpSettingsAction, front->programCurrentSettingsAction,
                                 front->readCurrentSettingsAction, front->mainLayout);
    // Both hardware generations' engines report the lines.
    if (auto *engine = qobject_cast<Vrx001AbstractRemoteControl *>(m_remoteControl)) {
        connect(engine, &Vrx001AbstractRemoteControl::callActive, this, &Vrx001::onCallActive);
        connect(engine, &Vrx001AbstractRemoteControl::txActive, this, &Vrx001::onTxActive);
    }
    // Connected outside the cast above, so the enable action works for a remote control of any
    // type.
    connect(front->enableRemoteControlAction, &QAction::triggered, this, &Vrx001::enableRemoteControlTriggered);
}

void Vrx001::enableRemoteControlTriggered()
{
    if (Vrx001FrontPanel *front = virtualFrontPanel())
        front->toggleRemoteControl(m_remoteControl);
}

void Vrx001::onCallActive(bool active)
{
    // Only a change reaches the legend. The stored state starts as false, so reports of false,
    // true, true, false switch it twice: on at the first true and off at the last false.
    if (active == vrx001CallActive)
        return;
    vrx001CallActive = active;
    showActiveState(CallLegendRow, active);
}

void Vrx001::onTxActive(bool active)
{
    if (active == vrx001TxActive)
        return;
    vrx001TxActive = active;
    showActiveState(TxLegendRow, active);
}

void Vrx001::showActiveState(const int &row, const bool &active)
{
    // The legend passed on is null when there are no widgets or the row's widget is not a button
    // legend.
    Va39002FrontPanel::showLegendActive(widgets ? qobject_cast<CvnButtonLegend *>(widgets->widget(row)) : nullptr, active);
}

// Both ends of the row range count as live, and a change is dropped while there is no remote
// control.
void Vrx001::onWidgetValueChanged(const int &row)
{
    // Only the live controls go to the unit; the rest wait for a write.
    if (row < Vrx001Model::RxVolumeKnobRow || row > Vrx001Model::LastRtVolumeKnobRow)
        return;
    LOG_DEBUG() << "Vrx001::onWidgetValueChanged row=" << row;
    if (m_remoteControl)
        m_remoteControl->onRowChanged(row);
}

bool Vrx001::afterRead()
{
    // The remote control takes its part before the base finishes the read; the result returned is
    // the base's alone.
    if (m_remoteControl)
        m_remoteControl->readCurrentSettingsOfRead();
    return CvnProduct::afterRead();
}

AbstractRemoteControl *Vrx001::afterWriteControlLink() const
{
    return m_remoteControl;
}

void Vrx001::mapFromEmbeddedData()
{
    // The device bytes only: the pin choices are worked back by this product's own rules.
    CvnProduct::mapFromEmbeddedData();
    if (!model)
        return;
    // The pin counts as the CVR output only with set at 1 and reset at 0, which stores 0. Every
    // other pair, such as both at 1 or both at 0, stores 1.
    const bool cvrOutput = receivedNumber(Vrx001Model::CvrSelectSetRow) == 1
                           && receivedNumber(Vrx001Model::CvrSelectResetRow) == 0;
    setRowValue(Vrx001Model::J1Pin20Row, cvrOutput ? 0 : 1);

    setRowValue(Vrx001Model::J2Pin6Row, receivedNumber(Vrx001Model::Mfsw2EnableRow) == 1 ? 1 : 0);
    // Pin 11 is worked out only while pin 6 is not 1. With Mfsw2EnableRow received as 1, pin 6 has
    // just become 1 and the row of pin 11 is not touched here.
    if (heldValue(Vrx001Model::J2Pin6Row) != 1)
        setRowValue(Vrx001Model::J2Pin11Row, receivedNumber(Vrx001Model::ThirdCrewIcsRow) == 1 ? 0 : 1);

    // Alert 2 wins when both enables are 1, giving 0. With neither at 1 the row is left as it is,
    // since neither choice can be told from the data.
    if (receivedNumber(Vrx001Model::Alert2EnableRow) == 1)
        setRowValue(Vrx001Model::J2Pin12Row, 0);
    else if (receivedNumber(Vrx001Model::CallEnableRow) == 1)
        setRowValue(Vrx001Model::J2Pin12Row, 1);

    // Any received number other than 1 gives 0.
    setRowValue(Vrx001Model::J3Pin13Row, receivedNumber(Vrx001Model::ResetInputEnableRow) == 1 ? 1 : 0);
}
