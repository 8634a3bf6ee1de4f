#include "vrx2001.h"

#include "abstractremotecontrol.h"
#include "consolewidget.h"
#include "cvnbuttonlegend.h"
#include "cvncom.h"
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
#include <QVBoxLayout>

namespace {

int vrx2001RelayPulseMs = Vrx2001::DefaultRelayPulseMs;

// The transmit state last shown, one for the whole program: only one product's control link
// runs at a time.
bool vrx2001LastTxActive = false;

const QString Vrx2001NoLegend = QStringLiteral("----");

int vrx2001EditValue(const CvnModel *model, int row)
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// A received pin as the product sent it; anything but a decimal number counts as 0.
int vrx2001ReceivedNumber(const CvnModel *model, int row)
{
    bool ok = false;
    const int value =
        model->data(model->index(row, CvnModel::EmbeddedRxValueColumn), Qt::DisplayRole).toString().toInt(&ok, 10);
    return ok ? value : 0;
}

QByteArray vrx2001RelayWrite(quint8 address, quint8 pins0, quint8 pins1)
{
    QByteArray data;
    data.append(char(Vrx2001::RelayControlRegister)).append(char(pins0)).append(char(pins1));
    return SC18IM700::writeExternalDeviceCommands(address, data);
}

} // namespace

Vrx2001::Vrx2001()
    : m_relays(new IdleLinkRequest(this, [this] { setLatchingRelays(); }))
{
}

Vrx2001::~Vrx2001()
{
    // Closed and gone before the model it works on.
    delete m_remoteControl;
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
    Vrx2001FrontPanel *front = frontPanel();
    if (!m_remoteControl || !front)
        return;
    const QList<QAction *> settings{front->programPowerUpSettingsAction, front->readPowerUpSettingsAction,
                                    front->programCurrentSettingsAction, front->readCurrentSettingsAction};
    if (m_remoteControl->isOpen()) {
        front->productControlLed->setChecked(false);
        for (QAction *action : settings)
            action->setEnabled(false);
        m_remoteControl->close();
        front->enableRemoteControlAction->setText(tr("Enable Remote Control on %1").arg(m_remoteControl->portName()));
        m_remoteControl->consoleWidget()->hide();
        return;
    }
    // A failed open has told the user why and changes nothing here.
    if (!m_remoteControl->open())
        return;
    front->productControlLed->setChecked(true);
    for (QAction *action : settings)
        action->setEnabled(true);
    m_remoteControl->consoleWidget()->setVisible(g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser));
    front->enableRemoteControlAction->setText(tr("Close Remote Control on %1").arg(m_remoteControl->portName()));
}

void Vrx2001::onTxActive(bool active)
{
    if (active == vrx2001LastTxActive)
        return;
    vrx2001LastTxActive = active;
    auto *legend = widgets ? qobject_cast<CvnButtonLegend *>(widgets->widget(User1TxAnnunciatorRow)) : nullptr;
    if (!legend || !legend->textItem)
        return;
    const QString text = legend->text();
    // An unused legend keeps the look the legend control gives it: none at all.
    if (text == Vrx2001NoLegend) {
        legend->setText(text);
        return;
    }
    const QString style = QStringLiteral("font: bold 17px; color: %1; text-decoration: none;")
                              .arg(active ? QLatin1String("#79FF79") : QLatin1String("white"));
    legend->textItem->setHtml(QStringLiteral("<a href='btn' style='%2'>%1</a>").arg(text.toHtmlEscaped(), style));
}

bool Vrx2001::afterRead()
{
    // The live settings too, when the control link is open; their result does not count.
    if (m_remoteControl)
        m_remoteControl->readAll(true);
    const bool passed = CvnProduct::afterRead();
    // The read's finished slot is still on the stack: the pulse waits for the idle link.
    m_relays->request(true);
    return passed;
}

bool Vrx2001::afterWrite()
{
    m_relays->request(true);
    return true;
}

QVariant Vrx2001::runCommand(const QStringList &words)
{
    if (words.isEmpty() || !m_remoteControl)
        return QVariant();
    const QString command = words.first().toLower();
    if (command == QLatin1String("writevcpvolatile"))
        m_remoteControl->writeAll(true);
    else if (command == QLatin1String("writevcpnonvolatile"))
        m_remoteControl->writeAll(false);
    return QVariant();
}

void Vrx2001::onWidgetValueChanged(const int &row)
{
    // Only the first user's head is live on the unit.
    if ((row >= FirstUser1SwitchRow && row <= LastUser1SwitchRow)
        || (row >= FirstUser1KnobRow && row <= LastUser1KnobRow)) {
        LOG_DEBUG() << "Vrx2001::onWidgetValueChanged row=" << row;
        if (m_remoteControl)
            m_remoteControl->onRowChanged(row);
    }
    // The field write of the change and its verify have finished by now; the pulse runs only
    // while the product is connected.
    if (row == HeadsetImpedanceRow)
        m_relays->request(false);
}

void Vrx2001::mapFromEmbeddedData()
{
    CvnProduct::mapFromEmbeddedData();
    if (!model)
        return;
    const int io7 = vrx2001ReceivedNumber(model, Dev13Io7Row);
    const int io8 = vrx2001ReceivedNumber(model, Dev13Io8Row);
    const int function = io8 == 0 ? 0 : (io7 == 0 ? 1 : 2);
    model->setData(model->index(J3Pin18Row, CvnModel::CurrentValueColumn), function, Qt::EditRole);
}

QByteArray Vrx2001::latchingRelayBytes() const
{
    if (!model)
        return QByteArray(3, '\0');
    const auto value = [this](int row) { return vrx2001EditValue(model, row); };
    const int impedance = value(HeadsetImpedanceRow);
    quint8 a = 0;
    if (impedance == 0)
        a |= 0x03;
    if (value(MuteRxOnTxRow) == 1)
        a |= 0x04;
    if (impedance == 1)
        a |= 0x08;
    if (value(PaxDirectAudioRow) == 1)
        a |= 0x10;
    if (value(Com7SidetoneRow) == 1)
        a |= 0x20;
    if (value(Com8SidetoneRow) == 1)
        a |= 0x40;
    if (value(Com9SidetoneRow) == 0)
        a |= 0x80;
    const quint8 b = value(Com10SidetoneRow) == 0 ? 0x01 : 0x00;
    quint8 c = 0;
    if (impedance == 0)
        c |= 0x01;
    if (impedance == 1)
        c |= 0x02;
    if (value(CrewHiImpedRow) == 1)
        c |= 0x04;
    if (value(PaxHiImpedRow) == 1)
        c |= 0x08;
    QByteArray bytes;
    bytes.append(char(a)).append(char(b)).append(char(c));
    return bytes;
}

void Vrx2001::setLatchingRelays()
{
    if (!g_cvnCom)
        return;
    const QByteArray bytes = latchingRelayBytes();
    const quint8 a = quint8(bytes.at(0));
    const quint8 b = quint8(bytes.at(1));
    // Nothing is awaited or checked: a unit that does not switch keeps its relays.
    g_cvnCom->setComMode(CvnCom::DirectMode);
    g_cvnCom->directWriteBuffer(SC18IM700::writeGpioCommands(Vrx2001DevicesInterface::Bus0GpioValue), 0);
    LOG_TRACE() << "Energizing DEVICE A0 Latching Relay...";
    g_cvnCom->directWriteBuffer(vrx2001RelayWrite(RelayExpanderA0, a, b), 0);
    CvnCom::sleep(vrx2001RelayPulseMs);
    LOG_TRACE() << "De-Energizing DEVICE A0 Latching Relay...";
    g_cvnCom->directWriteBuffer(vrx2001RelayWrite(RelayExpanderA0, a & quint8(~A0CoilBits), b), 0);
    const quint8 c = quint8(bytes.at(2));
    g_cvnCom->directWriteBuffer(SC18IM700::writeGpioCommands(Vrx2001DevicesInterface::Bus1GpioValue), 0);
    LOG_TRACE() << "Energizing DEVICE AC Latching Relays...";
    g_cvnCom->directWriteBuffer(vrx2001RelayWrite(RelayExpanderAC, c, 0x00), 0);
    CvnCom::sleep(vrx2001RelayPulseMs);
    LOG_TRACE() << "De-Energizing DEVICE AC Latching Relays...";
    g_cvnCom->directWriteBuffer(vrx2001RelayWrite(RelayExpanderAC, c & quint8(~ACCoilBits), 0x00), 0);
    // A release starts its expander's store: nothing reaches it until that is done. A0's began
    // first and takes as long.
    if (const Device *expander = productInterface ? productInterface->device(1, RelayExpanderAC) : nullptr)
        CvnCom::sleep(expander->storeTimeMs());
    g_cvnCom->setComMode(CvnCom::ProtocolMode);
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
