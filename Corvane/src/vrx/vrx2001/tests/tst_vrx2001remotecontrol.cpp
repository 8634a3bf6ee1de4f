/*
 * Runs both versions of the VRX2-001 remote control against one simulated unit and compares the
 * two ends: the model's rows and device values on one side, the unit's chip memory and received
 * bytes on the other. The versions share the simulator, so at most one control is open at a time
 * and the loaded image has to match it. Tests set rows, reach the unit through ensureOpen or a
 * fresh open, then call one operation and look at what it sent or read. Polling is held off
 * outside the poll test, so its requests do not mix into the bytes under test.
 */
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "vrx2001remotecontrol.h"
#include "vrx2001remotecontrolv2.h"

#include "consolewidget.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "productsim.h"
#include "remoteconsole.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx001controlbytes.h"
#include "vrx2001testmodel.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#endif

namespace {

// Indexed by version - 1, like m_models.
const char *const Vrx2001RcImages[] = {"../../../../../tools/productsim/images/vrx2-001.json",
                                       "../../../../../tools/productsim/images/vrx2-001-v2.json"};
constexpr int Vrx2001RcControlPort = 2;
// An hour in milliseconds, far longer than a test runs, so the poll timer does not fire and add
// its own requests to the received bytes.
constexpr int Vrx2001RcNoPollMs = 3600 * 1000;
// The pseudo-terminal hands the program's bytes to the simulated unit late on a loaded machine:
// an answered request gets the time that takes, as a unit on its cable never needs.
constexpr int Vrx2001RcReplyWindowMs = 4000;
// The least number of polls the poll test waits for: three served polls give two changes of the
// watchdog line to compare.
constexpr int Vrx2001RcPolls = 3;
constexpr int Vrx2001RcPollWaitMs = 5000;
constexpr int Vrx2001RcXmitIcsRow = 54;
// The first user's knobs (rows 71-88 but the selector) and their potentiometer and register.
const struct
{
    // The order of this table hands out the levels: tests count up along it when they set the
    // knobs and walk it again to check, so each of the 17 knobs has a level no other has.
    int row;
    quint8 address;
    // Address and register together name one wiper. No pair occurs twice, or a later level would
    // overwrite an earlier one.
    int reg;
} Vrx2001RcKnobs[] = {{86, 0xA6, 0}, {87, 0xA6, 2}, {85, 0xA6, 1}, {71, 0xA8, 3}, {72, 0xA8, 2}, {73, 0xA8, 0},
                      {74, 0xA8, 1}, {75, 0xAA, 2}, {76, 0xAA, 0}, {77, 0xAE, 0}, {78, 0xAE, 1}, {79, 0xAE, 3},
                      {80, 0xAC, 1}, {81, 0xAA, 3}, {82, 0xAA, 1}, {83, 0xAC, 0}, {84, 0xAC, 3}};

// A VRX2-001 remote control with the parts a test looks at.
template <class Control>
class Vrx2001RcProbe : public Control
{
public:
    using Control::Control;
    using Control::deviceValues;
    using Control::watchDogState;

    QStringList consoleMessages() const { return CorvaneTest::consoleMessages(this->console->toPlainText()); }
};

// The I/O control byte of port 0 a write of the expander sent last.
int vrx2001RcLastPort0(const QByteArray &sent, quint8 address)
{
    // The whole fixed start of the write is searched for, so the byte right behind it is port 0.
    // With 53 A2 05 F0 FF 01 80 00 sent, the result for A2h is 80h.
    const QByteArray frame = QByteArray("\x53") + char(address) + QByteArray("\x05\xF0\xFF\x01", 4);
    const int at = sent.lastIndexOf(frame);
    // The cast keeps bytes from 80h up positive where char is signed, so that -1 can only mean
    // that no such write was found.
    return at < 0 ? -1 : quint8(sent.at(at + frame.size()));
}

} // namespace

// Simulator, models and controls are made once and shared, so a connection may stay open from one
// data row to the next. What a test may change in rows, delivery and poll interval is put back by
// init before the next one.
class tst_Vrx2001RemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // The first version's unit first: each change of version opens again and writes all.
    void getModelData_xmitIcsSwitch_data();
    void getModelData_xmitIcsSwitch();
    void rowChange_writesItsExpanders_data();
    void rowChange_writesItsExpanders();
    void poll_watchDogByRow197AndTransmitLine_data();
    void poll_watchDogByRow197AndTransmitLine();
    void readAll_setsRows_data();
    void readAll_setsRows();
    void open_writesEveryValue_data();
    void open_writesEveryValue();

private:
    // The version's remote control open on its image's unit.
    bool ensureOpen(int version);
    // The version is 1 or 2 here and in the other helpers; it is used as an array index without a
    // check.
    Vrx2001Model *model(int version) const { return m_models[version - 1].get(); }
    Vrx2001AbstractRemoteControl *control(int version) const;
    // Refers to the map inside the control, not to a copy, so it shows the state left by the
    // latest call.
    QMap<int, QVariant> &values(int version) const;
    void setRow(int version, int row, int value);
    int row(int version, int row) const;

    CvnOptions *m_options = nullptr;
    ProductSim *m_sim = nullptr;
    // The controls are built on plain pointers to these models, so the models have to outlive
    // them.
    std::unique_ptr<Vrx2001Model> m_models[2];
    std::unique_ptr<Vrx2001RcProbe<Vrx2001RemoteControl>> m_control;
    std::unique_ptr<Vrx2001RcProbe<Vrx2001RemoteControlv2>> m_controlV2;
    // Version whose image the simulator holds, 0 before the first load. Code that loads an image
    // has to update it, or ensureOpen would keep the wrong unit.
    int m_loaded = 0;
};

void tst_Vrx2001RemoteControl::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001-v2.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    // The data files have to be staged before RtsFile opens them.
    RtsFile::instance()->openFiles();
    m_options = new CvnOptions(QStringList());
    m_options->setComPort2Number(Vrx2001RcControlPort);
    // The global only borrows the options: it is set before the controls are made and cleared
    // before the options are deleted.
    g_cvnOptions = m_options;
    m_sim = new ProductSim;
    m_sim->setDelivery(ProductSim::Fast);
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(Vrx2001RcImages[0])), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(VCore::programFolder()), qPrintable(m_sim->errorString()));
    m_loaded = 1;
    m_models[0] = vrx2001NewModel(1);
    m_models[1] = vrx2001NewModel(2);
    m_control = std::make_unique<Vrx2001RcProbe<Vrx2001RemoteControl>>(model(1));
    m_controlV2 = std::make_unique<Vrx2001RcProbe<Vrx2001RemoteControlv2>>(model(2));
    m_control->setReplyWindow(Vrx2001RcReplyWindowMs);
    m_controlV2->setReplyWindow(Vrx2001RcReplyWindowMs);
}

void tst_Vrx2001RemoteControl::cleanupTestCase()
{
    // Controls go first, as they point to the models and talk to the simulator; both have to be
    // there while a control shuts down.
    m_control.reset();
    m_controlV2.reset();
    m_models[0].reset();
    m_models[1].reset();
    delete m_sim;
    g_cvnOptions = nullptr;
    delete m_options;
}

void tst_Vrx2001RemoteControl::init()
{
    // Takes back the paced delivery of open_writesEveryValue, even when that test stopped early at
    // a failed check.
    m_sim->setDelivery(ProductSim::Fast);
    for (int version = 1; version <= 2; ++version) {
        model(version)->newFile();
        control(version)->setPollInterval(Vrx2001RcNoPollMs);
    }
    // Comes last so that bytes sent during the resets above are not counted for the test.
    m_sim->clearControlReceived();
}

Vrx2001AbstractRemoteControl *tst_Vrx2001RemoteControl::control(int version) const
{
    // The two probes are different classes, so one side is cast to the common base to give the
    // conditional a single type; the other side then converts by itself.
    return version == 1 ? static_cast<Vrx2001AbstractRemoteControl *>(m_control.get()) : m_controlV2.get();
}

QMap<int, QVariant> &tst_Vrx2001RemoteControl::values(int version) const
{
    return version == 1 ? m_control->deviceValues : m_controlV2->deviceValues;
}

// Keeps an open connection when the version is unchanged. On a change both controls are closed
// before the image is swapped under them, and the wanted one is opened again, which writes all its
// values.
bool tst_Vrx2001RemoteControl::ensureOpen(int version)
{
    if (m_loaded != version) {
        m_control->close();
        m_controlV2->close();
        if (!m_sim->loadImage(QFINDTESTDATA(Vrx2001RcImages[version - 1])))
            return false;
        m_loaded = version;
    }
    if (!control(version)->isOpen() && !control(version)->open())
        return false;
    // Drops what opening has sent, so a test that follows sees just its own traffic.
    m_sim->clearControlReceived();
    return true;
}

void tst_Vrx2001RemoteControl::setRow(int version, int row, int value)
{
    CvnModel *m = model(version);
    m->setData(m->index(row, 0), value, Qt::EditRole);
    // Reads the row back, so a value the model refuses or changes fails here. A failed compare
    // marks the test as failed but returns only from this helper; the caller goes on.
    QCOMPARE(this->row(version, row), value);
}

int tst_Vrx2001RemoteControl::row(int version, int row) const
{
    const CvnModel *m = model(version);
    return m->data(m->index(row, 0), Qt::EditRole).toInt();
}

void tst_Vrx2001RemoteControl::getModelData_xmitIcsSwitch_data()
{
    QTest::addColumn<int>("xmitIcs");    // row 54
    QTest::addColumn<QString>("lines");  // values 20 and 19; empty: neither in the map
    QTest::newRow("0: XMIT") << 0 << "20=1,19=0";
    QTest::newRow("1: ICS") << 1 << "20=0,19=1";
    QTest::newRow("2: centre") << 2 << "20=1,19=1";
    QTest::newRow("3: neither line") << 3 << "";
}

// Checks the row to device value mapping first without the unit, then that the two transmit lines
// reach the expanders as mapped.
void tst_Vrx2001RemoteControl::getModelData_xmitIcsSwitch()
{
    QFETCH(int, xmitIcs);
    QFETCH(QString, lines);
    // The second version maps through the same operations.
    const int version = 1;
    // Every mapped row holds a number of its own.
    for (int row = 39; row <= 53; ++row)
        setRow(version, row, row % 2);
    for (int row = 71; row <= 88; ++row)
        setRow(version, row, row % 10);
    setRow(version, Vrx2001RcXmitIcsRow, xmitIcs);
    control(version)->getModelData();

    QMap<int, QVariant> expected = Vrx001ControlBytes::values(lines);
    // Device values 0 to 3 come from rows 86, 87, 85 and 88, not in row order; the last digits
    // make them 6, 7, 5 and 8, so a swap shows.
    expected.insert(0, 86 % 10);
    expected.insert(1, 87 % 10);
    expected.insert(2, 85 % 10);
    expected.insert(3, 88 % 10);
    // Rows 39 to 53 land on keys 4 to 18 and rows 71 to 84 on keys 21 to 34. Keys 19 and 20
    // between them are the two lines of row 54.
    for (int row = 39; row <= 53; ++row)
        expected.insert(row - 35, row % 2);
    for (int row = 71; row <= 84; ++row)
        expected.insert(row - 50, row % 10);
    // Both maps are turned into plain integers so that the type inside a QVariant does not matter.
    // Comparing whole maps also catches a missing or an extra key.
    QMap<int, int> got;
    for (auto it = values(version).cbegin(); it != values(version).cend(); ++it)
        got.insert(it.key(), it.value().toInt());
    QMap<int, int> want;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        want.insert(it.key(), it.value().toInt());
    QCOMPARE(got, want);

    // The next write of the expanders carries the lines: neither in the map clears both.
    QVERIFY(ensureOpen(version));
    // Value 20 is expected in bit 7 of A2h and value 19 in bit 7 of A4h. For ICS (20=0, 19=1) that
    // is clear and set; a key missing from the map counts as 0.
    control(version)->updateDeviceValue(Vrx2001AbstractRemoteControl::XmitLine);
    const QByteArray sent = m_sim->controlReceived();
    QCOMPARE(bool(vrx2001RcLastPort0(sent, 0xA2) & 0x80), want.value(20) == 1);
    QCOMPARE(bool(vrx2001RcLastPort0(sent, 0xA4) & 0x80), want.value(19) == 1);
}

void tst_Vrx2001RemoteControl::open_writesEveryValue_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("paced");
    // The remote control's one road at the bridge's real byte time.
    QTest::newRow("first version, paced") << 1 << true;
    QTest::newRow("second version") << 2 << false;
}

// Goes around ensureOpen on purpose: the control has to be closed and the image loaded afresh, so
// that each level found in the unit afterwards was written by this open.
void tst_Vrx2001RemoteControl::open_writesEveryValue()
{
    QFETCH(int, version);
    QFETCH(bool, paced);
    m_control->close();
    m_controlV2->close();
    QVERIFY(m_sim->loadImage(QFINDTESTDATA(Vrx2001RcImages[version - 1])));
    m_loaded = version;
    // Knobs away from the image's levels; selector 8, NORM, ICS, COM9 and NAV2 on.
    int level = 0x10;
    for (const auto &knob : Vrx2001RcKnobs)
        setRow(version, knob.row, level++);
    // Clears the whole range first; rows 47 and 50 lie inside it and are switched on afterwards.
    for (int row = 39; row <= 52; ++row)
        setRow(version, row, 0);
    setRow(version, 88, 8);
    setRow(version, 53, 1);
    setRow(version, Vrx2001RcXmitIcsRow, 1);
    setRow(version, 47, 1);
    setRow(version, 50, 1);
    if (paced)
        m_sim->setDelivery(ProductSim::Paced);
    // Has to exist before open, whose messages it collects.
    CorvaneTest::LogCapture log;
    QVERIFY(control(version)->open());
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Writing All Values to Volatile Memory...")));

    // Each level on its wiper: the first version's 128 taps take it halved, rounded.
    level = 0x10;
    for (const auto &knob : Vrx2001RcKnobs) {
        // For level 10h the first version expects (16 * 127 + 127) / 255 = 8 by integer division,
        // for FFh 127, the highest of its taps. The second version takes the level as it is.
        const int tap = version == 1 ? (level * 127 + 127) / 255 : level;
        QCOMPARE(m_sim->readControlMemory(0, knob.address, knob.reg, 1), QByteArray(1, char(tap)));
        ++level;
    }
    // A0h: no selector line there, NORM; A2h: ICS line low; A4h: selector 8 on port 1, COM9
    // (bit 6), NAV2 (bit 1), the XMIT line high, the watchdog line as last served.
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xA0, 0xF2, 2)), QStringLiteral("0000"));
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xA2, 0xF2, 2)), QStringLiteral("0000"));
    const int watchDogLine = version == 1 ? m_control->watchDogState : m_controlV2->watchDogState;
    // C2h is bits 7, 6 and 1. The watchdog bit 20h depends on how often it was served, so it is
    // taken from the control: the port reads C2 or E2, followed by 01 for selector 8.
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xA4, 0xF2, 2)),
             QString::number(0xC2 | (watchDogLine ? 0x20 : 0), 16).toUpper() + QStringLiteral("01"));
    // Only the current state: the unit's power-on settings are the image's.
    for (const quint8 address : {0xA0, 0xA2, 0xA4})
        QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, address, 0xF4, 1)), QStringLiteral("01"));
}

void tst_Vrx2001RemoteControl::rowChange_writesItsExpanders_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("devices"); // the expanders written, in order
    QTest::newRow("row 54 = 1: ICS") << 54 << 1 << "A2 A4";
    QTest::newRow("row 54 = 0: XMIT") << 54 << 0 << "A2 A4";
    QTest::newRow("row 88: transmit selector") << 88 << 7 << "A0 A4";
    QTest::newRow("row 53: EMER/NORM") << 53 << 1 << "A0";
    QTest::newRow("row 46: COM8") << 46 << 1 << "A2";
    QTest::newRow("row 49: NAV1") << 49 << 1 << "A4";
    QTest::newRow("row 60: second user's COM6") << 60 << 1 << "";
    QTest::newRow("row 197: J3 pin 5") << 197 << 1 << "";
}

// Calls onRowChanged directly and lists the expanders written. Rows of the second user and row 197
// must cause no traffic.
void tst_Vrx2001RemoteControl::rowChange_writesItsExpanders()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QString, devices);
    QVERIFY(ensureOpen(1));
    setRow(1, row, value);
    // Cleared after setRow, so just the bytes of the direct onRowChanged call below are judged.
    m_sim->clearControlReceived();
    CorvaneTest::LogCapture log;
    m_control->onRowChanged(row);
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));

    // Matches the start of an I/O control write in the hex text and captures the expander's
    // address. Matches come in sending order, so the joined text also checks the order, as in "A2
    // A4".
    static const QRegularExpression write(QStringLiteral("53(A[024])05F0FF01"));
    QStringList written;
    const QString sent = Vrx001ControlBytes::hex(m_sim->controlReceived());
    for (auto it = write.globalMatch(sent); it.hasNext();)
        written << it.next().captured(1);
    QCOMPARE(written.join(' '), devices);
    if (devices.isEmpty())
        QVERIFY(sent.isEmpty());
    if (row == Vrx2001RcXmitIcsRow) {
        // Each line low at its own position, the other high.
        QCOMPARE(bool(m_sim->readControlMemory(0, 0xA2, 0xF2, 1).at(0) & 0x80), value == 0);
        QCOMPARE(bool(m_sim->readControlMemory(0, 0xA4, 0xF2, 1).at(0) & 0x80), value == 1);
    }
}

void tst_Vrx2001RemoteControl::readAll_setsRows_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("expanders"); // I/O control of A0h, A2h, A4h
    QTest::addColumn<int>("xmitIcs");       // row 54
    QTest::addColumn<int>("selector");      // row 88
    QTest::addColumn<int>("emerNorm");      // row 53
    // Two bytes for each expander: A2h is 00 00, so its bit 7 is low, and A4h starts with A0h, so
    // its bit 7 is high. That pair reads as ICS, row 54 = 1.
    QTest::newRow("ICS line low: 1") << 1 << "81 00 00 00 A0 00" << 1 << 0 << 0;
    QTest::newRow("XMIT line low: 0") << 1 << "80 01 80 00 00 00" << 0 << 7 << 0;
    QTest::newRow("both high: 2") << 2 << "00 00 80 00 80 01" << 2 << 8 << 1;
}

// The opposite way to open_writesEveryValue: levels are put straight into the unit's memory and
// readAll has to bring them into the rows.
void tst_Vrx2001RemoteControl::readAll_setsRows()
{
    QFETCH(int, version);
    QFETCH(QString, expanders);
    QFETCH(int, xmitIcs);
    QFETCH(int, selector);
    QFETCH(int, emerNorm);
    QVERIFY(ensureOpen(version));
    const QByteArray levels = Vrx001ControlBytes::bytes(expanders);
    for (int device = 0; device < 3; ++device)
        QVERIFY(m_sim->writeControlMemory(0, quint8(0xA0 + 2 * device), 0xF2, levels.mid(2 * device, 2)));
    int level = 0x20;
    for (const auto &knob : Vrx2001RcKnobs)
        QVERIFY(m_sim->writeControlMemory(0, knob.address, knob.reg, QByteArray(1, char(level++))));
    // Starts row 54 at a value other than the expected one, so the check passes only if readAll
    // changed it.
    setRow(version, Vrx2001RcXmitIcsRow, xmitIcs == 2 ? 0 : 2);
    QVERIFY(control(version)->readAll(true));
    QCOMPARE(row(version, Vrx2001RcXmitIcsRow), xmitIcs);
    QCOMPARE(row(version, 88), selector);
    QCOMPARE(row(version, 53), emerNorm);
    // The first version's taps of 128 read as the levels that write them.
    const int taps = version == 1 ? AbstractRemoteControl::Isl22343Taps : AbstractRemoteControl::X95840Taps;
    // Restarts at the level the writing loop began with. The levels run from 20h to 30h, which
    // also fits the 128 taps of the first version.
    level = 0x20;
    for (const auto &knob : Vrx2001RcKnobs)
        QCOMPARE(row(version, knob.row), AbstractRemoteControl::tapKnob(level++, taps));
}

void tst_Vrx2001RemoteControl::poll_watchDogByRow197AndTransmitLine_data()
{
    QTest::addColumn<int>("j3Pin5"); // row 197
    QTest::newRow("reset output: served") << 0;
    QTest::newRow("reset input: left alone") << 1;
}

void tst_Vrx2001RemoteControl::poll_watchDogByRow197AndTransmitLine()
{
    QFETCH(int, j3Pin5);
    QVERIFY(ensureOpen(1));
    setRow(1, 197, j3Pin5);
    // Has to be listening before polling starts, or the signals of the first polls would be
    // missed.
    QSignalSpy tx(m_control.get(), &Vrx2001AbstractRemoteControl::txActive);
    // BFh differs from the 3Fh set afterwards only in bit 7, the input that stands for
    // transmitting here.
    m_sim->setControlGpioInputs(0xBF);
    m_sim->clearControlReceived();
    m_control->setPollInterval(Vrx2001RemoteControl::PollInterval);
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->controlReceived().count(Vrx001ControlBytes::bytes("4950")) >= Vrx2001RcPolls,
                             Vrx2001RcPollWaitMs);
    // Stops further polls before the bytes are evaluated, so the text and the poll count below
    // describe the same traffic.
    m_control->setPollInterval(Vrx2001RcNoPollMs);
    m_sim->setControlGpioInputs(0x3F);

    const QString sent = Vrx001ControlBytes::hex(m_sim->controlReceived());
    // Counted again, since more polls than the wait asked for may have come in.
    const int polls = m_sim->controlReceived().count(Vrx001ControlBytes::bytes("4950"));
    // Captures the port 0 byte of each complete A4h write; bit 20h of it is the watchdog line.
    static const QRegularExpression service(QStringLiteral("53A405F0FF01([0-9A-F]{2})[0-9A-F]{2}50"));
    QList<int> levels;
    for (auto it = service.globalMatch(sent); it.hasNext();)
        levels << ((it.next().captured(1).toInt(nullptr, 16) & 0x20) ? 1 : 0);
    if (j3Pin5 == 0) {
        // At least one service for each poll, and each has to turn the line over, as in 1, 0, 1; a
        // repeated level would not be a pulse.
        QVERIFY(levels.size() >= polls);
        for (int i = 1; i < levels.size(); ++i)
            QCOMPARE(levels.at(i), 1 - levels.at(i - 1));
    } else {
        // With the pin as reset input the traffic is nothing but the poll request, repeated.
        QCOMPARE(sent, QStringLiteral("4950").repeated(polls));
    }
    // The unit transmits: every poll says so.
    QVERIFY(tx.size() >= polls);
    QVERIFY(tx.first().at(0).toBool());
}

CORVANE_TEST_MAIN(tst_Vrx2001RemoteControl)
#include "tst_vrx2001remotecontrol.moc"
