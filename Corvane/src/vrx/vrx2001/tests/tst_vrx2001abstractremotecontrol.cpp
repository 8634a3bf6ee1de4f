/*
 * Tests the remote control engines of both hardware versions against a simulated unit, comparing
 * the exact bytes it receives with the frames expected. A test fills the engine's value map or the
 * unit's chips, runs one operation, then checks the bytes, the console lines, the log and what the
 * chips or the map hold afterwards. One bench with both engines and the simulator serves the whole
 * run, so a test that leaves the unit in an unusual state closes the engine at its end. The wiper
 * table and the level conversions below supply the expected potentiometer bytes.
 */
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "vrx2001abstractremotecontrol.h"
#include "vrx2001abstractremotecontrolv2.h"

#include "logcapture.h"
#include "productsim.h"
#include "testmain.h"
#include "vrx001controlbytes.h"
#include "vrx001engineprobe.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#endif

namespace {

// Indexed by version minus one. QFINDTESTDATA resolves the relative paths.
const char *const Vrx2001EngineImages[] = {"../../../../../tools/productsim/images/vrx2-001.json",
                                           "../../../../../tools/productsim/images/vrx2-001-v2.json"};
// The console text expected on opening names this port as COM2.
constexpr int Vrx2001EngineControlPort = 2;
// A poll interval that never runs out within a test: no poll bytes among a test's own.
constexpr int Vrx2001EngineNoPollMs = 3600 * 1000;
// The position in this list is the device number, so device n answers at A0h + 2n. The expected
// frames follow the same order.
const char *const Vrx2001EngineExpanders[] = {"A0", "A2", "A4"};
// In the order in which set-up and read frames are expected. Four wipers on each make twenty, of
// which the table below uses seventeen.
const char *const Vrx2001EnginePotentiometers[] = {"A6", "A8", "AA", "AC", "AE"};

// Where each knob value sits: potentiometer and wiper register, as the unit is wired.
const struct
{
    // The key in the engine's value map.
    int value;
    // Hexadecimal text of the write address; the read frames use the address one higher, such as
    // A7h for A6h.
    const char *address;
    const char *reg;
} Vrx2001EngineWipers[] = {{0, "A6", "00"},  {1, "A6", "02"},  {2, "A6", "01"},  {21, "A8", "03"}, {22, "A8", "02"},
                           {23, "A8", "00"}, {24, "A8", "01"}, {25, "AA", "02"}, {26, "AA", "00"}, {27, "AE", "00"},
                           {28, "AE", "01"}, {29, "AE", "03"}, {30, "AC", "01"}, {31, "AA", "03"}, {32, "AA", "01"},
                           {33, "AC", "00"}, {34, "AC", "03"}};

// An engine whose GPIO readings a test hands in itself.
class Vrx2001GpioProbe : public Vrx001EngineProbe<Vrx2001AbstractRemoteControl>
{
public:
    using Vrx2001AbstractRemoteControl::onGPIORead;
};

// The tap a knob's level takes: the first version's wipers have 128 taps, the second's 256.
int vrx2001EngineTap(int version, int level)
{
    // Rounds to the nearest tap after capping the level at 255: level 64 gives (64 * 127 + 127) /
    // 255 = 32, and 300 gives 127. The second version's level passes through unchanged.
    return version == 2 ? level : (qMin(level, 255) * 127 + 127) / 255;
}

// The level a first version's tap reads back as.
int vrx2001EngineLevel(int version, int tap)
{
    // The inverse, rounded to the nearest level: tap 20 gives (20 * 255 + 63) / 127 = 40, which
    // vrx2001EngineTap() turns into 20 again. A level does not survive the opposite trip in
    // general, as there are two levels or so to a tap.
    return version == 2 ? tap : (tap * 255 + 63) / 127;
}

// Keeps the low eight bits and pads to two digits, so 5 becomes 05, the form the frame builders
// are given throughout.
QString vrx2001EngineHex(int byte)
{
    return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// The potentiometers' access control register and its bytes, by version: non-volatile access
// on, volatile only.
struct Vrx2001EngineAccess
{
    // In both versions the volatile-only byte is the non-volatile one with bit 7 set: 40h and C0h,
    // 00h and 80h.
    QString reg;
    QString nonVolatile;
    QString volatileOnly;
};

// Any version other than 1 gets the second version's register and bytes.
Vrx2001EngineAccess vrx2001EngineAccess(int version)
{
    return version == 1 ? Vrx2001EngineAccess{"10", "40", "C0"} : Vrx2001EngineAccess{"08", "00", "80"};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first and
// cleanupTestCase() last. A slot ending in _data supplies the rows for the test of the same name.
class tst_Vrx2001AbstractRemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void open_setsUpFivePotentiometers_data();
    void open_setsUpFivePotentiometers();
    void expanderWrite_buildsItsBytes_data();
    void expanderWrite_buildsItsBytes();
    void updateDeviceValue_writesItsDevice_data();
    void updateDeviceValue_writesItsDevice();
    void writeAll_inOrder_data();
    void writeAll_inOrder();
    void readAll_decodesDevices_data();
    void readAll_decodesDevices();
    void readAll_shortReply_leavesModel_data();
    void readAll_shortReply_leavesModel();
    void gpio_reportsTransmitOnly();

private:
    bool ensureOpen(int version) { return m_bench.ensureOpen(version); }
    Vrx001ProbeAccess *probe(int version) const { return m_bench.probe(version); }
    // The engine with the dual numbering's operations.
    Vrx2001AbstractRemoteControl *dual(int version) const
    {
        // The cast is not checked at run time. It relies on initTestCase() handing the bench only
        // engines of this class and of its second version.
        return static_cast<Vrx2001AbstractRemoteControl *>(probe(version)->engine());
    }

    Vrx001EngineBench m_bench;
    // Borrowed from the bench, which is why nothing here deletes it; null until initTestCase() has
    // started the bench.
    ProductSim *m_sim = nullptr;
};

void tst_Vrx2001AbstractRemoteControl::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    // The images and the probes both go in version order, first version before second.
    QVERIFY(m_bench.start({QFINDTESTDATA(Vrx2001EngineImages[0]), QFINDTESTDATA(Vrx2001EngineImages[1])},
                          Vrx2001EngineControlPort,
                          std::make_unique<Vrx001EngineProbe<Vrx2001AbstractRemoteControl>>(),
                          std::make_unique<Vrx001EngineProbe<Vrx2001AbstractRemoteControlv2>>()));
    m_sim = m_bench.sim();
    QCOMPARE(m_sim->controlPort(), Vrx2001EngineControlPort);
    // Pins the state of an engine that has not been opened: closed, polling every 400 ms, watchdog
    // line high and no values. It has to run before any test opens one.
    for (int version = 1; version <= 2; ++version) {
        QVERIFY(!probe(version)->engine()->isOpen());
        QCOMPARE(probe(version)->engine()->pollInterval(), 400);
        QCOMPARE(probe(version)->watchDogLevel(), 1);
        QVERIFY(probe(version)->values().isEmpty());
    }
}

void tst_Vrx2001AbstractRemoteControl::cleanupTestCase()
{
    m_bench.stop();
}

void tst_Vrx2001AbstractRemoteControl::init()
{
    // Qt Test calls init() before every data row, not just once per test function, so rows of one
    // test also pass through this reset.
    m_bench.reset(Vrx2001EngineNoPollMs);
}

void tst_Vrx2001AbstractRemoteControl::open_setsUpFivePotentiometers_data()
{
    // %1 in potLine is the potentiometer's address. The versions word this line differently,
    // though the heading printed before it says EEPROM for both.
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("potLine");
    // The remote control's opening runs at the bridge's real byte time (its own test).
    QTest::newRow("first version") << 1 << "Initializing Digital Potentiometer Device %1 EEPROM Read/Writes DISABLED ...";
    QTest::newRow("second version")
        << 2 << "Initializing Digital Potentiometer Device %1 NON-VOLATILE Read/Writes DISABLED ...";
}

void tst_Vrx2001AbstractRemoteControl::open_setsUpFivePotentiometers()
{
    QFETCH(int, version);
    QFETCH(QString, potLine);
    // Loads the unit rather than calling ensureOpen(), because the opening itself is under test
    // and its bytes must be seen from the first one.
    QVERIFY(m_bench.load(version));
    Vrx001ProbeAccess *access = probe(version);
    access->watchDog = true;
    // Starting high makes the first service drive the line low. The expected A4h writes therefore
    // run 00, 20 and, after the expanders' set-up, 00 again.
    access->watchDogLevel() = 1;
    m_sim->clearControlReceived();
    // Remembers where the console stands, so that only lines added by this opening are compared.
    const int consoleLines = access->consoleMessages().size();
    CorvaneTest::LogCapture log;
    QVERIFY(access->engine()->open());
    QVERIFY(access->timer()->isActive());

    // Two watchdog services, the expanders volatile-only, a service, all five potentiometers
    // volatile-only. The XMIT line missing counts as 0: line 7 of A4h low.
    const Vrx2001EngineAccess acr = vrx2001EngineAccess(version);
    // This frame is expected ahead of anything addressed to a chip.
    QStringList frames{QStringLiteral("57 02 55 03 55 50")};
    frames << Vrx001ControlBytes::expanderWrite("A4", "00 00") << Vrx001ControlBytes::expanderWrite("A4", "20 00");
    for (const char *address : Vrx2001EngineExpanders)
        frames << Vrx001ControlBytes::registerWrite(address, "F4", "01");
    frames << Vrx001ControlBytes::expanderWrite("A4", "00 00");
    for (const char *address : Vrx2001EnginePotentiometers)
        frames << Vrx001ControlBytes::registerWrite(address, acr.reg, acr.volatileOnly);
    // Repeats the comparison while events are processed, until it matches or times out, so bytes
    // still on their way when open() returns are waited for.
    QTRY_COMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), (Vrx001ControlBytes::frames(frames)));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    const QStringList lines = access->consoleMessages().mid(consoleLines);
    QStringList texts{"Opening Remote Control on COM2...", "Initializing...",
                      "Initializing Digital Potentiometer Devices EEPROM Read/Writes DISABLED ..."};
    // Five pairs are expected, a set-up line and its verify result for one potentiometer before
    // the next begins.
    for (const char *address : Vrx2001EnginePotentiometers)
        texts << potLine.arg(QLatin1String(address)) << QStringLiteral("Verify OK.");
    texts << "Initializing Finished." << "Remote Control Ready.";
    QVERIFY2(CorvaneTest::inOrder(lines, texts), qPrintable(lines.join('\n')));
}

void tst_Vrx2001AbstractRemoteControl::expanderWrite_buildsItsBytes_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("watchDogLevel");
    QTest::addColumn<QString>("ioControl"); // ports 0 and 1 written

    // A missing value counts as 0. On device 0 that is selector position 0, which sets bit 0, and
    // EMER, which sets bit 7: 01h + 80h = 81h.
    QTest::newRow("empty map: device 0") << 0 << "" << 1 << "81 00";
    QTest::newRow("empty map: device 1") << 1 << "" << 1 << "00 00";
    // The watchdog level is bit 5 of device 2's port 0, hence 20h here and 00h in the next row.
    QTest::newRow("empty map, watchdog 1: device 2") << 2 << "" << 1 << "20 00";
    QTest::newRow("empty map, watchdog 0: device 2") << 2 << "" << 0 << "00 00";
    // Positions 0 to 6 set the port 0 bit of the same number: 40h for position 6, plus 80h for
    // EMER. Positions 7 and 8 use bit 0 of port 1, on device 0 and device 2 respectively.
    QTest::newRow("selector 6: port 0 bit 6") << 0 << "3=6" << 1 << "C0 00";
    QTest::newRow("selector 7: port 1 bit 0") << 0 << "3=7" << 1 << "80 01";
    QTest::newRow("selector 7: nothing on device 2") << 2 << "3=7,19=1" << 1 << "A0 00";
    QTest::newRow("selector 8: nothing on device 0") << 0 << "3=8" << 1 << "80 00";
    QTest::newRow("selector 8: device 2 port 1 bit 0") << 2 << "3=8,19=1" << 1 << "A0 01";
    QTest::newRow("selector 9: no line on device 0") << 0 << "3=9" << 1 << "80 00";
    QTest::newRow("selector 9: no line on device 2") << 2 << "3=9,19=1" << 1 << "A0 00";
    QTest::newRow("selector -1: no line") << 0 << "3=-1" << 1 << "80 00";
    QTest::newRow("NORM clears line 7") << 0 << "3=2,18=1" << 1 << "04 00";
    QTest::newRow("EMER sets line 7") << 0 << "3=2,18=0" << 1 << "84 00";
    QTest::newRow("EMER/NORM 2 counts as EMER") << 0 << "3=2,18=2" << 1 << "84 00";
    // Values 4 and 6 set bits 0 and 2, value 10 bit 6 and value 20 bit 7: 01h + 04h + 40h + 80h =
    // C5h. Value 11 sits on port 1 bit 0. Values 5 and 7 hold 2 and -1 and add nothing.
    QTest::newRow("COM1-COM8 only for exactly 1") << 1 << "4=1,5=2,6=1,7=-1,10=1,11=1,20=1" << 1 << "C5 01";
    QTest::newRow("COM8 of 2 leaves its bit clear") << 1 << "11=2,20=1" << 1 << "80 00";
    QTest::newRow("ICS line 0 clears line 7") << 1 << "4=1,20=0" << 1 << "01 00";
    QTest::newRow("ICS line 2 keeps line 7") << 1 << "20=2" << 1 << "80 00";
    // Bits 0 to 3 carry values 14 to 17, bit 4 value 13, bit 5 the watchdog, bit 6 value 12 and
    // bit 7 value 19, which fills the port to FFh.
    QTest::newRow("COM9, COM10, NAV1-NAV4") << 2 << "12=1,13=1,14=1,15=1,16=1,17=1,19=1" << 1 << "FF 00";
    QTest::newRow("switches of 2 leave their bits clear") << 2 << "12=2,13=2,15=2,19=1" << 1 << "A0 00";
    QTest::newRow("XMIT line 0 clears line 7") << 2 << "14=1,19=0" << 1 << "21 00";
    QTest::newRow("watchdog 0 clears line 5") << 2 << "13=1,19=1" << 0 << "90 00";
}

void tst_Vrx2001AbstractRemoteControl::expanderWrite_buildsItsBytes()
{
    QFETCH(int, device);
    QFETCH(QString, values);
    QFETCH(int, watchDogLevel);
    QFETCH(QString, ioControl);
    QVERIFY(ensureOpen(1));
    Vrx001ProbeAccess *access = probe(1);
    // Replaces the whole map, so a value the row does not name is missing rather than left over
    // from an earlier row.
    access->values() = Vrx001ControlBytes::values(values);
    access->watchDogLevel() = watchDogLevel;
    CorvaneTest::LogCapture log;
    const QString address = QLatin1String(Vrx2001EngineExpanders[device]);
    switch (device) {
    case 0:
        access->engine()->writeDevice0();
        break;
    case 1:
        access->engine()->writeDevice1();
        break;
    default:
        access->engine()->writeDevice2();
        break;
    }
    // Compares everything the unit received, so a write to a second expander would fail the row
    // too.
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()),
             (Vrx001ControlBytes::frames(Vrx001ControlBytes::expanderWrite(address, ioControl))));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    // The unit holds it: pull-ups all on, the I/O control bytes, as the verify read them.
    const quint8 chip = quint8(0xA0 + device * 2);
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, chip, 0xF0, 2)), QStringLiteral("FF01"));
    QCOMPARE(m_sim->readControlMemory(0, chip, 0xF2, 2), Vrx001ControlBytes::bytes(ioControl));
    // Writing device 2 sends the watchdog level as it stands; only a watchdog service flips it.
    QCOMPARE(access->watchDogLevel(), watchDogLevel);
}

void tst_Vrx2001AbstractRemoteControl::updateDeviceValue_writesItsDevice_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("entries"); // over the map in which every value v holds 40h + v
    QTest::addColumn<QStringList>("frames");

    // Value 0 holds 40h = 64, which goes out as tap 32, or 20h; value 34 holds 62h = 98 and goes
    // out as tap 49, or 31h.
    for (const auto &place : Vrx2001EngineWipers) {
        QTest::addRow("value %d: %s wiper %s", place.value, place.address, place.reg)
            << 1 << place.value << QString()
            << Vrx001ControlBytes::registerWrite(QLatin1String(place.address), QLatin1String(place.reg),
                                                 vrx2001EngineHex(vrx2001EngineTap(1, 0x40 + place.value)));
    }
    QTest::newRow("a wiper value past 255 goes out as the top tap")
        << 1 << 25 << "25=300" << Vrx001ControlBytes::registerWrite("AA", "02", "7F");

    // No selector position (43h), EMER (value 18 not 1), both XMIT/ICS lines high.
    const QStringList a0 = Vrx001ControlBytes::expanderWrite("A0", "80 00");
    const QStringList a2 = Vrx001ControlBytes::expanderWrite("A2", "80 00");
    const QStringList a4 = Vrx001ControlBytes::expanderWrite("A4", "A0 00");
    // The selector's lines are split between two expanders, position 8 being on A4h, so a change
    // must rewrite both or the old position's line would stay set.
    QTest::newRow("value 3: A0h, then A4h") << 1 << 3 << QString() << a0 + a4;
    QTest::newRow("value 3 at 8: A0h, then A4h port 1")
        << 1 << 3 << "3=8" << a0 + Vrx001ControlBytes::expanderWrite("A4", "A0 01");
    QTest::newRow("value 4: A2h") << 1 << 4 << QString() << a2;
    QTest::newRow("value 11: A2h") << 1 << 11 << QString() << a2;
    QTest::newRow("value 12: A4h") << 1 << 12 << QString() << a4;
    QTest::newRow("value 17: A4h") << 1 << 17 << QString() << a4;
    QTest::newRow("value 18: A0h") << 1 << 18 << QString() << a0;
    // Values 19 and 20 sit on different expanders, 19 on A4h and 20 on A2h, yet a change of either
    // is expected to write both, A2h first.
    QTest::newRow("value 19: A2h, then A4h") << 1 << 19 << QString() << a2 + a4;
    QTest::newRow("value 20: A2h, then A4h") << 1 << 20 << QString() << a2 + a4;
    // Numbers outside the value range, above or below, must send no bytes and print no console
    // line.
    QTest::newRow("value 35: nothing") << 1 << 35 << QString() << QStringList();
    QTest::newRow("value -1: nothing") << 1 << -1 << QString() << QStringList();
    // The second version last: one change of unit.
    QTest::newRow("value 28 on the second version: AEh wiper 1")
        << 2 << 28 << QString() << Vrx001ControlBytes::registerWrite("AE", "01", "5C");
    QTest::newRow("value 31 on the second version: AAh wiper 3")
        << 2 << 31 << QString() << Vrx001ControlBytes::registerWrite("AA", "03", "5F");
    // The first version would send 64h here, as (200 * 127 + 127) / 255 = 100.
    QTest::newRow("a wiper value of 200 goes out as is, second version")
        << 2 << 29 << "29=200" << Vrx001ControlBytes::registerWrite("AE", "03", "C8");
}

void tst_Vrx2001AbstractRemoteControl::updateDeviceValue_writesItsDevice()
{
    QFETCH(int, version);
    QFETCH(int, value);
    QFETCH(QString, entries);
    QFETCH(QStringList, frames);
    QVERIFY(ensureOpen(version));
    Vrx001ProbeAccess *access = probe(version);
    // Gives each value its own level. On the first version neighbours can still share a tap, 40h
    // and 41h both becoming 32, so it is the chip address and register in the frame that tell them
    // apart.
    for (int number = 0; number <= Vrx2001AbstractRemoteControl::Nav4Volume; ++number)
        access->values().insert(number, 0x40 + number);
    const QMap<int, QVariant> over = Vrx001ControlBytes::values(entries);
    // The row's own entries go in last and so win over the base levels.
    for (auto it = over.cbegin(); it != over.cend(); ++it)
        access->values().insert(it.key(), it.value());
    access->watchDogLevel() = 1;
    const int consoleLines = access->consoleMessages().size();
    CorvaneTest::LogCapture log;
    // The plain number is cast to the enumeration, which is how 35 and -1 reach the engine.
    dual(version)->updateDeviceValue(Vrx2001AbstractRemoteControl::Values(value));
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), (Vrx001ControlBytes::frames(frames)));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    // Holds in both directions: a write must print something, and a value without a device must
    // leave the console untouched.
    QCOMPARE(access->consoleMessages().size() == consoleLines, frames.isEmpty());
    // Each write reached its chip.
    QCOMPARE(m_bench.missingWrite(frames), QString());
}

void tst_Vrx2001AbstractRemoteControl::writeAll_inOrder_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("volatileMemory");
    QTest::addColumn<QString>("potLine"); // %1 address, %2 ENABLED or DISABLED
    const QString eeprom = QStringLiteral("Initializing Digital Potentiometer Device %1 EEPROM Read/Writes %2 ...");
    // The current settings first: the unit's power-on settings are still the image's then.
    QTest::newRow("first version, current settings") << 1 << true << eeprom;
    QTest::newRow("first version, power-on settings") << 1 << false << eeprom;
    QTest::newRow("second version, power-on settings")
        << 2 << false << "Initializing Digital Potentiometer Device %1 NON-VOLATILE Read/Writes %2 ...";
}

void tst_Vrx2001AbstractRemoteControl::writeAll_inOrder()
{
    QFETCH(int, version);
    QFETCH(bool, volatileMemory);
    QFETCH(QString, potLine);
    QVERIFY(ensureOpen(version));
    Vrx001ProbeAccess *access = probe(version);
    Vrx2001AbstractRemoteControl *control = dual(version);
    access->watchDog = true;
    // The first service inside writeAll() turns this high level low, which fixes the 0, 1, 0, 1
    // sequence of services expected below.
    access->watchDogLevel() = 1;
    // Knobs only: selector position 0, EMER, both XMIT/ICS lines low.
    for (const auto &place : Vrx2001EngineWipers)
        access->values().insert(place.value, 0x40 + place.value);
    const int consoleLines = access->consoleMessages().size();
    CorvaneTest::LogCapture log;
    control->writeAll(volatileMemory);
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));

    // Each service flips the watchdog line (bit 5 of A4h) and rewrites A4h with it.
    const Vrx2001EngineAccess acr = vrx2001EngineAccess(version);
    const auto service = [](int level) { return Vrx001ControlBytes::expanderWrite("A4", level ? "20 00" : "00 00"); };
    // Gives an empty list for a value without a wiper, so the loops below can run over a range of
    // values without adding a frame for it.
    const auto knob = [version](int value) {
        for (const auto &place : Vrx2001EngineWipers) {
            if (place.value == value)
                return Vrx001ControlBytes::registerWrite(QLatin1String(place.address), QLatin1String(place.reg),
                                                         vrx2001EngineHex(vrx2001EngineTap(version, 0x40 + value)));
        }
        return QStringList();
    };
    // Services are spread over the write: before the set-up, after the expanders, after the first
    // three knobs and after the rest.
    QStringList frames = service(0);
    for (const char *address : Vrx2001EngineExpanders)
        frames << Vrx001ControlBytes::registerWrite(address, "F4", volatileMemory ? "01" : "00");
    // Access is set before any knob is written, because it decides whether a wiper write also
    // reaches the power-on settings.
    for (const char *address : Vrx2001EnginePotentiometers)
        frames << Vrx001ControlBytes::registerWrite(address, acr.reg, volatileMemory ? acr.volatileOnly : acr.nonVolatile);
    // A4h goes out as 00 00 because the first service has just left the watchdog line low. A0h
    // holds 81h for selector position 0 and EMER.
    frames << Vrx001ControlBytes::expanderWrite("A0", "81 00") << Vrx001ControlBytes::expanderWrite("A2", "00 00")
           << Vrx001ControlBytes::expanderWrite("A4", "00 00");
    frames << service(1);
    for (int value = 0; value <= 2; ++value)
        frames << knob(value);
    frames << service(0);
    // Knobs go out in value order, not chip order: 26 on AAh is followed by 27 on AEh, and 30 on
    // ACh by 31 back on AAh.
    for (int value = Vrx2001AbstractRemoteControl::Com1Volume; value <= Vrx2001AbstractRemoteControl::Nav4Volume;
         ++value)
        frames << knob(value);
    frames << service(1);
    // After writing power-on settings, all eight chips go back to volatile-only access. Without
    // that, the next single knob change would overwrite a power-on setting.
    if (!volatileMemory) {
        for (const char *address : Vrx2001EngineExpanders)
            frames << Vrx001ControlBytes::registerWrite(address, "F4", "01");
        for (const char *address : Vrx2001EnginePotentiometers)
            frames << Vrx001ControlBytes::registerWrite(address, acr.reg, acr.volatileOnly);
    }
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), (Vrx001ControlBytes::frames(frames)));
    // Polling must be running again once the write is over.
    QVERIFY(access->timer()->isActive());

    const QString access0 = volatileMemory ? QStringLiteral("DISABLED") : QStringLiteral("ENABLED");
    QStringList texts{volatileMemory ? "Writing All Values to Volatile Memory..."
                                     : "Writing All Values to Non-Volatile Memory...",
                      QStringLiteral("Initializing Digital Potentiometer Devices EEPROM Read/Writes %1 ...").arg(access0)};
    for (const char *address : Vrx2001EnginePotentiometers)
        texts << potLine.arg(QLatin1String(address), access0);
    // The set-up lines appear a second time, now as DISABLED, for the return to volatile-only
    // access.
    if (!volatileMemory) {
        texts << "Initializing Digital Potentiometer Devices EEPROM Read/Writes DISABLED ...";
        for (const char *address : Vrx2001EnginePotentiometers)
            texts << potLine.arg(QLatin1String(address), QStringLiteral("DISABLED"));
    }
    texts << "Write Finished.";
    const QStringList lines = access->consoleMessages().mid(consoleLines);
    QVERIFY2(CorvaneTest::inOrder(lines, texts), qPrintable(lines.join('\n')));
    QVERIFY(log.contains(Logger::Trace, potLine.arg(QStringLiteral("AE"), access0)));

    // What a power cycle brings back: the knobs written into the power-on settings, else the
    // image's levels; a later single write is the current state only.
    for (const auto &place : Vrx2001EngineWipers)
        access->values().insert(place.value, 0x11);
    // The map holds 11h for every knob, but only this one is written. It is wiper 1 of AEh, which
    // then reads 11h on the second version and tap 08h on the first.
    control->updateDeviceValue(Vrx2001AbstractRemoteControl::Com8Volume);
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xAE, 1, 1)), vrx2001EngineHex(vrx2001EngineTap(version, 0x11)));
    m_sim->powerCycle();
    // Raw wiper bytes as the images hold them, compared with the chip directly and therefore not
    // passed through vrx2001EngineTap().
    const int imageLevel = version == 1 ? 0x40 : 0x80;
    for (const auto &place : Vrx2001EngineWipers) {
        // fromHex() yields a possibly signed char; the cast makes A6h the unsigned address 166.
        const quint8 address = quint8(QByteArray::fromHex(place.address).at(0));
        const quint8 reg = quint8(QByteArray(place.reg).toInt(nullptr, 16));
        // After a power-on write, wiper 28 must show the level from writeAll(), not the 11h sent
        // later. After a volatile write, all the knobs must be back at the image's byte.
        QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, address, reg, 1)),
                 vrx2001EngineHex(volatileMemory ? imageLevel : vrx2001EngineTap(version, 0x40 + place.value)));
    }
    // The power cycle undid the set-up: the next test opens again.
    control->close();
}

void tst_Vrx2001AbstractRemoteControl::readAll_decodesDevices_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("volatileMemory");
    QTest::addColumn<QString>("expanders"); // I/O control of A0h, A2h, A4h (two bytes each)
    QTest::addColumn<QString>("values");    // what they decode to
    QTest::addColumn<QString>("heading");

    QTest::newRow("selector 0, EMER, ICS line low")
        << 1 << true << "81 00 00 00 20 00" << "3=0,18=0,4=0,5=0,6=0,7=0,8=0,9=0,10=0,11=0,20=0,19=1,14=0,15=0,16=0,17=0,13=0,12=0"
        << "Reading All values from Volatile Memory...";
    // Selector 7 is bit 0 of A0h's port 1, and bit 7 clear there means NORM. DFh lacks only bit 5,
    // the watchdog line, which decodes to no value.
    QTest::newRow("selector 7, NORM, centre, every switch on")
        << 1 << true << "00 01 FF 01 DF 00" << "3=7,18=1,4=1,5=1,6=1,7=1,8=1,9=1,10=1,11=1,20=1,19=1,14=1,15=1,16=1,17=1,13=1,12=1"
        << "Reading All values from Volatile Memory...";
    QTest::newRow("selector 8, XMIT line low, power-on settings")
        << 1 << false << "80 00 80 00 01 01" << "3=8,18=0,4=0,5=0,6=0,7=0,8=0,9=0,10=0,11=0,20=1,19=0,14=1,15=0,16=0,17=0,13=0,12=0"
        << "Reading All values from Non-Volatile Memory...";
    // No selector bit is set on A0h or on A4h's port 1; 9 is the position that writes no line
    // either.
    QTest::newRow("no selector line gives 9")
        << 2 << true << "80 00 80 00 80 00" << "3=9,18=0,4=0,5=0,6=0,7=0,8=0,9=0,10=0,11=0,20=1,19=1,14=0,15=0,16=0,17=0,13=0,12=0"
        << "Reading All values from VOLATILE Memory...";
    // 24h sets the lines for positions 2 and 5, and the two port 1 bytes add 7 and 8. The result
    // is 2.
    QTest::newRow("lowest selector line wins, second version, power-on settings")
        << 2 << false << "24 01 42 00 50 01" << "3=2,18=1,4=0,5=1,6=0,7=0,8=0,9=0,10=1,11=0,20=0,19=1,14=0,15=0,16=0,17=0,13=1,12=1"
        << "Reading All values from NON-VOLATILE Memory...";
}

void tst_Vrx2001AbstractRemoteControl::readAll_decodesDevices()
{
    QFETCH(int, version);
    QFETCH(bool, volatileMemory);
    QFETCH(QString, expanders);
    QFETCH(QString, values);
    QFETCH(QString, heading);
    QVERIFY(ensureOpen(version));
    Vrx001ProbeAccess *access = probe(version);
    QVERIFY(m_bench.setLevels(Vrx001ControlBytes::bytes(expanders), 5));
    // Key 40 is none of the decoded values. It must be gone afterwards, which shows that old
    // entries are not merged with the new ones.
    access->values() = Vrx001ControlBytes::values(QStringLiteral("40=1"));
    const int modelWrites = access->modelWrites;
    const int consoleLines = access->consoleMessages().size();
    CorvaneTest::LogCapture log;
    QVERIFY(access->engine()->readAll(volatileMemory));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));

    // The map is replaced whole; the wipers come back on the values they are written from.
    // The first version's taps come back as the levels that write them.
    QString wipers;
    // The taps count from 1 to 20 through the wipers, by chip address and then by register: A6h
    // register 0 holds 1 and AEh register 3 holds 20. Taps 4, 15 and 19 are missing because those
    // wipers belong to no value.
    const QList<QPair<int, int>> tapOfValue{{0, 1},   {2, 2},   {1, 3},   {23, 5},  {24, 6},  {22, 7},
                                            {21, 8},  {26, 9},  {32, 10}, {25, 11}, {31, 12}, {33, 13},
                                            {30, 14}, {34, 16}, {27, 17}, {28, 18}, {29, 20}};
    // On the first version tap 1 is expected as level 2 and tap 20 as level 40; on the second the
    // numbers stay the same.
    for (const auto &value : tapOfValue)
        wipers += QStringLiteral(",%1=%2").arg(value.first).arg(vrx2001EngineLevel(version, value.second));
    QCOMPARE(access->values(), Vrx001ControlBytes::values(values + wipers));
    // The model gets the finished map in one write, not one per device.
    QCOMPARE(access->modelWrites, modelWrites + 1);
    QVERIFY(access->timer()->isActive());

    // Power-on settings: non-volatile access for the read and the I/O control registers.
    const Vrx2001EngineAccess acr = vrx2001EngineAccess(version);
    QStringList frames;
    for (const char *address : Vrx2001EnginePotentiometers)
        frames << Vrx001ControlBytes::registerWrite(address, acr.reg, volatileMemory ? acr.volatileOnly : acr.nonVolatile);
    // A read of the current state takes the expanders' bytes from F8h; a power-on read takes them
    // from F2h, the registers that writes go to.
    const QString ioRegisters = volatileMemory ? QStringLiteral("F8") : QStringLiteral("F2");
    frames << QStringLiteral("53 A0 01 %1 53 A1 02 50").arg(ioRegisters)
           << QStringLiteral("53 A2 01 %1 53 A3 02 50").arg(ioRegisters)
           << QStringLiteral("53 A4 01 %1 53 A5 02 50").arg(ioRegisters);
    // One request per potentiometer fetches its four wipers starting at register 0, including
    // those without a value.
    frames << "53 A6 01 00 53 A7 04 50" << "53 A8 01 00 53 A9 04 50" << "53 AA 01 00 53 AB 04 50"
           << "53 AC 01 00 53 AD 04 50" << "53 AE 01 00 53 AF 04 50";
    // A power-on read opened non-volatile access, so it has to be closed again; a volatile read
    // has already set volatile-only access up front.
    if (!volatileMemory) {
        for (const char *address : Vrx2001EnginePotentiometers)
            frames << Vrx001ControlBytes::registerWrite(address, acr.reg, acr.volatileOnly);
    }
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), (Vrx001ControlBytes::frames(frames)));
    const QStringList lines = access->consoleMessages().mid(consoleLines);
    QVERIFY2(CorvaneTest::inOrder(lines, {heading, "Reading DEVICE A0...", "Reading DEVICE A2...",
                                          "Reading DEVICE A4...", "Reading DEVICE A6...", "Reading DEVICE AE...",
                                          "Read Finished."}),
             qPrintable(lines.join('\n')));
    QVERIFY(log.contains(Logger::Info, heading));
}

void tst_Vrx2001AbstractRemoteControl::readAll_shortReply_leavesModel_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("missingPotentiometer");
    QTest::addColumn<QString>("valuesAfter");
    // After the five potentiometers' verifies, the first expander's reply loses a byte.
    QTest::newRow("short expander reply") << 1 << false << "0=99";
    // AEh does not answer: 16 of the 20 wiper bytes; the map keeps the expanders' values.
    QTest::newRow("potentiometer missing")
        << 2 << true << "3=0,18=0,4=0,5=0,6=0,7=0,8=0,9=0,10=0,11=0,20=0,19=1,14=0,15=0,16=0,17=0,13=0,12=0";
}

void tst_Vrx2001AbstractRemoteControl::readAll_shortReply_leavesModel()
{
    QFETCH(int, version);
    QFETCH(bool, missingPotentiometer);
    QFETCH(QString, valuesAfter);
    // A reply that never comes whole is what this test is about: the program's own window.
    probe(version)->engine()->setReplyWindow(AbstractRemoteControl::ReadTotalMs);
    if (missingPotentiometer) {
        // Builds a unit without AEh by editing the image in memory; the file itself stays as it
        // is.
        QFile file(QFINDTESTDATA(Vrx2001EngineImages[version - 1]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject image = QJsonDocument::fromJson(file.readAll()).object();
        QJsonObject control = image.value(QStringLiteral("control")).toObject();
        QJsonArray devices = control.value(QStringLiteral("devices")).toArray();
        // Makes sure the entry about to be removed really is AEh. With another order of devices
        // the test would otherwise take away the wrong chip.
        QCOMPARE(devices.last().toObject().value(QStringLiteral("address")).toString(), QStringLiteral("AE"));
        devices.removeLast();
        control.insert(QStringLiteral("devices"), devices);
        image.insert(QStringLiteral("control"), control);
        QVERIFY(m_bench.load(version, QJsonDocument(image).toJson()));
        // Opening still succeeds with AEh gone, so the failure shows up only in the read.
        QVERIFY(probe(version)->engine()->open());
        // Drops the bytes of the opening, which would otherwise count as sent by the read.
        m_sim->clearControlReceived();
        QVERIFY(m_bench.setLevels(Vrx001ControlBytes::bytes(QStringLiteral("81 00 00 00 20 00")), 0));
    } else {
        QVERIFY(ensureOpen(version));
        // Counting from 0, replies 0 to 4 are the potentiometers' verifies, so 5 is the reply of
        // A0h.
        m_sim->injectControlFault(SimFaults::Spec{SimFaults::Drop, 5, -1, -1});
    }
    Vrx001ProbeAccess *access = probe(version);
    // A marker entry: it is still there if the map was left alone and gone if the expanders'
    // values replaced it.
    access->values() = Vrx001ControlBytes::values(QStringLiteral("0=99"));
    const int modelWrites = access->modelWrites;
    CorvaneTest::LogCapture log;
    QVERIFY(!access->engine()->readAll(true));
    QVERIFY(log.contains(Logger::Error, QStringLiteral("Rx Timed Out.")));
    QCOMPARE(access->values(), Vrx001ControlBytes::values(valuesAfter));
    // A failed read hands nothing to the model, even where the engine's own map has already
    // changed.
    QCOMPARE(access->modelWrites, modelWrites);
    const QString sent = Vrx001ControlBytes::hex(m_sim->controlReceived());
    // A short expander reply reads no potentiometer.
    QCOMPARE(sent.contains(QStringLiteral("53A60100")), missingPotentiometer);
    // The closing line is printed after a failure too, so it does not tell whether the read
    // worked; the return value does.
    QCOMPARE(access->consoleMessages().constLast(), QStringLiteral("Read Finished."));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Read Finished.")));
    // A failed read must not leave polling stopped.
    QVERIFY(access->timer()->isActive());
    // Closed so that a later ensureOpen() does not carry on with the unit that lacks AEh.
    if (missingPotentiometer)
        access->engine()->close();
}

void tst_Vrx2001AbstractRemoteControl::gpio_reportsTransmitOnly()
{
    QVERIFY(ensureOpen(1));
    Vrx2001AbstractRemoteControl *control = dual(1);
    QSignalSpy tx(control, &Vrx2001AbstractRemoteControl::txActive);
    QSignalSpy call(control, &Vrx2001AbstractRemoteControl::callActive);
    // Bit 6 (a call on the single controllers) means nothing here.
    m_sim->setControlGpioInputs(0x7F);
    // init() has set an interval too long to run out, so polling has to be sped up for the
    // readings to arrive.
    control->setPollInterval(1);
    // 7Fh has bit 7 low, which is reported as not transmitting.
    QVERIFY(tx.wait());
    QVERIFY(!tx.last().at(0).toBool());
    // BFh raises bit 7 and lowers bit 6 in the same step: txActive must turn true while callActive
    // stays silent. Several polls may pass first, hence the retrying check.
    m_sim->setControlGpioInputs(0xBF);
    QTRY_VERIFY(tx.last().at(0).toBool());
    control->setPollInterval(Vrx2001EngineNoPollMs);
    m_sim->setControlGpioInputs(0x3F);
    QCOMPARE(call.size(), 0);

    // A reading without its byte says nothing.
    Vrx2001GpioProbe idle;
    QSignalSpy idleTx(&idle, &Vrx2001AbstractRemoteControl::txActive);
    // An empty reading must neither emit a signal nor be taken as a zero byte, which would report
    // the end of a transmission.
    idle.onGPIORead(QByteArray());
    QCOMPARE(idleTx.size(), 0);
    // 80h has bit 7 set and must give exactly one report, with true. This engine was never opened,
    // so the result comes from the reading alone.
    idle.onGPIORead(QByteArray(1, char(0x80)));
    QCOMPARE(idleTx.size(), 1);
    QVERIFY(idleTx.last().at(0).toBool());
}

// Supplies the program's entry point. The moc file is included after it because the Q_OBJECT class
// is declared in this source file rather than in a header.
CORVANE_TEST_MAIN(tst_Vrx2001AbstractRemoteControl)
#include "tst_vrx2001abstractremotecontrol.moc"
