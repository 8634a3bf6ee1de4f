// The two simulated VA17-600 units as the program meets them: each identified through the
// catalogue as its class, read, written with verify, its relays pulsed, a message written to its
// flash and its header read back, the link taken back in protocol mode without a new
// identification.
#ifndef Q_MOC_RUN
#include "cvnproduct.h"
#include "cvnwav.h"
#include "frameaim.h"
#include "logcapture.h"
#include "logger.h"
#include "latchingrelaypulse.h"
#include "simulatedunit.h"
#include "testmain.h"
#include "va17001flashprogrammer.h"
#include "va17300model.h"
#include "va17600j1.h"
#include "va17messageheader.h"
#include "wavimage.h"

#include <QSignalSpy>
#endif

namespace {

constexpr int va17600SimPort = 14;
// Still longer than the relay expander's store after the energizing write.
constexpr int va17600SimPulseMs = 60;
// The pseudo-terminal is no cable: on a loaded machine the kernel hands its bytes over late, beyond
// the product's receive time-out. A reply that comes in time returns at once, so this costs nothing.
constexpr int va17600SimFlashRxTimeoutMs = 2000;
// The unit answers at once off the paced road: the bridge needs no settling after a mode change.
constexpr int va17600SimFlashSettleMs = 5;
// The release of the relay coils on bus 0, which no command list sends.
const QByteArray va17600SimRelease = QByteArray::fromHex("53A802F20050");

} // namespace

class tst_Va17600Sim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void unit_readWriteRelaysMessage_data();
    void unit_readWriteRelaysMessage();
    void relayDriveCountLengthened_noCoilFromPowerUp();
    void readRegisterNamingHit_neverReadAsSuccess_data();
    void readRegisterNamingHit_neverReadAsSuccess();
};

void tst_Va17600Sim::initTestCase()
{
    QVERIFY(SimulatedUnit::setUpProgram(this, {QStringLiteral("products/va17001/va17001.dat"),
                                               QStringLiteral("products/va17300/va17300.dat"),
                                               QStringLiteral("products/Va17600/Va17600j1.dat"),
                                               QStringLiteral("products/Va17600/Va17600j3.dat"),
                                               QStringLiteral("corvanedat/legendsconvert.dat"),
                                               QStringLiteral("corvanedat/products.dat")}));
    Va17300::setRelayPulseMs(va17600SimPulseMs);
}

void tst_Va17600Sim::cleanupTestCase()
{
    Va17300::setRelayPulseMs(Va17300::DefaultRelayPulseMs);
    SimulatedUnit::tearDownProgram();
}

void tst_Va17600Sim::cleanup()
{
    SimulatedUnit::realWaits();
}

void tst_Va17600Sim::unit_readWriteRelaysMessage_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("delivery");
    QTest::newRow("J1 paced") << "va17-600-j1.json" << "VA17-600 J1" << "Va17600J1" << int(ProductSim::Paced);
    QTest::newRow("J3") << "va17-600-j3.json" << "VA17-600 J3" << "Va17600J3" << int(ProductSim::Fast);
}

void tst_Va17600Sim::unit_readWriteRelaysMessage()
{
    QFETCH(QString, image);
    QFETCH(QString, code);
    QFETCH(QString, className);
    QFETCH(int, delivery);
    SimulatedUnit unit;
    const QString path = QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/") + image);
    QVERIFY(!path.isEmpty());
    // The products list spells the units otherwise: the catalogue's hardware 1 holds.
    QCOMPARE(unit.identify(path, va17600SimPort, 300), QStringLiteral("%1 1 %2").arg(code, className));
    unit.sim().setFlashBusyTimes(300, 3000);
    SimulatedUnit::ProductPtr made = unit.connectedProduct(className);
    auto *product = qobject_cast<Va17600J1 *>(made.get());
    QVERIFY(product);
    QCOMPARE(QString::fromLatin1(product->metaObject()->className()), className);
    // The programmer took its times from the model when the product was connected. Off the paced
    // road the chips store at once and the program waits for no store and leaves no gaps.
    product->flashProgrammer->rxTimeout = va17600SimFlashRxTimeoutMs;
    if (delivery != ProductSim::Paced) {
        unit.setDelivery(ProductSim::Fast);
        product->flashProgrammer->lineSettleMs = va17600SimFlashSettleMs;
    }
    QVERIFY(unit.programDefaults(product));
    QTRY_VERIFY(!product->latchingRelaysPending());
    ProductSim &sim = unit.sim();
    unit.setDelivery(ProductSim::Delivery(delivery));
    int opened = 0;
    QObject counter;
    connect(&unit.com(), &CvnCom::connectionOpened, &counter, [&opened] { ++opened; });

    // A read: the pulse comes before the message headers are read.
    sim.clearReceived();
    QSignalSpy available(product, &CvnProduct::availableStatusChanged);
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the %1.").arg(code));
    QTRY_VERIFY_WITH_TIMEOUT(!available.isEmpty() && available.last().at(0).toBool(), SimulatedUnit::WaitMs);
    QCOMPARE(sim.received().count(va17600SimRelease), 1);
    QVERIFY(!product->isModified());

    // An edit of the second message's sensor, written with verify, then pulsed once.
    QAbstractItemModel *values = product->model;
    const QModelIndex sensor = values->index(Va17300Model::FirstSensorTypeRow + 1, CvnModel::CurrentValueColumn);
    QVERIFY(values->setData(sensor, int(Va17300Model::SecondSensor), Qt::EditRole));
    sim.clearReceived();
    sim.clearI2cWrites();
    product->writeProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished writing data to the %1!").arg(code));
    QVERIFY(!product->isModified());
    QTRY_VERIFY(!product->latchingRelaysPending());
    // Each transfer followed by the bridge's GPIO read (49 50) that proves its bus.
    const QByteArray readBack = QByteArray::fromHex("53A801F253A901504950");
    const QByteArray busRead = QByteArray::fromHex("4950");
    QVERIFY(sim.received().endsWith(QByteArray::fromHex("4F0F50") + QByteArray::fromHex("53A802F2")
                                    + char(product->latchingRelayByte()) + 'P' + busRead + readBack
                                    + va17600SimRelease + busRead + readBack));
    // The relays lie as the sensor types ask: message 2's analog, the others' discrete.
    QCOMPARE(sim.relayStates(), (QMap<QString, bool>{{QStringLiteral("MESSAGE 1 TRIGGER"), false},
                                                     {QStringLiteral("MESSAGE 2 TRIGGER"), true},
                                                     {QStringLiteral("MESSAGE 3 TRIGGER"), false}}));
    QCOMPARE(sim.readMemory(0, 0xA8, 0xF2, 1), QByteArray(1, '\0'));
    QCOMPARE(product->latchingRelayByte(), quint8(0x01 | 0x10 | 0x40));

    // A message into the flash, its header read back; the link stays the product's.
    auto *messages = qobject_cast<Va17001Model *>(product->model);
    QVERIFY(messages);
    QByteArray audio;
    for (int i = 0; i < 600; ++i)
        audio.append(char(i * 5));
    messages->messageWaves.at(0)->setRawData(CorvaneTest::wavImage(audio));
    values->setData(values->index(Va17001Model::FirstAudioFileRow, CvnModel::CurrentValueColumn),
                    QStringLiteral("overtemp.wav"), Qt::EditRole);
    CorvaneTest::LogCapture log;
    QVERIFY2(product->writeMessages({0}, true), qPrintable(log.messages(Logger::Error).join(QLatin1Char('\n'))));
    QCOMPARE(product->messageHeader(0)->readFileName(), QStringLiteral("overtemp.wav"));
    QCOMPARE(unit.com().comMode(), CvnCom::ProtocolMode);
    QCOMPARE(unit.com().comState(), CvnCom::ProductConnected);
    QCOMPARE(opened, 0);
    product->setConnected(false);
}

// A relay drive whose count arrives 42h: the bridge takes the bytes after it for data and writes
// them round the expander's registers, its configuration among them, which may keep its I/O
// registers volatile for a while. The judge explains them by the bytes that went after the drive:
// the write fails saying what it put back, the registers hold what they held, live and from a
// power-up, and no coil is driven.
void tst_Va17600Sim::relayDriveCountLengthened_noCoilFromPowerUp()
{
    SimulatedUnit unit;
    const QString path = QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/va17-600-j1.json"));
    QCOMPARE(unit.identify(path, va17600SimPort, 300), QStringLiteral("VA17-600 J1 1 Va17600J1"));
    SimulatedUnit::ProductPtr made = unit.connectedProduct(QStringLiteral("Va17600J1"));
    auto *product = qobject_cast<Va17600J1 *>(made.get());
    QVERIFY(product);
    unit.setDelivery(ProductSim::Fast);
    QVERIFY(unit.programDefaults(product));
    QTRY_VERIFY(!product->latchingRelaysPending());
    product->readProduct();
    QCOMPARE(unit.status(), QStringLiteral("Finished reading data from the VA17-600 J1."));
    QTRY_VERIFY(!product->latchingRelaysPending());
    ProductSim &sim = unit.sim();
    const LatchingRelayPulse pulse = product->latchingRelayPulses().first();
    const QByteArray registers = sim.readMemory(0, pulse.expander, 0xF0, 8);
    CorvaneTest::LogCapture log;
    CorvaneTest::FrameAim aim(sim, log,
                              QByteArray::fromHex("53") + char(pulse.expander) + char(1 + pulse.driven.size())
                                  + char(pulse.controlRegister),
                              2, SimFaults::CommandFlip, 6);
    aim.arm();
    QAbstractItemModel *values = product->model;
    const QModelIndex sensor = values->index(Va17300Model::FirstSensorTypeRow + 1, CvnModel::CurrentValueColumn);
    QVERIFY(values->setData(sensor, int(Va17300Model::SecondSensor), Qt::EditRole));
    product->writeProduct();
    QTRY_VERIFY(!product->latchingRelaysPending());
    QVERIFY(aim.aimed());
    QCOMPARE(unit.status(), QStringLiteral("*** Error writing to the VA17-600 J1: U56 (bus 0, A8h): F0h-F5h repaired and proven."));
    for (const bool cycled : {false, true}) {
        if (cycled)
            sim.powerCycle();
        QCOMPARE(sim.readMemory(0, pulse.expander, 0xF0, 8).toHex(' '), registers.toHex(' '));
        QCOMPARE(sim.drivenCoils(), QStringList());
    }
}

// One byte of the write that names the register a read takes lost or garbled: the bridge reads
// all the same and the chip answers whole from another register (its last read-back selection,
// its address counter, the register one bit away). The read ends as a data check error naming
// the chip, never as a success holding other than the unit.
void tst_Va17600Sim::readRegisterNamingHit_neverReadAsSuccess_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("delivery");
    QTest::addColumn<QString>("chip");
    // The chip answers its last selection: wiper 1's 00h in place of wiper 2's FFh.
    QTest::newRow("AD5144A selection's start lost")
        << QByteArray::fromHex("5356023203") << 0 << int(SimFaults::CommandDrop) << -1 << int(ProductSim::Paced)
        << "U65:5 (bus 0, 56h)";
    QTest::newRow("AD5144A selection one wiper off")
        << QByteArray::fromHex("5356023203") << 3 << int(SimFaults::CommandFlip) << 0 << int(ProductSim::Pieces)
        << "U65:5 (bus 0, 56h)";
    QTest::newRow("X95840 pointer one register off")
        << QByteArray::fromHex("53A2010053A3") << 3 << int(SimFaults::CommandFlip) << 0 << int(ProductSim::Pieces)
        << "U13:5 (bus 0, A2h)";
    QTest::newRow("DS4520 register pointer one off")
        << QByteArray::fromHex("53AC01F053AD") << 3 << int(SimFaults::CommandFlip) << 0 << int(ProductSim::Pieces)
        << "U58 (bus 0, ACh)";
    QTest::newRow("header chip's register pointer one off")
        << QByteArray::fromHex("53A001F053A1") << 3 << int(SimFaults::CommandFlip) << 0 << int(ProductSim::Pieces)
        << "U16 (bus 0, A0h)";
}

void tst_Va17600Sim::readRegisterNamingHit_neverReadAsSuccess()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, at);
    QFETCH(int, fault);
    QFETCH(int, bit);
    QFETCH(int, delivery);
    QFETCH(QString, chip);
    SimulatedUnit unit;
    const QString path = QFINDTESTDATA(QStringLiteral("../../../../../tools/productsim/images/va17-600-j1.json"));
    QCOMPARE(unit.identify(path, va17600SimPort, 300), QStringLiteral("VA17-600 J1 1 Va17600J1"));
    SimulatedUnit::ProductPtr made = unit.connectedProduct(QStringLiteral("Va17600J1"));
    auto *product = qobject_cast<Va17600J1 *>(made.get());
    QVERIFY(product);
    unit.setDelivery(ProductSim::Fast);
    QVERIFY(unit.programDefaults(product));
    QTRY_VERIFY(!product->latchingRelaysPending());
    unit.setDelivery(ProductSim::Delivery(delivery));
    ProductSim &sim = unit.sim();
    CorvaneTest::LogCapture log;
    CorvaneTest::FrameAim aim(sim, log, frame, at, SimFaults::Fault(fault), bit);
    aim.arm();
    product->readProduct();
    QTRY_VERIFY(!product->latchingRelaysPending());
    QVERIFY(aim.aimed());
    QCOMPARE(unit.status(), QStringLiteral("*** Data check error after reading data from the VA17-600 J1."));
    const QStringList errors = log.messages(Logger::Error).filter(QStringLiteral("Read twice, "));
    QVERIFY2(errors.size() == 1 && errors.first().contains(chip), qPrintable(errors.join(QLatin1Char('\n'))));
    product->setConnected(false);
}

CORVANE_TEST_MAIN(tst_Va17600Sim)
#include "tst_va17600sim.moc"
