/*
 * Ties the product together: it supplies the model, controls, bus interface and panels, then adds
 * live remote control and the latching relays. The base finishes its set-up before the remote
 * control is wired, because the wiring needs the virtual panel's actions. A changed control row
 * can go two ways from onWidgetValueChanged, to the remote control or to the relay request. The
 * relay bytes are worked out from the model on each call, while the pulse length and the last
 * transmit state are shared by all instances.
 */
#include "va12001.h"

#include "abstractremotecontrol.h"
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "idlelinkrequest.h"
#include "lightingpanel.h"
#include "logger.h"
#include "nullfield.h"
#include "productinterface.h"
#include "sc18im700.h"
#include "setupsectionpanel.h"
#include "va12001connectormappanel.h"
#include "va12001frontpanel.h"
#include "va12001interface.h"
#include "va12001model.h"
#include "va12001remotecontrol.h"
#include "va12001sectionpanels.h"
#include "va12001virtualpanel.h"
#include "va12001widgets.h"
#include "vled.h"
#include "vrx2001productcontrol.h"
#include "vrx001abstractremotecontrol.h"

#include <QAction>
#include <QGraphicsTextItem>
#include <QVBoxLayout>

namespace {

// One value for the program, so setRelayPulseMs changes the pulse of every instance.
int va12001RelayPulseMs = Va12001::DefaultRelayPulseMs;

// The transmit state last shown, one for the whole program: only one product's control link
// runs at a time.
bool va12001LastTxActive = false;

// The part of a pulse that does not depend on the model. Mask 0x09 covers bits 0 and 3 of expander
// A0, the places of the two PHONES SELECT labels in the receive board's table; 0x03 covers bits 0
// and 1 of AC.
const Vrx2001ProductControl::RelayPulse va12001RelayPulse{
    Va12001::RelayExpanderA0, Va12001::RelayExpanderAC, Va12001::RelayControlRegister,
    Va12001::A0CoilBits, Va12001::ACCoilBits, "VA12-8 DEVICE A0", "VA12-9 DEVICE AC"};

} // namespace

Va12001::Va12001()
    : m_relays(new IdleLinkRequest(this, [this] { updateLatchingRelays(); }))
{
}

Va12001::~Va12001()
{
    // Closed and gone before the model it works on.
    AbstractRemoteControl::destroy(m_remoteControl);
    m_remoteControl = nullptr;
}

CvnProduct *Va12001::create()
{
    // Set-up runs on the finished object and not in the constructor, where a virtual call would
    // not reach a derived class's override. The new product is returned without a parent.
    auto *product = new Va12001;
    product->afterCreated();
    return product;
}

void Va12001::afterCreated()
{
    CvnProduct::afterCreated();
    setUpRemoteControl();
}

void Va12001::createModel()
{
    model = new Va12001Model(this);
}

void Va12001::createWidgets()
{
    widgets = new Va12001Widgets(model, this);
}

void Va12001::createProductInterface()
{
    productInterface = new Va12001Interface(this);
}

// Virtual by itself, so a derived product can supply another engine and keep the wiring in
// setUpRemoteControl. The result has to be left in m_remoteControl; null means no wiring.
void Va12001::createRemoteControlObject()
{
    m_remoteControl = new Va12001RemoteControl(model, this);
}

// The panels are later looked up with their id as list position, so the ids have to be created in
// ascending order without a gap. An unknown index adds nothing.
void Va12001::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case Setup1PanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case SetupControlPanelId: {
        auto *setup = new SetupSectionPanel(widgets, QStringLiteral("setupcontrolpanel"));
        setup->setTitle(QStringLiteral("Corvane Setup - Product Control"));
        // The picture's name is built from the model's product name, so a derived product can get
        // its own picture without another panel class.
        setup->setRenderingPixMapName(QStringLiteral(":/images/%1 Product Control").arg(model->productModel()));
        panel = setup;
        break;
    }
    case FrontPanelId:
        panel = new Va12001FrontPanel(widgets);
        break;
    case VirtualPanelId:
        panel = new Va12001VirtualPanel(widgets);
        break;
    case RtsPanelId:
        panel = new Va12001RtsPanel(widgets);
        break;
    case RxvrsPanelId:
        panel = new Va12001RxvrsPanel(widgets);
        break;
    case TxvrsPanelId:
        panel = new Va12001TxvrsPanel(widgets);
        break;
    case SideTonesPanelId:
        panel = new Va12001SideTonesPanel(widgets);
        break;
    case UserSettingsPanelId:
        panel = new Va12001UserSettingsPanel(widgets);
        break;
    case PinConfigurationPanelId:
        panel = new Va12001PinConfigurationPanel(widgets);
        break;
    case AudioMutePanelId:
        panel = new Va12001AudioMutePanel(widgets);
        break;
    case CvrPanelId:
        panel = new Va12001CvrPanel(widgets);
        break;
    case MusicPanelId:
        panel = new Va12001MusicPanel(widgets);
        break;
    case IcsPanelId:
        panel = new Va12001IcsPanel(widgets);
        break;
    case LightingPanelId:
        panel = new LightingPanel(widgets, Va12001Model::LightingVoltageRow);
        break;
    case VoxPanelId:
        panel = new Va12001VoxPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new Va12001ConnectorMapPanel(widgets);
        break;
    default:
        return;
    }
    addPanel(panel);
}

int Va12001::panelCount()
{
    return PanelCount;
}

// Row 159's place in the expander is never on the bus: a plain field there would make the sent
// and received images differ. Its effect reaches the unit through pins 167-175.
void Va12001::createFields()
{
    // The base goes first, because the loop below replaces one of the fields it made.
    CvnProduct::createFields();
    if (!productInterface || !model)
        return;
    for (int i = 0; i < fields.size(); ++i) {
        Field *old = fields.at(i);
        if (old->row() != Va12001Model::User2ControlHeadRow)
            continue;
        // The replacement takes the same list position, so the order of the fields does not
        // change.
        fields[i] = new NullField(model, old->row(), model->memoryDotAddress(old->row()), old->device(),
                                  QStringLiteral("Kept in the data file only; pins 167-175 carry it."));
        // Deleted only now, since the new field was built from the old one's row and device.
        delete old;
        break;
    }
    createPotentiometerProxyFields(this, productInterface->device(ProxyBus, ProxyAddress), FirstProxyRegister);
}

ConnectorMapPanel *Va12001::connectorMapPanel() const
{
    // value() answers null while the list is shorter.
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

bool Va12001::isProgrammable()
{
    return true;
}

// Null as well when the panel at that position has another type, so callers check the result.
Va12001VirtualPanel *Va12001::virtualPanel() const
{
    return qobject_cast<Va12001VirtualPanel *>(panels.value(VirtualPanelId));
}

AbstractRemoteControl *Va12001::remoteControl() const
{
    return m_remoteControl;
}

// Meant to run once per product: a second call would create another engine and connect the slots
// again. Without an engine or a virtual panel the product simply stays unwired.
void Va12001::setUpRemoteControl()
{
    createRemoteControlObject();
    Va12001VirtualPanel *panel = virtualPanel();
    if (!m_remoteControl || !panel)
        return;
    // The five actions have the same type, so the compiler would not notice two of them swapped.
    m_remoteControl->attachTools(panel->enableRemoteControlAction, panel->programPowerUpSettingsAction,
                                 panel->readPowerUpSettingsAction, panel->programCurrentSettingsAction,
                                 panel->readCurrentSettingsAction, panel->mainLayout);
    // Only this kind of engine has the txActive signal; with another kind the transmit annunciator
    // is not driven from here.
    if (auto *engine = qobject_cast<Vrx001AbstractRemoteControl *>(m_remoteControl))
        connect(engine, &Vrx001AbstractRemoteControl::txActive, this, &Va12001::onTxActive);
    // Qt emits triggered for a user's click but not for setChecked, so code that sets the action's
    // check mark does not start the slot again.
    connect(panel->enableRemoteControlAction, &QAction::triggered, this, &Va12001::enableRemoteControlTriggered);
}

void Va12001::enableRemoteControlTriggered()
{
    if (Va12001VirtualPanel *panel = virtualPanel())
        Vrx2001ProductControl::toggle(m_remoteControl,
                                      {panel->enableRemoteControlAction,
                                       {panel->programPowerUpSettingsAction, panel->readPowerUpSettingsAction,
                                        panel->programCurrentSettingsAction, panel->readCurrentSettingsAction},
                                       panel->productControlLed});
}

void Va12001::onTxActive(bool active)
{
    Vrx2001ProductControl::showTxActive(widgets, TxAnnunciatorRow, active, va12001LastTxActive);
}

bool Va12001::afterRead()
{
    // The live settings too, when the control link is open; their result does not count.
    if (m_remoteControl)
        m_remoteControl->readCurrentSettingsOfRead();
    return CvnProduct::afterRead();
}

QStringList Va12001::commandNames() const
{
    return Vrx2001ProductControl::commandNames();
}

QVariant Va12001::runCommand(const QStringList &words)
{
    return Vrx2001ProductControl::runCommand(m_remoteControl, words);
}

void Va12001::onWidgetValueChanged(const int &row)
{
    // Both ends belong to the range: rows 36 and 69 go to the remote control. Row 137 falls
    // outside it and reaches only the relay request below.
    if (row >= FirstVirtualPanelRow && row <= LastVirtualPanelRow && m_remoteControl)
        m_remoteControl->onRowChanged(row);
    // The field write of the change and its verify have finished by now, and pulsed the relays
    // if they passed; else the pulse runs here, only while the product is connected.
    if (isLatchingRelayRow(row))
        m_relays->request(false);
}

bool Va12001::isLatchingRelayRow(int row) const
{
    // Nine rows feed the relay bytes, but only this one asks for a pulse.
    return row == HeadsetImpedanceRow;
}

void Va12001::mapFromEmbeddedData()
{
    CvnProduct::mapFromEmbeddedData();
    if (!model)
        return;
    // J3 pin 18 is derived from rows 163 and 164, so this has to follow the base's mapping; the
    // result replaces whatever value the row had.
    const int function = Vrx2001ProductControl::j3Pin18Function(model, Dev13Io7Row, Dev13Io8Row);
    model->setData(model->index(Va12001Model::J3Pin18Row, CvnModel::CurrentValueColumn), function, Qt::EditRole);
}

QByteArray Va12001::latchingRelayBytes() const
{
    // The registers are written as whole bytes, so the rows that share them with the coils have to
    // be included or their pins would change with the pulse. The rows are plain numbers told apart
    // by their order.
    return Vrx2001ProductControl::latchingRelayBytes(
        model, {HeadsetImpedanceRow, MuteRxOnTxRow, PaxDirectAudioRow, Com7SidetoneRow, Com8SidetoneRow,
                Com9SidetoneRow, Com10SidetoneRow, CrewHiImpedRow, PaxHiImpedRow});
}

QList<LatchingRelayPulse> Va12001::latchingRelayPulses() const
{
    // Worked out from the model at the time of the call; no bytes from an earlier change are kept.
    return Vrx2001ProductControl::latchingRelayPulses(latchingRelayBytes(), va12001RelayPulse, va12001RelayPulseMs);
}

bool Va12001::latchingRelaysPending() const
{
    return m_relays->pending();
}

void Va12001::setRelayPulseMs(const int &ms)
{
    // A negative length becomes 0: -50 gives 0, while 600 stays 600.
    va12001RelayPulseMs = qMax(0, ms);
}

int Va12001::relayPulseMs()
{
    return va12001RelayPulseMs;
}
