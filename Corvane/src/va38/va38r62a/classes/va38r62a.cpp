/*
 * Ties the product's parts together and keeps its latching relays in step with the model. The
 * create methods depend on each other: the widgets need the model, the panels need the widgets,
 * and createFields() needs both the model and the devices of the product interface. For the
 * relays, latchingRelayPins() turns model rows into pin bytes, and latchingRelayPulses() wraps
 * them in one timed pulse.
 */
#include "va38r62a.h"

#include "connectormappanel.h"
#include "cvnmodel.h"
#include "memoryaddress.h"
#include "nullfield.h"
#include "productinterface.h"
#include "setupsectionpanel.h"
#include "va38001.h"
#include "va38001v2.h"
#include "va38latchingrelays.h"
#include "va38r62aconnectormappanel.h"
#include "va38r62ainterface.h"
#include "va38r62amixerspanels.h"
#include "va38r62amodel.h"
#include "va38r62awidgets.h"

namespace {

// The receive board's expander pins of the relay coils that each relay row drives.
struct Va38R62ACoilPin
{
    int row;
    const char *place;
};

// Each relay row has two pins, matching the model's computed pairs: rows 81 and 82 for the
// routing, 84 and 85 for J1 pin 1, 86 and 87 for J1 pin 13.
constexpr Va38R62ACoilPin Va38R62ACoilPins[] = {
    {Va38R62AModel::DirectAudioRoutingRow, "I:0.A0.01"}, {Va38R62AModel::DirectAudioRoutingRow, "I:0.A0.02"},
    {Va38R62AModel::J1Pin1Row, "I:0.A0.05"},             {Va38R62AModel::J1Pin1Row, "I:0.A0.06"},
    {Va38R62AModel::J1Pin13Row, "I:0.A0.07"},            {Va38R62AModel::J1Pin13Row, "I:0.A0.08"},
};

} // namespace

Va38R62A::Va38R62A()
    : m_relays(new Va38LatchingRelays(this, [this] { updateLatchingRelays(); }))
{
}

Va38R62A::~Va38R62A() = default;

// Works as a factory: the object it is called on stays as it is, and the new product has no
// parent.
CvnProduct *Va38R62A::create()
{
    auto *product = new Va38R62A;
    product->afterCreated();
    return product;
}

void Va38R62A::createModel()
{
    model = new Va38R62AModel(this);
}

void Va38R62A::createWidgets()
{
    widgets = new Va38R62AWidgets(model, this);
}

void Va38R62A::createProductInterface()
{
    productInterface = new Va38R62AInterface(this);
}

void Va38R62A::createPanel(const int &index)
{
    SectionPanel *panel = nullptr;
    switch (index) {
    case Setup1PanelId:
        panel = new Setup1SectionPanel(widgets);
        break;
    case MixersPanelId:
        panel = new Va38R62AMixersPanel(widgets);
        break;
    case InputLevelsPanelId:
        panel = new Va38R62AMixerInputLevelsPanel(widgets);
        break;
    case OutputLevelsPanelId:
        panel = new Va38R62AMixerOutputLevelsPanel(widgets);
        break;
    case ConnectorMapPanelId:
        panel = new Va38R62AConnectorMapPanel(widgets);
        break;
    default:
        // Leaves before addPanel(), so an id without a panel never adds a null one.
        return;
    }
    addPanel(panel);
}

int Va38R62A::panelCount()
{
    return PanelCount;
}

// Gives null while the panel does not exist; the look-up by id needs the panels to be added in id
// order.
ConnectorMapPanel *Va38R62A::connectorMapPanel() const
{
    return qobject_cast<ConnectorMapPanel *>(panels.value(ConnectorMapPanelId));
}

// The X9408 potentiometers cannot be read back: a read takes their levels from the copies in
// U24. The relay rows' coil pins get fields of their own so that lists and reports name them.
void Va38R62A::createFields()
{
    CvnProduct::createFields();
    createPotentiometerProxyFields(this, productInterface->device(Va38001v2::ProxyBus, Va38001v2::ProxyAddress),
                                   Va38001v2::FirstProxyRegister);
    // All the pins in the table sit on one expander, so the first place finds the device for them
    // all; a pin on another chip would need its own look-up.
    const QString first = QLatin1String(Va38R62ACoilPins[0].place);
    Device *expander = productInterface->device(MemoryAddress::busNumber(first), MemoryAddress::deviceAddress(first));
    for (const Va38R62ACoilPin &pin : Va38R62ACoilPins) {
        appendField(new NullField(model, pin.row, QLatin1String(pin.place), expander,
                                  QStringLiteral("Latching Relay set by state of the field.")));
    }
}

// The mute, crossover and J1 pin 14 rows are not relay rows, but they go in too because the two
// bytes cover the whole expander.
QByteArray Va38R62A::latchingRelayPins() const
{
    return Va38LatchingRelays::drivenPins(model, {Va38R62AModel::MuteRxRow, Va38R62AModel::DirectAudioRoutingRow,
                                                  Va38R62AModel::NormDirectXoverRow, Va38R62AModel::J1Pin14Row,
                                                  Va38R62AModel::J1Pin1Row, Va38R62AModel::J1Pin13Row});
}

QList<LatchingRelayPulse> Va38R62A::latchingRelayPulses() const
{
    return {Va38LatchingRelays::pulse(latchingRelayPins(), Va38001::relayPulseMs())};
}

bool Va38R62A::isLatchingRelayRow(int row) const
{
    return row == Va38R62AModel::J1Pin1Row || row == Va38R62AModel::J1Pin13Row
        || row == Va38R62AModel::DirectAudioRoutingRow;
}

// The field write of a relay row's change and its verify have pulsed the relays if they passed;
// a change that wrote nothing (or failed) pulses here, only while the product is connected.
void Va38R62A::onWidgetValueChanged(const int &row)
{
    if (isLatchingRelayRow(row))
        m_relays->request(false);
}

void Va38R62A::mapFromEmbeddedData()
{
    // The base must fill the model first. J3 pin 15 has no address of its own, so its value is
    // worked back from the two isolate pins, the reverse of the model's valueEditRole().
    CvnProduct::mapFromEmbeddedData();
    Va38001::deriveReadRows(model, {Va38R62AModel::IcsIsolateFirstPinRow, Va38R62AModel::IcsIsolateSecondPinRow,
                                    Va38R62AModel::J3Pin15Row, Va38R62AModel::FirstLeftSimulcastRow,
                                    Va38R62AModel::LastLeftSimulcastRow - 1, Va38R62AModel::LastLeftSimulcastRow,
                                    Va38R62AModel::FirstRightSimulcastRow, Va38R62AModel::LastRightSimulcastRow - 1,
                                    Va38R62AModel::LastRightSimulcastRow});
}
