// The VA12-001's live control: the virtual panel's rows on the VRX2-001 engine's values, and the
// link to a simulated unit's control port.
#ifndef Q_MOC_RUN
#include "va12001remotecontrol.h"

#include "cvnoptions.h"
#include "logcapture.h"
#include "productsim.h"
#include "remoteconsole.h"
#include "consolewidget.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va12001model.h"
#include "vcore.h"
#include "vrx001controlbytes.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Relative path, handed to QFINDTESTDATA, which looks it up from the source and build folders
// rather than from the current directory alone.
const char *const Va12001RcImage = "../../../../../tools/productsim/images/va12-001.json";
constexpr int Va12001RcControlPort = 2;
// One hour, far longer than a test runs, so no poll adds frames to the bytes a test counts. init
// sets it again before each test.
constexpr int Va12001RcNoPollMs = 3600 * 1000;
// Used by the poll test alone; at 50 ms many polls fit into the five seconds a QTRY macro waits by
// default.
constexpr int Va12001RcFastPollMs = 50;
// Replies at the bridge's byte time on a loaded machine.
constexpr int Va12001RcReplyWindowMs = 4000;
// Kept out of Va12001RcPairs because this one row stands for two engine values, 19 and 20, whose
// levels have to be read together.
constexpr int Va12001RcXmitIcsRow = 51;
const quint8 Va12001RcPotentiometers[] = {0xA6, 0xA8, 0xAA, 0xAC, 0xAE};

// The engine's values and the rows they come from, the XMIT/ICS switch's two lines left out.
const struct
{
    // Key into the control's deviceValues map.
    int value;
    int row;
    // True when the value goes to a potentiometer wiper and takes a whole byte. The TX selector,
    // value 3, has false here but holds more than 0 and 1, so the tests treat it apart from the
    // plain switches.
    bool knob;
} Va12001RcPairs[] = {
    {0, 67, true},   {1, 68, true},   {2, 66, true},   {3, 69, false},  {4, 36, false},  {5, 37, false},
    {6, 38, false},  {7, 39, false},  {8, 40, false},  {9, 41, false},  {10, 42, false}, {11, 43, false},
    {12, 44, false}, {13, 45, false}, {14, 46, false}, {15, 47, false}, {16, 48, false}, {17, 49, false},
    {18, 50, false}, {21, 52, true},  {22, 53, true},  {23, 54, true},  {24, 55, true},  {25, 56, true},
    {26, 57, true},  {27, 58, true},  {28, 59, true},  {29, 60, true},  {30, 61, true},  {31, 62, true},
    {32, 63, true},  {33, 64, true},  {34, 65, true},
};

// Makes inherited members public so the tests can fill and read the value map directly, without a
// port in between. The constructors are inherited too, so it is made from a model just as its base
// is.
class Va12001RcProbe : public Va12001RemoteControl
{
public:
    using Va12001RemoteControl::Va12001RemoteControl;
    using Va12001RemoteControl::deviceValues;
    using Va12001RemoteControl::updateRowInDevice;

    QStringList consoleMessages() const { return CorvaneTest::consoleMessages(console->toPlainText()); }
};

// The potentiometer and wiper of a knob's value on the unit.
QPair<quint8, int> va12001RcWiper(int value)
{
    // Asks each potentiometer in turn for the value's register. A negative answer means the value
    // is not on that chip, and the first chip that has it ends the search.
    for (const quint8 address : Va12001RcPotentiometers) {
        const int reg = Vrx2001AbstractRemoteControl::wiperRegister(address, value);
        if (reg >= 0)
            return {address, reg};
    }
    // No potentiometer holds the value, as for a switch. Callers test the second member against 0
    // before they use the address.
    return {0, -1};
}

// The expanders whose I/O control a list of frames writes, in order.
QString va12001RcExpandersWritten(const QByteArray &sent)
{
    // The address digit is the one part left open, so 53A205F0FF01 gives A2. Frames with other
    // leading bytes are passed over, and the level bytes that follow play no part in the match.
    static const QRegularExpression write(QStringLiteral("53(A[024])05F0FF01"));
    QStringList written;
    for (auto it = write.globalMatch(Vrx001ControlBytes::hex(sent)); it.hasNext();)
        written << it.next().captured(1);
    // Matches come from left to right, so the text keeps the order of writing, and a chip written
    // twice appears twice.
    return written.join(QLatin1Char(' '));
}

} // namespace

// One simulator, one model and one control serve all the tests, and the port may still be open
// from the test before. A test that needs a closed port closes it, and one that needs an open port
// calls ensureOpen; init resets the rest.
class tst_Va12001RemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void getModelData_everyRow_data();
    void getModelData_everyRow();
    void setModelData_everyRow();
    void setModelData_lowByteOfKnobs_data();
    void setModelData_lowByteOfKnobs();
    void setModelData_xmitIcsLines_data();
    void setModelData_xmitIcsLines();
    void watchDogEnabled_byJ3Pin5_data();
    void watchDogEnabled_byJ3Pin5();

    void closedPort_writesNothing();
    void open_paced_writesEveryValue();
    void rowChange_writesItsChip_data();
    void rowChange_writesItsChip();
    void readCurrentSettings_setsRows();
    void poll_transmitLineGivesTxActive();

private:
    void setRow(int row, int value);
    int row(int row) const;
    bool ensureOpen();

    // Null until initTestCase creates them. Deleting a null pointer does nothing, so
    // cleanupTestCase also works when the setup stopped early.
    CvnOptions *m_options = nullptr;
    ProductSim *m_sim = nullptr;
    std::unique_ptr<Va12001Model> m_model;
    // Declared after the model it points to; members are destroyed in reverse order, so the
    // control goes first here as well as in cleanupTestCase.
    std::unique_ptr<Va12001RcProbe> m_control;
};

// The data files are staged before they are opened, the options are global before the control is
// made, and the simulator listens before a test opens the port. A failed check here keeps Qt Test
// from running the test functions.
void tst_Va12001RemoteControl::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    QVERIFY(StagedFiles::install(QStringLiteral("products/va12001/va12001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    m_options = new CvnOptions(QStringList());
    m_options->setComPort2Number(Va12001RcControlPort);
    g_cvnOptions = m_options;
    m_sim = new ProductSim;
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(Va12001RcImage)), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(VCore::programFolder()), qPrintable(m_sim->errorString()));
    m_model = std::make_unique<Va12001Model>();
    m_model->afterCreated();
    m_control = std::make_unique<Va12001RcProbe>(m_model.get());
    m_control->setReplyWindow(Va12001RcReplyWindowMs);
}

void tst_Va12001RemoteControl::cleanupTestCase()
{
    // The control holds a plain pointer to the model, so it goes before the model, and the
    // simulator stays until both are gone.
    m_control.reset();
    m_model.reset();
    delete m_sim;
    // Cleared before the object is deleted, so the global never points at freed options.
    g_cvnOptions = nullptr;
    delete m_options;
}

// Qt Test calls this before each test function and also before each data row, so a row starts from
// a new file whatever the row before it left.
void tst_Va12001RemoteControl::init()
{
    // Undoes the paced delivery that the opening test switches on.
    m_sim->setDelivery(ProductSim::Fast);
    // Bit 7 is low in 0x3F; the poll test raises just that bit to report transmitting.
    m_sim->setControlGpioInputs(0x3F);
    m_model->newFile();
    m_control->setPollInterval(Va12001RcNoPollMs);
    // Cleared last, so bytes sent while the lines above ran are not counted against the test.
    m_sim->clearControlReceived();
}

// Stores through the edit role and reads back, so a value the model refuses or changes shows up
// here. A failed QCOMPARE leaves only this helper: the test is marked failed, but the caller runs
// on.
void tst_Va12001RemoteControl::setRow(int row, int value)
{
    m_model->setData(m_model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    // The parameter hides the method of the same name, hence the explicit this.
    QCOMPARE(this->row(row), value);
}

int tst_Va12001RemoteControl::row(int row) const
{
    return m_model->data(m_model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

// Opens the port if an earlier test has not done so, then drops the bytes the opening sent, so
// both ways leave an empty record. Returns false when opening fails; callers wrap it in QVERIFY.
bool tst_Va12001RemoteControl::ensureOpen()
{
    if (!m_control->isOpen() && !m_control->open())
        return false;
    m_sim->clearControlReceived();
    return true;
}

void tst_Va12001RemoteControl::getModelData_everyRow_data()
{
    QTest::addColumn<int>("xmitIcs");   // row 51
    QTest::addColumn<QString>("lines"); // values 19 and 20; empty: neither in the map
    QTest::newRow("0: XMIT") << 0 << "19=0,20=1";
    QTest::newRow("1: ICS") << 1 << "19=1,20=0";
    QTest::newRow("2: centre") << 2 << "19=1,20=1";
    QTest::newRow("3: neither line") << 3 << "";
}

// Knob rows get their row number plus 100, so 52 to 68 become 152 to 168: all different and all
// within a byte. A knob value taken from the wrong row would therefore show. Switch rows alternate
// by row number, 36 giving 0 and 37 giving 1.
void tst_Va12001RemoteControl::getModelData_everyRow()
{
    QFETCH(int, xmitIcs);
    QFETCH(QString, lines);
    // Every mapped row holds a number of its own.
    for (const auto &pair : Va12001RcPairs)
        setRow(pair.row, pair.knob ? pair.row + 100 : pair.row % 2);
    // Replaces the 1 the loop just stored (69 % 2), so a selector cut down to on or off would be
    // noticed.
    setRow(69, 7);
    setRow(Va12001RcXmitIcsRow, xmitIcs);
    // A key that no row supplies. It must be gone afterwards, which shows that getModelData starts
    // from an empty map instead of adding to the old one.
    m_control->deviceValues.insert(40, 1);
    m_control->getModelData();

    QMap<int, int> want;
    for (const auto &pair : Va12001RcPairs)
        want.insert(pair.value, pair.knob ? pair.row + 100 : pair.row % 2);
    // insert replaces the 1 the loop put under this key.
    want.insert(3, 7);
    const QMap<int, QVariant> lineValues = Vrx001ControlBytes::values(lines);
    for (auto it = lineValues.cbegin(); it != lineValues.cend(); ++it)
        want.insert(it.key(), it.value().toInt());
    // Copied into plain integers so that the comparison is by number and not by the type each
    // QVariant happens to hold.
    QMap<int, int> got;
    for (auto it = m_control->deviceValues.cbegin(); it != m_control->deviceValues.cend(); ++it)
        got.insert(it.key(), it.value().toInt());
    QCOMPARE(got, want);
}

// The reverse direction: knob value 21 is given 31 and must arrive in row 52, and switch values
// are all 1.
void tst_Va12001RemoteControl::setModelData_everyRow()
{
    m_control->deviceValues.clear();
    for (const auto &pair : Va12001RcPairs)
        m_control->deviceValues.insert(pair.value, pair.knob ? pair.value + 10 : 1);
    m_control->deviceValues.insert(3, 5);
    m_control->setModelData();
    for (const auto &pair : Va12001RcPairs) {
        // The selector is asked for first, since its knob flag is false and it would otherwise be
        // expected to hold 1.
        const int expected = pair.value == 3 ? 5 : pair.knob ? pair.value + 10 : 1;
        QVERIFY2(row(pair.row) == expected, qPrintable(QStringLiteral("row %1: %2").arg(pair.row).arg(row(pair.row))));
    }
    // The switch's lines were not in the map: a low ICS line.
    QCOMPARE(row(Va12001RcXmitIcsRow), 1);
}

// Knob rows keep the number modulo 256, so 300 becomes 300 - 256 = 44 and 256 wraps to 0. The last
// case shows that the selector is not cut in this way.
void tst_Va12001RemoteControl::setModelData_lowByteOfKnobs_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expected");
    QTest::newRow("COM1 knob: 300 is 44") << 21 << 300 << 52 << 44;
    QTest::newRow("NAV4 knob: 511 is 255") << 34 << 511 << 65 << 255;
    QTest::newRow("master knob: 256 is 0") << 0 << 256 << 67 << 0;
    QTest::newRow("ICS knob: 257 is 1") << 2 << 257 << 66 << 1;
    QTest::newRow("TX selector: 300 whole") << 3 << 300 << 69 << 300;
}

void tst_Va12001RemoteControl::setModelData_lowByteOfKnobs()
{
    QFETCH(int, value);
    QFETCH(int, number);
    QFETCH(int, row);
    QFETCH(int, expected);
    m_control->deviceValues.clear();
    m_control->deviceValues.insert(value, number);
    m_control->setModelData();
    QCOMPARE(this->row(row), expected);
}

// Value 20 at 0 means ICS whatever value 19 is; only with 20 at 1 does 19 choose between XMIT and
// centre.
void tst_Va12001RemoteControl::setModelData_xmitIcsLines_data()
{
    QTest::addColumn<QString>("lines"); // values 19 and 20
    QTest::addColumn<int>("xmitIcs");   // row 51
    QTest::newRow("(0,0): ICS") << "19=0,20=0" << 1;
    QTest::newRow("(1,0): ICS") << "19=1,20=0" << 1;
    QTest::newRow("(0,1): XMIT") << "19=0,20=1" << 0;
    QTest::newRow("(1,1): centre") << "19=1,20=1" << 2;
}

void tst_Va12001RemoteControl::setModelData_xmitIcsLines()
{
    QFETCH(QString, lines);
    QFETCH(int, xmitIcs);
    // Starts the row at a position other than the expected one (0 when 2 is expected, else 2), so
    // a setModelData that left the row alone would fail.
    setRow(Va12001RcXmitIcsRow, xmitIcs == 2 ? 0 : 2);
    m_control->deviceValues = Vrx001ControlBytes::values(lines);
    m_control->setModelData();
    QCOMPARE(row(Va12001RcXmitIcsRow), xmitIcs);
    // And back the same way.
    m_control->getModelData();
    // The way back gives one fixed pair per position. The case (0,0) is read as ICS and comes back
    // as 19=1, 20=0, so the lines need not return as they went in.
    QCOMPARE(m_control->deviceValues.value(19).toInt(), xmitIcs == 0 ? 0 : 1);
    QCOMPARE(m_control->deviceValues.value(20).toInt(), xmitIcs == 1 ? 0 : 1);
}

void tst_Va12001RemoteControl::watchDogEnabled_byJ3Pin5_data()
{
    QTest::addColumn<int>("j3Pin5");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("0: served") << 0 << true;
    QTest::newRow("1: left alone") << 1 << false;
    QTest::newRow("2: left alone") << 2 << false;
}

void tst_Va12001RemoteControl::watchDogEnabled_byJ3Pin5()
{
    QFETCH(int, j3Pin5);
    QFETCH(bool, enabled);
    setRow(Va12001Model::J3Pin5Row, j3Pin5);
    QCOMPARE(m_control->watchDogEnabled(), enabled);
}

// Tries the row change, the full write and the full read on a closed port. Nothing may reach the
// unit, the read must report failure, and the row must keep its value.
void tst_Va12001RemoteControl::closedPort_writesNothing()
{
    // An earlier test may have left the port open.
    m_control->close();
    QVERIFY(!m_control->isOpen());
    setRow(52, 0x33);
    m_control->onRowChanged(52);
    m_control->writeAll(true);
    QVERIFY(!m_control->readAll(true));
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), QString());
    QCOMPARE(row(52), 0x33);
}

// The link's one road at the bridge's real byte time: open resets the unit, initialises its chips
// and writes every value into its current state.
void tst_Va12001RemoteControl::open_paced_writesEveryValue()
{
    // Closed first so that open() goes through its whole sequence, and the image is loaded again
    // so that levels written by earlier tests cannot pass for this one's.
    m_control->close();
    QVERIFY(m_sim->loadImage(QFINDTESTDATA(Va12001RcImage)));
    // The 17 knobs get rising levels in table order, from 0x10 in row 67 to 0x20 in row 65, so two
    // wipers swapped on the unit would be noticed.
    int level = 0x10;
    for (const auto &pair : Va12001RcPairs) {
        if (pair.knob)
            setRow(pair.row, level++);
    }
    setRow(69, 8);
    setRow(Va12001RcXmitIcsRow, 1);
    m_sim->setDelivery(ProductSim::Paced);
    // Captures from here on, so the log checks cover the opening and not the setup.
    CorvaneTest::LogCapture log;
    QVERIFY(m_control->open());
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    const QStringList console = m_control->consoleMessages();
    QVERIFY(console.contains(QStringLiteral("Resetting Product...")));
    QVERIFY(console.contains(QStringLiteral("Initializing Finished.")));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Writing All Values to Volatile Memory...")));

    // Counts again from the same start over the same table order, which gives each knob the level
    // it was set to above.
    level = 0x10;
    for (const auto &pair : Va12001RcPairs) {
        if (!pair.knob)
            continue;
        const QPair<quint8, int> wiper = va12001RcWiper(pair.value);
        QVERIFY2(wiper.second >= 0, qPrintable(QString::number(pair.value)));
        QCOMPARE(m_sim->readControlMemory(0, wiper.first, wiper.second, 1), QByteArray(1, char(level++)));
    }
    // The ICS line (A2h bit 7) low at ICS, the XMIT line (A4h bit 7) high; selector 8 on A4h port 1.
    QCOMPARE(m_sim->readControlMemory(0, 0xA2, 0xF2, 1).at(0) & 0x80, 0);
    QVERIFY(m_sim->readControlMemory(0, 0xA4, 0xF2, 1).at(0) & 0x80);
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xA4, 0xF3, 1)), QStringLiteral("01"));
    // Only the current state: the power-on settings are the image's.
    for (const quint8 address : {0xA0, 0xA2, 0xA4})
        QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, address, 0xF4, 1)), QStringLiteral("01"));
}

// A row with -1 has no engine value and must send nothing. Row 51 is listed under 19 but also
// drives 20, which is why two expanders are written, A2 before A4. Knob rows expect no expander at
// all.
void tst_Va12001RemoteControl::rowChange_writesItsChip_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");     // the engine's value the row writes; -1 none
    QTest::addColumn<QString>("expanders"); // the expanders written, in order
    QTest::newRow("row 52: COM1 knob") << 52 << 21 << "";
    QTest::newRow("row 65: NAV4 knob") << 65 << 34 << "";
    QTest::newRow("row 66: ICS knob") << 66 << 2 << "";
    QTest::newRow("row 67: master knob") << 67 << 0 << "";
    QTest::newRow("row 51: XMIT/ICS") << 51 << 19 << "A2 A4";
    QTest::newRow("row 69: TX selector") << 69 << 3 << "A0 A4";
    QTest::newRow("row 36: COM1 switch") << 36 << 4 << "A2";
    QTest::newRow("row 50: EMER/NORM") << 50 << 18 << "A0";
    QTest::newRow("row 35: a legend") << 35 << -1 << "";
    QTest::newRow("row 70: the lock") << 70 << -1 << "";
    QTest::newRow("row 160: J3 pin 5") << 160 << -1 << "";
}

void tst_Va12001RemoteControl::rowChange_writesItsChip()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QString, expanders);
    QCOMPARE(Va12001RemoteControl::rowValue(row), value);
    QVERIFY(ensureOpen());
    // Taken from the wiper lookup and not from the pair table. The test for a negative value comes
    // first because -1 names no engine value.
    const bool knob = value >= 0 && va12001RcWiper(value).second >= 0;
    // A level to look for on the wiper afterwards. Other rows get 1, apart from the legend in row
    // 35, which is left as it is.
    if (knob)
        setRow(row, 0x5A);
    else if (row != 35)
        setRow(row, 1);
    // Cleared after the row is set, so that only what the direct call to onRowChanged sends is
    // judged.
    m_sim->clearControlReceived();
    CorvaneTest::LogCapture log;
    m_control->onRowChanged(row);
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));

    const QByteArray sent = m_sim->controlReceived();
    QCOMPARE(va12001RcExpandersWritten(sent), expanders);
    // Looks at both ends: the level has arrived in the wiper's register, and the chip's address
    // byte occurs among the bytes sent.
    if (knob) {
        const QPair<quint8, int> wiper = va12001RcWiper(value);
        QCOMPARE(m_sim->readControlMemory(0, wiper.first, wiper.second, 1), QByteArray(1, char(0x5A)));
        QVERIFY(sent.contains(QByteArray(1, char(wiper.first))));
    }
    if (value < 0)
        QCOMPARE(Vrx001ControlBytes::hex(sent), QString());
}

void tst_Va12001RemoteControl::readCurrentSettings_setsRows()
{
    QVERIFY(ensureOpen());
    // A0h: EMER; A2h: ICS line low; A4h: selector 7 on port 1.
    const QByteArray levels = Vrx001ControlBytes::bytes("80 01 00 00 00 00");
    // Written straight into the simulator, behind the control's back. Each chip takes two of the
    // six bytes, so the second pair goes to 0xA2.
    for (int device = 0; device < 3; ++device)
        QVERIFY(m_sim->writeControlMemory(0, quint8(0xA0 + 2 * device), 0xF2, levels.mid(2 * device, 2)));
    // Another rising series, 0x20 to 0x30, which the rows must show in table order after the read.
    int level = 0x20;
    for (const auto &pair : Va12001RcPairs) {
        if (!pair.knob)
            continue;
        const QPair<quint8, int> wiper = va12001RcWiper(pair.value);
        QVERIFY(m_sim->writeControlMemory(0, wiper.first, wiper.second, QByteArray(1, char(level++))));
    }
    // Centre, so the read has to move the switch to ICS for the check below to pass.
    setRow(Va12001RcXmitIcsRow, 2);
    CorvaneTest::LogCapture log;
    m_control->readSettingsFromVolatileMemory();
    QVERIFY(log.contains(Logger::Info, QStringLiteral("*** Reading VA12-001 Current Settings Finished.")));
    QCOMPARE(row(Va12001RcXmitIcsRow), 1);
    level = 0x20;
    for (const auto &pair : Va12001RcPairs) {
        if (pair.knob)
            QCOMPARE(row(pair.row), level++);
    }
}

void tst_Va12001RemoteControl::poll_transmitLineGivesTxActive()
{
    QVERIFY(ensureOpen());
    QSignalSpy tx(m_control.get(), &Vrx2001AbstractRemoteControl::txActive);
    // 0xBF is the idle 0x3F with bit 7 raised, so this one input accounts for the signal.
    m_sim->setControlGpioInputs(0xBF);
    m_control->setPollInterval(Va12001RcFastPollMs);
    // The emptiness test must stand first, since last() may not be called on an empty list. The
    // wait below can do without it because the spy has an entry by then.
    QTRY_VERIFY(!tx.isEmpty() && tx.last().at(0).toBool());
    m_sim->setControlGpioInputs(0x3F);
    QTRY_VERIFY(!tx.last().at(0).toBool());
    // Ends the fast polling once both waits have succeeded; init sets the same interval before a
    // following test.
    m_control->setPollInterval(Va12001RcNoPollMs);
}

CORVANE_TEST_MAIN(tst_Va12001RemoteControl)
#include "tst_va12001remotecontrol.moc"
