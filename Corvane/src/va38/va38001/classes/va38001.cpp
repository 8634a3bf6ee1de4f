/*
 * Puts the product together from its model, widgets, bus interface and panels, and adds the relay
 * and read-back behaviour. The widgets are built on the model and the panels on the widgets, so
 * they must be created in that order. A changed relay row goes from onWidgetValueChanged to the
 * idle-link request, whose callback is updateLatchingRelays; latchingRelayPulses describes the
 * pulse from the model's present values. After a read, mapFromEmbeddedData works back the rows
 * that have no stored place of their own.
 */
#include "va38001.h"

#include "connectormappanel.h"
#include "cvnmodel.h"
#include "lightingpanel.h"
#include "logger.h"
#include "productinterface.h"
#include "setupsectionpanel.h"
#include "va38001connectormappanel.h"
#include "va38001frontpanel.h"
#include "va38001interface.h"
#include "va38001model.h"
#include "va38001pinconfigurationpanel.h"
#include "va38001rtspanel.h"
#include "va38001sectionpanels.h"
#include "va38001widgets.h"
#include "va38latchingrelays.h"

namespace {

// One value for the whole process: setRelayPulseMs changes the pulse of all products of this class
// and of those derived from it.
int va38001RelayPulseMs = Va38001::DefaultRelayPulseMs;

int va38001EditValue(const CvnModel *model, int row)
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// A received pin as the product sent it; anything but a decimal number counts as 0.
int va38001ReceivedNumber(const CvnModel *model, int row)
{
    bool ok = false;
    const int value =
        model->data(model->index(row, CvnModel::EmbeddedRxValueColumn), Qt::DisplayRole).toString().toInt(&ok, 10);
    return ok ? value : 0;
}

// Both ends of the range are included; a range with first above last counts as nothing set.
bool va38001AnySet(const CvnModel *model, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        if (va38001EditValue(model, row) != 0)
            return true;
    }
    return false;
}

} // namespace

// The callback keeps a pointer to this product, so it must not run once the product is gone.
Va38001::Va38001()
    : m_relays(new Va38LatchingRelays(this, [this] { updateLatchingRelays(); }))
{
}

Va38001::~Va38001() = default;

CvnProduct *Va38001::create()
{
    auto *product = new Va38001;
    // Called on the finished object and not from the constructor, so that virtual calls made
    // inside it reach the overrides of the class just created.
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

// Adds at most one panel per call. panelCount answers 18 while the ids end at 16, so index 17 is
// expected here and leaves through the default branch without a panel.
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
    // The id serves as the position in the list; null is returned while no panel stands there.
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

void Va38001::onWidgetValueChanged(const int &row)
{
    LOG_DEBUG() << "Va38001::onWidgetValueChanged " << row;
    // A change made without a connection asks for no pulse here.
    if (!connected)
        return;
    if (isLatchingRelayRow(row))
        m_relays->request(false);
}

bool Va38001::isLatchingRelayRow(int row) const
{
    // These rows choose between the ON and OFF coils of the three relays. The mute and composite
    // rows give plain outputs and are left out.
    return row == Va38001Model::J1Pin1Row || row == Va38001Model::J1Pin13Row || row == Va38001Model::DirectAudioRoutingRow;
}

QByteArray Va38001::latchingRelayPins() const
{
    // The rows are matched to the fields of Rows by position. All are plain integers, so two
    // swapped entries would still compile and drive the wrong pins.
    return Va38LatchingRelays::drivenPins(model, {MuteRxRow, Va38001Model::DirectAudioRoutingRow, NormalCrossoverRow,
                                                  Va38001Model::J1Pin14Row, Va38001Model::J1Pin1Row,
                                                  Va38001Model::J1Pin13Row});
}

QByteArray Va38001::releasedRelayPins(const QByteArray &driven)
{
    return Va38LatchingRelays::releasedPins(driven);
}

QList<LatchingRelayPulse> Va38001::latchingRelayPulses() const
{
    return {Va38LatchingRelays::pulse(latchingRelayPins(), va38001RelayPulseMs)};
}

bool Va38001::latchingRelaysPending() const
{
    return m_relays->pending();
}

void Va38001::setRelayPulseMs(const int &ms)
{
    // A negative time becomes 0.
    va38001RelayPulseMs = qMax(0, ms);
}

int Va38001::relayPulseMs()
{
    return va38001RelayPulseMs;
}

// Reverses the pin values that the model's valueEditRole makes from the isolate mode. Pins 1 and 0
// give mode 0, pins 1 and 1 give mode 2, and a first pin other than 1 gives mode 1. The pins are
// taken from the received column, since their edit values are themselves computed from the mode
// being sought. One selected radio on a side is enough to turn that side's simulcast enable on.
void Va38001::deriveReadRows(CvnModel *model, const DerivedRows &rows)
{
    const int pin0 = va38001ReceivedNumber(model, rows.isolatePin0);
    const int pin1 = va38001ReceivedNumber(model, rows.isolatePin1);
    int isolate = 1;
    if (pin0 == 1)
        isolate = pin1 == 1 ? 2 : 0;
    const auto set = [model](int row, int value) {
        model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    };
    set(rows.isolateMode, isolate);
    set(rows.leftEnable, va38001AnySet(model, rows.firstLeft, rows.lastLeft) ? 1 : 0);
    set(rows.rightEnable, va38001AnySet(model, rows.firstRight, rows.lastRight) ? 1 : 0);
}

void Va38001::mapFromEmbeddedData()
{
    // The base class has to fill the rows first, because the derived values are read from them.
    CvnProduct::mapFromEmbeddedData();
    if (!model)
        return;
    deriveReadRows(model, {IsolatePin0Row, IsolatePin1Row, Va38001Model::J3Pin15Row, FirstLeftSimulcastRow,
                           LastLeftSimulcastRow, Va38001Model::LeftSimulcastEnableRow, FirstRightSimulcastRow,
                           LastRightSimulcastRow, Va38001Model::RightSimulcastEnableRow});
}
