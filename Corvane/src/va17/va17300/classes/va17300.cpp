#include "va17300.h"

#include "cvncom.h"
#include "device.h"
#include "idlelinkrequest.h"
#include "logger.h"
#include "productinterface.h"
#include "sc18im700.h"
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

QByteArray va17300RelayWrite(quint8 coils)
{
    QByteArray data;
    data.append(char(va17300RelayControlRegister)).append(char(coils));
    return SC18IM700::writeExternalDeviceCommands(va17300RelayExpander, data);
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
    : m_relays(new IdleLinkRequest(this, [this] { pulseRelays(); }))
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

void Va17300::setLatchingRelays()
{
    if (!g_cvnCom)
        return;
    const quint8 coils = latchingRelayByte();
    // Nothing is awaited or checked: the relays keep their paths until the next pulse.
    g_cvnCom->setComMode(CvnCom::DirectMode);
    LOG_TRACE() << "Energizing DEVICE 4 Latching Relays...";
    LOG_TRACE() << "Select Bus0.";
    g_cvnCom->directWriteBuffer(SC18IM700::writeGpioCommands(Va17300Interface::Bus0GpioValue), 0);
    g_cvnCom->directWriteBuffer(va17300RelayWrite(coils), 0);
    CvnCom::sleep(va17300RelayPulseMs);
    LOG_TRACE() << "De-Energizing DEVICE 4 Latching Relays...";
    g_cvnCom->directWriteBuffer(va17300RelayWrite(0x00), 0);
    // The release starts the expander's store: nothing reaches it until that is done.
    if (const Device *expander = productInterface ? productInterface->device(0, va17300RelayExpander) : nullptr)
        CvnCom::sleep(expander->storeTimeMs());
    g_cvnCom->setComMode(CvnCom::ProtocolMode);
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

bool Va17300::afterRead()
{
    m_headersAfterPulse = false;
    const bool passed = Va17001::afterRead();
    // A read that failed reads no headers; the relays still follow what the model holds.
    if (!passed)
        m_relays->request(true);
    return passed;
}

void Va17300::afterConfigurationRead()
{
    // Until the header read has the port, nothing else may start on the link: the user's menus
    // stay off as they do for the header read itself.
    m_headersAfterPulse = true;
    emit availableStatusChanged(false);
    m_relays->request(true);
}

void Va17300::setConnected(const bool &on)
{
    Va17001::setConnected(on);
    if (!on && m_headersAfterPulse) {
        m_headersAfterPulse = false;
        emit availableStatusChanged(true);
    }
}

bool Va17300::afterWrite()
{
    m_relays->request(true);
    return true;
}

void Va17300::pulseRelays()
{
    setLatchingRelays();
    if (m_headersAfterPulse) {
        m_headersAfterPulse = false;
        // The header read turns them off again at once; a read that does not start leaves
        // them on.
        emit availableStatusChanged(true);
        readMessageHeadersTriggered();
    }
}

void Va17300::onModelDataChanged(const QModelIndex &, const QModelIndex &)
{
}

void Va17300::onWidgetValueChanged(const int &row)
{
    qDebug() << "Va17300::onWidgetValueChanged row=" << row;
    if (connected && row >= Va17300Model::FirstSensorTypeRow && row <= Va17300Model::LastSensorTypeRow)
        m_relays->request(false);
}
