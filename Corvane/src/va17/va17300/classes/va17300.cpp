#include "va17300.h"

#include "idlelinkrequest.h"
#include "latchingrelaypulse.h"
#include "logger.h"
#include "va17300connectormappanel.h"
#include "va17300connectorpanel.h"
#include "va17300interface.h"
#include "va17300model.h"
#include "va17300widgets.h"

#include <QDebug>

namespace {

// The DS4520 U56 on bus 0 whose pins drive the relay coils, and its I/O control register of
// pins 0 to 7.
constexpr quint8 va17300RelayExpander = 0xA8;
constexpr quint8 va17300RelayControlRegister = 0xF2;
// Per message: the coil of its discrete path and of its analog path.
constexpr quint8 va17300DiscreteCoils[] = {0x01, 0x08, 0x40};
constexpr quint8 va17300AnalogCoils[] = {0x02, 0x10, 0x80};

// Below this a period-mode preset gives no frequency the board can trigger on.
constexpr int va17300TachometerOffsetHz = 2;

int va17300RelayPulseMs = Va17300::DefaultRelayPulseMs;

// The pin of a coil's bit.
int va17300CoilPin(quint8 coil)
{
    int pin = 0;
    while (coil > 1) {
        coil >>= 1;
        ++pin;
    }
    return pin;
}

// The first byte a read received for the row; 0 when none came.
int va17300Received(const CvnModel *model, int row)
{
    const QByteArray bytes = model->data(model->index(row, CvnModel::EmbeddedRxValueColumn), Qt::EditRole).toByteArray();
    return bytes.isEmpty() ? 0 : quint8(bytes.at(0));
}

QByteArray va17300ReceivedBytes(const CvnModel *model, int row)
{
    return model->data(model->index(row, CvnModel::EmbeddedRxValueColumn), Qt::EditRole).toByteArray();
}

void va17300Set(CvnModel *model, int row, const QVariant &value)
{
    model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

} // namespace

Va17300::Va17300()
    : m_relays(new IdleLinkRequest(this, [this] { updateLatchingRelays(); }))
{
}

Va17300::~Va17300() = default;

CvnProduct *Va17300::create()
{
    auto *product = new Va17300;
    product->afterCreated();
    return product;
}

void Va17300::createModel()
{
    model = new Va17300Model(this);
}

void Va17300::createWidgets()
{
    widgets = new Va17300Widgets(model, this);
}

void Va17300::createProductInterface()
{
    productInterface = new Va17300Interface(this);
}

void Va17300::createPanel(const int &index)
{
    switch (index) {
    case ConnectorPanelId:
        addPanel(new Va17300ConnectorPanel(widgets));
        return;
    case ConnectorMapPanelId:
        addPanel(new Va17300ConnectorMapPanel(widgets));
        return;
    default:
        Va17001::createPanel(index);
    }
}

void Va17300::mapFromEmbeddedData()
{
    CvnProduct::mapFromEmbeddedData();
    rebuildSettingsFromDevices();
}

void Va17300::rebuildSettingsFromDevices()
{
    auto *analog = qobject_cast<Va17300Model *>(model);
    if (!analog)
        return;
    const auto type = [analog](int message) { return analog->triggerType(Va17300Model::FirstSensorTypeRow + message); };

    // Discrete triggers come back from the first board's pins.
    if (type(0) == Va17300Model::DiscreteSensor) {
        va17300Set(model, 15, va17300Received(model, 56));
        va17300Set(model, 16, va17300Received(model, 57));
    }
    if (type(1) == Va17300Model::DiscreteSensor) {
        va17300Set(model, 17, va17300Received(model, 58));
        va17300Set(model, 18, va17300Received(model, 59));
    }
    if (type(2) == Va17300Model::DiscreteSensor)
        va17300Set(model, 20, va17300Received(model, 60));

    // Tachometers: a 16-bit preset that is a pulse count or a period count.
    for (int message = 0; message < 3; ++message) {
        if (type(message) != Va17300Model::TachometerSensor)
            continue;
        const int low = Va17300Model::FirstTachometerRow + 3 * message;
        const int preset = va17300Received(model, low + 1) * 256 + va17300Received(model, low);
        int frequency = preset;
        if (va17300Received(model, low + 2) == 0)
            frequency = preset > 0 ? analog->tachometerCountPeriodDividend / preset : 0;
        // A preset the program never writes (0, or too slow): the setting stays as it was.
        if (frequency < va17300TachometerOffsetHz)
            continue;
        // A slower period than the least level's (another program's) shows as that level, which
        // the next write gives the unit.
        va17300Set(model, Va17300Model::FirstAnalogTriggerValueRow + message,
                   qMax(frequency - va17300TachometerOffsetHz, analog->tachometerLeastValue()));
    }

    // Analog levels from the potentiometers' wipers.
    struct Level
    {
        int message;
        int type;
        int wiperRow;
    };
    const Level levels[] = {
        {1, Va17300Model::ThirdSensor, Va17300Model::Message2ThermocoupleWiperRow},
        {0, Va17300Model::ThirdSensor, Va17300Model::Message1ThermocoupleWiperRow},
        {1, Va17300Model::SecondSensor, Va17300Model::Message2MillivoltWiperRow},
        {0, Va17300Model::SecondSensor, Va17300Model::Message1FiveVoltWiperRow},
        {2, Va17300Model::ThirdSensor, Va17300Model::Message3MillivoltWiperRow},
        {2, Va17300Model::SecondSensor, Va17300Model::Message3FiveVoltWiperRow},
    };
    for (const Level &level : levels) {
        if (type(level.message) != level.type)
            continue;
        const QVariant value = analog->fromEmbedded(level.wiperRow, va17300ReceivedBytes(model, level.wiperRow));
        va17300Set(model, Va17300Model::FirstAnalogTriggerValueRow + level.message, value.toInt());
    }
}

quint8 Va17300::latchingRelayByte() const
{
    const auto *analog = qobject_cast<const Va17300Model *>(model);
    quint8 coils = 0;
    for (int message = 0; message < 3; ++message) {
        const bool discrete =
            !analog || analog->triggerType(Va17300Model::FirstSensorTypeRow + message) == Va17300Model::DiscreteSensor;
        coils |= discrete ? va17300DiscreteCoils[message] : va17300AnalogCoils[message];
    }
    return coils;
}

QList<LatchingRelayPulse> Va17300::latchingRelayPulses() const
{
    LatchingRelayPulse pulse;
    pulse.bus = 0;
    pulse.expander = va17300RelayExpander;
    pulse.controlRegister = va17300RelayControlRegister;
    pulse.driven = QByteArray(1, char(latchingRelayByte()));
    pulse.released = QByteArray(1, '\0');
    // Each message's relay: its analog coil sets it, its discrete coil resets it.
    for (int message = 0; message < 3; ++message) {
        pulse.relays << LatchingRelay{QStringLiteral("MESSAGE %1 TRIGGER").arg(message + 1),
                                      va17300CoilPin(va17300AnalogCoils[message]),
                                      va17300CoilPin(va17300DiscreteCoils[message])};
    }
    pulse.pulseMs = va17300RelayPulseMs;
    pulse.energizing = QStringLiteral("Energizing DEVICE 4 Latching Relays...");
    pulse.deEnergizing = QStringLiteral("De-Energizing DEVICE 4 Latching Relays...");
    return {pulse};
}

bool Va17300::latchingRelaysPending() const
{
    return m_relays->pending();
}

void Va17300::setRelayPulseMs(const int &ms)
{
    va17300RelayPulseMs = qMax(0, ms);
}

int Va17300::relayPulseMs()
{
    return va17300RelayPulseMs;
}

void Va17300::onModelDataChanged(const QModelIndex &, const QModelIndex &)
{
}

void Va17300::onWidgetValueChanged(const int &row)
{
    qDebug() << "Va17300::onWidgetValueChanged row=" << row;
    if (connected && isLatchingRelayRow(row))
        m_relays->request(false);
}

bool Va17300::isLatchingRelayRow(int row) const
{
    return row >= Va17300Model::FirstSensorTypeRow && row <= Va17300Model::LastSensorTypeRow;
}
