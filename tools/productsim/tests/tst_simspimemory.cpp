/*
 * Sends byte frames to a simulated bridge and checks how the SPI memories behind it handle the
 * write latch, busy time, reads and image loading. SpiMemoryBench builds the bridge from a JSON
 * image; transfer() goes through the bridge, while memory() reaches the chip directly, so stored
 * bytes can be compared without a read command. Time moves only through setNow(), so a started
 * write stays busy until the test advances the clock. The refusal test uses a bare memory without
 * a bridge.
 */
#ifndef Q_MOC_RUN
#include "productimage.h"
#include "simbridge.h"
#include "simchip.h"
#include "simspimemory.h"
#include "testmain.h"

#include <QJsonObject>
#endif

namespace {
// 3 ms in nanoseconds, the unit of setNow(). The busy tests stop one nanosecond short of it, then
// land on it.
constexpr qint64 SpiMemoryWriteNs = 3 * 1000 * 1000;

// Two small memories behind the I2C-to-SPI bridge at 58h, on SS0 and SS1.
const char *const SpiMemoryImage = R"({"format": "corvane-productsim-image", "version": 1,
  "gpio": {"busSelectMask": "00"},
  "devices": [
    {"bus": 0, "address": "58", "type": "SC18IS602"},
    {"bus": 0, "address": "01", "type": "SPIMEMORY", "size": 576, "memory": "11 22 33 44"},
    {"bus": 0, "address": "02", "type": "SPIMEMORY", "size": 128}]})";

class SpiMemoryBench
{
public:
    SpiMemoryBench()
    {
        QString error;
        loaded = ProductImage::fromJson(SpiMemoryImage, &bridge, &error);
        if (!loaded)
            qWarning("%s", qPrintable(error));
        for (const quint8 select : {0x01, 0x02})
            memory(quint8(select))->setWriteTime(SpiMemoryWriteNs);
    }

    // The select value is both the chip's address on bus 0 and the mask byte given to transfer().
    // The result is null if the chip there is of another type.
    SimSpiMemory *memory(quint8 select) { return dynamic_cast<SimSpiMemory *>(bridge.bus(0).chip(select)); }

    QByteArray send(const QByteArray &hex)
    {
        QByteArray reply;
        for (const char b : QByteArray::fromHex(hex))
            reply += bridge.receive(quint8(b));
        return reply;
    }

    // The count byte covers the mask as well as the command: mask 02 with command 06 goes out as
    // 53 58 02 02 06 50. The second frame, 53 59 01 50, then asks for one reply byte per command
    // byte, with none for the mask.
    QByteArray transfer(quint8 mask, const QByteArray &bytes)
    {
        const QByteArray frame = QByteArray(1, char(mask)) + bytes;
        send("5358" + QByteArray(1, char(frame.size())).toHex() + frame.toHex() + "50");
        return send("5359" + QByteArray(1, char(bytes.size())).toHex() + "50");
    }

    SimBridge bridge;
    // A QVERIFY inside the constructor could not end the test that builds the bench, so each test
    // checks this flag itself.
    bool loaded = false;
};
} // namespace

class tst_SimSpiMemory : public QObject
{
    Q_OBJECT

private slots:
    void write_needsLatchAndLandsAtTwoByteAddress_data();
    void write_needsLatchAndLandsAtTwoByteAddress();
    void busy_writeTimeLosesWritesThenTakesThem();
    void busy_countsFromEarliestArrival();
    void read_fromAddressOnAndImageRoundTrip();
    void image_badSizeRefused();
};

void tst_SimSpiMemory::write_needsLatchAndLandsAtTwoByteAddress_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no write enable") << QStringList() << QByteArray::fromHex("FFFF");
    // The extra byte must keep the latch from being set, so the write that follows is lost and the
    // FFh bytes stay.
    QTest::newRow("write enable with a byte too many") << QStringList{"06 00"} << QByteArray::fromHex("FFFF");
    QTest::newRow("write enable") << QStringList{"06"} << QByteArray::fromHex("A55A");
}

void tst_SimSpiMemory::write_needsLatchAndLandsAtTwoByteAddress()
{
    QFETCH(QStringList, before);
    QFETCH(QByteArray, expected);
    SpiMemoryBench bench;
    QVERIFY(bench.loaded);
    bench.bridge.setNow(1000);
    for (const QString &command : before)
        bench.transfer(0x02, QByteArray::fromHex(command.toLatin1()));
    bench.transfer(0x02, QByteArray::fromHex("02 00 18 A5 5A"));
    QCOMPARE(bench.memory(0x02)->peek(0x18, 2), expected);
    // The other memory was not selected.
    QCOMPARE(bench.memory(0x01)->peek(0x18, 2), QByteArray::fromHex("FFFF"));
}

void tst_SimSpiMemory::busy_writeTimeLosesWritesThenTakesThem()
{
    SpiMemoryBench bench;
    QVERIFY(bench.loaded);
    bench.bridge.setNow(1000);
    bench.transfer(0x01, QByteArray::fromHex("06"));
    // The status is the second reply byte, as the first is clocked in while command 05 goes out.
    // Comparing the whole byte also shows that no other bit is set.
    QCOMPARE(quint8(bench.transfer(0x01, QByteArray::fromHex("0500")).at(1)), quint8(SimSpiMemory::WriteEnableLatch));
    bench.transfer(0x01, QByteArray::fromHex("02 01 00 01 02"));
    QCOMPARE(bench.memory(0x01)->peek(0x100, 2), QByteArray::fromHex("0102"));
    bench.bridge.setNow(1000 + SpiMemoryWriteNs - 1);
    QCOMPARE(quint8(bench.transfer(0x01, QByteArray::fromHex("0500")).at(1)), quint8(SimSpiMemory::WriteInProgress));
    // Busy: the write enable and the write are both lost.
    bench.transfer(0x01, QByteArray::fromHex("06"));
    bench.transfer(0x01, QByteArray::fromHex("02 01 08 07"));
    QCOMPARE(bench.memory(0x01)->peek(0x108, 1), QByteArray::fromHex("FF"));
    bench.bridge.setNow(1000 + SpiMemoryWriteNs);
    // Zero also shows that the write enable sent while busy was not kept for later.
    QCOMPARE(quint8(bench.transfer(0x01, QByteArray::fromHex("0500")).at(1)), quint8(0));
    bench.transfer(0x01, QByteArray::fromHex("06"));
    bench.transfer(0x01, QByteArray::fromHex("02 01 08 07"));
    QCOMPARE(bench.memory(0x01)->peek(0x108, 1), QByteArray::fromHex("07"));
}

void tst_SimSpiMemory::busy_countsFromEarliestArrival()
{
    // A write the simulator took in late counts its write time from when it can have been sent.
    SpiMemoryBench bench;
    QVERIFY(bench.loaded);
    bench.bridge.setNow(1000);
    bench.transfer(0x01, QByteArray::fromHex("06"));
    // The second argument is the earliest time the bytes can have been sent. The write must end at
    // 1000 + 3 ms; counted from the late clock it would end at 1000 + 9 ms.
    bench.bridge.setNow(1000 + 2 * SpiMemoryWriteNs, 1000);
    bench.transfer(0x01, QByteArray::fromHex("02 01 00 01 02"));
    QCOMPARE(bench.memory(0x01)->peek(0x100, 2), QByteArray::fromHex("0102"));
    bench.bridge.setNow(1000 + SpiMemoryWriteNs - 1);
    QCOMPARE(quint8(bench.transfer(0x01, QByteArray::fromHex("0500")).at(1)), quint8(SimSpiMemory::WriteInProgress));
    bench.bridge.setNow(1000 + SpiMemoryWriteNs);
    QCOMPARE(quint8(bench.transfer(0x01, QByteArray::fromHex("0500")).at(1)), quint8(0));
}

void tst_SimSpiMemory::read_fromAddressOnAndImageRoundTrip()
{
    SpiMemoryBench bench;
    QVERIFY(bench.loaded);
    QCOMPARE(bench.memory(0x01)->imageSize(), 576);
    QCOMPARE(bench.memory(0x02)->imageSize(), 128);
    // Four filler bytes clock the data out. From address 1 the image gives 22 33 44, and the next
    // byte, which it leaves unset, reads FFh.
    const QByteArray reply = bench.transfer(0x01, QByteArray::fromHex("03 00 01 FF FF FF FF"));
    QCOMPARE(reply.mid(3), QByteArray::fromHex("223344FF"));

    SimSpiMemory copy(0x01);
    QString error;
    QVERIFY2(copy.fromJson(bench.memory(0x01)->toJson(), &error), qPrintable(error));
    QCOMPARE(copy.peek(0, 576), bench.memory(0x01)->peek(0, 576));
}

void tst_SimSpiMemory::image_badSizeRefused()
{
    SimSpiMemory memory(0x01);
    QString error;
    QVERIFY(!memory.fromJson(QJsonObject{{"size", 0}}, &error));
    QVERIFY(error.contains("size"));
    QVERIFY(!memory.fromJson(QJsonObject{{"size", 4}, {"memory", "01 02 03 04 05"}}, &error));
    // Neither refused entry may leave its size behind.
    QCOMPARE(memory.imageSize(), SimSpiMemory::DefaultSize);
}

CORVANE_TEST_MAIN(tst_SimSpiMemory)
#include "tst_simspimemory.moc"
