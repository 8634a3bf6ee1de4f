/*
 * Plays short I2C scripts against simulated memory chips and digital pots and compares what comes
 * back with tables of expected bytes. For each row of a data function, makeChip() builds a fresh
 * chip, run() turns the script into begin, write, read and end calls, and peek() then shows the
 * first bytes of the image without a transfer. No row sees the state another one left. Other tests
 * load a chip from its JSON entry first, or put a power cycle between two scripts.
 */
#ifndef Q_MOC_RUN
#include "simchip.h"
#include "testmain.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#endif

namespace {
QByteArray bytesChips(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Drives a chip as the bridge would. Tokens: "S" start of a write, "SR" start of a read
// (both also repeated starts), "P" stop, "?" read one byte, anything else a byte written.
// Returns the bytes read.
QByteArray run(SimChip &chip, const QString &script)
{
    QByteArray reads;
    // Skipping empty parts makes an empty script a run with no calls and no result, which the
    // AD5144A power-cycle row relies on. Other tokens are read as hex with no check: toUInt()
    // gives 0 on failure, so a mistyped token is written as 00.
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("S"))
            chip.begin(false);
        else if (token == QLatin1String("SR"))
            chip.begin(true);
        else if (token == QLatin1String("P"))
            chip.end();
        else if (token == QLatin1String("?"))
            reads.append(char(chip.read()));
        else
            chip.write(quint8(token.toUInt(nullptr, 16)));
    }
    return reads;
}

// The caller owns the chip. Scripts hold no address byte; they begin with the first byte after it.
std::unique_ptr<SimChip> makeChip(const QString &type)
{
    return std::unique_ptr<SimChip>(SimChip::create(type, 0x50));
}

// Text that is not valid JSON gives an empty object, the same as {}, so a typo in a row looks like
// an entry with no fields.
QJsonObject entry(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}
}

// Qt Test runs the private slots and pairs each test with the slot of the same name plus _data,
// whose rows the test fetches by column name.
class tst_SimChips : public QObject
{
    Q_OBJECT

private slots:
    void transfers_changeRegistersAndImage_data();
    void transfers_changeRegistersAndImage();
    void imageEntry_loadsOverNewChipAndRoundTrips_data();
    void imageEntry_loadsOverNewChipAndRoundTrips();
    void ds4520Status_readsPinsWhereInputsAllow_data();
    void ds4520Status_readsPinsWhereInputsAllow();
    void powerCycle_reloadsWhatChipKeeps_data();
    void powerCycle_reloadsWhatChipKeeps();
};

// In the CAT24AA02 row, the write from 0Eh puts 01 at 0Eh, 02 at 0Fh and 03 at 00h, because the
// address rolls over within the page. The read goes straight on instead: 0Eh, 0Fh and then 10h,
// which is still erased, give 01 02 FF.
void tst_SimChips::transfers_changeRegistersAndImage_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("reads");
    QTest::addColumn<QByteArray>("image"); // bytes 0-3

    // Two-byte frames run as they complete; a stop or a start drops half a frame.
    QTest::newRow("AD5144A stop drops half a frame")
        << "AD5144A" << "S 12 40 13 P S 11 20 P" << QByteArray() << bytesChips("80204080");
    // The second start drops 12, so 11 20 still sets byte 1. Were 12 kept, it would pair with 11
    // and byte 2 would become 11.
    QTest::newRow("AD5144A start drops half a frame")
        << "AD5144A" << "S 12 S 11 20 P" << QByteArray() << bytesChips("80208080");
    QTest::newRow("AD5144A frame runs before the stop")
        << "AD5144A" << "S 12 40" << QByteArray() << bytesChips("80804080");
    // 32 03 chooses what the next read returns. The low digit of 32 counts wipers from 0, so it
    // means image byte 2 and the 40 just written comes back.
    QTest::newRow("AD5144A read back of RDAC3")
        << "AD5144A" << "S 12 40 32 03 P SR ? P" << bytesChips("40") << bytesChips("80804080");
    // The X9408 runs the whole write as one instruction at the stop.
    QTest::newRow("X9408 instruction waits for the stop")
        << "X9408" << "S A1 3F" << QByteArray() << bytesChips("20202020");
    // The low digit of A1 picks wiper 1, so 3F lands in image byte 1. Only the P differs from the
    // row above.
    QTest::newRow("X9408 instruction at the stop")
        << "X9408" << "S A1 3F P" << QByteArray() << bytesChips("203F2020");
    QTest::newRow("X9408 address alone")
        << "X9408" << "S P S A2 P" << QByteArray() << bytesChips("20202020");
    // Memory chips: registers past the memory read 0, the IVR pots' ACR lies past it.
    QTest::newRow("CAT24AA02 page write rolls over")
        << "CAT24AA02" << "S 0E 01 02 03 P S 0E SR ? ? ? P" << bytesChips("0102FF")
        << bytesChips("03FFFFFF");
    // 05h is an EEPROM byte, 10h the access control register, and 0Fh holds nothing and reads 00.
    // None of them is a wiper, so the image keeps its 40s.
    QTest::newRow("ISL22343 EEPROM, ACR and past the memory")
        << "ISL22343" << "S 05 AB P S 05 SR ? P S 10 80 P S 10 SR ? P S 0F SR ? P"
        << bytesChips("AB8000") << bytesChips("40404040");
    // The ISL22343 keeps VOL and SHDN of its access control register, nothing else.
    QTest::newRow("ISL22343 ACR keeps VOL and SHDN")
        << "ISL22343" << "S 10 C0 P S 10 SR ? P S 10 40 P S 10 SR ? P S 10 3F P S 10 SR ? P"
        << bytesChips("C04000") << bytesChips("40404040");
    // With VOL (80h) set, 55 goes to the live wiper alone. Once 40 clears VOL, the same register
    // 01h reads the IVR, still 40. The image shows the live wipers, so its byte 1 stays 55.
    QTest::newRow("ISL22343 volatile wiper write, IVR read with VOL clear")
        << "ISL22343" << "S 10 C0 P S 01 55 P S 01 SR ? P S 10 40 P S 01 SR ? P"
        << bytesChips("5540") << bytesChips("40554040");
    // Each wiper keeps the bits of its chip's taps: seven on the ISL22343 (its EEPROM keeps
    // eight), six on the X9408, eight on the X95840 and the AD5144A.
    QTest::newRow("ISL22343 wiper and IVR keep seven bits")
        << "ISL22343" << "S 01 C3 P S 01 SR ? P S 10 C0 P S 02 FF P S 02 SR ? P S 06 FF P S 06 SR ? P"
        << bytesChips("437FFF") << bytesChips("40437F40");
    // C3 is 1100 0011; its low six bits are 03.
    QTest::newRow("X9408 wiper keeps six bits")
        << "X9408" << "S A1 C3 P" << QByteArray() << bytesChips("20032020");
    QTest::newRow("X95840 wiper keeps eight bits")
        << "X95840" << "S 01 FF P S 01 SR ? P" << bytesChips("FF") << bytesChips("80FF8080");
    QTest::newRow("AD5144A wiper keeps eight bits")
        << "AD5144A" << "S 11 FF P S 31 03 P SR ? P" << bytesChips("FF") << bytesChips("80FF8080");
    // The X95840 keeps VOL only.
    QTest::newRow("X95840 ACR keeps VOL only")
        << "X95840" << "S 08 C0 P S 08 SR ? P" << bytesChips("80") << bytesChips("80808080");
    QTest::newRow("X95840 volatile wiper write keeps the IVR")
        << "X95840" << "S 08 80 P S 01 55 P S 01 SR ? P S 08 00 P S 01 SR ? P"
        << bytesChips("5580") << bytesChips("80558080");
    // With VOL clear, a write goes to the live wiper and the IVR together, so 55 reads back with
    // VOL set and with it clear.
    QTest::newRow("X95840 wiper write stores the IVR")
        << "X95840" << "S 01 55 P S 08 80 P S 01 SR ? P S 08 00 P S 01 SR ? P"
        << bytesChips("5555") << bytesChips("80558080");
}

void tst_SimChips::transfers_changeRegistersAndImage()
{
    QFETCH(QString, type);
    QFETCH(QString, script);
    auto chip = makeChip(type);
    QVERIFY(chip);
    // QTEST compares with the column of that name in the current row. The script has to run before
    // peek(), since the image is the state it leaves behind.
    QTEST(run(*chip, script), "reads");
    QTEST(chip->peek(0, 4), "image");
}

void tst_SimChips::imageEntry_loadsOverNewChipAndRoundTrips_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("image"); // bytes 0-3

    QTest::newRow("CAT24AA02 empty") << "CAT24AA02" << QByteArray("{}") << bytesChips("FFFFFFFF");
    QTest::newRow("ISL22343 empty") << "ISL22343" << QByteArray("{}") << bytesChips("40404040");
    // The wipers text holds one byte, so it replaces wiper 0 alone; the others take 22, 33 and 44
    // from the memory.
    QTest::newRow("X95840 live wipers")
        << "X95840" << QByteArray(R"({"memory": "11223344", "wipers": "99"})")
        << bytesChips("99223344");
    QTest::newRow("AD5144A empty") << "AD5144A" << QByteArray("{}") << bytesChips("80808080");
    QTest::newRow("AD5144A wipers from the EEPROM")
        << "AD5144A" << QByteArray(R"({"memory": "01020304"})") << bytesChips("01020304");
    QTest::newRow("AD5144A live wipers")
        << "AD5144A" << QByteArray(R"({"memory": "01020304", "wipers": "99"})")
        << bytesChips("99020304");
    QTest::newRow("X9408 empty") << "X9408" << QByteArray("{}") << bytesChips("20202020");
    // The memory holds four registers for each wiper, R0 first, so the wipers load from bytes 0,
    // 4, 8 and 12: 01, 05, 09 and 0D.
    QTest::newRow("X9408 wipers from R0")
        << "X9408" << QByteArray(R"({"memory": "0102030405060708090A0B0C0D0E0F10"})")
        << bytesChips("0105090D");
}

void tst_SimChips::imageEntry_loadsOverNewChipAndRoundTrips()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, image);
    auto chip = makeChip(type);
    QVERIFY(chip);
    // Marks the image first, so the test shows that loading also resets what the entry leaves out:
    // {} has to turn 1A back into FF on the CAT24AA02.
    chip->poke(0, bytesChips("1A1A1A1A"));
    QString error;
    QVERIFY2(chip->fromJson(entry(json), &error), qPrintable(error));
    QCOMPARE(chip->peek(0, 4), image);

    auto copy = makeChip(type);
    QVERIFY2(copy->fromJson(chip->toJson(), &error), qPrintable(error));
    QCOMPARE(copy->toJson(), chip->toJson());
    // Equal JSON would not reveal a field that toJson() leaves out, so the whole image is compared
    // as well.
    QCOMPARE(copy->peek(0, chip->imageSize()), chip->peek(0, chip->imageSize()));
}

// In these rows the status equals the inputs ANDed with the I/O control: a pin reads 0 if it is
// held low outside or driven low by a 0 bit. Inputs FF 01 with control 0F 00 give 0F 00.
void tst_SimChips::ds4520Status_readsPinsWhereInputsAllow_data()
{
    QTest::addColumn<QByteArray>("inputs");
    QTest::addColumn<QString>("ioControl"); // F2h F3h written
    QTest::addColumn<QByteArray>("status");  // F8h F9h read

    QTest::newRow("released pins read high, bits 1-7 of F9h have no pin")
        << bytesChips("FF01") << "FF FF" << bytesChips("FF01");
    QTest::newRow("pin 7 held low outside") << bytesChips("7F01") << "FF 01" << bytesChips("7F01");
    QTest::newRow("pins driven low") << bytesChips("FF01") << "0F 00" << bytesChips("0F00");
    QTest::newRow("status bits without a pin held high")
        << bytesChips("FF7F") << "FF FF" << bytesChips("FF7F");
}

void tst_SimChips::ds4520Status_readsPinsWhereInputsAllow()
{
    QFETCH(QByteArray, inputs);
    QFETCH(QString, ioControl);
    auto chip = makeChip(QStringLiteral("DS4520"));
    QString error;
    const QJsonObject json{{QStringLiteral("inputs"), QString::fromLatin1(inputs.toHex())}};
    QVERIFY2(chip->fromJson(json, &error), qPrintable(error));
    // The register address steps on after each byte, so one write fills F2h and F3h and one read
    // returns F8h and F9h.
    QTEST(run(*chip, QStringLiteral("S F2 %1 P S F8 SR ? ? P").arg(ioControl)), "status");
}

void tst_SimChips::powerCycle_reloadsWhatChipKeeps_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("readBack"); // run after the power cycle
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QByteArray>("image"); // bytes 0-3 after the power cycle

    // DS4520: configuration bit 0 keeps writes to F0h-F3h out of the EEPROM.
    QTest::newRow("DS4520 volatile I/O control")
        << "DS4520" << "S F4 01 P S F2 0F 00 P S F2 SR ? ? P" << bytesChips("0F00")
        << "S F2 SR ? ? P" << bytesChips("FF01") << bytesChips("FFFFFFFF");
    // The same script with bit 0 clear: 0F 00 now reaches the EEPROM too and comes back after the
    // power cycle.
    QTest::newRow("DS4520 stored I/O control")
        << "DS4520" << "S F4 00 P S F2 0F 00 P S F2 SR ? ? P" << bytesChips("0F00")
        << "S F2 SR ? ? P" << bytesChips("0F00") << bytesChips("FFFFFFFF");
    // One write sets F0h to F3h to 7F, 00, 3C and 00. F8h then reads 3C, because the 0 bits of F2h
    // pull their pins low, and FF again once F2h is reloaded.
    QTest::newRow("DS4520 pull-ups and status follow the live registers")
        << "DS4520" << "S F4 01 P S F0 7F 00 3C 00 P S F0 SR ? ? P S F8 SR ? P" << bytesChips("7F003C")
        << "S F0 SR ? ? P S F8 SR ? P" << bytesChips("FF01FF") << bytesChips("FFFFFFFF");
    QTest::newRow("DS4520 configuration register stays")
        << "DS4520" << "S F4 01 P S F4 SR ? P" << bytesChips("01") << "S F4 SR ? P" << bytesChips("01")
        << bytesChips("FFFFFFFF");
    // The IVR pots: wipers take their IVRs, the access control register its power-up value
    // (SHDN set on the ISL22343).
    QTest::newRow("ISL22343 volatile wiper")
        << "ISL22343" << "S 10 C0 P S 02 11 P S 02 SR ? P" << bytesChips("11")
        << "S 10 SR ? P S 02 SR ? P" << bytesChips("4040") << bytesChips("40404040");
    // 11 is stored while VOL is clear, then 22 reaches the live wiper alone. The power cycle drops
    // 22 and the wiper takes 11.
    QTest::newRow("ISL22343 stored wiper")
        << "ISL22343" << "S 10 40 P S 02 11 P S 10 C0 P S 02 22 P S 02 SR ? P" << bytesChips("22")
        << "S 02 SR ? P" << bytesChips("11") << bytesChips("40401140");
    // The instruction pots: an RDAC write is lost, the wipers take the EEPROM's values.
    QTest::newRow("AD5144A RDAC write")
        << "AD5144A" << "S 11 20 P" << QByteArray() << "" << QByteArray() << bytesChips("80808080");
}

void tst_SimChips::powerCycle_reloadsWhatChipKeeps()
{
    QFETCH(QString, type);
    QFETCH(QString, script);
    QFETCH(QString, readBack);
    auto chip = makeChip(type);
    QTEST(run(*chip, script), "before");
    // The first script's reads are checked before this, so a value missing afterwards was lost by
    // the power cycle and not by a refused write.
    chip->powerCycle();
    QTEST(run(*chip, readBack), "after");
    QTEST(chip->peek(0, 4), "image");
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// here.
CORVANE_TEST_MAIN(tst_SimChips)
#include "tst_simchips.moc"
