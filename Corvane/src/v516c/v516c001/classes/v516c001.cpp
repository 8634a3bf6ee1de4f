/*
 * Ties the product together: it creates the model, the widgets on that model, the interface and
 * one panel per index, and works out how the latching relays are to be pulsed. The relay state is
 * taken from the model's current values each time it is asked for, so no copy of it is kept here.
 * The pulse length is shared: one value serves every instance in the process.
 */
#include "v516c001.h"

#include "cvnmodel.h"
#include "latchingrelaypulse.h"
#include "lightingpanel.h"
#include "productinterface.h"
#include "setupsectionpanel.h"
#include "v516c001connectormappanel.h"
#include "v516c001frontpanel.h"
#include "v516c001interface.h"
#include "v516c001model.h"
#include "v516c001rtspanel.h"
#include "v516c001sectionpanels.h"
#include "v516c001widgets.h"

namespace {

int v516c001RelayPulseMs = V516C001::DefaultRelayPulseMs;

} // namespace

V516C001::V516C001() = default;

V516C001::~V516C001() = default;

CvnProduct *V516C001::create()
{
    // Builds a separate object and leaves the current one alone. afterCreated() runs outside the
    // constructor, where virtual calls reach the overrides of this class.
    auto *product = new V516C001;
    product->afterCreated();
    return product;
}

void V516C001::createModel()
{
    model = new V516C001Model(this);
}

void V516C001::createWidgets()
{
    widgets = new V516C001Widgets(model, this);
}

void V516C001::createProductInterface()
{
    productInterface = new V516C001Interface(this);
}

void V516C001::createPanel(const int &index)
{
    // The widgets have to exist before any panel, as each one is built on them.
    SectionPanel *panel = nullptr;
    switch (index) {
    case Setup1PanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case Setup2PanelId:
        panel = new Setup2SectionPanel(widgets);
        break;
    case FrontPanelId:
        panel = new V516C001FrontPanel(widgets);
        break;
    case RtsPanelId:
        panel = new V516C001RtsPanel(widgets);
        break;
    case RxvrsPanelId:
        panel = new V516C001RxvrsPanel(widgets);
        break;
    case TxvrsPanelId:
        panel = new V516C001TxvrsPanel(widgets);
        break;
    case SideTonesPanelId:
        panel = new V516C001SideTonesPanel(widgets);
        break;
    case PinConfigurationPanelId:
        panel = new V516C001PinConfigurationPanel(widgets);
        break;
    case AudioMutePanelId:
        panel = new V516C001AudioMutePanel(widgets);
        break;
    case CvrPanelId:
        panel = new V516C001CvrPanel(widgets);
        break;
    case MusicPanelId:
        panel = new V516C001MusicPanel(widgets);
        break;
    case IcsPanelId:
        panel = new V516C001IcsPanel(widgets);
        break;
    case VoxPanelId:
        panel = new V516C001VoxPanel(widgets);
        break;
    case LightingPanelId:
        panel = new LightingPanel(widgets, V516C001Model::LightingVoltageRow);
        break;
    case ConnectorMapPanelId:
        panel = new V516C001ConnectorMapPanel(widgets);
        break;
    default:
        // An unknown index adds nothing, so no null panel is passed on.
        return;
    }
    // Panels have to be added in index order, because connectorMapPanel() looks for its panel at
    // list position 14.
    addPanel(panel);
}

int V516C001::panelCount()
{
    return PanelCount;
}

void V516C001::createFields()
{
    CvnProduct::createFields();
    // Without an interface there is no EEPROM to hold the level copies, so only the base fields
    // are created.
    if (!productInterface)
        return;
    createPotentiometerProxyFields(this, productInterface->device(0, 0xA0), FirstMirrorRegister);
}

ConnectorMapPanel *V516C001::connectorMapPanel() const
{
    // value() answers null while the list is shorter.
    return qobject_cast<V516C001ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

// Each pin sets one of two coil bits, J1 pin 40 bit 0 or 2 and J1 pin 16 bit 3 or 1. With the
// model's defaults (both pins 0, ICS mute 1, duplex 0, sidetone 1) the byte is 0x01 + 0x08 + 0x10
// + 0x20 = 0x39.
quint8 V516C001::latchingRelayByte() const
{
    if (!model)
        return 0;
    const auto value = [this](int row) {
        return model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
    };
    const int pin40 = value(V516C001Model::J1Pin40Row);
    const int pin16 = value(V516C001Model::J1Pin16Row);
    quint8 byte = 0;
    byte |= pin40 == 0 ? 0x01 : 0x04;
    byte |= pin16 == 1 ? 0x02 : 0x08;
    // Bits 4 to 6 carry the switches on the same expander, so that a write of the whole byte keeps
    // them at the model's values.
    if (value(V516C001Model::MuteIcsRow) == 1)
        byte |= 0x10;
    // Duplex and artificial sidetone are inverted: their bit is set when the row is 0.
    if (value(V516C001Model::Com7DuplexRow) == 0)
        byte |= 0x20;
    if (value(V516C001Model::Com8ArtificialSidetoneRow) == 0)
        byte |= 0x40;
    return byte;
}

// The two numbers in a relay entry are its coil bits for row value 1 and row value 0; they have to
// match latchingRelayByte().
QList<LatchingRelayPulse> V516C001::latchingRelayPulses() const
{
    LatchingRelayPulse pulse;
    pulse.bus = 1;
    pulse.expander = RelayExpanderAddress;
    pulse.controlRegister = RelayControlRegister;
    const quint8 byte = latchingRelayByte();
    pulse.driven = QByteArray().append(char(byte)).append('\0');
    // Clearing the low four bits drops all four coils and leaves the switches alone: 0x39 becomes
    // 0x30.
    pulse.released = QByteArray().append(char(byte & 0xF0)).append('\0');
    // Each relay's coil for the row's other choice sets it.
    pulse.relays = {{QStringLiteral("J1 PIN 40"), 2, 0}, {QStringLiteral("J1 PIN 16"), 1, 3}};
    pulse.pulseMs = v516c001RelayPulseMs;
    pulse.energizing = QStringLiteral("Energizing V516C-2 DEVICE A2 Latching Relays...");
    pulse.deEnergizing = QStringLiteral("De-Energizing V516C-2 DEVICE A2 Latching Relays...");
    return {pulse};
}

// A negative length counts as 0. The length is read when a pulse is built, so pulses built earlier
// keep theirs.
void V516C001::setRelayPulseMs(const int &ms)
{
    v516c001RelayPulseMs = qMax(0, ms);
}

int V516C001::relayPulseMs()
{
    return v516c001RelayPulseMs;
}

void V516C001::onWidgetValueChanged(const int &row)
{
    // The field update of the row and its verify have finished by now (connected before), and
    // pulsed the relays if they passed.
    if (connected && isLatchingRelayRow(row))
        updateLatchingRelays();
}

// Mute, duplex and sidetone share the relay byte but move no latching relay, so they are not
// counted here.
bool V516C001::isLatchingRelayRow(int row) const
{
    return row == V516C001Model::J1Pin16Row || row == V516C001Model::J1Pin40Row;
}
