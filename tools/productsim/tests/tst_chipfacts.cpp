/*
 * Checks the simulated chips against scripts of bus traffic, one table row per fact. A row holds a
 * script and the bytes it should leave; FactsBench::run() plays the script into a bridge, moves
 * the clock where the script says so, and joins the replies into one byte string for the
 * comparison. The I2C chips share factsCheck(), which puts one chip on bus 0, while the flash
 * needs an image with two devices and longer busy times.
 */
#ifndef Q_MOC_RUN
#include "productimage.h"
#include "simbridge.h"
#include "simchip.h"
#include "simm25p40.h"
#include "testmain.h"
#endif

// What each simulated part does on the bus, one row a fact of its datasheet: the address byte,
// read framing, pages and their wrap, store times and what the part does while it stores. The
// rows drive the bridge byte by byte on the simulator's clock.
//
// A script is tokens separated by blanks:
//   @ms        the time (ms, fractions allowed) of the bytes that follow
//   hex bytes  fed to the bridge as they stand ("53 50 01 10 53 51 01 50"); its replies are kept
//   st         a read of the bridge's I2C status register (F0h done, F1h no acknowledge on the
//              address), kept
//   on         the product's power off and on
// and for an SPI flash on slave select 01h of the I2C-to-SPI bridge at 58h:
//   spi:hex    one SPI command (its bytes shifted in are dropped)
//   status     the flash's status register, kept
//   rd:aaaaaa:n  n bytes read from address aaaaaa, kept
namespace {
// The bridge's clock counts ns; this is one ms.
constexpr qint64 FactsMs = 1000 * 1000;
constexpr quint8 FactsSpiBridge = 0x58;
constexpr quint8 FactsFlashSelect = 0x01;

// The flash is listed under its slave select, 01h, where the other device has its I2C address.
const char *const FactsFlashImage = R"({"format": "corvane-productsim-image", "version": 1,
  "gpio": {"busSelectMask": "00"},
  "devices": [{"bus": 0, "address": "58", "type": "SC18IS602"},
              {"bus": 0, "address": "01", "type": "M25P40"}]})";

QByteArray factsHex(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1());
}

class FactsBench
{
public:
    // Replies are joined with nothing between them, so a read that gets no reply leaves no gap in
    // the result.
    QByteArray feed(const QByteArray &bytes)
    {
        QByteArray reply;
        for (const char b : bytes)
            reply += bridge.receive(quint8(b));
        return reply;
    }

    // One command takes two transfers: the write shifts it out behind the slave select, the read
    // fetches as many bytes as were shifted in meanwhile. For 05 00 the bridge gets 53 58 03 01 05
    // 00 50 and then 53 59 02 50. The counts are single bytes, which limits the command's length.
    QByteArray spi(const QByteArray &command)
    {
        const QByteArray frame = char(FactsFlashSelect) + command;
        feed(QByteArray("S") + char(FactsSpiBridge) + char(frame.size()) + frame + 'P');
        return feed(QByteArray("S") + char(FactsSpiBridge | 0x01) + char(command.size()) + 'P');
    }

    QByteArray run(const QString &script)
    {
        QByteArray kept;
        QByteArray pending;
        // Hex bytes wait in pending until another kind of token comes. Each such token flushes
        // first, so that the bytes before it run at the old time and their replies stay in script
        // order.
        const auto flush = [&] {
            kept += feed(pending);
            pending.clear();
        };
        for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (token.startsWith(QLatin1Char('@'))) {
                flush();
                // Times are absolute on the bench's clock: @20 after @10 means 20 ms, not 30. @0.5
                // is 500000 ns.
                bridge.setNow(qint64(token.mid(1).toDouble() * FactsMs));
            } else if (token == QLatin1String("st")) {
                flush();
                kept += feed(factsHex(QStringLiteral("520A50")));
            } else if (token == QLatin1String("on")) {
                flush();
                bridge.powerCycle();
            } else if (token.startsWith(QLatin1String("spi:"))) {
                flush();
                spi(factsHex(token.mid(4)));
            } else if (token == QLatin1String("status")) {
                flush();
                // The byte shifted in while the instruction went out says nothing of the status
                // and is dropped.
                kept += spi(factsHex(QStringLiteral("0500"))).mid(1);
            } else if (token.startsWith(QLatin1String("rd:"))) {
                flush();
                const QStringList parts = token.split(QLatin1Char(':'));
                const int count = parts.at(2).toInt();
                // The fill bytes clock the data out. rd:0000FF:1 sends 03 00 00 FF FF, and the
                // first four of the five bytes that come back belong to the instruction and
                // address.
                kept += spi(factsHex(QStringLiteral("03") + parts.at(1)) + QByteArray(count, '\xFF')).mid(4);
            } else {
                pending += factsHex(token);
            }
        }
        // A script may end in hex bytes, which no later token would send.
        flush();
        return kept;
    }

    SimBridge bridge;
};

void factsColumns()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("kept");
}

// fromHex() skips blanks, so those in kept only group the bytes for the reader.
void factsRow(const char *fact, const char *script, const char *kept)
{
    QTest::newRow(fact) << QString::fromLatin1(script) << QByteArray::fromHex(kept);
}

// One chip of the kind on bus 0.
void factsCheck(const QString &type, quint8 address)
{
    QFETCH(QString, script);
    // Each row gets a new bench, so no register, store or time carries over from the row before.
    FactsBench bench;
    QString error;
    QVERIFY2(bench.bridge.bus(0).add(SimChip::create(type, address), &error), qPrintable(error));
    QTEST(bench.run(script), "kept");
}
} // namespace

// Qt Test pairs a test with its rows by name: x95840() runs once for each row of x95840_data().
class tst_ChipFacts : public QObject
{
    Q_OBJECT

private slots:
    void isl22343_data();
    void isl22343();
    void x95840_data();
    void x95840();
    void ad5144a_data();
    void ad5144a();
    void cat24aa02_data();
    void cat24aa02();
    void ds4520_data();
    void ds4520();
    void m25p40_data();
    void m25p40();
};

// At 50h; IVRs 40h (mid-scale of 128 taps), general-purpose bytes 00h.
void tst_ChipFacts::isl22343_data()
{
    factsColumns();
    // A frame is S (53), the address byte, a count, the data of a write, and P (50). A second 53
    // without a 50 before it is a repeated start, as the reads below use after setting the word
    // address.
    factsRow("address byte 0101 A2 A1 A0 R/W: another address gets no acknowledge",
             "53 52 01 00 50 st 53 50 01 00 50 st", "F1 F0");
    factsRow("a read runs on from the register pointer", "53 50 01 00 53 51 04 50", "40404040");
    factsRow("access control register at 10h powers up 40h", "53 50 01 10 53 51 01 50", "40");
    // FF leaves C0: VOL is 80h and SHDN 40h. WIP is 20h, which makes the 60 in the rows below a
    // chip that is storing.
    factsRow("access control register keeps VOL and SHDN, WIP clear when idle",
             "53 50 02 10 FF 50 53 50 01 10 53 51 01 50", "C0");
    factsRow("IVR write with VOL clear stores, acknowledging with WIP set meanwhile",
             "@0 53 50 02 00 11 50 @10 53 50 01 10 53 51 01 50 st", "60 F0");
    // The F0 shows that the write at 10 ms was acknowledged; the 40 read from 01h at 20 ms shows
    // that it was not carried out.
    factsRow("a write while it stores is acknowledged and ignored",
             "@0 53 50 02 00 11 50 @10 53 50 02 01 22 50 st @20 53 50 01 00 53 51 02 50", "F0 1140");
    // Reads just before and right at the limit pin the store time from both sides.
    factsRow("a store takes up to 20 ms, then WIP clears",
             "@0 53 50 02 00 11 50 @19.9 53 50 01 10 53 51 01 50 @20 53 50 01 10 53 51 01 50", "60 40");
    factsRow("wiper write with VOL set is volatile and stores nothing",
             "@0 53 50 02 10 C0 50 53 50 02 01 33 50 53 50 01 10 53 51 01 50 53 50 01 01 53 51 01 50", "C0 33");
    factsRow("general-purpose EEPROM 04h-0Eh stores",
             "@0 53 50 02 0E AB 50 @5 53 50 01 10 53 51 01 50 @20 53 50 01 0E 53 51 01 50", "60 AB");
    factsRow("wiper and IVR keep seven bits", "@0 53 50 02 03 FF 50 @20 53 50 01 03 53 51 01 50", "7F");
    // C0 sets VOL, so 11 reaches the wiper only. After the power cycle 02h reads the IVR's 40
    // again.
    factsRow("power-up: wipers take their IVRs, access control register 40h",
             "53 50 02 10 C0 50 53 50 02 02 11 50 on 53 50 01 10 53 51 01 50 53 50 01 02 53 51 01 50",
             "40 40");
}

void tst_ChipFacts::isl22343()
{
    factsCheck(QStringLiteral("ISL22343"), 0x50);
}

// At 50h; IVRs 80h (mid-scale of 256 taps).
void tst_ChipFacts::x95840_data()
{
    factsColumns();
    factsRow("address byte 0101 A2 A1 A0 R/W: another address gets no acknowledge",
             "53 52 01 00 50 st 53 50 01 00 53 51 01 50", "F1 80");
    factsRow("access control register at 08h powers up 00h", "53 50 01 08 53 51 01 50", "00");
    factsRow("access control register keeps VOL only", "53 50 02 08 FF 50 53 50 01 08 53 51 01 50", "80");
    // At 19.9 ms the read gets no byte at all, so the result starts with the status F1.
    factsRow("IVR write with VOL clear stores up to 20 ms, acknowledging nothing meanwhile",
             "@0 53 50 02 01 11 50 @19.9 53 50 01 01 53 51 01 50 st @20 53 50 01 01 53 51 01 50 st",
             "F1 11 F0");
    factsRow("wiper write with VOL set is volatile and stores nothing",
             "@0 53 50 02 08 80 50 53 50 02 01 55 50 53 50 01 01 53 51 01 50 st", "55 F0");
    factsRow("power-up: the wiper takes its IVR, VOL clears",
             "53 50 02 08 80 50 53 50 02 01 55 50 on 53 50 01 01 53 51 01 50 53 50 01 08 53 51 01 50",
             "80 00");
    factsRow("wiper keeps eight bits", "@0 53 50 02 02 FF 50 @20 53 50 01 02 53 51 01 50", "FF");
}

void tst_ChipFacts::x95840()
{
    factsCheck(QStringLiteral("X95840"), 0x50);
}

// At 58h; RDACs, input registers and EEPROM 80h. Two-byte commands: command and channel, data.
void tst_ChipFacts::ad5144a_data()
{
    factsColumns();
    // The first byte holds the command in its high half and the channel in its low half, 8 meaning
    // all channels. Command 3 picks what to read by its data: 0 the input register, 1 the EEPROM,
    // 3 the RDAC.
    factsRow("write RDAC (1) and read it back (3, data 3)",
             "53 58 02 12 40 50 53 58 02 32 03 50 53 59 01 50", "40");
    factsRow("write input register (2) and read it back (3, data 0)",
             "53 58 02 21 44 50 53 58 02 31 00 50 53 59 01 50", "44");
    factsRow("copy RDAC to EEPROM (7, data 1) stores the wiper",
             "@0 53 58 02 12 40 50 53 58 02 72 01 50 @50 53 58 02 32 01 50 53 59 01 50", "40");
    // 18 40 sets every RDAC, but 78 01 copies nothing: the EEPROM still reads 80, at the same time
    // and so with no store running.
    factsRow("copy between RDAC and EEPROM has no all-channels form",
             "@0 53 58 02 18 40 50 53 58 02 78 01 50 @0 53 58 02 32 01 50 53 59 01 50", "80");
    factsRow("copy EEPROM to RDAC (7, data 0) restores the wiper",
             "53 58 02 11 22 50 53 58 02 71 00 50 53 58 02 31 03 50 53 59 01 50", "80");
    factsRow("write EEPROM (8) stores",
             "@0 53 58 02 82 5A 50 @50 53 58 02 32 01 50 53 59 01 50", "5A");
    // Channel 3 is read as a sample of the four that 18 22 had set to 22.
    factsRow("software reset (B) loads every RDAC from EEPROM",
             "53 58 02 18 22 50 53 58 02 B0 00 50 53 58 02 33 03 50 53 59 01 50", "80");
}

void tst_ChipFacts::ad5144a()
{
    factsCheck(QStringLiteral("AD5144A"), 0x58);
}

// At A0h; erased (FFh).
void tst_ChipFacts::cat24aa02_data()
{
    factsColumns();
    factsRow("address byte 1010 A2 A1 A0 R/W: another address gets no acknowledge",
             "53 A2 01 00 50 st 53 A0 01 00 53 A1 01 50 st", "F1 FF F0");
    // The count 04 covers the word address and three bytes. 11 and 22 fill 0Eh and 0Fh, 33 wraps
    // to 00h, and 10h on the next page stays FF.
    factsRow("a page of 16 bytes: a write past its end rolls over to its start",
             "@0 53 A0 04 0E 11 22 33 50 @5 53 A0 01 00 53 A1 01 50 53 A0 01 0E 53 A1 03 50", "33 1122FF");
    factsRow("16 bytes from a page start fill the page",
             "@0 53 A0 11 10 000102030405060708090A0B0C0D0E0F 50 @5 53 A0 01 10 53 A1 10 50",
             "000102030405060708090A0B0C0D0E0F");
    factsRow("a write cycle of up to 5 ms follows the stop, acknowledging nothing meanwhile",
             "@0 53 A0 02 20 5A 50 @4.9 53 A0 01 20 53 A1 01 50 st @5 53 A0 01 20 53 A1 01 50", "F1 5A");
    // The read comes at the same time as the write, so a write cycle would have left it without
    // its FF.
    factsRow("the word address alone starts no write cycle",
             "@0 53 A0 01 20 50 @0 53 A0 01 20 53 A1 01 50", "FF");
    factsRow("a read rolls over from the last byte to the first",
             "@0 53 A0 02 00 5A 50 @5 53 A0 01 FF 53 A1 02 50", "FF5A");
}

void tst_ChipFacts::cat24aa02()
{
    factsCheck(QStringLiteral("CAT24AA02"), 0xA0);
}

// At A0h; EEPROM erased, pull-ups on, every pin released, SEE clear.
void tst_ChipFacts::ds4520_data()
{
    factsColumns();
    // 11 goes to 07h and 22 wraps to 00h, so 08h, read after 07h, is still FF.
    factsRow("EEPROM pages of 8 bytes: a write past a page end rolls over to its start",
             "@0 53 A0 03 07 11 22 50 @20 53 A0 01 00 53 A1 01 50 53 A0 01 07 53 A1 02 50", "22 11FF");
    factsRow("an EEPROM write takes up to 20 ms, acknowledging nothing meanwhile",
             "@0 53 A0 02 38 5A 50 @19.9 53 A0 01 38 53 A1 01 50 st @20 53 A0 01 38 53 A1 01 50", "F1 5A");
    // The store shows in the missing acknowledge at 1 ms: F1 and no data byte.
    factsRow("with SEE clear an I/O control write stores in EEPROM",
             "@0 53 A0 02 F2 0F 50 @1 53 A0 01 F2 53 A1 01 50 st", "F1");
    // 01 in F4h sets SEE. The step to 20 ms lets any store of that write end; the write to F2h is
    // then read back at once, which a store would prevent.
    factsRow("with SEE set an I/O control write goes to its SRAM shadow and stores nothing",
             "@0 53 A0 02 F4 01 50 @20 53 A0 02 F2 0F 50 53 A0 01 F2 53 A1 01 50", "0F");
    factsRow("power-up: I/O control reloads from EEPROM",
             "@0 53 A0 02 F4 01 50 @20 53 A0 02 F2 0F 50 on 53 A0 01 F2 53 A1 01 50", "FF");
    // FE pulls the pin of bit 0 low and releases the rest, so F8h reads FE.
    factsRow("I/O status reads the pins: low where I/O control pulls them",
             "@0 53 A0 02 F4 01 50 @20 53 A0 02 F2 FE 50 53 A0 01 F8 53 A1 01 50", "FE");
    factsRow("SRAM FAh-FFh stores nothing", "@0 53 A0 02 FA 11 50 53 A0 01 FA 53 A1 01 50", "11");
}

void tst_ChipFacts::ds4520()
{
    factsCheck(QStringLiteral("DS4520"), 0xA0);
}

// Behind the I2C-to-SPI bridge, set to its longest page program and bulk erase; erased.
void tst_ChipFacts::m25p40_data()
{
    factsColumns();
    factsRow("write enable sets WEL (status bit 1)", "spi:06 status", "02");
    factsRow("page program without WEL does nothing", "@0 spi:02000000A5 status rd:000000:1", "00 FF");
    factsRow("page program takes up to 5 ms, WIP and WEL set until then",
             "@0 spi:06 spi:02000000A5 @4.99 status @5 status rd:000000:1", "03 00 A5");
    // 11 lands on 0000FFh and 22 wraps to 000000h; 000100h, the next page, stays FF.
    factsRow("page program wraps inside its 256-byte page",
             "@0 spi:06 spi:020000FF1122 @5 rd:0000FF:1 rd:000000:1 rd:000100:1", "11 22 FF");
    // There is no erase between the two programs, so the cell ends as 0F & F0 = 00.
    factsRow("page program clears bits only",
             "@0 spi:06 spi:020000000F @5 spi:06 spi:02000000F0 @10 rd:000000:1", "00");
    // The page program ends at 5 ms and the erase starts there, so it is over at 10005 ms.
    factsRow("bulk erase takes up to 10 s, then the memory reads erased",
             "@0 spi:06 spi:0200000000 @5 spi:06 spi:C7 @10004.99 status @10005 status rd:000000:1",
             "03 00 FF");
    // The final status 00 shows that the write enable sent at 1 ms was ignored too, or WEL would
    // be set.
    factsRow("while busy every instruction but read status is ignored",
             "@0 spi:06 spi:C7 @1 spi:06 spi:0200000000 @10000 rd:000000:1 status", "FF 00");
    factsRow("bulk erase without WEL does nothing", "@0 spi:C7 status", "00");
}

void tst_ChipFacts::m25p40()
{
    QFETCH(QString, script);
    FactsBench bench;
    QString error;
    QVERIFY2(ProductImage::fromJson(FactsFlashImage, &bench.bridge, &error), qPrintable(error));
    // The busy times are set on the flash's own class, so the chip from the image is cast to it;
    // the next check stops the test if another chip, or none, sits there.
    auto *flash = dynamic_cast<SimM25p40 *>(bench.bridge.bus(0).chip(FactsFlashSelect));
    QVERIFY(flash);
    // The rows look for a busy chip at 4.99 ms and 10004.99 ms, which needs the longest times.
    flash->setBusyTimes(SimM25p40::MaxPageProgramNs, SimM25p40::MaxChipEraseNs);
    QTEST(bench.run(script), "kept");
}

// The .moc include has to stay, as the Q_OBJECT class is declared in a .cpp.
CORVANE_TEST_MAIN(tst_ChipFacts)
#include "tst_chipfacts.moc"
