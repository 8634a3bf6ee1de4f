#include "vrx2001.h"

#include "abstractremotecontrol.h"
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
#include "cvngraphicspixmapwidget.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "cvnproductwidgets.h"
#include "device.h"
#include "idlelinkrequest.h"
#include "logger.h"
#include "productinterface.h"
#include "sc18im700.h"
#include "setupsectionpanel.h"
#include "vled.h"
#include "vrx2001productcontrol.h"
#include "vrx001abstractremotecontrol.h"
#include "vrx2001connectormappanel.h"
#include "vrx2001devicesinterface.h"
#include "vrx2001frontpanel.h"
#include "vrx2001model.h"
#include "vrx2001panels.h"
#include "vrx2001remotecontrol.h"
#include "vrx2001widgets.h"

#include <QAction>
#include <QGraphicsTextItem>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

int vrx2001RelayPulseMs = Vrx2001::DefaultRelayPulseMs;

// The transmit state last shown, one for the whole program: only one product's control link
// runs at a time.
bool vrx2001LastTxActive = false;

const Vrx2001ProductControl::RelayPulse vrx2001RelayPulse{
    Vrx2001::RelayExpanderA0, Vrx2001::RelayExpanderAC, Vrx2001::RelayControlRegister,
    Vrx2001::A0CoilBits, Vrx2001::ACCoilBits, "DEVICE A0", "DEVICE AC"};

} // namespace

Vrx2001::Vrx2001()
    : m_relays(new IdleLinkRequest(this, [this] { updateLatchingRelays(); }))
{
}

Vrx2001::~Vrx2001()
{
    // Closed and gone before the model it works on.
    AbstractRemoteControl::destroy(m_remoteControl);
    m_remoteControl = nullptr;
}

CvnProduct *Vrx2001::create()
{
    auto *product = new Vrx2001;
    product->afterCreated();
    return product;
}

void Vrx2001::afterCreated()
{
    CvnProduct::afterCreated();
    setUpRemoteControl();
    if (auto *controls = qobject_cast<Vrx2001Widgets *>(widgets))
        controls->setChangeGate([this](int row) { return switchMayChange(row); });
}

namespace {

bool vrx2001IsUser1SwitchRow(int row)
{
    return row >= Vrx2001::FirstUser1SwitchRow && row <= Vrx2001::LastUser1SwitchRow;
}

} // namespace

QString Vrx2001::switchNotSetText(int row) const
{
    const Vrx2001FrontPanel *front = frontPanel();
    QString name = front ? front->switchLabel(row) : QString();
    if (name.isEmpty())
        name = model->headerData(row, Qt::Vertical).toString();
    const QString why =
        m_remoteControl && m_remoteControl->portNumber() > 0
            ? tr("the remote control link on %1 is closed (it opens on the Virtual Front Panel)")
                  .arg(m_remoteControl->portName())
            : tr("no product control port is set in the Options menu");
    return tr("Switch %1 not set on the unit: a switch acts only on the unit, and %2.")
        .arg(name, why);
}

bool Vrx2001::switchMayChange(int row)
{
    if (!vrx2001IsUser1SwitchRow(row) || (m_remoteControl && m_remoteControl->isOpen()))
        return true;
    // A spring-loaded switch let go where the row already stands changes nothing.
    const auto *lever =
        qobject_cast<const CvnGraphicsPixMapWidget *>(widgets ? widgets->widget(row) : nullptr);
    if (lever &&
        lever->value() ==
            model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt())
        return true;
    const QString text = switchNotSetText(row);
    LOG_INFO() << qPrintable(text);
    if (statusBar)
        statusBar->showMessage(text);
    return false;
}

void Vrx2001::createModel()
{
    model = new Vrx2001Model(this);
}

void Vrx2001::createWidgets()
{
    widgets = new Vrx2001Widgets(model, this);
}

void Vrx2001::createProductInterface()
{
    productInterface = new Vrx2001DevicesInterface(this);
}

void Vrx2001::createRemoteControlObject()
{
    m_remoteControl = new Vrx2001RemoteControl(model, this);
}

void Vrx2001::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case Setup1PanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case SetupControlPanelId: {
        auto *setup = new SetupSectionPanel(widgets, QStringLiteral("setupcontrolpanel"));
        setup->setTitle(QStringLiteral("Corvane Setup - Product Control"));
        setup->setRenderingPixMapName(QStringLiteral(":/images/%1 ProductControl").arg(model->productModel()));
        panel = setup;
        break;
    }
    case FrontPanelId:
        panel = new Vrx2001FrontPanel(widgets);
        break;
    case RtsPanelId:
        panel = new Vrx2001RtsPanel(widgets);
        break;
    case RxvrsPanelId:
        panel = new Vrx2001RxvrsPanel(widgets);
        break;
    case TxvrsPanelId:
        panel = new Vrx2001TxvrsPanel(widgets);
        break;
    case SideTonesPanelId:
        panel = new Vrx2001SideTonesPanel(widgets);
        break;
    case UserSettingsPanelId:
        panel = new Vrx2001UserSettingsPanel(widgets);
        break;
    case MessagesPanelId:
        panel = new Vrx2001MessagesPanel(widgets);
        break;
    case PinConfigurationPanelId:
        panel = new Vrx2001PinConfigurationPanel(widgets);
        break;
    case MessagesPinConfigPanelId:
        panel = new Vrx2001MessagesPinConfigPanel(widgets);
        break;
    case AudioMutePanelId:
        panel = new Vrx2001AudioMutePanel(widgets);
        break;
    case CvrPanelId:
        panel = new Vrx2001CvrPanel(widgets);
        break;
    case MusicPanelId:
        panel = new Vrx2001MusicPanel(widgets);
        break;
    case IcsPanelId:
        panel = new Vrx2001IcsPanel(widgets);
        break;
    case VoxPanelId:
        panel = new Vrx2001VoxPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new Vrx2001ConnectorMapPanel(widgets);
        break;
    default:
        return;
    }
    addPanel(panel);
}

int Vrx2001::panelCount()
{
    return PanelCount;
}

Vrx2001FrontPanel *Vrx2001::frontPanel() const
{
    // value() answers null while the list is shorter.
    return qobject_cast<Vrx2001FrontPanel *>(panels.value(FrontPanelId));
}

AbstractRemoteControl *Vrx2001::remoteControl() const
{
    return m_remoteControl;
}

void Vrx2001::setUpRemoteControl()
{
    createRemoteControlObject();
    Vrx2001FrontPanel *front = frontPanel();
    if (!m_remoteControl || !front)
        return;
    m_remoteControl->attachTools(front->enableRemoteControlAction, front->programPowerUpSettingsAction,
                                 front->readPowerUpSettingsAction, front->programCurrentSettingsAction,
                                 front->readCurrentSettingsAction, front->mainLayout);
    if (auto *engine = qobject_cast<Vrx001AbstractRemoteControl *>(m_remoteControl))
        connect(engine, &Vrx001AbstractRemoteControl::txActive, this, &Vrx2001::onTxActive);
    connect(front->enableRemoteControlAction, &QAction::triggered, this, &Vrx2001::enableRemoteControlTriggered);
}

void Vrx2001::enableRemoteControlTriggered()
{
    if (Vrx2001FrontPanel *front = frontPanel())
        Vrx2001ProductControl::toggle(m_remoteControl,
                                      {front->enableRemoteControlAction,
                                       {front->programPowerUpSettingsAction, front->readPowerUpSettingsAction,
                                        front->programCurrentSettingsAction, front->readCurrentSettingsAction},
                                       front->productControlLed});
}

void Vrx2001::onTxActive(bool active)
{
    Vrx2001ProductControl::showTxActive(widgets, User1TxAnnunciatorRow, active, vrx2001LastTxActive);
}

bool Vrx2001::afterRead()
{
    // The live settings too, when the control link is open; their result does not count.
    if (m_remoteControl)
        m_remoteControl->readCurrentSettingsOfRead();
    return CvnProduct::afterRead();
}

QStringList Vrx2001::commandNames() const
{
    return Vrx2001ProductControl::commandNames();
}

QVariant Vrx2001::runCommand(const QStringList &words)
{
    return Vrx2001ProductControl::runCommand(m_remoteControl, words);
}

void Vrx2001::onWidgetValueChanged(const int &row)
{
    // Only the first user's head is live on the unit.
    if ((row >= FirstUser1SwitchRow && row <= LastUser1SwitchRow)
        || (row >= FirstUser1KnobRow && row <= LastUser1KnobRow)) {
        LOG_DEBUG() << "Vrx2001::onWidgetValueChanged row=" << row;
        if (m_remoteControl)
            m_remoteControl->onRowChanged(row);
        // A switch has no place in the unit's memory: only the control link sets it. A flip on
        // the face never gets here while the link is closed; an undo or redo does.
        if (vrx2001IsUser1SwitchRow(row) && (!m_remoteControl || !m_remoteControl->isOpen())) {
            const QString text = switchNotSetText(row);
            LOG_INFO() << qPrintable(text);
            if (statusBar)
                statusBar->showMessage(text);
        }
    }
    // The field write of the change and its verify have finished by now, and pulsed the relays
    // if they passed; else the pulse runs here, only while the product is connected.
    if (isLatchingRelayRow(row))
        m_relays->request(false);
}

bool Vrx2001::isLatchingRelayRow(int row) const
{
    return row == HeadsetImpedanceRow;
}

void Vrx2001::mapFromEmbeddedData()
{
    CvnProduct::mapFromEmbeddedData();
    if (!model)
        return;
    const int function = Vrx2001ProductControl::j3Pin18Function(model, Dev13Io7Row, Dev13Io8Row);
    model->setData(model->index(J3Pin18Row, CvnModel::CurrentValueColumn), function, Qt::EditRole);
    // A user's reset pin is an input when its expander pin enables the reset input, whatever
    // control head the user has (the head's rule ran as the fields were read).
    const int resetPins[][2] = {{J3Pin5Row, User1ResetInputRow}, {J3Pin23Row, User2ResetInputRow}};
    for (const auto &pin : resetPins)
        model->setData(model->index(pin[0], CvnModel::CurrentValueColumn),
                       Vrx2001ProductControl::resetPinFunction(model, pin[1]), Qt::EditRole);
}

QByteArray Vrx2001::latchingRelayBytes() const
{
    QByteArray bytes = Vrx2001ProductControl::latchingRelayBytes(
        model, {HeadsetImpedanceRow, MuteRxOnTxRow, PaxDirectAudioRow, Com7SidetoneRow, Com8SidetoneRow,
                Com9SidetoneRow, Com10SidetoneRow, CrewHiImpedRow, PaxHiImpedRow});
    // U55's pin 4 drives no coil: the pulses leave it as the data write sends it, so that a write
    // and a release never leave the pin, and the image, at odds.
    constexpr quint8 Vrx2001U55Pin4 = 0x10;
    const Device *u55 = productInterface ? productInterface->device(0, RelayExpanderA0) : nullptr;
    const QByteArray sent = u55 ? u55->txBuffer() : QByteArray();
    if (sent.size() > RelayControlRegister && !bytes.isEmpty())
        bytes[0] = char((quint8(bytes.at(0)) & ~Vrx2001U55Pin4) |
                        (quint8(sent.at(RelayControlRegister)) & Vrx2001U55Pin4));
    return bytes;
}

QList<LatchingRelayPulse> Vrx2001::latchingRelayPulses() const
{
    return Vrx2001ProductControl::latchingRelayPulses(latchingRelayBytes(), vrx2001RelayPulse, vrx2001RelayPulseMs);
}

bool Vrx2001::latchingRelaysPending() const
{
    return m_relays->pending();
}

void Vrx2001::setRelayPulseMs(const int &ms)
{
    vrx2001RelayPulseMs = qMax(0, ms);
}

int Vrx2001::relayPulseMs()
{
    return vrx2001RelayPulseMs;
}
