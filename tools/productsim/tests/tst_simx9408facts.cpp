// The simulated X9408 behind the simulated bridge, row by row against what the part's data sheet
// says: the bus bytes the bridge receives, the bridge's replies (its I2C status register read
// after a transfer: F0h done, F1h no acknowledge on the address), and the wiper counter registers
// and data registers the chip is left with.
#ifndef Q_MOC_RUN
#include "simbridge.h"
#include "simchip.h"
#include "simx9408.h"
#include "testmain.h"

#include <QStringList>
#endif

namespace {

constexpr quint8 FactsAddress = 0x52;
constexpr qint64 X9408FactsMs = 1000 * 1000;

// Feeds a script to the bridge. Tokens: "@n" the time in ms for the bytes after it, "!" power
// off and on, anything else a byte in hex. Returns what the bridge sent back.
QByteArray feedFacts(SimBridge &bridge, const QString &script)
{
    QByteArray reply;
    qint64 now = 0;
    bridge.setNow(now);
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token.startsWith(QLatin1Char('@'))) {
            now = token.mid(1).toLongLong() * X9408FactsMs;
            bridge.setNow(now);
        } else if (token == QLatin1String("!")) {
            bridge.powerCycle();
        } else {
            reply += bridge.receive(quint8(token.toUInt(nullptr, 16)));
        }
    }
    return reply;
}

QByteArray hexFacts(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

class tst_SimX9408Facts : public QObject
{
    Q_OBJECT

private slots:
    void datasheetFacts_data();
    void datasheetFacts();
};

void tst_SimX9408Facts::datasheetFacts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("reply");
    // WCR0-WCR3, then R0-R3 of pot 0, of pot 1 ... A new chip holds 20h everywhere.
    QTest::addColumn<QByteArray>("wipers");
    QTest::addColumn<QByteArray>("dataRegisters");

    const QByteArray untouched = hexFacts("20202020 20202020 20202020 20202020");
    QTest::newRow("address byte 0101 A3-A0 without a read/write bit is acknowledged")
        << "53 52 02 A1 3F 50 52 0A 50" << hexFacts("F0") << hexFacts("203F2020") << untouched;
    QTest::newRow("address with A0 set is another chip's: not acknowledged, read or write")
        << "53 53 01 50 52 0A 50 53 53 02 A1 3F 50 52 0A 50" << hexFacts("F1F1") << hexFacts("20202020")
        << untouched;
    QTest::newRow("another A3-A1 is another chip's")
        << "53 54 02 A1 3F 50 52 0A 50" << hexFacts("F1") << hexFacts("20202020") << untouched;
    QTest::newRow("write WCR (1010 00 p) is volatile: no store, the next transfer is taken")
        << "53 52 02 A1 11 50 53 52 02 A2 22 50 52 0A 50" << hexFacts("F0") << hexFacts("20112220") << untouched;
    QTest::newRow("write data register (1100 r p) sets Rr of pot p, not its WCR")
        << "53 52 02 CE 15 50 52 0A 50" << hexFacts("F0") << hexFacts("20202020")
        << hexFacts("20202020 20202020 20202015 20202020");
    QTest::newRow("data register to WCR (1101 r p)")
        << "53 52 02 C6 07 50 @10 53 52 01 D6 50 52 0A 50" << hexFacts("F0") << hexFacts("20200720")
        << hexFacts("20202020 20202020 20072020 20202020");
    QTest::newRow("WCR to data register (1110 r p)")
        << "53 52 02 A3 2A 50 53 52 01 EF 50 52 0A 50" << hexFacts("F0") << hexFacts("2020202A")
        << hexFacts("20202020 20202020 20202020 2020202A");
    QTest::newRow("global data registers Rr to all WCRs (0001 r 00)")
        << "53 52 02 C8 01 50 @10 53 52 02 C9 02 50 @20 53 52 02 CA 03 50 @30 53 52 02 CB 04 50 "
           "@40 53 52 01 18 50 52 0A 50"
        << hexFacts("F0") << hexFacts("01020304") << hexFacts("20200120 20200220 20200320 20200420");
    QTest::newRow("global WCRs to data registers Rr (1000 r 00)")
        << "53 52 02 A0 05 50 53 52 02 A1 06 50 53 52 02 A2 07 50 53 52 02 A3 08 50 53 52 01 84 50 52 0A 50"
        << hexFacts("F0") << hexFacts("05060708") << hexFacts("20052020 20062020 20072020 20082020");
    QTest::newRow("read instructions (1001, 1011) send in their own transfer: alone they change nothing")
        << "53 52 01 91 50 53 53 01 50 52 0A 50 53 52 01 B1 53 53 01 50 52 0A 50" << hexFacts("F1F1")
        << hexFacts("20202020") << untouched;
    QTest::newRow("store up to 10 ms: the address is not acknowledged until it ends")
        << "53 52 02 A1 11 50 53 52 01 E1 50 @9 53 52 02 A1 3F 50 52 0A 50 @10 53 52 02 A2 3F 50 52 0A 50"
        << hexFacts("F1F0") << hexFacts("20113F20") << hexFacts("20202020 11202020 20202020 20202020");
    QTest::newRow("a save is acknowledged before its store begins")
        << "53 52 01 E1 50 52 0A 50" << hexFacts("F0") << hexFacts("20202020") << untouched;
    QTest::newRow("power-up: each WCR takes its R0")
        << "53 52 02 C1 15 50 @10 53 52 02 C5 2A 50 @20 53 52 02 A1 3F 50 !" << QByteArray()
        << hexFacts("20152020") << hexFacts("20202020 152A2020 20202020 20202020");
    QTest::newRow("wiper counter and data registers keep six bits")
        << "53 52 02 A1 FF 50 53 52 02 C2 C1 50 52 0A 50" << hexFacts("F0") << hexFacts("203F2020")
        << hexFacts("20202020 20202020 01202020 20202020");
}

void tst_SimX9408Facts::datasheetFacts()
{
    QFETCH(QString, script);
    SimBridge bridge;
    QString error;
    QVERIFY2(bridge.bus(0).add(SimChip::create(QStringLiteral("X9408"), FactsAddress), &error), qPrintable(error));
    auto *chip = dynamic_cast<SimX9408 *>(bridge.bus(0).chip(FactsAddress));
    QVERIFY(chip);
    QTEST(feedFacts(bridge, script), "reply");
    QTEST(chip->peek(0, SimX9408::Wipers), "wipers");
    QTEST(chip->memory(), "dataRegisters");
}

CORVANE_TEST_MAIN(tst_SimX9408Facts)
#include "tst_simx9408facts.moc"
