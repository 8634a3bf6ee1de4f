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
#include "vrx001abstractremotecontrol.h"

#include <QAction>
#include <QGraphicsTextItem>
#include <QVBoxLayout>

namespace {

int va12001RelayPulseMs = Va12001::DefaultRelayPulseMs;

// The transmit state last shown, one for the whole program: only one product's control link
// runs at a time.
bool va12001LastTxActive = false;

const QString Va12001NoLegend = QStringLiteral("----");

int va12001EditValue(const CvnModel *model, int row)
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// A received pin as the product sent it; anything but a decimal number counts as 0.
int va12001ReceivedNumber(const CvnModel *model, int row)
{
    bool ok = false;
    const int value =
        model->data(model->index(row, CvnModel::EmbeddedRxValueColumn), Qt::DisplayRole).toString().toInt(&ok, 10);
    return ok ? value : 0;
}

QByteArray va12001RelayWrite(quint8 address, quint8 pins0, quint8 pins1)
{
    QByteArray data;
    data.append(char(Va12001::RelayControlRegister)).append(char(pins0)).append(char(pins1));
    return SC18IM700::writeExternalDeviceCommands(address, data);
}

} // namespace

Va12001::Va12001()
    : m_relays(new IdleLinkRequest(this, [this] { setLatchingRelays(); }))
{
}

Va12001::~Va12001()
{
    // Closed and gone before the model it works on.
    delete m_remoteControl;
    m_remoteControl = nullptr;
}

CvnProduct *Va12001::create()
{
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

void Va12001::createRemoteControlObject()
{
    m_remoteControl = new Va12001RemoteControl(model, this);
}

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
    CvnProduct::createFields();
    if (!productInterface || !model)
        return;
    for (int i = 0; i < fields.size(); ++i) {
        Field *old = fields.at(i);
        if (old->row() != Va12001Model::User2ControlHeadRow)
            continue;
        fields[i] = new NullField(model, old->row(), model->memoryDotAddress(old->row()), old->device(),
                                  QStringLiteral("Kept in the data file only; pins 167-175 carry it."));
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

Va12001VirtualPanel *Va12001::virtualPanel() const
{
    return qobject_cast<Va12001VirtualPanel *>(panels.value(VirtualPanelId));
}

AbstractRemoteControl *Va12001::remoteControl() const
{
    return m_remoteControl;
}

void Va12001::setUpRemoteControl()
{
    createRemoteControlObject();
    Va12001VirtualPanel *panel = virtualPanel();
    if (!m_remoteControl || !panel)
        return;
    m_remoteControl->attachTools(panel->enableRemoteControlAction, panel->programPowerUpSettingsAction,
                                 panel->readPowerUpSettingsAction, panel->programCurrentSettingsAction,
                                 panel->readCurrentSettingsAction, panel->mainLayout);
    if (auto *engine = qobject_cast<Vrx001AbstractRemoteControl *>(m_remoteControl))
        connect(engine, &Vrx001AbstractRemoteControl::txActive, this, &Va12001::onTxActive);
    connect(panel->enableRemoteControlAction, &QAction::triggered, this, &Va12001::enableRemoteControlTriggered);
}

void Va12001::enableRemoteControlTriggered()
{
    Va12001VirtualPanel *panel = virtualPanel();
    if (!m_remoteControl || !panel)
        return;
    const QList<QAction *> settings{panel->programPowerUpSettingsAction, panel->readPowerUpSettingsAction,
                                    panel->programCurrentSettingsAction, panel->readCurrentSettingsAction};
    if (m_remoteControl->isOpen()) {
        panel->productControlLed->setChecked(false);
        for (QAction *action : settings)
            action->setEnabled(false);
        m_remoteControl->close();
        panel->enableRemoteControlAction->setText(tr("Enable Remote Control on %1").arg(m_remoteControl->portName()));
        m_remoteControl->consoleWidget()->hide();
        return;
    }
    // A failed open has told the user why and changes nothing here.
    if (!m_remoteControl->open())
        return;
    panel->productControlLed->setChecked(true);
    for (QAction *action : settings)
        action->setEnabled(true);
    m_remoteControl->consoleWidget()->setVisible(g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::SuperUser));
    panel->enableRemoteControlAction->setText(tr("Close Remote Control on %1").arg(m_remoteControl->portName()));
}

void Va12001::onTxActive(bool active)
{
    if (active == va12001LastTxActive)
        return;
    va12001LastTxActive = active;
    auto *legend = widgets ? qobject_cast<CvnButtonLegend *>(widgets->widget(TxAnnunciatorRow)) : nullptr;
    if (!legend || !legend->textItem)
        return;
    const QString text = legend->text();
    // An unused legend keeps the look the legend control gives it: none at all.
    if (text == Va12001NoLegend) {
        legend->setText(text);
        return;
    }
    const QString style = QStringLiteral("font: bold 17px; color: %1; text-decoration: none;")
                              .arg(active ? QLatin1String("#79FF79") : QLatin1String("white"));
    legend->textItem->setHtml(QStringLiteral("<a href='btn' style='%2'>%1</a>").arg(text.toHtmlEscaped(), style));
}

bool Va12001::afterRead()
{
    // The live settings too, when the control link is open; their result does not count.
    if (m_remoteControl)
        m_remoteControl->readAll(true);
    const bool passed = CvnProduct::afterRead();
    // The read's finished slot is still on the stack: the pulse waits for the idle link.
    m_relays->request(true);
    return passed;
}

bool Va12001::afterWrite()
{
    m_relays->request(true);
    return true;
}

QVariant Va12001::runCommand(const QStringList &words)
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

void Va12001::onWidgetValueChanged(const int &row)
{
    if (row >= FirstVirtualPanelRow && row <= LastVirtualPanelRow && m_remoteControl)
        m_remoteControl->onRowChanged(row);
    // The field write of the change and its verify have finished by now; the pulse runs only
    // while the product is connected.
    if (row == HeadsetImpedanceRow)
        m_relays->request(false);
}

void Va12001::mapFromEmbeddedData()
{
    CvnProduct::mapFromEmbeddedData();
    if (!model)
        return;
    const int io7 = va12001ReceivedNumber(model, Dev13Io7Row);
    const int io8 = va12001ReceivedNumber(model, Dev13Io8Row);
    const int function = io8 == 0 ? 0 : (io7 == 0 ? 1 : 2);
    model->setData(model->index(Va12001Model::J3Pin18Row, CvnModel::CurrentValueColumn), function, Qt::EditRole);
}

QByteArray Va12001::latchingRelayBytes() const
{
    if (!model)
        return QByteArray(3, '\0');
    const auto value = [this](int row) { return va12001EditValue(model, row); };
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

void Va12001::setLatchingRelays()
{
    if (!g_cvnCom)
        return;
    const QByteArray bytes = latchingRelayBytes();
    const quint8 a = quint8(bytes.at(0));
    const quint8 b = quint8(bytes.at(1));
    // Nothing is awaited or checked: a unit that does not switch keeps its relays.
    g_cvnCom->setComMode(CvnCom::DirectMode);
    g_cvnCom->directWriteBuffer(SC18IM700::writeGpioCommands(Va12001Interface::Bus0GpioValue), 0);
    LOG_TRACE() << "Energizing VA12-8 DEVICE A0 Latching Relay...";
    g_cvnCom->directWriteBuffer(va12001RelayWrite(RelayExpanderA0, a, b), 0);
    CvnCom::sleep(va12001RelayPulseMs);
    LOG_TRACE() << "De-Energizing VA12-8 DEVICE A0 Latching Relay...";
    g_cvnCom->directWriteBuffer(va12001RelayWrite(RelayExpanderA0, a & quint8(~A0CoilBits), b), 0);
    const quint8 c = quint8(bytes.at(2));
    g_cvnCom->directWriteBuffer(SC18IM700::writeGpioCommands(Va12001Interface::Bus1GpioValue), 0);
    LOG_TRACE() << "Energizing VA12-9 DEVICE AC Latching Relays...";
    g_cvnCom->directWriteBuffer(va12001RelayWrite(RelayExpanderAC, c, 0x00), 0);
    CvnCom::sleep(va12001RelayPulseMs);
    LOG_TRACE() << "De-Energizing VA12-9 DEVICE AC Latching Relays...";
    g_cvnCom->directWriteBuffer(va12001RelayWrite(RelayExpanderAC, c & quint8(~ACCoilBits), 0x00), 0);
    // A release starts its expander's store: nothing reaches it until that is done. A0's began
    // first and takes as long.
    if (const Device *expander = productInterface ? productInterface->device(1, RelayExpanderAC) : nullptr)
        CvnCom::sleep(expander->storeTimeMs());
    g_cvnCom->setComMode(CvnCom::ProtocolMode);
}

bool Va12001::latchingRelaysPending() const
{
    return m_relays->pending();
}

void Va12001::setRelayPulseMs(const int &ms)
{
    va12001RelayPulseMs = qMax(0, ms);
}

int Va12001::relayPulseMs()
{
    return va12001RelayPulseMs;
}
