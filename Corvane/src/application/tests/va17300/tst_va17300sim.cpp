// A simulated VA17-300 as the program meets it: identified through the catalogue, read, edited,
// written with verify and read back, the analog settings rebuilt from the boards' pins, ports and
// wipers; the three latching relays pulsed directly on the link after a read, after a verified
// write and after a sensor type edit; a message written to its flash with the link taken back.
#ifndef Q_MOC_RUN
#include "boardsimlink.h"
#include "cvnproduct.h"
#include "cvnproductwidgets.h"
#include "cvnwav.h"
#include "cvnwidget.h"
#include "logcapture.h"
#include "sectionpanel.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va17300.h"
#include "va17300connectormappanel.h"
#include "va17300connectorpanel.h"
#include "va17300model.h"
#include "va17001flashprogrammer.h"
#include "va17messageheader.h"
#include "wavimage.h"

#include <QComboBox>
#include <QSignalSpy>
#endif

namespace {

constexpr int va17300SimPort = 13;
// Short, and still longer than the expander's store after the energizing write: tests look at
// the order of the bytes, never at the time between them.
constexpr int va17300SimPulseMs = 60;
const QString va17300ReadDone = QStringLiteral("Finished reading data from the VA17-300.");
const QString va17300WriteDone = QStringLiteral("Finished writing data to the VA17-300!");
// The pseudo-terminal is no cable: on a loaded machine the kernel hands its bytes over late, beyond
// the product's receive time-out. A reply that comes in time returns at once, so this costs nothing.
constexpr int va17300SimFlashRxTimeoutMs = 2000;
// The unit answers at once off the paced road: the bridge needs no settling after a mode change.
constexpr int va17300SimFlashSettleMs = 5;
// The relay expander U56 and its I/O control register.
constexpr quint8 va17300SimRelayChip = 0xA8;
constexpr quint8 va17300SimRelayRegister = 0xF2;

QString va17300SimImage()
{
    return QFINDTESTDATA("../../../../../tools/productsim/images/va17-300.json");
}

int va17300SimValue(const CvnProduct *product, int row)
{
    return product->model->data(product->model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

void va17300SimSet(CvnProduct *product, int row, int value)
{
    QAbstractItemModel *values = product->model;
    values->setData(values->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
}

// The bytes of one pulse: bus 0 selected, the coils energized and read back, released and read
// back.
// Each transfer followed by the bridge's GPIO read (49 50) that proves its bus.
QByteArray va17300SimPulse(quint8 coils)
{
    const QByteArray readBack = QByteArray::fromHex("53A801F253A901504950");
    return QByteArray::fromHex("4F0F50") + QByteArray::fromHex("53A802F2") + char(coils) + QByteArray::fromHex("504950")
           + readBack + QByteArray::fromHex("53A802F200504950") + readBack;
}

// How many pulses went over the link: a release of the relay coils, which no list sends.
int va17300SimPulses(const QByteArray &received)
{
    return received.count(QByteArray::fromHex("53A802F20050"));
}

// What the relay expander's I/O control took, in order.
QList<QByteArray> va17300SimRelayWrites(const ProductSim &sim)
{
    QList<QByteArray> writes;
    for (const ProductSim::I2cWrite &write : sim.i2cWrites()) {
        if (write.bus == 0 && write.address == va17300SimRelayChip && write.reg == va17300SimRelayRegister
            && !write.bytes.isEmpty())
            writes << write.bytes;
    }
    return writes;
}

} // namespace

class tst_Va17300Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void identify_readEditWriteReadBack_data();
    void identify_readEditWriteReadBack();
    void relays_followTheSensorTypes_data();
    void relays_followTheSensorTypes();
    void sensorEdit_pulsesOnlyForSensorRowsWhenConnected_data();
    void sensorEdit_pulsesOnlyForSensorRowsWhenConnected();
    void messageWrite_linkTakenBackWithoutNewIdentification();

private:
    // The unit identified through the catalogue and the product made for it, connected, delivering
    // fast: its chips store at once and the program skips its waits, its flash runs settle briefly.
    SimulatedUnit::ProductPtr identifiedProduct();
    // The paced road: the parts' own store times, the program's own waits and settle times.
    void realTimes(Va17300 *product);
    // The unit given the defaults, read, its pulses done and its journals cleared.
    bool readUnit(Va17300 *product);

    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_Va17300Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(this, {QStringLiteral("products/va17001/va17001.dat"),
                                               QStringLiteral("products/va17300/va17300.dat"),
                                               QStringLiteral("corvanedat/legendsconvert.dat"),
                                               QStringLiteral("corvanedat/products.dat")}));
    QCOMPARE(Va17300::relayPulseMs(), Va17300::DefaultRelayPulseMs);
    Va17300::setRelayPulseMs(va17300SimPulseMs);
}

void tst_Va17300Sim::cleanupTestCase()
{
    Va17300::setRelayPulseMs(Va17300::DefaultRelayPulseMs);
    SimulatedUnit::tearDownProgram();
}

void tst_Va17300Sim::init()
{
    m_unit = std::make_unique<SimulatedUnit>();
}

void tst_Va17300Sim::cleanup()
{
    m_unit.reset();
    SimulatedUnit::realWaits();
}

SimulatedUnit::ProductPtr tst_Va17300Sim::identifiedProduct()
{
    const QString identified = m_unit->identify(va17300SimImage(), va17300SimPort, 300);
    if (identified != QStringLiteral("VA17-300 1 Va17300")) {
        qWarning() << "Identified as" << identified;
        return SimulatedUnit::ProductPtr();
    }
    m_unit->sim().setFlashBusyTimes(300, 3000);
    m_unit->setDelivery(ProductSim::Fast);
    SimulatedUnit::ProductPtr product = m_unit->connectedProduct(QStringLiteral("Va17300"));
    // The programmer took its times from the model when the product was connected.
    if (auto *va17300 = qobject_cast<Va17300 *>(product.get())) {
        va17300->flashProgrammer->rxTimeout = va17300SimFlashRxTimeoutMs;
        va17300->flashProgrammer->lineSettleMs = va17300SimFlashSettleMs;
    }
    return product;
}

void tst_Va17300Sim::realTimes(Va17300 *product)
{
    m_unit->setDelivery(ProductSim::Paced);
    product->flashProgrammer->lineSettleMs = Va17001FlashProgrammer::DefaultLineSettleMs;
}

bool tst_Va17300Sim::readUnit(Va17300 *product)
{
    if (!m_unit->programDefaults(product) || !QTest::qWaitFor([product] { return !product->latchingRelaysPending(); }))
        return false;
    QSignalSpy available(product, &CvnProduct::availableStatusChanged);
    product->readProduct();
    if (m_unit->status() != va17300ReadDone)
        return false;
    // The message headers are read after the pulse.
    if (!QTest::qWaitFor([&available] { return !available.isEmpty() && available.last().at(0).toBool(); },
                         SimulatedUnit::WaitMs))
        return false;
    m_unit->sim().clearReceived();
    m_unit->sim().clearI2cWrites();
    return !product->latchingRelaysPending();
}

void tst_Va17300Sim::identify_readEditWriteReadBack_data()
{
    QTest::addColumn<int>("delivery");
    QTest::newRow("paced") << int(ProductSim::Paced);
    QTest::newRow("byte pieces") << int(ProductSim::Pieces);
}

void tst_Va17300Sim::identify_readEditWriteReadBack()
{
    QFETCH(int, delivery);
    SimulatedUnit::ProductPtr made = identifiedProduct();
    auto *product = qobject_cast<Va17300 *>(made.get());
    QVERIFY(product);
    // Six panels: the connector panel at 2, the sheets at 5, nothing for the seventh id.
    QCOMPARE(product->panelCount(), 7);
    QCOMPARE(product->panels.size(), 6);
    QVERIFY(qobject_cast<Va17300ConnectorPanel *>(product->panels.at(Va17001::ConnectorPanelId)));
    QVERIFY(qobject_cast<Va17300ConnectorMapPanel *>(product->panels.at(Va17001::ConnectorMapPanelId)));
    QCOMPARE(static_cast<SectionPanel *>(product->connectorMapPanel()), product->panels.at(Va17001::ConnectorMapPanelId));
    ProductSim &sim = m_unit->sim();
    QVERIFY(m_unit->programDefaults(product));
    QTRY_VERIFY(!product->latchingRelaysPending());
    if (delivery == ProductSim::Paced)
        realTimes(product);
    else
        m_unit->setDelivery(ProductSim::Delivery(delivery));

    QSignalSpy available(product, &CvnProduct::availableStatusChanged);
    product->readProduct();
    QCOMPARE(m_unit->status(), va17300ReadDone);
    QTRY_VERIFY_WITH_TIMEOUT(!available.isEmpty() && available.last().at(0).toBool(), SimulatedUnit::WaitMs);
    QVERIFY(!product->isModified());

    // Message 1 a tachometer at 100 Hz, message 2 a 0-100 mV transducer, message 3's trigger B
    // the other level.
    va17300SimSet(product, Va17300Model::FirstSensorTypeRow, Va17300Model::TachometerSensor);
    va17300SimSet(product, Va17300Model::FirstAnalogTriggerValueRow, 98);
    va17300SimSet(product, Va17300Model::FirstSensorTypeRow + 1, Va17300Model::SecondSensor);
    va17300SimSet(product, Va17300Model::FirstAnalogTriggerValueRow + 1, 100);
    const int triggerRow = Va17001Model::FirstTriggerRow + 5;
    const int trigger = va17300SimValue(product, triggerRow) == 1 ? 0 : 1;
    va17300SimSet(product, triggerRow, trigger);
    QCOMPARE(va17300SimValue(product, Va17300Model::FirstAnalogTriggerValueRow), 98);
    QCOMPARE(va17300SimValue(product, triggerRow), trigger);

    sim.clearReceived();
    sim.clearI2cWrites();
    product->writeProduct();
    QCOMPARE(m_unit->status(), va17300WriteDone);
    QVERIFY(!product->isModified());
    // The pulse follows the verify, once: tachometer analog, message 2 analog, message 3 discrete.
    QTRY_VERIFY(!product->latchingRelaysPending());
    const quint8 coils = 0x02 | 0x10 | 0x40;
    QTRY_VERIFY(sim.received().endsWith(va17300SimPulse(coils)));
    QCOMPARE(va17300SimPulses(sim.received()), 1);
    QTRY_COMPARE(va17300SimRelayWrites(sim), (QList<QByteArray>{QByteArray(1, char(coils)), QByteArray(1, '\0')}));
    // The preset of 100 Hz as a period count, 3571 (0DF3h).
    QCOMPARE(sim.readMemory(0, 0xAC, 0xF2, 1), QByteArray::fromHex("F3"));
    QCOMPARE(sim.readMemory(0, 0xAE, 0xF2, 1), QByteArray::fromHex("0D"));
    QCOMPARE(sim.readMemory(0, 0xAE, 0xF3, 1).at(0) & 0x01, 0);

    // A fresh object knows nothing of the edits: the unit gives them back, the relays pulsed
    // before the message headers are read.
    SimulatedUnit::ProductPtr freshMade = m_unit->connectedProduct(QStringLiteral("Va17300"));
    auto *fresh = qobject_cast<Va17300 *>(freshMade.get());
    QVERIFY(fresh);
    fresh->flashProgrammer->rxTimeout = va17300SimFlashRxTimeoutMs;
    if (delivery != ProductSim::Paced)
        fresh->flashProgrammer->lineSettleMs = va17300SimFlashSettleMs;
    sim.clearReceived();
    // The flash programmer opens the port for the header read: what came before is the link's.
    int receivedAtHandOver = -1;
    const QMetaObject::Connection handOver = connect(&sim, &ProductSim::portOpened, this, [&] {
        if (receivedAtHandOver < 0)
            receivedAtHandOver = sim.received().size();
    });
    QSignalSpy freshAvailable(fresh, &CvnProduct::availableStatusChanged);
    fresh->readProduct();
    QCOMPARE(m_unit->status(), va17300ReadDone);
    QTRY_VERIFY_WITH_TIMEOUT(!freshAvailable.isEmpty() && freshAvailable.last().at(0).toBool(), SimulatedUnit::WaitMs);
    disconnect(handOver);
    // Every device read on its own bus: the presets written on bus 0 differ from the chips at
    // the same addresses on bus 1.
    QCOMPARE(BoardSimLink::readMismatch(sim, fresh->productInterface->devices()), QString());
    QVERIFY(receivedAtHandOver >= 0);
    QVERIFY(sim.received().left(receivedAtHandOver).contains(va17300SimPulse(coils)));
    QCOMPARE(va17300SimValue(fresh, Va17300Model::FirstSensorTypeRow), int(Va17300Model::TachometerSensor));
    QCOMPARE(va17300SimValue(fresh, Va17300Model::FirstAnalogTriggerValueRow), 98);
    QCOMPARE(va17300SimValue(fresh, Va17300Model::FirstSensorTypeRow + 1), int(Va17300Model::SecondSensor));
    QCOMPARE(va17300SimValue(fresh, Va17300Model::FirstAnalogTriggerValueRow + 1), 100);
    QCOMPARE(va17300SimValue(fresh, triggerRow), trigger);
    QVERIFY(sim.received().contains(va17300SimPulse(coils)));
    QCOMPARE(va17300SimPulses(sim.received()), 1);
    QVERIFY(!fresh->isModified());
    fresh->setConnected(false);
    product->setConnected(false);
}

void tst_Va17300Sim::relays_followTheSensorTypes_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("coils");
    QTest::newRow("all discrete") << QList<int>{0, 0, 0} << 0x49;
    QTest::newRow("all analog") << QList<int>{1, 2, 3} << 0x92;
    QTest::newRow("message 1 tachometer") << QList<int>{1, 0, 0} << 0x4A;
    QTest::newRow("message 3 0-5 V") << QList<int>{0, 0, 2} << 0x89;
}

// The coils of the sensor types, then none.
void tst_Va17300Sim::relays_followTheSensorTypes()
{
    QFETCH(QList<int>, types);
    QFETCH(int, coils);
    SimulatedUnit::ProductPtr made = identifiedProduct();
    auto *product = qobject_cast<Va17300 *>(made.get());
    QVERIFY(product);
    for (int message = 0; message < 3; ++message)
        va17300SimSet(product, Va17300Model::FirstSensorTypeRow + message, types.at(message));
    QCOMPARE(int(product->latchingRelayByte()), coils);
    m_unit->sim().clearReceived();
    m_unit->sim().clearI2cWrites();
    QVERIFY(product->pulseLatchingRelays());
    // Each write read back before the pulse returns, behind the bridge's set-up.
    QVERIFY(m_unit->sim().received().endsWith(va17300SimPulse(quint8(coils))));
    QTRY_COMPARE(va17300SimRelayWrites(m_unit->sim()),
                 (QList<QByteArray>{QByteArray(1, char(coils)), QByteArray(1, '\0')}));
    // A list of the link's own: the link idle on the product after it.
    QCOMPARE(m_unit->com().comMode(), CvnCom::ProtocolMode);
    QCOMPARE(m_unit->com().comState(), CvnCom::ProductConnected);
    product->setConnected(false);
}

void tst_Va17300Sim::sensorEdit_pulsesOnlyForSensorRowsWhenConnected_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("pulses");
    QTest::newRow("message 2 sensor") << int(Va17300Model::FirstSensorTypeRow + 1) << true << 1;
    QTest::newRow("message 1 sense") << int(Va17300Model::FirstAnalogTriggerRow) << true << 0;
    QTest::newRow("message 2 sensor, not connected") << int(Va17300Model::FirstSensorTypeRow + 1) << false << 0;
}

// As a user: the row's box on the connector panel, focused, the next entry by key.
void tst_Va17300Sim::sensorEdit_pulsesOnlyForSensorRowsWhenConnected()
{
    QFETCH(int, row);
    QFETCH(bool, connected);
    QFETCH(int, pulses);
    SimulatedUnit::ProductPtr made = identifiedProduct();
    auto *product = qobject_cast<Va17300 *>(made.get());
    QVERIFY(product);
    m_unit->setDelivery(ProductSim::Pieces);
    QVERIFY(readUnit(product));
    // The sense row is in use while its message has an analog sensor.
    va17300SimSet(product, Va17300Model::FirstSensorTypeRow, Va17300Model::TachometerSensor);
    m_unit->sim().clearReceived();
    product->setConnected(connected);

    SectionPanel *pins = product->panels.value(Va17001::ConnectorPanelId);
    QVERIFY(pins);
    pins->show();
    QVERIFY(QTest::qWaitForWindowExposed(pins));
    CvnWidget *control = product->widgets->widget(row);
    QVERIFY(control);
    auto *box = control->findChild<QComboBox *>();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible() && box->isEnabled());
    const int before = va17300SimValue(product, row);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, before == 0 ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY(va17300SimValue(product, row) != before);
    // The field write and any pulse are over when the edit returns.
    QVERIFY(!product->latchingRelaysPending());
    QCOMPARE(va17300SimPulses(m_unit->sim().received()), pulses);
    if (pulses > 0)
        QVERIFY(m_unit->sim().received().endsWith(va17300SimPulse(product->latchingRelayByte())));
    pins->hide();
    product->setConnected(false);
}

// A message into the flash as on the VA17-001: the port taken from the link and given back in
// protocol mode, the link still connected and no second identification.
void tst_Va17300Sim::messageWrite_linkTakenBackWithoutNewIdentification()
{
    SimulatedUnit::ProductPtr made = identifiedProduct();
    auto *product = qobject_cast<Va17300 *>(made.get());
    QVERIFY(product);
    auto *model = qobject_cast<Va17300Model *>(product->model);
    QVERIFY(model);
    QVERIFY(readUnit(product));
    QCOMPARE(m_unit->com().comState(), CvnCom::ProductConnected);
    QByteArray audio;
    for (int i = 0; i < 600; ++i)
        audio.append(char(i * 7));
    model->messageWaves.at(0)->setRawData(CorvaneTest::wavImage(audio));
    model->setData(model->index(Va17001Model::FirstAudioFileRow, CvnModel::CurrentValueColumn),
                   QStringLiteral("overspeed.wav"), Qt::EditRole);
    int opened = 0;
    QObject counter;
    connect(&m_unit->com(), &CvnCom::connectionOpened, &counter, [&opened] { ++opened; });
    CorvaneTest::LogCapture log;
    QVERIFY2(product->writeMessages({0}, true), qPrintable(log.messages(Logger::Error).join(QLatin1Char('\n'))));
    QCOMPARE(m_unit->com().comMode(), CvnCom::ProtocolMode);
    QCOMPARE(m_unit->com().comState(), CvnCom::ProductConnected);
    QVERIFY(product->messageHeader(0)->isValid());
    QCOMPARE(product->messageHeader(0)->readFileName(), QStringLiteral("overspeed.wav"));
    QCOMPARE(opened, 0);
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va17300Sim)
#include "tst_va17300sim.moc"
