#ifndef Q_MOC_RUN
#include "simbridge.h"
#include "simchip.h"
#include "testmain.h"
#endif

namespace {
QByteArray bytesBridge(const char *hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray feed(SimBridge &bridge, const QByteArray &stream)
{
    QByteArray reply;
    for (const char b : stream)
        reply += bridge.receive(quint8(b));
    return reply;
}

// A bridge with a CAT24AA02 at A0h and an X9408 at 52h on bus 0; the EEPROM holds n at n.
void populate(SimBridge &bridge)
{
    QString error;
    QVERIFY(bridge.bus(0).add(SimChip::create(QStringLiteral("CAT24AA02"), 0xA0), &error));
    QVERIFY(bridge.bus(0).add(SimChip::create(QStringLiteral("X9408"), 0x52), &error));
    QByteArray memory;
    for (int i = 0; i < 256; ++i)
        memory.append(char(i));
    bridge.bus(0).chip(0xA0)->poke(0, memory);
}
}

class tst_SimBridge : public QObject
{
    Q_OBJECT

private slots:
    void registerRead_answersOneBytePerRegister();
    void registerWrite_takesPairsUpToStop();
    void baudRate_changesAtTheStop();
    void writeInProgress_reachesChipAtReset_data();
    void writeInProgress_reachesChipAtReset();
    void uartSpeed_followsDivisor_data();
    void uartSpeed_followsDivisor();
    void malformedFrames_areIgnored_data();
    void malformedFrames_areIgnored();
    void repeatedStart_dropsUncommittedWrite();
    void writeCycle_busyFromStopUntilItEnds();
    void writeCycle_outlastsResetNotPowerCycle();
    void frames_journalChipBytesAndStore();
    void store_everyKindBusyForItsTime_data();
    void store_everyKindBusyForItsTime();
    void store_countsFromEarliestArrival();
    void unansweredAddress_readsNothing_data();
    void unansweredAddress_readsNothing();
    void i2cStatus_onlyTransfersChangeIt_data();
    void i2cStatus_onlyTransfersChangeIt();
    void linkFacts_framesAndStatus_data();
    void linkFacts_framesAndStatus();
    void gpioRead_followsPinModes_data();
    void gpioRead_followsPinModes();
    void addChip_refusesTakenAddress();
    void gpioWrites_recordsCompletePortWritesInOrder();
    void writeFaults_acknowledgeThenLoseTheWrite_data();
    void writeFaults_acknowledgeThenLoseTheWrite();
    void writeFaults_lostStoreKeepsTheMemory_data();
    void writeFaults_lostStoreKeepsTheMemory();
    void latchingRelay_movesOnlyForItsOperateTime_data();
    void latchingRelay_movesOnlyForItsOperateTime();
    void latchingRelay_pulseCountsFromEarliestDrive_data();
    void latchingRelay_pulseCountsFromEarliestDrive();
};

void tst_SimBridge::registerRead_answersOneBytePerRegister()
{
    SimBridge bridge;
    // IOState (04h) reads the pins: inputs after reset, pulled high.
    QCOMPARE(feed(bridge, bytesBridge("52000102030405060708090A50")),
             bytesBridge("F0025555FF0026130066F0"));
    QCOMPARE(feed(bridge, bytesBridge("52 0A 0A 00 50")), bytesBridge("F0F0F0"));
    QVERIFY(bridge.idle());
    // Each register is answered as soon as it is named, not at the stop.
    QCOMPARE(bridge.receive(0x52), QByteArray());
    QCOMPARE(bridge.receive(0x02), bytesBridge("55"));
    QCOMPARE(bridge.receive(0x0A), bytesBridge("F0"));
    QCOMPARE(bridge.receive(0x50), QByteArray());
    QVERIFY(bridge.idle());
}

void tst_SimBridge::registerWrite_takesPairsUpToStop()
{
    SimBridge bridge;
    // A value of 50h is a value, not the stop; the status register cannot be written.
    QCOMPARE(feed(bridge, bytesBridge("57 02FF 03AA 0750 0A00 50")), QByteArray());
    QCOMPARE(feed(bridge, bytesBridge("52 02 03 07 0A 50")), bytesBridge("FFAA50F0"));
    // IOState written is the GPIO latch; with open-drain pins it shows on the pins.
    feed(bridge, bytesBridge("57 04 F7 50"));
    QCOMPARE(bridge.gpioPins(), quint8(0xF7));
    QCOMPARE(bridge.selectedBus(), 1);
    // Each register as soon as its value is in; undefined registers keep nothing.
    feed(bridge, bytesBridge("57 04 FF 0B 11"));
    QCOMPARE(bridge.gpioPins(), quint8(0xFF));
    QCOMPARE(feed(bridge, bytesBridge("50 52 0B 50")), bytesBridge("F0"));
}

void tst_SimBridge::baudRate_changesAtTheStop()
{
    SimBridge bridge;
    // Silent on a divisor half written: it takes effect with the stop, both bytes in.
    feed(bridge, bytesBridge("57 00 30"));
    QCOMPARE(bridge.baudRate(), 9600);
    feed(bridge, bytesBridge("01 00"));
    QCOMPARE(bridge.baudRate(), 9600);
    feed(bridge, bytesBridge("50"));
    QCOMPARE(bridge.baudRate(), 115200);
}

// Silent: worse case. The data of a write reaches its chip as it comes; a reset while the write
// awaits more bytes of its count, or its stop, ends the transfer as a stop would, and the chip
// takes what it got. Power off loses it.
void tst_SimBridge::writeInProgress_reachesChipAtReset_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("powerOff");
    QTest::addColumn<QByteArray>("held");
    QTest::newRow("count garbled upwards, reset") << bytesBridge("53 A0 FC 05 11 22") << false << bytesBridge("1122");
    QTest::newRow("stop lost, reset") << bytesBridge("53 A0 03 05 11 22") << false << bytesBridge("1122");
    QTest::newRow("stray byte where the stop is due, reset") << bytesBridge("53 A0 03 05 11 22 49") << false
                                                            << bytesBridge("1122");
    QTest::newRow("count garbled upwards, power off") << bytesBridge("53 A0 FC 05 11 22") << true << bytesBridge("0506");
    QTest::newRow("read awaiting its stop, reset") << bytesBridge("53 A0 01 05 53 A1 02") << false << bytesBridge("0506");
}

void tst_SimBridge::writeInProgress_reachesChipAtReset()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, powerOff);
    QFETCH(QByteArray, held);
    SimBridge bridge;
    populate(bridge);
    QCOMPARE(feed(bridge, stream), QByteArray());
    QVERIFY(!bridge.idle());
    if (powerOff)
        bridge.powerCycle();
    else
        bridge.reset();
    QVERIFY(bridge.idle());
    QCOMPARE(bridge.bus(0).chip(0xA0)->peek(0x05, 2), held);
}

void tst_SimBridge::uartSpeed_followsDivisor_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("baud");
    QTest::newRow("9600") << bytesBridge("5700F0010250") << 9600;
    QTest::newRow("38400") << bytesBridge("5700B0010050") << 38400;
    QTest::newRow("57600") << bytesBridge("570070010050") << 57600;
    QTest::newRow("115200") << bytesBridge("570030010050") << 115200;
}

void tst_SimBridge::uartSpeed_followsDivisor()
{
    QFETCH(QByteArray, command);
    QFETCH(int, baud);
    SimBridge bridge;
    feed(bridge, bytesBridge("570030010050")); // start from another speed
    feed(bridge, command);
    QCOMPARE(bridge.baudRate(), baud);
    bridge.reset();
    QCOMPARE(bridge.baudRate(), 9600);
}

void tst_SimBridge::malformedFrames_areIgnored_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("pins");

    // Each stream ends in a register read of 00h, which must still be answered (F0h).
    QTest::newRow("bytes that start no command") << bytesBridge("00 FF 41 5A 52 00 50") << bytesBridge("F0") << 0xFF;
    QTest::newRow("GPIO write without stop") << bytesBridge("5702FF03FF50 4F 07 52 00 50") << bytesBridge("F0") << 0xFF;
    QTest::newRow("GPIO read without stop") << bytesBridge("49 52 00 50") << bytesBridge("F0") << 0xFF;
    QTest::newRow("zero-length read") << bytesBridge("53 A1 00 50 52 00 50") << bytesBridge("F0") << 0xFF;
    QTest::newRow("frame after the broken one") << bytesBridge("4F 07 4F 0F 50 52 00 50") << bytesBridge("F0") << 0xFF;
}

void tst_SimBridge::malformedFrames_areIgnored()
{
    QFETCH(QByteArray, stream);
    QFETCH(QByteArray, reply);
    QFETCH(int, pins);
    SimBridge bridge;
    populate(bridge);
    QCOMPARE(feed(bridge, stream), reply);
    QCOMPARE(bridge.gpioPins(), quint8(pins));
    QVERIFY(bridge.idle());
    QCOMPARE(bridge.bus(0).chip(0xA0)->peek(0, 8), bytesBridge("0001020304050607"));
}

void tst_SimBridge::repeatedStart_dropsUncommittedWrite()
{
    SimBridge bridge;
    populate(bridge);
    // Data bytes followed by a repeated start, not a stop: the EEPROM starts no write cycle.
    QCOMPARE(feed(bridge, bytesBridge("53 A0 03 10 AA BB 53 A1 02 50")), bytesBridge("1213"));
    QCOMPARE(bridge.bus(0).chip(0xA0)->peek(0x10, 2), bytesBridge("1011"));
    // With a stop it is written.
    feed(bridge, bytesBridge("53 A0 03 10 AA BB 50"));
    QCOMPARE(bridge.bus(0).chip(0xA0)->peek(0x10, 2), bytesBridge("AABB"));
}

void tst_SimBridge::writeCycle_busyFromStopUntilItEnds()
{
    constexpr qint64 Ms = 1000 * 1000;
    constexpr qint64 CycleNs = 5 * Ms;
    SimBridge bridge;
    populate(bridge);
    // The real part's, by default.
    QCOMPARE(bridge.storeTimeNs(), qint64(-1));
    QCOMPARE(bridge.bus(0).chip(0xA0)->storeTimeNs(), CycleNs);
    // Each byte takes effect at the time set before it; the cycle starts at the stop.
    const auto feedAt = [&bridge](qint64 ns, const QByteArray &stream) {
        QByteArray reply;
        for (const char b : stream) {
            bridge.setNow(ns);
            reply += bridge.receive(quint8(b));
        }
        return reply;
    };
    feedAt(0, bytesBridge("53 A0 02 40"));
    feedAt(10 * Ms, bytesBridge("11 50"));
    // A write addressed within the cycle is lost; so is a read.
    feedAt(10 * Ms + CycleNs - 1, bytesBridge("53 A0 02 48 22 50"));
    QCOMPARE(feedAt(12 * Ms, bytesBridge("53 A0 01 40 53 A1 01 50")), QByteArray());
    QCOMPARE(feedAt(12 * Ms, bytesBridge("520A50")), bytesBridge("F1"));
    // The chip is addressed when the bridge has the count: one that came within the cycle is
    // lost, though the rest of the frame comes after it.
    feedAt(10 * Ms + CycleNs - 1, bytesBridge("53 A0 01"));
    QCOMPARE(feedAt(10 * Ms + CycleNs, bytesBridge("40 53 A1 01 50")), QByteArray());
    // From its end, the chip answers with what the first write left.
    QCOMPARE(feedAt(10 * Ms + CycleNs, bytesBridge("53 A0 01 40 53 A1 01 50")), bytesBridge("11"));
    QCOMPARE(bridge.bus(0).chip(0xA0)->peek(0x48, 1), bytesBridge("48"));
    // A read starts no cycle; the word address alone neither.
    QCOMPARE(feedAt(10 * Ms + CycleNs, bytesBridge("53 A0 01 48 50 53 A0 01 40 53 A1 01 50")), bytesBridge("11"));
    // Without a cycle time a chip is never busy.
    bridge.setStoreTimeNs(0);
    feedAt(20 * Ms, bytesBridge("53 A0 02 48 22 50"));
    QCOMPARE(feedAt(20 * Ms, bytesBridge("53 A0 01 48 53 A1 01 50")), bytesBridge("22"));
    // Counted: the two page writes that reached the chip, not the lost one.
    QCOMPARE(bridge.writeCyclesStarted(), 2);
}

void tst_SimBridge::writeCycle_outlastsResetNotPowerCycle()
{
    // A reset of the bridge leaves the EEPROM storing; power off ends the store.
    constexpr qint64 Ms = 1000 * 1000;
    SimBridge bridge;
    populate(bridge);
    bridge.setNow(0);
    feed(bridge, bytesBridge("53 A0 02 40 11 50"));
    bridge.setNow(Ms);
    bridge.reset();
    QCOMPARE(feed(bridge, bytesBridge("53 A0 01 40 53 A1 01 50")), QByteArray());
    QCOMPARE(bridge.busyRefusals(), 1);
    bridge.powerCycle();
    QCOMPARE(feed(bridge, bytesBridge("53 A0 01 40 53 A1 01 50")), bytesBridge("11"));
    QCOMPARE(bridge.busyRefusals(), 1);
}

void tst_SimBridge::frames_journalChipBytesAndStore()
{
    constexpr qint64 Ms = 1000 * 1000;
    constexpr qint64 CycleNs = 5 * Ms;
    SimBridge bridge;
    populate(bridge);
    bridge.setNow(2 * Ms);
    feed(bridge, bytesBridge("00 52 00 50"));
    feed(bridge, bytesBridge("53 A0 02 40 11 50"));
    bridge.setNow(3 * Ms);
    feed(bridge, bytesBridge("53 A0 01 40 53 A1 01 50"));
    // A broken frame is not kept.
    feed(bridge, bytesBridge("4F 07 4F"));
    const QList<SimBridge::Frame> frames = bridge.frames();
    QCOMPARE(frames.size(), 3);
    // The bridge's own register read: no chip, the skipped byte not counted.
    QCOMPARE(frames.at(0).chip, -1);
    QCOMPARE(frames.at(0).bytesIn, 3);
    QCOMPARE(frames.at(0).bytesOut, 1);
    QCOMPARE(frames.at(0).storeMs, 0);
    // The page write starts the EEPROM's store.
    QCOMPARE(frames.at(1).chip, 0xA0);
    QCOMPARE(frames.at(1).addressedNs, 2 * Ms);
    QCOMPARE(frames.at(1).bytesIn, 6);
    QCOMPARE(frames.at(1).bytesOut, 0);
    QCOMPARE(frames.at(1).storeMs, 5);
    QCOMPARE(frames.at(1).storeEndsNs, 2 * Ms + CycleNs);
    QVERIFY(!frames.at(1).refused);
    // The read within the store: refused, no reply.
    QCOMPARE(frames.at(2).chip, 0xA0);
    QCOMPARE(frames.at(2).addressedNs, 3 * Ms);
    QVERIFY(frames.at(2).refused);
    QCOMPARE(frames.at(2).bytesIn, 8);
    QCOMPARE(frames.at(2).bytesOut, 0);
    QCOMPARE(frames.at(2).storeMs, 0);
    bridge.clearFrames();
    QVERIFY(bridge.frames().isEmpty());
}

void tst_SimBridge::store_everyKindBusyForItsTime_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("address");
    // A write to the chip that stores nothing (volatile registers, the word address alone).
    QTest::addColumn<QByteArray>("quiet");
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<int>("storeMs");
    QTest::newRow("CAT24AA02 page") << "CAT24AA02" << 0xA0 << bytesBridge("53 A0 01 40 50")
                                    << bytesBridge("53 A0 03 40 11 12 50") << 5;
    QTest::newRow("DS4520 EEPROM") << "DS4520" << 0xA0 << bytesBridge("53 A0 02 FA 11 50")
                                   << bytesBridge("53 A0 02 38 11 50") << 20;
    QTest::newRow("DS4520 I/O control") << "DS4520" << 0xA0 << bytesBridge("53 A0 02 FA 11 50")
                                        << bytesBridge("53 A0 02 F2 00 50") << 20;
    QTest::newRow("ISL22343 IVR") << "ISL22343" << 0x50 << bytesBridge("53 50 02 10 80 50 53 50 02 00 11 50")
                                  << bytesBridge("53 50 02 10 00 50 53 50 02 02 40 50") << 20;
    QTest::newRow("ISL22343 EEPROM") << "ISL22343" << 0x50 << bytesBridge("53 50 01 04 50")
                                     << bytesBridge("53 50 02 0E 33 50") << 20;
    QTest::newRow("X95840 IVR") << "X95840" << 0x50 << bytesBridge("53 50 02 08 80 50 53 50 02 03 11 50")
                                << bytesBridge("53 50 02 08 00 50 53 50 02 03 40 50") << 20;
    QTest::newRow("AD5144A store") << "AD5144A" << 0x58 << bytesBridge("53 58 02 12 80 50")
                                   << bytesBridge("53 58 02 72 01 50") << 50;
    QTest::newRow("AD5144A EEPROM") << "AD5144A" << 0x58 << bytesBridge("53 58 02 72 00 50")
                                    << bytesBridge("53 58 02 81 40 50") << 50;
    QTest::newRow("X9408 save") << "X9408" << 0x52 << bytesBridge("53 52 02 A1 3F 50")
                                << bytesBridge("53 52 01 E1 50") << 10;
    QTest::newRow("X9408 data register") << "X9408" << 0x52 << bytesBridge("53 52 01 D1 50")
                                         << bytesBridge("53 52 02 C5 3F 50") << 10;
}

void tst_SimBridge::store_everyKindBusyForItsTime()
{
    QFETCH(QString, type);
    QFETCH(int, address);
    QFETCH(QByteArray, quiet);
    QFETCH(QByteArray, store);
    QFETCH(int, storeMs);
    constexpr qint64 Ms = 1000 * 1000;
    SimBridge bridge;
    QString error;
    QVERIFY(bridge.bus(0).add(SimChip::create(type, quint8(address)), &error));
    QCOMPARE(bridge.bus(0).chip(quint8(address))->storeTimeNs(), storeMs * Ms);
    const auto acknowledgedAt = [&bridge, &quiet](qint64 ns) {
        bridge.setNow(ns);
        feed(bridge, quiet);
        return feed(bridge, bytesBridge("52 0A 50")) == bytesBridge("F0");
    };
    // What stores nothing leaves the chip free.
    QVERIFY(acknowledgedAt(0));
    QVERIFY(acknowledgedAt(0));
    QCOMPARE(bridge.writeCyclesStarted(), 0);
    bridge.setNow(Ms);
    feed(bridge, store);
    QCOMPARE(bridge.writeCyclesStarted(), 1);
    // The ISL22343 answers while it stores; the others acknowledge nothing.
    const bool answers = type == QLatin1String("ISL22343");
    QCOMPARE(acknowledgedAt(Ms + storeMs * Ms - 1), answers);
    QCOMPARE(bridge.busyRefusals() > 0, !answers);
    QCOMPARE(bridge.storingAnswers() > 0, answers);
    QVERIFY(acknowledgedAt(Ms + storeMs * Ms));
}

void tst_SimBridge::store_countsFromEarliestArrival()
{
    // Bytes read late carry two dates: the chip is judged at the latest, its store counts from
    // the earliest, so that frames sent apart are never judged closer than they were.
    constexpr qint64 Ms = 1000 * 1000;
    SimBridge bridge;
    populate(bridge);
    bridge.setNow(20 * Ms, 12 * Ms);
    feed(bridge, bytesBridge("53 A0 02 40 11 50"));
    bridge.setNow(16 * Ms + Ms / 2);
    QCOMPARE(feed(bridge, bytesBridge("53 A0 01 40 53 A1 01 50")), QByteArray());
    bridge.setNow(17 * Ms);
    QCOMPARE(feed(bridge, bytesBridge("53 A0 01 40 53 A1 01 50")), bytesBridge("11"));
}

void tst_SimBridge::unansweredAddress_readsNothing_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::newRow("no chip, register read") << bytesBridge("53 B0 01 00 53 B1 08 50");
    QTest::newRow("no chip, write") << bytesBridge("53 B0 02 00 11 50");
    // The X9408 has no read flag: 53h is another chip's address, whatever came before.
    QTest::newRow("X9408 read") << bytesBridge("53 53 04 50");
    QTest::newRow("X9408 read after a write") << bytesBridge("53 52 02 A1 3F 53 53 01 50");
    QTest::newRow("X9408 read after a stop") << bytesBridge("53 52 01 91 50 53 53 01 50");
}

void tst_SimBridge::unansweredAddress_readsNothing()
{
    QFETCH(QByteArray, stream);
    SimBridge bridge;
    populate(bridge);
    QCOMPARE(feed(bridge, stream), QByteArray());
    QCOMPARE(feed(bridge, bytesBridge("520A50")), bytesBridge("F1"));
    QCOMPARE(feed(bridge, bytesBridge("53 A0 01 05 53 A1 01 50 520A50")), bytesBridge("05F0"));
}

// What the link's proofs rely on, each a fact of the datasheet or, where it is silent, the
// behaviour worse for the proof.
void tst_SimBridge::linkFacts_framesAndStatus_data()
{
    QTest::addColumn<bool>("skipsEmptyReads");
    QTest::addColumn<bool>("zeroCountWritesAll");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("resetBetween");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("idleAfter");
    const QByteArray read = bytesBridge("53 A1 01 50");
    // The I2C bus reserves 0000 1xx for high-speed master codes: no device acknowledges them.
    QTest::newRow("write to a master code: no acknowledge, status read twice")
        << true << true << read << false << bytesBridge("53 08 01 00 50 52 0A 0A 50") << bytesBridge("F1F1") << true;
    // Reads take 1 to 255 bytes; silent on 0: skipped, the status of the transfer before stands.
    QTest::newRow("silent: worse case: read of no bytes skipped")
        << true << true << read << false << bytesBridge("53 53 00 50 52 0A 50") << bytesBridge("F0") << true;
    QTest::newRow("read of no bytes run, as an option")
        << false << true << read << false << bytesBridge("53 53 00 50 52 0A 50") << bytesBridge("F1") << true;
    // Writes take 1 to 255 bytes; silent on 0: 256 bytes, so that the frame's stop and the next
    // frames are data (a read's pointer write whose count 01h arrives 00h writes the read's own
    // bytes into the chip).
    QTest::newRow("silent: worse case: write count of 00h takes 256 bytes")
        << true << true << read << false << bytesBridge("53 B0 00 05 50 52 0A 50 49 50") << QByteArray() << false;
    QTest::newRow("write count of 00h writes nothing, as an option")
        << true << false << read << false << bytesBridge("53 B0 00 50 52 0A 50") << bytesBridge("F1") << true;
    // A count garbled upwards: every later byte is data until the count is met.
    QTest::newRow("count still awaited takes later frames as data")
        << true << true << bytesBridge("53 A0 FC 05") << false << bytesBridge("52 0A 50 49 50 53 A1 01 50") << QByteArray() << false;
    QTest::newRow("reset ends a frame awaiting its count")
        << true << true << bytesBridge("53 A0 FC 05") << true << bytesBridge("52 0A 50") << bytesBridge("F0") << true;
    // A register is written as soon as its value is in: the I/O state written, its stop lost,
    // moves the (open-drain) pins at once; a GPIO read after it is taken as register 49h and
    // its value.
    QTest::newRow("register written before its stop")
        << true << true << bytesBridge("57 02 FF 03 FF 50 57 04 F7") << false << bytesBridge("49 50 50 52 04 50") << bytesBridge("F7") << true;
    // A register is read as soon as it is named: a status read whose stop is lost has answered
    // already, and stays open.
    QTest::newRow("register read answered before its stop")
        << true << true << read << false << bytesBridge("52 0A 04") << bytesBridge("F0FF") << false;
    // Silent: worse case. ... and every byte up to the next 50h is a register, the next
    // command's start and address included (a read of 8 answers 7 registers), and a one-byte
    // ping after it answers twice.
    QTest::newRow("silent: worse case: register read without its stop takes the next command as registers")
        << true << true << bytesBridge("52 0A 04") << false << bytesBridge("53 A0 01 00 53 A1 08 50")
        << bytesBridge("F0F002F0F0F000") << true;
    QTest::newRow("register read without its stop answers a ping twice")
        << true << true << bytesBridge("52 0A 04") << false << bytesBridge("52 00 50") << bytesBridge("F0F0") << true;
    // Silent: worse case. A byte where a transfer's stop or repeated start is due is ignored and
    // the transfer runs at the next stop: an X9408 save whose count 01h arrives 00h, on a bridge
    // whose count of 00h writes nothing, is a write of nothing, acknowledged, the save undone,
    // its status read F0h twice.
    QTest::newRow("silent: worse case: stray byte where the stop is due ignored, transfer run")
        << true << false << bytesBridge("53 08 01 00 50") << false << bytesBridge("53 52 00 E1 50 52 0A 0A 50")
        << bytesBridge("F0F0") << true;
    // ... a read whose stop is lost takes the next frame's stop: the status read is swallowed
    // and the read answers.
    QTest::newRow("silent: worse case: read without its stop runs at the next stop")
        << true << true << QByteArray() << false << bytesBridge("53 A1 02 52 0A 50") << bytesBridge("0001") << true;
    // ... a write whose stop is lost runs at the status read's stop, which then answers nothing.
    QTest::newRow("silent: worse case: write without its stop runs at the next stop")
        << true << true << bytesBridge("53 53 01 50") << false << bytesBridge("53 52 02 A1 3F 52 0A 50 52 0A 50")
        << bytesBridge("F0") << true;
    // ... a register past 0Ah reads F0h: a transfer done, and a bus-1 state for a select pin at
    // 08h (low) or 10h (high), so that a byte a lost stop turns into a register passes a
    // careless proof.
    QTest::newRow("silent: worse case: undefined register reads F0h")
        << true << true << QByteArray() << false << bytesBridge("52 0B 49 FF 50") << bytesBridge("F0F0F0") << true;
}

void tst_SimBridge::linkFacts_framesAndStatus()
{
    QFETCH(bool, skipsEmptyReads);
    QFETCH(bool, zeroCountWritesAll);
    QFETCH(QByteArray, before);
    QFETCH(bool, resetBetween);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);
    QFETCH(bool, idleAfter);
    SimBridge bridge;
    populate(bridge);
    QVERIFY(bridge.skipsEmptyReads());
    QVERIFY(bridge.zeroCountWritesAll());
    bridge.setSkipsEmptyReads(skipsEmptyReads);
    bridge.setZeroCountWritesAll(zeroCountWritesAll);
    feed(bridge, before);
    if (resetBetween)
        bridge.reset();
    QCOMPARE(feed(bridge, command), reply);
    QCOMPARE(bridge.idle(), idleAfter);
}

void tst_SimBridge::i2cStatus_onlyTransfersChangeIt_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("status");
    // After a transfer to an address nothing answers: the bridge's own commands leave its status.
    QTest::newRow("register read") << bytesBridge("52 00 02 50") << bytesBridge("F1");
    QTest::newRow("register write") << bytesBridge("57 02 55 0A F0 50") << bytesBridge("F1");
    QTest::newRow("GPIO read") << bytesBridge("49 50") << bytesBridge("F1");
    QTest::newRow("GPIO write") << bytesBridge("4F 0F 50") << bytesBridge("F1");
    // A transfer sets it.
    QTest::newRow("transfer done") << bytesBridge("53 52 02 A1 3F 50") << bytesBridge("F0");
    QTest::newRow("read done") << bytesBridge("53 A1 01 50") << bytesBridge("F0");
}

void tst_SimBridge::i2cStatus_onlyTransfersChangeIt()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, status);
    SimBridge bridge;
    populate(bridge);
    QCOMPARE(feed(bridge, bytesBridge("53 53 01 50 520A50")), bytesBridge("F1"));
    feed(bridge, command);
    QCOMPARE(feed(bridge, bytesBridge("520A50")), status);
}

void tst_SimBridge::gpioRead_followsPinModes_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("pins");
    QTest::newRow("input only") << bytesBridge("57 0255 0355 50 4F00 50") << 0xA5 << 0xA5;
    QTest::newRow("push-pull") << bytesBridge("57 02AA 03AA 50 4F3C 50") << 0x00 << 0x3C;
    QTest::newRow("open drain") << bytesBridge("57 02FF 03FF 50 4FF0 50") << 0x3C << 0x30;
    QTest::newRow("quasi-bidirectional") << bytesBridge("57 0200 0300 50 4F0F 50") << 0xFF << 0x0F;
    QTest::newRow("mixed: low nibble push-pull") << bytesBridge("57 02AA 0355 50 4F05 50") << 0x90 << 0x95;
}

void tst_SimBridge::gpioRead_followsPinModes()
{
    QFETCH(QByteArray, setup);
    QFETCH(int, inputs);
    QFETCH(int, pins);
    SimBridge bridge;
    bridge.setGpioInputs(quint8(inputs));
    QCOMPARE(feed(bridge, setup), QByteArray());
    QCOMPARE(feed(bridge, bytesBridge("4950")), QByteArray(1, char(pins)));
    QCOMPARE(feed(bridge, bytesBridge("520450")), QByteArray(1, char(pins)));
}

void tst_SimBridge::addChip_refusesTakenAddress()
{
    SimBridge bridge;
    populate(bridge);
    QString error;
    // A1h is the read address of the chip at A0h.
    QVERIFY(!bridge.bus(0).add(SimChip::create(QStringLiteral("DS4520"), 0xA1), &error));
    QVERIFY(error.contains(QLatin1String("A0")) || error.contains(QLatin1String("A1")));
    QVERIFY(bridge.bus(1).add(SimChip::create(QStringLiteral("DS4520"), 0xA0), &error));
    QCOMPARE(bridge.bus(0).chips().size(), 2);
}

void tst_SimBridge::gpioWrites_recordsCompletePortWritesInOrder()
{
    SimBridge bridge;
    // 'O' 06 'P'; the I/O state register written with 'W' 04 05 'P'; an 'O' frame broken by a
    // byte other than its stop changes nothing; a reset keeps what arrived; 'O' 07 'P'.
    feed(bridge, bytesBridge("4F0650"));
    feed(bridge, bytesBridge("57040550"));
    feed(bridge, bytesBridge("4F0349"));
    bridge.reset();
    feed(bridge, bytesBridge("4F0750"));
    QCOMPARE(bridge.gpioWrites(), bytesBridge("060507"));
    bridge.clearGpioWrites();
    QCOMPARE(bridge.gpioWrites(), QByteArray());
}

void tst_SimBridge::writeFaults_acknowledgeThenLoseTheWrite_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("afterWrites");
    QTest::addColumn<int>("wordAddress");
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<int>("chip");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("hit");

    // The EEPROM holds n at n; the new potentiometer's wipers 00h-03h are 40, its byte 04h 00.
    QTest::newRow("eeprom keeps bytes")
        << int(SimWriteFaults::KeepBytes) << 0 << -1 << bytesBridge("53 A0 03 10 AA BB 50") << 0xA0 << 0x10 << bytesBridge("1011") << true;
    QTest::newRow("second write kept")
        << int(SimWriteFaults::KeepBytes) << 1 << -1 << bytesBridge("53 A0 02 10 AA 50 53 A0 02 11 BB 50") << 0xA0 << 0x10
        << bytesBridge("AA11") << true;
    QTest::newRow("only the word address chosen")
        << int(SimWriteFaults::KeepBytes) << 0 << 0x11 << bytesBridge("53 A0 02 10 AA 50 53 A0 02 11 BB 50") << 0xA0
        << 0x10 << bytesBridge("AA11") << true;
    QTest::newRow("a pointer alone is no write")
        << int(SimWriteFaults::KeepBytes) << 0 << -1 << bytesBridge("53 A0 01 10 53 A1 01 50 53 A0 02 10 AA 50") << 0xA0
        << 0x10 << bytesBridge("1011") << true;
    QTest::newRow("pot keeps wiper, rest lands")
        << int(SimWriteFaults::KeepWiper) << 0 << -1 << bytesBridge("53 58 03 03 11 22 50") << 0x58 << 3 << bytesBridge("4022") << true;
    QTest::newRow("eeprom is no pot")
        << int(SimWriteFaults::KeepWiper) << 0 << -1 << bytesBridge("53 A0 02 10 AA 50") << 0xA0 << 0x10 << bytesBridge("AA11") << false;
    QTest::newRow("one byte off")
        << int(SimWriteFaults::OneByteOff) << 0 << -1 << bytesBridge("53 A0 03 10 AA BB 50") << 0xA0 << 0x10
        << bytesBridge("10AABB") << true;
}

void tst_SimBridge::writeFaults_acknowledgeThenLoseTheWrite()
{
    QFETCH(int, fault);
    QFETCH(int, afterWrites);
    QFETCH(int, wordAddress);
    QFETCH(QByteArray, frames);
    QFETCH(int, chip);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    QFETCH(bool, hit);
    SimBridge bridge;
    // Frames follow each other without the pause a real write cycle needs.
    bridge.setStoreTimeNs(0);
    populate(bridge);
    QString error;
    QVERIFY(bridge.bus(0).add(SimChip::create(QStringLiteral("ISL22343"), 0x58), &error));
    bridge.writeFaults().arm({SimWriteFaults::Fault(fault), afterWrites, -1, -1, wordAddress});

    feed(bridge, frames);

    // Every byte was acknowledged.
    QCOMPARE(bridge.registerValue(SimBridge::I2cStatus), quint8(SimBridge::StatusOk));
    QCOMPARE(bridge.bus(0).chip(quint8(chip))->peek(offset, expected.size()), expected);
    QCOMPARE(bridge.writeFaults().log().size(), hit ? 1 : 0);
    QCOMPARE(bridge.writeFaults().armedCount(), hit ? 0 : 1);
    // A fault hits once.
    if (hit) {
        feed(bridge, bytesBridge("53 A0 02 20 CC 50"));
        QCOMPARE(bridge.bus(0).chip(0xA0)->peek(0x20, 1), bytesBridge("CC"));
    }
}

void tst_SimBridge::writeFaults_lostStoreKeepsTheMemory_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("wordAddress");
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<QByteArray>("wipers");
    QTest::addColumn<QByteArray>("memory");
    QTest::addColumn<bool>("hit");

    // New chips: the X9408's WCRs and data registers hold 20h, the AD5144A's RDACs and EEPROM 80h.
    const QByteArray x9408Memory = QByteArray(16, '\x20');
    QTest::newRow("X9408 save lost") << "X9408" << 0x52 << -1 << bytesBridge("53 52 02 A1 3F 50 53 52 01 E1 50")
                                     << bytesBridge("203F2020") << x9408Memory << true;
    QTest::newRow("X9408 wiper write stores nothing")
        << "X9408" << 0x52 << -1 << bytesBridge("53 52 02 A1 3F 50") << bytesBridge("203F2020") << x9408Memory << false;
    QTest::newRow("AD5144A store lost") << "AD5144A" << 0x58 << -1 << bytesBridge("53 58 02 11 40 50 53 58 02 71 01 50")
                                        << bytesBridge("80408080") << bytesBridge("80808080") << true;
    QTest::newRow("AD5144A store of wiper 2 lost")
        << "AD5144A" << 0x58 << 0x72
        << bytesBridge("53 58 02 11 40 50 53 58 02 12 41 50 53 58 02 71 01 50 53 58 02 72 01 50")
        << bytesBridge("80404180") << bytesBridge("80408080") << true;
}

void tst_SimBridge::writeFaults_lostStoreKeepsTheMemory()
{
    QFETCH(QString, type);
    QFETCH(int, address);
    QFETCH(int, wordAddress);
    QFETCH(QByteArray, frames);
    QFETCH(bool, hit);
    SimBridge bridge;
    bridge.setStoreTimeNs(0);
    QString error;
    QVERIFY(bridge.bus(0).add(SimChip::create(type, quint8(address)), &error));
    bridge.writeFaults().arm({SimWriteFaults::LoseStore, 0, 0, address, wordAddress});

    feed(bridge, frames);

    // Every byte was acknowledged: the store was lost inside the chip.
    QCOMPARE(bridge.registerValue(SimBridge::I2cStatus), quint8(SimBridge::StatusOk));
    const SimChip *chip = bridge.bus(0).chip(quint8(address));
    QTEST(chip->peek(0, 4), "wipers");
    const QString memory = chip->toJson().value(QStringLiteral("memory")).toString();
    QTEST(QByteArray::fromHex(memory.toLatin1()), "memory");
    QCOMPARE(bridge.writeFaults().injected(SimWriteFaults::LoseStore), hit ? 1 : 0);
    QCOMPARE(bridge.writeFaults().armedCount(), hit ? 0 : 1);
}

void tst_SimBridge::latchingRelay_movesOnlyForItsOperateTime_data()
{
    QTest::addColumn<bool>("setBefore");
    // The I/O control byte of pins 0-7 that drives the coil, how long it is driven, and the
    // expander's store time.
    QTest::addColumn<int>("drive");
    QTest::addColumn<int>("pulseMs");
    QTest::addColumn<int>("storeMs");
    QTest::addColumn<bool>("setAfter");
    QTest::addColumn<QStringList>("journal");
    // The I/O control byte the expander holds at the end.
    QTest::addColumn<int>("control");

    QTest::newRow("set coil") << false << 0x02 << 10 << 0 << true << QStringList{"K1 set"} << 0x00;
    QTest::newRow("reset coil") << true << 0x04 << 10 << 0 << false << QStringList{"K1 reset"} << 0x00;
    QTest::newRow("pulse too short") << false << 0x02 << 2 << 0 << false << QStringList() << 0x00;
    QTest::newRow("plain output pin") << false << 0x01 << 10 << 0 << false << QStringList() << 0x00;
    // The release comes while the expander stores the drive: it is lost, and the coil stays
    // driven, the contacts moved.
    QTest::newRow("release lost in store") << false << 0x02 << 1 << 20 << true << QStringList{"K1 set"} << 0x02;
}

void tst_SimBridge::latchingRelay_movesOnlyForItsOperateTime()
{
    QFETCH(bool, setBefore);
    QFETCH(int, drive);
    QFETCH(int, pulseMs);
    QFETCH(int, storeMs);
    QFETCH(bool, setAfter);
    QFETCH(QStringList, journal);
    QFETCH(int, control);
    constexpr qint64 Ms = 1000 * 1000;
    SimBridge bridge;
    QString error;
    QVERIFY(bridge.bus(0).add(SimChip::create(QStringLiteral("DS4520"), 0xA0), &error));
    SimLatchingRelay relay;
    QVERIFY2(relay.fromJson({{"name", "K1"}, {"bus", 0}, {"expander", "A0"}, {"set", 1}, {"reset", 2},
                             {"operateMs", 4}, {"state", setBefore ? "set" : "reset"}},
                            &error),
             qPrintable(error));
    bridge.setRelays({relay});
    bridge.setStoreTimeNs(storeMs * Ms);
    const auto writeControl = [&bridge](qint64 ns, quint8 pins) {
        QByteArray stream = bytesBridge("53 A0 03 F2");
        stream.append(char(pins)).append('\0').append('P');
        for (const char b : stream) {
            bridge.setNow(ns);
            bridge.receive(quint8(b));
        }
    };
    writeControl(Ms, quint8(drive));
    writeControl(Ms + pulseMs * Ms, 0x00);
    // Later transfers to the expander see what the coils did meanwhile.
    writeControl(100 * Ms, quint8(control));

    QCOMPARE(bridge.relays().value(0).isSet(), setAfter);
    QCOMPARE(bridge.relayJournal(), journal);
    QCOMPARE(int(quint8(bridge.bus(0).chip(0xA0)->peek(0xF2, 1).at(0))), control);
    // The contacts stay without power.
    bridge.powerCycle();
    QCOMPARE(bridge.relays().value(0).isSet(), setAfter);
}

void tst_SimBridge::latchingRelay_pulseCountsFromEarliestDrive_data()
{
    // The drive is taken in at 5 ms, the release at 6 ms; the drive can have arrived as early
    // as driveEarliestMs.
    QTest::addColumn<int>("driveEarliestMs");
    QTest::addColumn<bool>("setAfter");

    // Read late, behind the program: on the line the coil was high for up to 5 ms.
    QTest::newRow("drive read late") << 1 << true;
    QTest::newRow("drive read on time") << 5 << false;
}

void tst_SimBridge::latchingRelay_pulseCountsFromEarliestDrive()
{
    // A simulator thread held up reads the drive and the release close together: the pulse is
    // judged from the earliest the drive can have arrived, never shorter than the program held it.
    QFETCH(int, driveEarliestMs);
    QFETCH(bool, setAfter);
    constexpr qint64 Ms = 1000 * 1000;
    SimBridge bridge;
    QString error;
    QVERIFY(bridge.bus(0).add(SimChip::create(QStringLiteral("DS4520"), 0xA0), &error));
    SimLatchingRelay relay;
    QVERIFY2(relay.fromJson({{"name", "K1"}, {"bus", 0}, {"expander", "A0"}, {"set", 1},
                             {"reset", 2}, {"operateMs", 4}, {"state", "reset"}},
                            &error),
             qPrintable(error));
    bridge.setRelays({relay});
    bridge.setStoreTimeNs(0);
    bridge.setNow(5 * Ms, driveEarliestMs * Ms);
    feed(bridge, bytesBridge("53 A0 03 F2 02 00 50"));
    bridge.setNow(6 * Ms);
    feed(bridge, bytesBridge("53 A0 03 F2 00 00 50"));

    QCOMPARE(bridge.relays().value(0).isSet(), setAfter);
    QCOMPARE(bridge.relayJournal(), setAfter ? QStringList{"K1 set"} : QStringList());
}

CORVANE_TEST_MAIN(tst_SimBridge)
#include "tst_simbridge.moc"
