/*
 * Checks the control engines of both generations byte by byte against a simulated unit. A test
 * sets an engine's values or the simulated chips, runs an operation, and compares the bytes the
 * simulator received with the expected frames, often together with chip memory, console lines and
 * log. One bench holds an engine of each generation and is shared between the tests, so init
 * resets it before each run. Up to the last test the engines run on the test's own thread; the
 * last one builds its own engine with a link thread. The includes are hidden from moc, which needs
 * only the class below.
 */
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "vrx001abstractremotecontrol.h"
#include "vrx001abstractremotecontrolv2.h"

#include "consolewidget.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "productsim.h"
#include "remoteconsole.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx001controlbytes.h"
#include "vrx001engineprobe.h"
#include "windowgapwatch.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#endif

namespace {

// Indexed by generation less 1: the first image belongs to generation 1, the second to generation
// 2.
const char *const Vrx001EngineImages[] = {"../../../../../tools/productsim/images/vrx-001.json",
                                          "../../../../../tools/productsim/images/vrx-001-v2.json"};
// Also appears in the console text that the open test expects, as COM2.
constexpr int Vrx001EngineControlPort = 2;
// A poll interval that never runs out within a test: no poll bytes among a test's own.
constexpr int Vrx001EngineNoPollMs = 3600 * 1000;
// An upper limit only: the QTRY macros go on as soon as their condition holds.
constexpr int Vrx001EngineWaitMs = 5000;
// Polls to wait for before the poll test stops polling. Three polls give two changes of the
// watchdog level to compare.
constexpr int Vrx001EnginePolls = 3;
// The reply window of the test of the window's ticks: a wait held on the window's thread shows as
// a gap at least this long, far beyond what a loaded machine's scheduling makes of the window's
// timer (gaps of 0.6 s seen), and half of it is what the test allows.
constexpr int Vrx001EngineLongReplyWindowMs = 4 * AbstractRemoteControl::ReadTotalMs;

} // namespace

// Qt Test calls the private slots: a slot ending in _data fills the table for the slot of the same
// name, which then runs once per row. Generations are numbered 1 and 2 throughout.
class tst_Vrx001AbstractRemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void open_initialisesInOrder_data();
    void open_initialisesInOrder();
    void expanderWrite_buildsItsBytes_data();
    void expanderWrite_buildsItsBytes();
    void updateDeviceValue_writesItsChip_data();
    void updateDeviceValue_writesItsChip();
    void readAll_decodesChips_data();
    void readAll_decodesChips();
    void readAll_shortExpanderReply_takesNothing();
    void nonVolatile_leavesChipsVolatileOnly_data();
    void nonVolatile_leavesChipsVolatileOnly();
    void writeAll_refusedWrite_logsAndGoesOn();
    void poll_servesWatchDogAndReportsLines_data();
    void poll_servesWatchDogAndReportsLines();
    void readAll_lateByteBefore_isDiscarded();
    void linkThread_windowKeepsTickingWhileTheUnitAnswersFallsSilentAndComesBack_data();
    void linkThread_windowKeepsTickingWhileTheUnitAnswersFallsSilentAndComesBack();

private:
    // Returns a result instead of asserting, because QVERIFY only leaves the function it stands
    // in; the test itself has to wrap this call.
    bool ensureOpen(int generation) { return m_bench.ensureOpen(generation); }
    Vrx001ProbeAccess *probe(int generation) const { return m_bench.probe(generation); }

    Vrx001EngineBench m_bench;
    // Taken from the bench in initTestCase and null before that. It is not deleted here.
    ProductSim *m_sim = nullptr;
};

void tst_Vrx001AbstractRemoteControl::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    // Link threads are switched off before the probes are made here; the last test likewise sets
    // the switch before it builds its engine.
    QVERIFY(m_bench.start({QFINDTESTDATA(Vrx001EngineImages[0]), QFINDTESTDATA(Vrx001EngineImages[1])},
                          Vrx001EngineControlPort,
                          std::make_unique<Vrx001EngineProbe<Vrx001AbstractRemoteControl>>(),
                          std::make_unique<Vrx001EngineProbe<Vrx001AbstractRemoteControlv2>>()));
    m_sim = m_bench.sim();
    QCOMPARE(m_sim->controlPort(), Vrx001EngineControlPort);
    // As made: closed, polling every 400 ms once open, the watchdog line high, no values.
    for (int generation = 1; generation <= 2; ++generation) {
        // The checks look at an engine nobody has opened yet, so they have to run before any test
        // does.
        Vrx001ProbeAccess *access = probe(generation);
        QVERIFY(!access->engine()->isOpen());
        QVERIFY(!access->timer()->isActive());
        QCOMPARE(access->engine()->pollInterval(), 400);
        // The level starts at 1, so the first watchdog service drives the line low.
        QCOMPARE(access->watchDogLevel(), 1);
        QVERIFY(access->values().isEmpty());
    }
}

void tst_Vrx001AbstractRemoteControl::cleanupTestCase()
{
    m_bench.stop();
}

// Qt Test runs this before every data row, not just before every test. The long poll interval
// keeps poll bytes out of the frames that are compared.
void tst_Vrx001AbstractRemoteControl::init()
{
    m_bench.reset(Vrx001EngineNoPollMs);
}

// The generations differ in the number of the access control register, in the byte that makes
// writes volatile only, and in the wording of the console line. The expected frames and texts are
// put together from these columns.
void tst_Vrx001AbstractRemoteControl::open_initialisesInOrder_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<bool>("paced");
    QTest::addColumn<QString>("acr");         // the potentiometers' access control register
    QTest::addColumn<QString>("volatileOnly"); // its byte for volatile writes only
    QTest::addColumn<QString>("potLine");
    // At the bridge's real byte time once: replies come in pieces while the engine polls.
    QTest::newRow("first generation, paced")
        << 1 << true << "10" << "C0" << "Initializing Digital Potentiometer Device %1 EEPROM Read/Writes DISABLED ...";
    QTest::newRow("second generation")
        << 2 << false << "08" << "80"
        << "Initializing Digital Potentiometer Device %1 NON-VOLATILE Read/Writes DISABLED ...";
}

// Opens the link to a freshly loaded unit and checks the whole set-up: the exact bytes in their
// order, the resulting chip state, the console lines and the log.
void tst_Vrx001AbstractRemoteControl::open_initialisesInOrder()
{
    QFETCH(int, generation);
    QFETCH(bool, paced);
    QFETCH(QString, acr);
    QFETCH(QString, volatileOnly);
    QFETCH(QString, potLine);
    // A unit as it leaves the factory.
    QVERIFY(m_bench.load(generation));
    Vrx001ProbeAccess *access = probe(generation);
    Vrx001AbstractRemoteControl *control = access->engine();
    // The watchdog is on and its level is 1 at the start; the alternating bytes expected below
    // depend on both.
    access->watchDog = true;
    access->watchDogLevel() = 1;
    if (paced)
        m_sim->setDelivery(ProductSim::Paced);
    // Cleared just before opening, so that the comparison covers the bytes of this one call to
    // open and nothing earlier.
    m_sim->clearControlReceived();
    // The probe keeps its console lines from test to test; the count marks where the lines of this
    // test begin.
    const int consoleLines = access->consoleMessages().size();
    CorvaneTest::LogCapture log;
    QVERIFY(control->open());
    QVERIFY(access->timer()->isActive());

    // Two watchdog services (line 5 of A4h low, high), the expanders volatile-only, a service,
    // the potentiometers volatile-only. Code 16 missing counts as 0: line 7 of A4h low.
    QStringList frames{QStringLiteral("57 02 55 03 55 50")};
    frames << Vrx001ControlBytes::expanderWrite("A4", "40 00") << Vrx001ControlBytes::expanderWrite("A4", "60 00");
    for (const char *address : {"A0", "A2", "A4"})
        frames << Vrx001ControlBytes::registerWrite(address, "F4", "01");
    // The third service takes the level from 1 to 0 again, which is why the line is low here.
    frames << Vrx001ControlBytes::expanderWrite("A4", "40 00");
    for (const char *address : {"A6", "A8", "AA", "AC"})
        frames << Vrx001ControlBytes::registerWrite(address, acr, volatileOnly);
    // Compared with retries, since the simulator may still be taking in bytes, above all in the
    // paced run.
    QTRY_COMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), (Vrx001ControlBytes::frames(frames)));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    // Three services from a starting level of 1 give 0, 1, 0.
    QCOMPARE(access->watchDogLevel(), 0);
    for (const quint8 address : {0xA0, 0xA2, 0xA4})
        QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, address, 0xF4, 1)), QStringLiteral("01"));

    // Only the lines added since open was called.
    const QStringList lines = access->consoleMessages().mid(consoleLines);
    QStringList texts{"Opening Remote Control on COM2...", "Resetting Product...", "Initializing...",
                      "Initializing BUS MASTER...", "Tx: 570255035550",
                      "Initializing I/O Expander Devices EEPROM Writes DISABLED ...",
                      "Initializing I/O Expander Device A0 EEPROM Writes DISABLED ...",
                      "Writing DEVICE A0 Configuration Register...", "Verify OK.",
                      "Initializing I/O Expander Device A2 EEPROM Writes DISABLED ...",
                      "Initializing I/O Expander Device A4 EEPROM Writes DISABLED ...",
                      "Initializing Digital Potentiometer Devices EEPROM Read/Writes DISABLED ..."};
    for (const char *address : {"A6", "A8", "AA", "AC"})
        texts << potLine.arg(QLatin1String(address)) << QStringLiteral("Verify OK.");
    texts << "Initializing Finished." << "Remote Control Ready.";
    QVERIFY2(CorvaneTest::inOrder(lines, texts), qPrintable(lines.join('\n')));
    // The watchdog's services reach the log only.
    QVERIFY(!lines.contains(QStringLiteral("Serving watchdog timer...")));
    // One trace line for each of the three services in the expected frames.
    QCOMPARE(log.count(Logger::Trace, QStringLiteral("Serving watchdog timer...")), 3);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Initializing...")));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Initializing Finished.")));
}

void tst_Vrx001AbstractRemoteControl::expanderWrite_buildsItsBytes_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("watchDogLevel");
    QTest::addColumn<QString>("ioControl"); // I/O control 0 and 1 written

    QTest::newRow("code 3 = 2, code 15 missing") << 0 << "3=2" << 1 << "84 01";
    QTest::newRow("code 3 = 5: no selector line") << 0 << "3=5" << 1 << "80 01";
    QTest::newRow("code 3 = -1: no selector line") << 0 << "3=-1,15=0" << 1 << "80 01";
    QTest::newRow("code 15 = 1 clears line 7") << 0 << "3=4,15=1" << 1 << "10 00";
    QTest::newRow("code 15 = 2 counts as off") << 0 << "3=0,15=2" << 1 << "81 01";
    QTest::newRow("device 1 from C0h") << 1 << "17=1" << 1 << "C0 01";
    QTest::newRow("codes 4-9 only for exactly 1") << 1 << "4=1,5=2,6=-1,7=1,9=1,17=1" << 1 << "E9 01";
    QTest::newRow("code 17 = 0 clears line 7 of A2h") << 1 << "4=1,17=0" << 1 << "41 00";
    QTest::newRow("code 17 missing counts as 0") << 1 << "5=1" << 1 << "42 00";
    QTest::newRow("device 2 from E0h") << 2 << "16=1" << 1 << "E0 01";
    QTest::newRow("codes 10-14 only for exactly 1") << 2 << "10=1,11=2,12=1,13=-1,14=1,16=1" << 1 << "F5 01";
    QTest::newRow("code 16 = 0 clears line 7 of A4h") << 2 << "13=1,16=0" << 1 << "68 00";
    QTest::newRow("watchdog state 0 clears line 5") << 2 << "16=1" << 0 << "C0 01";
}

// Writes one expander straight from a prepared value map and compares both the frames sent and the
// chip's registers.
void tst_Vrx001AbstractRemoteControl::expanderWrite_buildsItsBytes()
{
    QFETCH(int, device);
    QFETCH(QString, values);
    QFETCH(int, watchDogLevel);
    QFETCH(QString, ioControl);
    QVERIFY(ensureOpen(1));
    Vrx001ProbeAccess *access = probe(1);
    // Replaces the whole map, so a code missing from the row's text is really missing and its
    // default is put to the test.
    access->values() = Vrx001ControlBytes::values(values);
    access->watchDogLevel() = watchDogLevel;
    CorvaneTest::LogCapture log;
    // The expanders are two addresses apart: device 0 is A0, device 1 is A2 and device 2 is A4.
    const QString address = QStringLiteral("A%1").arg(device * 2);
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
    // Compared without retries: the expected frames end with reading the chip back, so the unit
    // must have had every byte before the call returned.
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()),
             (Vrx001ControlBytes::frames(Vrx001ControlBytes::expanderWrite(address, ioControl))));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    // The frame writes four bytes from F0h on, FF 01 and then the two I/O control bytes, so these
    // are found at F2h and F3h.
    QCOMPARE(m_sim->readControlMemory(0, quint8(0xA0 + device * 2), 0xF2, 2), Vrx001ControlBytes::bytes(ioControl));
    // Writing the line leaves the watchdog's state alone.
    QCOMPARE(access->watchDogLevel(), watchDogLevel);
}

// Lists for each code the chip that has to be written, including the codes that must write
// nothing.
void tst_Vrx001AbstractRemoteControl::updateDeviceValue_writesItsChip_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("frames");

    // Every code c holds 10h + c: no selector line, no switch at exactly 1 or 0. The first
    // generation's wipers have 128 taps: a knob's byte goes out halved (rounded), the second
    // generation's whole.
    const auto wiper = [](const char *address, const char *reg, int code, int generation = 1) {
        const int level = 0x10 + code;
        // Scales 0 to 255 onto 0 to 127, rounded to the nearest tap. Code 0 holds 16: 16 * 127 +
        // 127 is 2159, and divided by 255 that gives tap 8. The level 255 gives 127.
        const int tap = generation == 1 ? (level * 127 + 127) / 255 : level;
        return Vrx001ControlBytes::registerWrite(QLatin1String(address), QLatin1String(reg),
                                   QStringLiteral("%1").arg(tap, 2, 16, QLatin1Char('0')).toUpper());
    };
    // The wiper registers do not follow the order of the codes: code 2 is register 01 of A6h and
    // code 1 is register 02. Register 03 of A6h and register 02 of ACh have no code.
    const struct
    {
        const char *address;
        const char *reg;
        int code;
    } wipers[] = {{"A6", "00", 0},  {"A6", "01", 2},  {"A6", "02", 1},  {"A8", "00", 20}, {"A8", "01", 21},
                  {"A8", "02", 19}, {"A8", "03", 18}, {"AA", "00", 23}, {"AA", "01", 25}, {"AA", "02", 22},
                  {"AA", "03", 24}, {"AC", "00", 26}, {"AC", "01", 28}, {"AC", "03", 27}};
    for (const auto &place : wipers) {
        QTest::addRow("code %d: %s wiper %s", place.code, place.address, place.reg)
            << 1 << place.code << wiper(place.address, place.reg, place.code);
    }
    // Three samples, codes 1, 21 and 27 on three different chips, are enough to show that the
    // second generation sends the level unscaled.
    for (const auto &place : {wipers[2], wipers[4], wipers[13]}) {
        QTest::addRow("second generation, code %d", place.code)
            << 2 << place.code << wiper(place.address, place.reg, place.code, 2);
    }
    // With every code at 10h + c the switches are neither 1 nor 0 and the selector is out of
    // range, so each expander gets its starting byte: 80h, C0h or E0h.
    const QStringList a0 = Vrx001ControlBytes::expanderWrite("A0", "80 01");
    const QStringList a2 = Vrx001ControlBytes::expanderWrite("A2", "C0 01");
    const QStringList a4 = Vrx001ControlBytes::expanderWrite("A4", "E0 01");
    QTest::newRow("code 3: A0h") << 1 << 3 << a0;
    QTest::newRow("code 15: A0h") << 1 << 15 << a0;
    QTest::newRow("code 4: A2h") << 1 << 4 << a2;
    QTest::newRow("code 9: A2h") << 1 << 9 << a2;
    QTest::newRow("code 10: A4h") << 1 << 10 << a4;
    QTest::newRow("code 14: A4h") << 1 << 14 << a4;
    // The one code here that writes two expanders, and the order of the two is part of what is
    // expected.
    QTest::newRow("code 16: A2h, then A4h") << 1 << 16 << a2 + a4;
    QTest::newRow("code 17: nothing") << 1 << 17 << QStringList();
    // Codes outside the known range must be passed over without a byte on the line.
    QTest::newRow("code -1: nothing") << 1 << -1 << QStringList();
    QTest::newRow("code 29: nothing") << 1 << 29 << QStringList();
}

// Changes a single code and checks that its chip, and no other, is written.
void tst_Vrx001AbstractRemoteControl::updateDeviceValue_writesItsChip()
{
    QFETCH(int, generation);
    QFETCH(int, code);
    QFETCH(QStringList, frames);
    QVERIFY(ensureOpen(generation));
    Vrx001ProbeAccess *access = probe(generation);
    // Fills every code from 0 to 28 with a value of its own, so a wiper written from the wrong
    // code would show in the frames.
    for (int value = 0; value <= 28; ++value)
        access->values().insert(value, 0x10 + value);
    access->watchDogLevel() = 1;
    const int consoleLines = access->consoleMessages().size();
    CorvaneTest::LogCapture log;
    access->engine()->updateDeviceValue(Vrx001AbstractRemoteControl::Values(code));
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), (Vrx001ControlBytes::frames(frames)));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    // Console lines have to appear exactly when something was sent: a code that writes nothing
    // also says nothing.
    QCOMPARE(access->consoleMessages().size() == consoleLines, frames.isEmpty());
    // Each write reached its chip.
    QCOMPARE(m_bench.missingWrite(frames), QString());
}

// The I/O lines are decoded back into codes, the reverse of what the expander writes do.
void tst_Vrx001AbstractRemoteControl::readAll_decodesChips_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<QString>("expanders"); // I/O lines of A0h, A2h, A4h (two bytes each)
    QTest::addColumn<QString>("codes");     // what the expanders decode to

    QTest::newRow("no selector line, A2h line 7 clear")
        << 1 << "00 01 41 00 80 01" << "3=5,15=1,4=1,5=0,6=0,7=0,8=0,9=0,17=0,16=1,10=0,11=0,12=0,13=0,14=0";
    QTest::newRow("lowest selector line, both lines 7 set")
        << 1 << "94 01 BF 01 9F 01" << "3=2,15=0,4=1,5=1,6=1,7=1,8=1,9=1,17=1,16=1,10=1,11=1,12=1,13=1,14=1";
    QTest::newRow("A2h line 7 set, A4h clear")
        << 1 << "81 01 80 01 00 00" << "3=0,15=0,4=0,5=0,6=0,7=0,8=0,9=0,17=1,16=0,10=0,11=0,12=0,13=0,14=0";
    QTest::newRow("second generation")
        << 2 << "10 00 2A 00 FF 01" << "3=4,15=1,4=0,5=1,6=0,7=1,8=0,9=1,17=0,16=1,10=1,11=1,12=1,13=1,14=1";
}

// Sets the simulated chips, reads everything back and checks the decoded map, the single update of
// the model and the frames sent.
void tst_Vrx001AbstractRemoteControl::readAll_decodesChips()
{
    QFETCH(int, generation);
    QFETCH(QString, expanders);
    QFETCH(QString, codes);
    QVERIFY(ensureOpen(generation));
    Vrx001ProbeAccess *access = probe(generation);
    QVERIFY(m_bench.setLevels(Vrx001ControlBytes::bytes(expanders), 4));
    // Code 40 is none that a read gives; if it is still there afterwards, the read has merged into
    // the old map and not replaced it.
    access->values() = Vrx001ControlBytes::values(QStringLiteral("40=1"));
    const int modelWrites = access->modelWrites;
    const int consoleLines = access->consoleMessages().size();
    CorvaneTest::LogCapture log;
    QVERIFY(access->engine()->readAll(true));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));

    // The map is replaced whole; the wipers come back on the codes they are written from, the
    // first generation's taps as the knob levels that write them.
    QString wipers;
    // The expected taps count through the registers of A6h to ACh, four to a chip, from 1 to 16.
    // Taps 4 and 15 are left out because no code uses those two registers.
    const QList<QPair<int, int>> tapOfCode{{0, 1},  {2, 2},   {1, 3},   {20, 5},  {21, 6},  {19, 7},  {18, 8},
                                           {23, 9}, {25, 10}, {22, 11}, {24, 12}, {26, 13}, {28, 14}, {27, 16}};
    // The first generation's tap is scaled back to a level, rounded. Tap 16 gives (16 * 255 + 63)
    // / 127 = 32, and writing 32 gives (32 * 127 + 127) / 255 = 16 again, so reading and writing
    // back does not move the wiper.
    for (const auto &code : tapOfCode)
        wipers += QStringLiteral(",%1=%2").arg(code.first).arg(generation == 1 ? (code.second * 255 + 63) / 127 : code.second);
    QCOMPARE(access->values(), Vrx001ControlBytes::values(codes + wipers));
    // The model is updated once, after the complete read, and not once per chip.
    QCOMPARE(access->modelWrites, modelWrites + 1);
    QVERIFY(access->timer()->isActive());

    // The potentiometers stay volatile-only; the pin levels are read, then the wipers.
    const QString acr = generation == 1 ? QStringLiteral("10") : QStringLiteral("08");
    const QString volatileOnly = generation == 1 ? QStringLiteral("C0") : QStringLiteral("80");
    QStringList frames;
    for (const char *address : {"A6", "A8", "AA", "AC"})
        frames << Vrx001ControlBytes::registerWrite(address, acr, volatileOnly);
    // Each expander gives two bytes from F8h, the pin levels. The second address of a read is the
    // chip's address plus 1, the read form on the bus.
    frames << "53 A0 01 F8 53 A1 02 50" << "53 A2 01 F8 53 A3 02 50" << "53 A4 01 F8 53 A5 02 50";
    frames << "53 A6 01 00 53 A7 04 50" << "53 A8 01 00 53 A9 04 50" << "53 AA 01 00 53 AB 04 50"
           << "53 AC 01 00 53 AD 04 50";
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), (Vrx001ControlBytes::frames(frames)));
    // The first line differs between the generations in the case of one word, so the expected text
    // is chosen by generation.
    const QStringList lines = access->consoleMessages().mid(consoleLines);
    QVERIFY2(CorvaneTest::inOrder(lines, {generation == 1 ? "Reading All values from Volatile Memory..."
                                                          : "Reading All values from VOLATILE Memory...",
                                          "Reading DEVICE A0...", "Reading DEVICE A2...", "Reading DEVICE A4...",
                                          "Reading DEVICE A6...", "Reading DEVICE AC...", "Read Finished."}),
             qPrintable(lines.join('\n')));
}

// A read that breaks off must leave both the value map and the model as they were.
void tst_Vrx001AbstractRemoteControl::readAll_shortExpanderReply_takesNothing()
{
    QVERIFY(ensureOpen(1));
    Vrx001ProbeAccess *access = probe(1);
    // A marker value that no successful read would leave behind.
    access->values() = Vrx001ControlBytes::values(QStringLiteral("0=99"));
    const int modelWrites = access->modelWrites;
    // A reply that never comes whole is what this test is about: the program's own window.
    access->engine()->setReplyWindow(AbstractRemoteControl::ReadTotalMs);
    // After the four potentiometers' verifies, the first expander's reply loses a byte.
    m_sim->injectControlFault(SimFaults::Spec{SimFaults::Drop, 4, -1, -1});
    CorvaneTest::LogCapture log;
    // The failure is returned to the caller and logged as one time-out, with no further errors
    // after it.
    QVERIFY(!access->engine()->readAll(true));
    QCOMPARE(log.messages(Logger::Error), QStringList{QStringLiteral("Rx Timed Out.")});
    QCOMPARE(access->values(), Vrx001ControlBytes::values(QStringLiteral("0=99")));
    QCOMPARE(access->modelWrites, modelWrites);
    const QString sent = Vrx001ControlBytes::hex(m_sim->controlReceived());
    // The first potentiometer is never asked for its wipers: the read stops at the failed
    // expander.
    QVERIFY2(!sent.contains(QStringLiteral("53A60100")), qPrintable(sent));
    // The closing line comes after a failed read too, so it does not tell whether the read
    // succeeded; the return value does.
    QCOMPARE(access->consoleMessages().constLast(), QStringLiteral("Read Finished."));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Read Finished.")));
    // Polling has to be running again after a failure, not just after a success.
    QVERIFY(access->timer()->isActive());
}

// Each row gives the access control byte that opens stored access and the one that closes it
// again, such as 40 and C0 in the first generation.
void tst_Vrx001AbstractRemoteControl::nonVolatile_leavesChipsVolatileOnly_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("acr");
    QTest::addColumn<QString>("nonVolatile");
    QTest::addColumn<QString>("volatileOnly");
    QTest::newRow("first generation, write all") << 1 << true << "10" << "40" << "C0";
    QTest::newRow("first generation, read all") << 1 << false << "10" << "40" << "C0";
    QTest::newRow("second generation, read all") << 2 << false << "08" << "00" << "80";
}

// Runs a read or write of the stored values and checks that the chips are put back to
// volatile-only access afterwards, so that later live changes do not reach the stored settings.
void tst_Vrx001AbstractRemoteControl::nonVolatile_leavesChipsVolatileOnly()
{
    QFETCH(int, generation);
    QFETCH(bool, write);
    QFETCH(QString, acr);
    QFETCH(QString, nonVolatile);
    QFETCH(QString, volatileOnly);
    QVERIFY(ensureOpen(generation));
    Vrx001ProbeAccess *access = probe(generation);
    Vrx001AbstractRemoteControl *control = access->engine();
    // Code 0 holds 17, so the first generation's write stores tap (17 * 127 + 127) / 255 = 8.
    access->values() = Vrx001ControlBytes::values(QStringLiteral("0=17,3=1,16=1,17=1"));
    CorvaneTest::LogCapture log;
    if (write)
        control->writeAll(false);
    else
        QVERIFY(control->readAll(false));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));

    const QString sent = Vrx001ControlBytes::hex(m_sim->controlReceived());
    // A write opens all three expanders before the first potentiometer. A read leaves the
    // expanders' setting alone and begins with the potentiometer at A6h.
    QStringList opening;
    if (write) {
        opening << Vrx001ControlBytes::registerWrite("A0", "F4", "00") << Vrx001ControlBytes::registerWrite("A2", "F4", "00")
                << Vrx001ControlBytes::registerWrite("A4", "F4", "00");
    }
    opening << Vrx001ControlBytes::registerWrite("A6", acr, nonVolatile);
    QVERIFY2(sent.startsWith((Vrx001ControlBytes::frames(opening))), qPrintable(sent));
    // A stored read takes the I/O control bytes from F2h, whereas the volatile read takes the pin
    // levels from F8h.
    if (!write)
        QVERIFY(sent.contains((Vrx001ControlBytes::frames({"53 A0 01 F2 53 A1 02 50"}))));
    // The closing frames have to be the very last ones sent, which is why the end of the traffic
    // is compared.
    QStringList closing;
    if (write) {
        closing << Vrx001ControlBytes::registerWrite("A0", "F4", "01") << Vrx001ControlBytes::registerWrite("A2", "F4", "01")
                << Vrx001ControlBytes::registerWrite("A4", "F4", "01");
    }
    for (const char *address : {"A6", "A8", "AA", "AC"})
        closing << Vrx001ControlBytes::registerWrite(address, acr, volatileOnly);
    QVERIFY2(sent.endsWith((Vrx001ControlBytes::frames(closing))), qPrintable(sent));
    for (const quint8 address : {0xA0, 0xA2, 0xA4})
        QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, address, 0xF4, 1)), QStringLiteral("01"));

    // A later change is the current state only: a power cycle brings back the stored wiper (the
    // first generation's tap of the knob's level).
    const auto tap = [generation](int level) { return char(generation == 1 ? (level * 127 + 127) / 255 : level); };
    // Flipping the low four bits gives a level that is certain to differ. In the write run 17
    // becomes 30, which moves the tap from 8 to 15, so the change survives the first generation's
    // scaling.
    const int stored = access->values().value(Vrx001AbstractRemoteControl::RxVolume).toInt();
    access->values().insert(Vrx001AbstractRemoteControl::RxVolume, stored ^ 0x0F);
    control->updateDeviceValue(Vrx001AbstractRemoteControl::RxVolume);
    QCOMPARE(m_sim->readControlMemory(0, 0xA6, 0, 1), QByteArray(1, tap(stored ^ 0x0F)));
    // A power cycle drops the volatile wiper and loads the stored one, so this shows whether the
    // change above was kept out of the stored settings.
    m_sim->powerCycle();
    QCOMPARE(m_sim->readControlMemory(0, 0xA6, 0, 1), QByteArray(1, tap(stored)));
    // The power cycle undid the set-up: the next test opens again.
    control->close();
}

// One write that does not take must be reported and counted, while the rest of the sequence is
// still sent.
void tst_Vrx001AbstractRemoteControl::writeAll_refusedWrite_logsAndGoesOn()
{
    // A unit whose line 7 of A2h is held low outside.
    QFile file(QFINDTESTDATA(Vrx001EngineImages[0]));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject image = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject control = image.value(QStringLiteral("control")).toObject();
    QJsonArray devices = control.value(QStringLiteral("devices")).toArray();
    // Qt's JSON values are copies, so the changed device is put back into the array, the array
    // into the control object and that into the image.
    QJsonObject a2 = devices.at(1).toObject();
    // Makes sure that index 1 really is the expander at A2h before it is changed.
    QCOMPARE(a2.value(QStringLiteral("address")).toString(), QStringLiteral("A2"));
    // 7Fh has bit 7 clear: the line reads low whatever the engine writes to it.
    a2.insert(QStringLiteral("inputs"), QStringLiteral("7F 01"));
    devices.replace(1, a2);
    control.insert(QStringLiteral("devices"), devices);
    image.insert(QStringLiteral("control"), control);
    QVERIFY(m_bench.load(1, QJsonDocument(image).toJson()));

    Vrx001ProbeAccess *access = probe(1);
    QVERIFY(access->engine()->open());
    access->values() = Vrx001ControlBytes::values(QStringLiteral("17=1,16=1"));
    m_sim->clearControlReceived();
    const int consoleLines = access->consoleMessages().size();
    CorvaneTest::LogCapture log;
    access->engine()->writeAll(true);
    // It ends failed, never finished.
    QCOMPARE(log.messages(Logger::Error),
             (QStringList{QStringLiteral("Verify failed on DEVICE A2! IOCtrl 0: Write=C0 Read=40"),
                          QStringLiteral("Write Failed: 1 writes not verified.")}));
    QCOMPARE(access->consoleMessages().constLast(), QStringLiteral("Write Failed: 1 writes not verified."));
    QVERIFY(!access->consoleMessages().mid(consoleLines).contains(QStringLiteral("Write Finished.")));
    // The sequence went on past the refused write.
    const QString sent = Vrx001ControlBytes::hex(m_sim->controlReceived());
    // The frame whose line is held low; its place in the traffic is the mark for what has to
    // follow it.
    const int refused = sent.indexOf((Vrx001ControlBytes::frames({"53 A2 05 F0 FF 01 C0 01 50"})));
    QVERIFY(refused >= 0);
    // The search for A4h starts at that mark, so an earlier write of A4h would not satisfy it.
    QVERIFY(sent.indexOf(QStringLiteral("53A405F0"), refused) > refused);
    // The last wiper register was written too. Code 27 is missing from the map and goes out as 0.
    QVERIFY(sent.contains((Vrx001ControlBytes::frames(Vrx001ControlBytes::registerWrite("AC", "03", "00")))));
    QVERIFY(access->timer()->isActive());
    access->engine()->close();
}

void tst_Vrx001AbstractRemoteControl::poll_servesWatchDogAndReportsLines_data()
{
    QTest::addColumn<bool>("watchDog");
    QTest::newRow("watchdog on") << true;
    QTest::newRow("watchdog off") << false;
}

// Lets the engine poll at its real interval, then takes the recorded traffic apart and checks that
// a closed link stays quiet.
void tst_Vrx001AbstractRemoteControl::poll_servesWatchDogAndReportsLines()
{
    QFETCH(bool, watchDog);
    QVERIFY(ensureOpen(1));
    Vrx001ProbeAccess *access = probe(1);
    Vrx001AbstractRemoteControl *control = access->engine();
    access->watchDog = watchDog;
    access->values() = Vrx001ControlBytes::values(QStringLiteral("16=1"));
    // GPIO 7: transmitting; GPIO 6: a call.
    m_sim->setControlGpioInputs(0xFF);
    // Puts GPIO 6 and 7 back to low even when a check fails and leaves the function early.
    auto restore = qScopeGuard([this] { m_sim->setControlGpioInputs(0x3F); });
    QSignalSpy tx(control, &Vrx001AbstractRemoteControl::txActive);
    QSignalSpy call(control, &Vrx001AbstractRemoteControl::callActive);
    // Has to come before the interval is shortened, so that the traffic starts with a whole poll.
    m_sim->clearControlReceived();
    control->setPollInterval(Vrx001AbstractRemoteControl::PollInterval);
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->controlReceived().count(Vrx001ControlBytes::bytes("4950")) >= Vrx001EnginePolls,
                             Vrx001EngineWaitMs);
    // Stops further polls, so that the traffic and the signal counts taken next belong to the same
    // number of polls.
    control->setPollInterval(Vrx001EngineNoPollMs);

    const QString sent = Vrx001ControlBytes::hex(m_sim->controlReceived());
    // A poll is the two bytes 49 50, so counting them counts the polls.
    const int polls = m_sim->controlReceived().count(Vrx001ControlBytes::bytes("4950"));
    if (watchDog) {
        // Each poll serves the watchdog first: line 5 of A4h changes level every time.
        static const QRegularExpression service(
            QStringLiteral("53A405F0FF01([0-9A-F]{2})0150" "53A401F853A50250" "4950"));
        // The level carried by each service, taken from bit 5 (20h) of the first I/O control byte.
        QList<int> levels;
        int covered = 0;
        for (auto it = service.globalMatch(sent); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // Each match has to start where the one before ended, so bytes between two polls are
            // caught and not skipped over.
            QCOMPARE(match.capturedStart(), covered);
            covered = match.capturedEnd();
            levels << ((match.captured(1).toInt(nullptr, 16) & 0x20) ? 1 : 0);
        }
        // Nothing may follow the last match, and there has to be one service for each poll.
        QCOMPARE(covered, sent.size());
        QCOMPARE(levels.size(), polls);
        // Starts at the second level, since each one is compared with the one before it.
        for (int i = 1; i < levels.size(); ++i)
            QCOMPARE(levels.at(i), 1 - levels.at(i - 1));
    } else {
        // With the watchdog off, the traffic is nothing but poll requests.
        QCOMPARE(sent, QStringLiteral("4950").repeated(polls));
    }
    // Both lines reported on every poll, changed or not.
    QCOMPARE(tx.size(), polls);
    QCOMPARE(call.size(), polls);
    for (int i = 0; i < polls; ++i) {
        QVERIFY(tx.at(i).at(0).toBool());
        QVERIFY(call.at(i).at(0).toBool());
    }

    // Closed: no poll runs, and one asked for sends nothing; nor do reads and writes of all.
    control->close();
    // The timer has to be stopped by close; the calls after it then check that each operation also
    // refuses by itself on a closed link.
    QVERIFY(!access->timer()->isActive());
    m_sim->clearControlReceived();
    access->pollOnce();
    QVERIFY(!control->readAll(true));
    control->writeAll(false);
    QVERIFY(m_sim->controlReceived().isEmpty());
    QVERIFY(!access->timer()->isActive());
    // The poll asked for after closing has not raised a signal either.
    QCOMPARE(tx.size(), polls);
}

// A stray byte left in the line would shift every byte of the next reply, so a read has to empty
// the line before its first request.
void tst_Vrx001AbstractRemoteControl::readAll_lateByteBefore_isDiscarded()
{
    QVERIFY(ensureOpen(1));
    Vrx001ProbeAccess *access = probe(1);
    // A byte the unit sent after its wait ended lies in the line when the read starts.
    QVERIFY(m_sim->sendControlBytes(QByteArray(1, char(0x5A))));
    // Waits until the byte is really in the port's buffer. Were the read to start earlier, the
    // byte could arrive in the middle of a reply and the test would check something else.
    QTRY_VERIFY_WITH_TIMEOUT(access->serial()->port()->bytesAvailable() > 0
                                 || access->serial()->port()->waitForReadyRead(10),
                             Vrx001EngineWaitMs);
    CorvaneTest::LogCapture log;
    QVERIFY(access->engine()->readAll(true));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    // The discarded byte is logged at trace level, while the error list stays empty.
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("Rx discarded: 5A")));
    QCOMPARE(access->modelWrites > 0, true);
}

void tst_Vrx001AbstractRemoteControl::linkThread_windowKeepsTickingWhileTheUnitAnswersFallsSilentAndComesBack_data()
{
    QTest::addColumn<int>("generation");
    QTest::newRow("first generation") << 1;
    QTest::newRow("second generation") << 2;
}

// Measures the longest time the window's thread goes without a tick in three phases: the unit
// answering, silent and answering again. Waiting on the line belongs to the engine's own thread,
// so no phase may show a gap near the reply window.
void tst_Vrx001AbstractRemoteControl::linkThread_windowKeepsTickingWhileTheUnitAnswersFallsSilentAndComesBack()
{
    QFETCH(int, generation);
    QVERIFY(m_bench.load(generation));
    // As the program has it: the engine on a thread of its own, polling, the real waits.
    AbstractRemoteControl::setLinkThreads(true);
    auto restore = qScopeGuard([] { AbstractRemoteControl::setLinkThreads(false); });
    // Declared after the guard and so destroyed before it: the engine is gone by the time link
    // threads are switched off again.
    std::unique_ptr<Vrx001ProbeAccess> access;
    if (generation == 1)
        access = std::make_unique<Vrx001EngineProbe<Vrx001AbstractRemoteControl>>();
    else
        access = std::make_unique<Vrx001EngineProbe<Vrx001AbstractRemoteControlv2>>();
    Vrx001AbstractRemoteControl *control = access->engine();
    // Without a thread of its own the engine would wait on this thread, and the test would not be
    // measuring what it is meant to.
    QVERIFY(control->hasLinkThread());
    control->setPollInterval(Vrx001AbstractRemoteControl::PollInterval);
    // The longer window makes one wait held on this thread stand out clearly from ordinary
    // scheduling delays.
    control->setReplyWindow(Vrx001EngineLongReplyWindowMs);
    access->watchDog = true;
    // What the link reports, as the window gets it: the lines a poll reads, the console.
    int polls = 0;
    QStringList console;
    // Lives on the test's thread, so the functions connected with it run there and can change the
    // counter and the list without a lock. It is declared after both and is destroyed first.
    QObject reports;
    connect(control, &Vrx001AbstractRemoteControl::txActive, &reports, [&polls] { ++polls; });
    connect(control, &AbstractRemoteControl::consoleLine, &reports, [&console](const QString &line) { console << line; });
    // Counts the console lines that contain the text. The counts run over the whole test, so the
    // phases below compare with earlier counts.
    const auto said = [&console](const QString &text) { return console.filter(text).size(); };
    const QString finished = QStringLiteral("Current Settings Finished.");
    const QString failed = QStringLiteral("*** Error Reading");

    CorvaneTest::WindowGapWatch window;
    // The click that opens the link waits for the port to open, and no more.
    QVERIFY(control->open());
    QVERIFY(control->isOpen());
    // Opening is allowed to hold the window, so the measurement starts after it.
    window.restart();
    QTRY_VERIFY_WITH_TIMEOUT(said(QStringLiteral("Remote Control Ready.")) > 0, Vrx001EngineWaitMs);
    // The unit answers: polls and a read of every value.
    control->readSettingsFromVolatileMemory();
    QTRY_COMPARE_WITH_TIMEOUT(said(finished), 1, Vrx001EngineWaitMs);
    // Waiting for one more poll after the read shows that polling goes on once the read is done.
    const int answered = polls;
    QTRY_VERIFY_WITH_TIMEOUT(polls > answered, Vrx001EngineWaitMs);
    const qint64 answering = window.takeLongestGapMs();

    // Silent: every poll and the read wait their whole reply window, and the read fails.
    m_sim->injectControlFault({ProductSim::Silence});
    // Restarted for each phase, so a long gap can be put down to the phase it happened in.
    window.restart();
    control->readSettingsFromVolatileMemory();
    // Allowed four times the usual wait, since polls and the read each run out their long reply
    // window first.
    QTRY_VERIFY_WITH_TIMEOUT(said(failed) > 0, 4 * Vrx001EngineWaitMs);
    // A further time-out after the failed read shows that the engine keeps polling a silent unit,
    // which is how it later notices that the unit is back.
    const int timeouts = said(QStringLiteral("Rx Timed Out."));
    QTRY_VERIFY_WITH_TIMEOUT(said(QStringLiteral("Rx Timed Out.")) > timeouts, Vrx001EngineWaitMs);
    const qint64 silent = window.takeLongestGapMs();

    // Back: once a poll is answered, a read takes every value again.
    const int silentPolls = polls;
    m_sim->clearFaults();
    window.restart();
    // A poll only counts when its answer has come, so this waits for the unit itself and not just
    // for the fault to be cleared.
    QTRY_VERIFY_WITH_TIMEOUT(polls > silentPolls, Vrx001EngineWaitMs);
    control->readSettingsFromVolatileMemory();
    // The second finished read in all: the one during the silence must not have added to the
    // count.
    QTRY_COMPARE_WITH_TIMEOUT(said(finished), 2, Vrx001EngineWaitMs);
    const qint64 back = window.takeLongestGapMs();

    control->close();
    QVERIFY(!control->isOpen());
    // The link can still be working after close returns, so the end of that work and the closing
    // of the port are waited for before the engine is destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), Vrx001EngineWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->isControlPortOpen(), Vrx001EngineWaitMs);
    // Printed on success too. The limit checked next is half the reply window, twice
    // AbstractRemoteControl::ReadTotalMs.
    qInfo("window's longest gaps: answering %lld ms, silent %lld ms, back %lld ms", answering, silent, back);
    // One wait on the line (a whole reply window while the unit is silent) shows.
    QVERIFY2(qMax(answering, qMax(silent, back)) < Vrx001EngineLongReplyWindowMs / 2,
             qPrintable(QStringLiteral("%1 %2 %3").arg(answering).arg(silent).arg(back)));
}

// The class is declared in this source file, so its moc output has to be included here for the
// meta-object code to be compiled.
CORVANE_TEST_MAIN(tst_Vrx001AbstractRemoteControl)
#include "tst_vrx001abstractremotecontrol.moc"
