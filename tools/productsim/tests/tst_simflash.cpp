/*
 * Tests simulated M25P40 flashes through the bridge in front of them, so commands, chip selection
 * and busy times are checked together. FlashBench loads the image, sets the busy times and
 * configures the port. Its transfer() wraps SPI bytes into a write frame and a read frame, and
 * send() feeds these to the bridge byte by byte. Tests move the clock with setNow(), and use
 * peek() and poke() to reach a flash's memory past the bus and its busy state. The imageRuns tests
 * cover loading and saving the contents as JSON.
 */
#ifndef Q_MOC_RUN
#include "productimage.h"
#include "simbridge.h"
#include "simchip.h"
#include "simm25p40.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#endif

namespace {
// 2 ms and 20 ms in nanoseconds. The bench gives both to the flashes and the tests derive their
// clock steps from them, so a change here moves both sides together.
constexpr qint64 FlashProgramNs = 2 * 1000 * 1000;
constexpr qint64 FlashEraseNs = 20 * 1000 * 1000;
// Bit n stands for flash n. The same value is the mask byte of a transfer and the flash's address
// in FlashImage, which is how flash() finds it.
constexpr quint8 FlashSlaveSelects[] = {0x01, 0x02, 0x04};

QByteArray hexFlash(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// The flashes of the message generator: three M25P40 behind the I2C-to-SPI bridge at 58h,
// chip selects on GPIO 1-3, program mode on GPIO 0 (low), one bus.
const char *const FlashImage = R"({"format": "corvane-productsim-image", "version": 1,
  "gpio": {"busSelectMask": "00"},
  "devices": [
    {"bus": 0, "address": "58", "type": "SC18IS602"},
    {"bus": 0, "address": "01", "type": "M25P40", "gpioSelect": "02", "gpioEnable": "01"},
    {"bus": 0, "address": "02", "type": "M25P40", "gpioSelect": "04", "gpioEnable": "01"},
    {"bus": 0, "address": "04", "type": "M25P40", "gpioSelect": "08", "gpioEnable": "01",
     "runs": [{"at": "7FC00", "bytes": "56 41 31 37"}, {"at": "10", "bytes": "00 01"}]}]})";

// A bridge with the flashes, its port configured as the programmer does, in program mode.
class FlashBench
{
public:
    FlashBench()
    {
        QString error;
        loaded = ProductImage::fromJson(FlashImage, &bridge, &error);
        if (!loaded)
            qWarning("%s", qPrintable(error));
        for (const quint8 select : FlashSlaveSelects)
            flash(select)->setBusyTimes(FlashProgramNs, FlashEraseNs);
        send("57 04 4F 02 FF 03 56 50");
        // 0E is 0000 1110: bit 0 low turns program mode on, and bits 1-3 high release the
        // chip-select lines, so at first the mask alone selects a flash.
        send("4F 0E 50");
    }

    // Gives null if the chip found at that address is not a SimM25p40.
    SimM25p40 *flash(quint8 select) { return dynamic_cast<SimM25p40 *>(bridge.bus(0).chip(select)); }

    // fromHex() skips spaces, so frames can be written with or without them. The replies to the
    // single bytes are joined, and the result is empty if there are none.
    QByteArray send(const QByteArray &hex)
    {
        QByteArray reply;
        for (const char b : QByteArray::fromHex(hex))
            reply += bridge.receive(quint8(b));
        return reply;
    }

    // One SPI transfer through the bridge: the slave-select mask, then the bytes; returns the
    // bytes shifted in.
    QByteArray transfer(quint8 mask, const QByteArray &bytes)
    {
        // The length sent counts the mask too and has to fit in one byte, so a transfer can carry
        // at most 254 bytes. The read then fetches one byte for each byte sent, without one for
        // the mask. For mask 01 and bytes 05 00 the frames are 53 58 03 01 05 00 50 and 53 59 02
        // 50, and two bytes come back.
        const QByteArray frame = QByteArray(1, char(mask)) + bytes;
        send("5358" + QByteArray(1, char(frame.size())).toHex() + frame.toHex() + "50");
        return send("5359" + QByteArray(1, char(bytes.size())).toHex() + "50");
    }

    // The first reply byte came in while the opcode 05 went out, so the status is the second one.
    quint8 status(quint8 mask) { return quint8(transfer(mask, hexFlash("0500")).at(1)); }

    SimBridge bridge;
    bool loaded = false;
};
} // namespace

class tst_SimFlash : public QObject
{
    Q_OBJECT

private slots:
    void pageProgram_busyForProgramTimeThenDone();
    void pageProgram_needsWriteEnable_data();
    void pageProgram_needsWriteEnable();
    void pageProgram_wrapsInPageAndClearsBits();
    void selection_byMaskOrChipSelectLine_data();
    void selection_byMaskOrChipSelectLine();
    void programModeOff_nothingAnswers();
    void busy_ignoresAllButStatus();
    void busy_countsFromEarliestArrival();
    void chipErase_erasesAllAfterEraseTime();
    void read_runsFromAddress();
    void imageRuns_loadAndRoundTrip();
    void imageRuns_badOnesRefused_data();
    void imageRuns_badOnesRefused();
};

void tst_SimFlash::pageProgram_busyForProgramTimeThenDone()
{
    FlashBench bench;
    QVERIFY(bench.loaded);
    // Starting at a time other than 0 shows that the busy time counts from the command.
    bench.bridge.setNow(1000);
    bench.transfer(0x01, hexFlash("06"));
    QCOMPARE(bench.status(0x01), quint8(SimM25p40::WriteEnableLatch));
    bench.transfer(0x01, hexFlash("02 00 01 00 A5 5A"));
    // The memory changes as soon as the transfer ends; the program time shows in the status alone.
    QCOMPARE(bench.flash(0x01)->peek(0x100, 3), hexFlash("A55AFF"));
    // The program was sent at 1000, so the flash is still busy at 2000999 and done at 2001000.
    bench.bridge.setNow(1000 + FlashProgramNs - 1);
    QCOMPARE(bench.status(0x01), quint8(SimM25p40::WriteInProgress | SimM25p40::WriteEnableLatch));
    bench.bridge.setNow(1000 + FlashProgramNs);
    // Done: both the busy bit and the latch are clear.
    QCOMPARE(bench.status(0x01), quint8(0));
    // The other flashes were not selected.
    QCOMPARE(bench.flash(0x02)->peek(0x100, 2), hexFlash("FFFF"));
}

void tst_SimFlash::pageProgram_needsWriteEnable_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no write enable") << QStringList() << hexFlash("FFFF");
    // The earlier program writes to address 0 and uses up the latch, so the test's own program at
    // 200h is refused.
    QTest::newRow("latch used by an earlier program") << QStringList{"06", "02 00 00 00 00"} << hexFlash("FFFF");
    QTest::newRow("write enable with a byte too many") << QStringList{"06 00"} << hexFlash("FFFF");
    QTest::newRow("write enable") << QStringList{"06"} << hexFlash("1234");
}

void tst_SimFlash::pageProgram_needsWriteEnable()
{
    QFETCH(QStringList, before);
    FlashBench bench;
    for (const QString &command : before)
        bench.transfer(0x02, hexFlash(qPrintable(command)));
    // Steps past the busy time of a program in the row. Without this, the second program would be
    // lost because the flash is busy, and the row would say nothing about the latch.
    bench.bridge.setNow(FlashProgramNs);
    bench.transfer(0x02, hexFlash("02 00 02 00 12 34"));
    QTEST(bench.flash(0x02)->peek(0x200, 2), "expected");
}

void tst_SimFlash::pageProgram_wrapsInPageAndClearsBits()
{
    FlashBench bench;
    SimM25p40 *flash = bench.flash(0x04);
    // Programming can turn ones into zeros but not back, so these bytes end up ANDed with the
    // data: 0F with F0 gives 00, and 0F with F1 gives 01. The erased bytes after them take the
    // data unchanged.
    flash->poke(0x3F8, hexFlash("0F0F"));
    bench.transfer(0x04, hexFlash("06"));
    // Twelve bytes from 3F8h: eight to the page's end, four wrapped to its start.
    bench.transfer(0x04, hexFlash("02 00 03 F8 F0 F1 02 03 04 05 06 07 08 09 0A 0B"));
    QCOMPARE(flash->peek(0x3F8, 8), hexFlash("0001020304050607"));
    QCOMPARE(flash->peek(0x300, 5), hexFlash("08090A0BFF"));
    // Nothing spilled into the next page.
    QCOMPARE(flash->peek(0x400, 4), hexFlash("FFFFFFFF"));
}

void tst_SimFlash::selection_byMaskOrChipSelectLine_data()
{
    QTest::addColumn<quint8>("select");
    QTest::addColumn<QByteArray>("chipSelectGpio");
    // Each value keeps bit 0 low for program mode and pulls one chip-select line low: 8C is 1000
    // 1100 with bit 1 low, 8A has bit 2 low and 86 has bit 3 low.
    QTest::newRow("flash 0") << quint8(0x01) << QByteArray("8C");
    QTest::newRow("flash 1") << quint8(0x02) << QByteArray("8A");
    QTest::newRow("flash 2") << quint8(0x04) << QByteArray("86");
}

// The programmer's page write: the first transfer by the mask, the rest through slave select
// 3, which selects no flash: only the chip-select line held low keeps the flash listening.
void tst_SimFlash::selection_byMaskOrChipSelectLine()
{
    QFETCH(quint8, select);
    QFETCH(QByteArray, chipSelectGpio);
    FlashBench bench;
    // The write enable has to end as a transfer of its own before the line goes low. While the
    // line is held, transfers join into one command, and 06 with more bytes after it sets no
    // latch.
    bench.transfer(select, hexFlash("06"));
    bench.send("4F" + chipSelectGpio + "50");
    bench.transfer(select, hexFlash("02 01 00 00 11 12"));
    bench.transfer(0x08, hexFlash("13 14"));
    // All four bytes are in, but the flash is still selected, and a program runs only when its
    // command ends.
    QCOMPARE(bench.flash(select)->peek(0x10000, 4), hexFlash("FFFFFFFF"));
    // Releasing the line ends the command, which now programs 11 12 from the first transfer and 13
    // 14 from the second as one run.
    bench.send("4F 0E 50");
    for (const quint8 other : FlashSlaveSelects)
        QCOMPARE(bench.flash(other)->peek(0x10000, 4), other == select ? hexFlash("11121314") : hexFlash("FFFFFFFF"));

    // Without the line, slave select 3 reaches no flash.
    bench.bridge.setNow(FlashProgramNs);
    bench.transfer(select, hexFlash("06"));
    bench.transfer(0x08, hexFlash("02 01 00 10 00"));
    // The latch is still set and the flash is not busy, so the program sent through slave select 3
    // never arrived.
    QCOMPARE(bench.status(select), quint8(SimM25p40::WriteEnableLatch));
    QCOMPARE(bench.flash(select)->peek(0x10010, 1), hexFlash("FF"));
}

void tst_SimFlash::programModeOff_nothingAnswers()
{
    FlashBench bench;
    // 0F sets bit 0 high, which turns program mode off, and leaves the chip-select lines released.
    bench.send("4F 0F 50");
    bench.transfer(0x04, hexFlash("06"));
    bench.transfer(0x04, hexFlash("02 00 00 00 00"));
    // With no flash answering, the bytes shifted in read FF.
    QCOMPARE(bench.transfer(0x04, hexFlash("05 00")), hexFlash("FFFF"));
    QCOMPARE(bench.transfer(0x04, hexFlash("03 07 FC 00 00 00")), hexFlash("FFFFFFFFFFFF"));
    QCOMPARE(bench.flash(0x04)->peek(0, 1), hexFlash("FF"));
    // The chip-select line alone does not reach it either.
    bench.send("4F 87 50");
    // 87 is 1000 0111: bit 3 low would select flash 2, but bit 0 high keeps program mode off.
    QCOMPARE(bench.transfer(0x08, hexFlash("05 00")), hexFlash("FFFF"));
    // In program mode it answers.
    bench.send("4F 0E 50");
    // Four bytes come in during the opcode and address, then 56 41 from 7FC00h, where the image
    // put them.
    QCOMPARE(bench.transfer(0x04, hexFlash("03 07 FC 00 00 00")), hexFlash("FFFFFFFF5641"));
}

void tst_SimFlash::busy_ignoresAllButStatus()
{
    FlashBench bench;
    bench.transfer(0x01, hexFlash("06"));
    bench.transfer(0x01, hexFlash("02 00 00 00 F0"));
    // While busy: the write enable, the program and the erase are lost.
    bench.transfer(0x01, hexFlash("06"));
    // Aims at address 1, beside the first program, so the memory shows whether it got through.
    bench.transfer(0x01, hexFlash("02 00 00 01 0F"));
    bench.transfer(0x01, hexFlash("C7"));
    bench.bridge.setNow(FlashProgramNs);
    // Status 0 means the second write enable was lost, or the latch would be set. F0 at address 0
    // rules out the erase, and FF at address 1 the second program.
    QCOMPARE(bench.status(0x01), quint8(0));
    QCOMPARE(bench.flash(0x01)->peek(0, 2), hexFlash("F0FF"));

    // A held fault keeps the flash busy whatever the time.
    bench.flash(0x01)->holdBusy(true);
    bench.bridge.setNow(FlashEraseNs * 100);
    QCOMPARE(bench.status(0x01), quint8(SimM25p40::WriteInProgress | SimM25p40::WriteEnableLatch));
    bench.transfer(0x01, hexFlash("06"));
    bench.flash(0x01)->holdBusy(false);
    // The write enable sent during the hold was lost as well, so no latch shows up once the hold
    // ends.
    QCOMPARE(bench.status(0x01), quint8(0));
}

void tst_SimFlash::busy_countsFromEarliestArrival()
{
    // A page program the simulator took in late counts from when it can have been sent.
    FlashBench bench;
    QVERIFY(bench.loaded);
    bench.bridge.setNow(1000);
    bench.transfer(0x01, hexFlash("06"));
    // The second argument is the earliest time the next bytes can have been sent. The clock stands
    // at 4001000, but the program counts from 1000, so it ends at 2001000 and not at 6001000.
    bench.bridge.setNow(1000 + 2 * FlashProgramNs, 1000);
    bench.transfer(0x01, hexFlash("02 00 01 00 A5"));
    // The clock goes back here so that both sides of the expected end can be checked.
    bench.bridge.setNow(1000 + FlashProgramNs - 1);
    QCOMPARE(bench.status(0x01), quint8(SimM25p40::WriteInProgress | SimM25p40::WriteEnableLatch));
    bench.bridge.setNow(1000 + FlashProgramNs);
    QCOMPARE(bench.status(0x01), quint8(0));
}

void tst_SimFlash::chipErase_erasesAllAfterEraseTime()
{
    FlashBench bench;
    SimM25p40 *flash = bench.flash(0x04);
    // No write enable came before this erase, so it is ignored and the image's bytes stay.
    bench.transfer(0x04, hexFlash("C7"));
    QCOMPARE(flash->peek(0x7FC00, 4), hexFlash("56413137"));
    bench.transfer(0x04, hexFlash("06"));
    bench.transfer(0x04, hexFlash("C7"));
    // As with a page program, the memory changes at once and the erase time shows in the status.
    QCOMPARE(flash->peek(0x7FC00, 4), hexFlash("FFFFFFFF"));
    QCOMPARE(flash->peek(0x10, 2), hexFlash("FFFF"));
    bench.bridge.setNow(FlashEraseNs - 1);
    QVERIFY(bench.status(0x04) & SimM25p40::WriteInProgress);
    bench.bridge.setNow(FlashEraseNs);
    QCOMPARE(bench.status(0x04), quint8(0));
}

void tst_SimFlash::read_runsFromAddress()
{
    FlashBench bench;
    // The reply's first four bytes came in while the opcode and address went out.
    QCOMPARE(bench.transfer(0x04, hexFlash("03 00 00 0F FF FF FF FF")), hexFlash("FFFFFFFF FF0001FF"));
    // Past the end of the memory the read goes on from its start.
    bench.flash(0x04)->poke(0, hexFlash("AB"));
    QCOMPARE(bench.transfer(0x04, hexFlash("03 07 FF FF 00 00")), hexFlash("FFFFFFFF FFAB"));
}

void tst_SimFlash::imageRuns_loadAndRoundTrip()
{
    FlashBench bench;
    QCOMPARE(bench.flash(0x04)->peek(0x7FC00, 5), hexFlash("56413137FF"));
    QCOMPARE(bench.flash(0x04)->peek(0x0F, 4), hexFlash("FF0001FF"));
    QByteArray written;
    // The FF at index 20 will sit at 34h, a single byte that looks erased in the middle of a run.
    for (int i = 0; i < 40; ++i)
        written.append(char(i == 20 ? 0xFF : i));
    // Fills the last 16 bytes up to 7FFFFh. It is poked first but expected as the last run, since
    // runs are listed by address.
    bench.flash(0x02)->poke(0x7FFF0, written.left(16));
    bench.flash(0x02)->poke(0x20, written);
    // Runs break only at long stretches of erased bytes.
    bench.flash(0x02)->poke(0x20 + 40 + 16, hexFlash("77"));

    const QByteArray json = ProductImage::toJson(bench.bridge);
    const QJsonArray devices = QJsonDocument::fromJson(json).object().value("devices").toArray();
    // Index 0 is the bridge, so index 2 is the flash with slave select 02h, the one filled above.
    const QJsonObject second = devices.at(2).toObject();
    QCOMPARE(second.value("type").toString(), QStringLiteral("M25P40"));
    QCOMPARE(second.value("gpioSelect").toString(), QStringLiteral("04"));
    QCOMPARE(second.value("gpioEnable").toString(), QStringLiteral("01"));
    const QJsonArray runs = second.value("runs").toArray();
    // The 40 bytes end at 47h. The 16 erased bytes from 48h to 57h are enough to start a new run
    // at 58h, while the single FF at 34h does not split the first one.
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs.at(0).toObject().value("at").toString(), QStringLiteral("20"));
    QCOMPARE(runs.at(1).toObject().value("at").toString(), QStringLiteral("58"));
    QCOMPARE(runs.at(2).toObject().value("at").toString(), QStringLiteral("7FFF0"));
    QVERIFY(devices.at(1).toObject().value("runs").toArray().isEmpty());

    SimBridge copy;
    QString error;
    QVERIFY2(ProductImage::fromJson(json, &copy, &error), qPrintable(error));
    // Comparing the whole memory also checks that addresses outside the runs load as erased bytes.
    for (const quint8 select : FlashSlaveSelects)
        QVERIFY(copy.bus(0).chip(select)->peek(0, SimM25p40::MemorySize) == bench.flash(select)->peek(0, SimM25p40::MemorySize));
    // Saving the copy has to give the same text byte for byte.
    QCOMPARE(ProductImage::toJson(copy), json);
}

// Each row is one JSON member put into an M25P40 device, with the message it has to cause.
// Messages count devices and runs from 1.
void tst_SimFlash::imageRuns_badOnesRefused_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QString>("error");
    QTest::newRow("address past the end")
        << QByteArray(R"("runs": [{"at": "80000", "bytes": "00"}])") << "device 1: runs 1: \"at\" must be a hex address below 80000";
    // 7FFFFh is the last address, so the first byte would fit and the second would not.
    QTest::newRow("bytes past the end")
        << QByteArray(R"("runs": [{"at": "7FFFF", "bytes": "00 01"}])") << "device 1: runs 1: 2 bytes from 7FFFF run past the end";
    // The address here is a JSON number; it has to be a string of hex digits.
    QTest::newRow("address not hex")
        << QByteArray(R"("runs": [{"at": 16, "bytes": "00"}])") << "device 1: runs 1: \"at\" must be a hex address below 80000";
    QTest::newRow("bytes not hex")
        << QByteArray(R"("runs": [{"at": "0", "bytes": "0G"}])") << "device 1: runs 1: bytes: not a hex byte text";
    QTest::newRow("runs not a list") << QByteArray(R"("runs": "00")") << "device 1: runs: expected a list of {\"at\", \"bytes\"}";
    QTest::newRow("pin mask not hex")
        << QByteArray(R"("gpioSelect": "2X")") << "device 1: gpioSelect: expected a hex pin mask such as \"02\"";
}

void tst_SimFlash::imageRuns_badOnesRefused()
{
    QFETCH(QByteArray, device);
    QFETCH(QString, error);
    SimBridge bridge;
    QString message;
    // The row's text becomes the last member of the device, and the closing text ends the device,
    // the list and the image.
    const QByteArray json = R"({"format": "corvane-productsim-image", "version": 1, "devices": [
        {"bus": 0, "address": "01", "type": "M25P40", )" + device + "}]}";
    QVERIFY(!ProductImage::fromJson(json, &bridge, &message));
    QCOMPARE(message, error);
    // A refused image leaves no device behind on the bus.
    QVERIFY(bridge.bus(0).chips().isEmpty());
}

CORVANE_TEST_MAIN(tst_SimFlash)
#include "tst_simflash.moc"
