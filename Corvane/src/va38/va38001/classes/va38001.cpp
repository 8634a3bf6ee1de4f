#include "va38001.h"

#include "connectormappanel.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "device.h"
#include "lightingpanel.h"
#include "logger.h"
#include "productinterface.h"
#include "sc18im700.h"
#include "setupsectionpanel.h"
#include "va38001connectormappanel.h"
#include "va38001frontpanel.h"
#include "va38001interface.h"
#include "va38001model.h"
#include "va38001pinconfigurationpanel.h"
#include "va38001rtspanel.h"
#include "va38001sectionpanels.h"
#include "va38001widgets.h"

namespace {

// The receive board's expander that drives the relay coils, on bus 0, and its first I/O control
// register.
constexpr quint8 Va38001RelayExpander = 0xA0;
constexpr quint8 Va38001RelayControlRegister = 0xF2;
// The bridge's GPIO value that selects bus 0.
constexpr quint8 Va38001Bus0Select = 0x0F;
// Pins 0, 3 and 4 are plain outputs and keep their level; the coil pins are released.
constexpr quint8 Va38001PlainOutputPins = 0x19;
int va38001RelayPulseMs = Va38001::DefaultRelayPulseMs;

QByteArray va38001RelayWrite(const QByteArray &pins)
{
    return SC18IM700::writeExternalDeviceCommands(Va38001RelayExpander, char(Va38001RelayControlRegister) + pins);
}

} // namespace

Va38001::Va38001() = default;

Va38001::~Va38001() = default;

CvnProduct *Va38001::create()
{
    auto *product = new Va38001;
    product->afterCreated();
    return product;
}

void Va38001::createModel()
{
    model = new Va38001Model(this);
}

void Va38001::createWidgets()
{
    widgets = new Va38001Widgets(model, this);
}

void Va38001::createProductInterface()
{
    productInterface = new Va38001Interface(this);
}

void Va38001::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case Setup1PanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case Setup2PanelId:
        panel = new Setup2SectionPanel(widgets);
        break;
    case FrontPanelId:
        panel = new Va38001FrontPanel(widgets);
        break;
    case RtsPanelId:
        panel = new Va38001RtsPanel(widgets);
        break;
    case RxvrsPanelId:
        panel = new Va38001RxvrsPanel(widgets);
        break;
    case TxvrsPanelId:
        panel = new Va38001TxvrsPanel(widgets);
        break;
    case SimulcastPanelId:
        panel = new Va38001SimulcastPanel(widgets);
        break;
    case SideTonesPanelId:
        panel = new Va38001SideTonesPanel(widgets);
        break;
    case PaxSettingsPanelId:
        panel = new Va38001PaxSettingsPanel(widgets);
        break;
    case PinConfigurationPanelId:
        panel = new Va38001PinConfigurationPanel(widgets);
        break;
    case AudioMutePanelId:
        panel = new Va38001AudioMutePanel(widgets);
        break;
    case CvrPanelId:
        panel = new Va38001CvrPanel(widgets);
        break;
    case MusicPanelId:
        panel = new Va38001MusicPanel(widgets);
        break;
    case IcsPanelId:
        panel = new Va38001IcsPanel(widgets);
        break;
    case LightingPanelId:
        panel = new LightingPanel(widgets, Va38001Model::LightingVoltageRow);
        break;
    case VoxPanelId:
        panel = new Va38001VoxPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new Va38001ConnectorMapPanel(widgets);
        break;
    default:
        return;
    }
    addPanel(panel);
}

int Va38001::panelCount()
{
    return PanelCount;
}

ConnectorMapPanel *Va38001::connectorMapPanel() const
{
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

bool Va38001::afterRead()
{
    const bool passed = CvnProduct::afterRead();
    requestLatchingRelays(true);
    return passed;
}

bool Va38001::afterWrite()
{
    requestLatchingRelays(true);
    return true;
}

void Va38001::onWidgetValueChanged(const int &row)
{
    LOG_DEBUG() << "Va38001::onWidgetValueChanged " << row;
    if (!connected)
        return;
    if (row == Va38001Model::J1Pin1Row || row == Va38001Model::J1Pin13Row || row == Va38001Model::DirectAudioRoutingRow)
        requestLatchingRelays(false);
}

// The field write of the edit has finished when this runs (executeCommands returns only then);
// after a read or a write the finished slot of the link is still on the stack.
void Va38001::requestLatchingRelays(const bool &deferred)
{
    m_relaysPending = true;
    if (deferred || busy)
        QMetaObject::invokeMethod(this, &Va38001::runPendingLatchingRelays, Qt::QueuedConnection);
    else
        runPendingLatchingRelays();
}

void Va38001::runPendingLatchingRelays()
{
    if (!m_relaysPending)
        return;
    if (busy && g_cvnCom) {
        // Every list ends with this signal; the finished slot may hand the link straight to the
        // next list of the run (a verify), so busy is looked at again after it.
        connect(g_cvnCom, &CvnCom::commandsFinished, this, &Va38001::runPendingLatchingRelays,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    if (g_cvnCom)
        disconnect(g_cvnCom, &CvnCom::commandsFinished, this, &Va38001::runPendingLatchingRelays);
    m_relaysPending = false;
    if (connected)
        setLatchingRelays();
}

QByteArray Va38001::latchingRelayPins() const
{
    const int routing = editValue(Va38001Model::DirectAudioRoutingRow);
    const int leftCvr = editValue(Va38001Model::J1Pin1Row);
    const int rightCvr = editValue(Va38001Model::J1Pin13Row);
    quint8 pins = 0;
    if (editValue(MuteRxRow) == 0)
        pins |= 0x01;
    pins |= routing == 1 ? 0x02 : 0x04;
    if (editValue(NormalCrossoverRow) == 1)
        pins |= 0x08;
    if (editValue(Va38001Model::J1Pin14Row) == 1)
        pins |= 0x10;
    pins |= leftCvr == 1 ? 0x20 : 0x40;
    if (rightCvr == 1)
        pins |= 0x80;
    QByteArray bytes;
    bytes.append(char(pins)).append(char(rightCvr == 1 ? 0x00 : 0x01));
    return bytes;
}

QByteArray Va38001::releasedRelayPins(const QByteArray &driven)
{
    QByteArray bytes;
    bytes.append(char((driven.isEmpty() ? 0 : quint8(driven.at(0))) & Va38001PlainOutputPins)).append(char(0x00));
    return bytes;
}

void Va38001::setLatchingRelays()
{
    if (!g_cvnCom)
        return;
    const QByteArray driven = latchingRelayPins();
    g_cvnCom->setComMode(CvnCom::DirectMode);
    g_cvnCom->directWriteBuffer(SC18IM700::writeGpioCommands(Va38001Bus0Select), 0);
    LOG_TRACE() << "Energizing DEVICE A0 Latching Relay...";
    g_cvnCom->directWriteBuffer(va38001RelayWrite(driven), 0);
    CvnCom::sleep(va38001RelayPulseMs);
    LOG_TRACE() << "De-Energizing DEVICE A0 Latching Relay...";
    g_cvnCom->directWriteBuffer(va38001RelayWrite(releasedRelayPins(driven)), 0);
    // The release starts the expander's store: nothing reaches it until that is done.
    if (const Device *expander = productInterface ? productInterface->device(0, Va38001RelayExpander) : nullptr)
        CvnCom::sleep(expander->storeTimeMs());
    g_cvnCom->setComMode(CvnCom::ProtocolMode);
}

bool Va38001::latchingRelaysPending() const
{
    return m_relaysPending;
}

void Va38001::setRelayPulseMs(const int &ms)
{
    va38001RelayPulseMs = qMax(0, ms);
}

int Va38001::relayPulseMs()
{
    return va38001RelayPulseMs;
}

// Rows without a place of their own, worked back from what was received.

int Va38001::editValue(const int &row) const
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt() : 0;
}

int Va38001::receivedNumber(const int &row) const
{
    bool ok = false;
    const int value =
        model->data(model->index(row, CvnModel::EmbeddedRxValueColumn), Qt::DisplayRole).toString().toInt(&ok, 10);
    return ok ? value : 0;
}

void Va38001::setRowValue(const int &row, const int &value)
{
    model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

bool Va38001::anySet(const int &first, const int &last) const
{
    for (int row = first; row <= last; ++row) {
        if (editValue(row) != 0)
            return true;
    }
    return false;
}

void Va38001::mapFromEmbeddedData()
{
    CvnProduct::mapFromEmbeddedData();
    if (!model)
        return;
    const int pin0 = receivedNumber(IsolatePin0Row);
    const int pin1 = receivedNumber(IsolatePin1Row);
    int isolate = 1;
    if (pin0 == 1)
        isolate = pin1 == 1 ? 2 : 0;
    setRowValue(Va38001Model::J3Pin15Row, isolate);
    setRowValue(Va38001Model::LeftSimulcastEnableRow, anySet(FirstLeftSimulcastRow, LastLeftSimulcastRow) ? 1 : 0);
    setRowValue(Va38001Model::RightSimulcastEnableRow, anySet(FirstRightSimulcastRow, LastRightSimulcastRow) ? 1 : 0);
}
