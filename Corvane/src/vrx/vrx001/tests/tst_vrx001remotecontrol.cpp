/*
 * Drives the two VRX-001 remote controls against a simulated unit and checks the bytes they send
 * and the model rows they fill. Settings travel from model rows through getModelData into the
 * code-keyed deviceValues map, and setModelData takes them back; open and onRowChanged carry them
 * to the unit's chips. Models, controls and simulator are built once and shared by the tests,
 * while init puts the models back to a new file and empties the record of received bytes. An open
 * port survives from test to test, so the order of the slots matters, and the last test leaves the
 * simulator with the second version's image.
 */
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "vrx001remotecontrol.h"
#include "vrx001remotecontrolv2.h"

#include "consolewidget.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "remoteconsole.h"
#include "rtsfile.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"
#include "vrx001controlbytes.h"
#include "vrx001model.h"
#include "vrx001modelv2.h"

#include <QSignalSpy>

#include <memory>
#endif

namespace {

// QFINDTESTDATA looks this relative path up, so moving the test to another folder depth means
// changing it here and in the next line.
const char *const Vrx001RcImage = "../../../../../tools/productsim/images/vrx-001.json";
const char *const Vrx001RcImageV2 = "../../../../../tools/productsim/images/vrx-001-v2.json";
constexpr int Vrx001RcControlPort = 2;
// One hour, far longer than a run, so that no timed poll slips extra frames between clearing the
// received bytes and comparing them.
constexpr int Vrx001RcNoPollMs = 3600 * 1000;
// This single row stands for two device codes, 16 and 17, so the row-to-code offset changes here:
// row 122 is code 15, but row 124 is code 18.
constexpr int Vrx001RcThreeWayRow = 123;

// A VRX-001 remote control with the parts a test looks at.
template <class Control>
class Vrx001RcProbe : public Control
{
public:
    using Control::Control;
    using Control::deviceValues;
    using Control::readGPIO;
    using Control::watchDogState;

    // The base is a template parameter, so its console member is found only through this->.
    QStringList consoleMessages() const { return CorvaneTest::consoleMessages(this->console->toPlainText()); }
};

} // namespace

class tst_Vrx001RemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void getModelData_mapsRows_data();
    void getModelData_mapsRows();
    void setModelData_writesRows_data();
    void setModelData_writesRows();
    // Relies on its place before the tests that open m_control: it ends by requiring a closed
    // control, and init does not close one.
    void open_withoutControlPort_showsNote();
    void open_firstVersionWritesAll();
    void rowChange_writesItsChip_data();
    void rowChange_writesItsChip();
    void watchDog_onlyWhileRow106IsZero_data();
    void watchDog_onlyWhileRow106IsZero();
    // Stays last because it closes the first control and loads another image that nothing changes
    // back.
    void open_secondVersionReadsAll();

private:
    void setRow(CvnModel *model, int row, int value);
    int row(const CvnModel *model, int row) const;

    // Owned through a plain pointer and also reachable as g_cvnOptions until cleanupTestCase
    // clears that global.
    CvnOptions *m_options = nullptr;
    ProductSim *m_sim = nullptr;
    // The controls below are built on raw pointers to the models. Declaring the models first means
    // they are also destroyed after the controls.
    std::unique_ptr<Vrx001Model> m_model;
    std::unique_ptr<Vrx001Modelv2> m_modelV2;
    std::unique_ptr<Vrx001RcProbe<Vrx001RemoteControl>> m_control;
    std::unique_ptr<Vrx001RcProbe<Vrx001RemoteControlv2>> m_controlV2;
};

void tst_Vrx001RemoteControl::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    // The tables and product files are put in place before RtsFile opens its files and before the
    // models are created.
    QVERIFY(StagedFiles::installLevelTables());
    for (const char *file : {"products/va39001/va39001-v2.dat", "products/vrx001/vrx001.dat", "products/vrx001/vrx001-v2.dat"})
        QVERIFY2(StagedFiles::install(QLatin1String(file)), file);
    RtsFile::instance()->openFiles();
    m_options = new CvnOptions(QStringList());
    // The port number is set before the options become global, so the controls find a control port
    // from the start.
    m_options->setComPort2Number(Vrx001RcControlPort);
    g_cvnOptions = m_options;
    m_sim = new ProductSim;
    m_sim->setDelivery(ProductSim::Fast);
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(Vrx001RcImage)), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(VCore::programFolder()), qPrintable(m_sim->errorString()));
    m_model = std::make_unique<Vrx001Model>();
    m_model->afterCreated();
    m_modelV2 = std::make_unique<Vrx001Modelv2>();
    m_modelV2->afterCreated();
    m_control = std::make_unique<Vrx001RcProbe<Vrx001RemoteControl>>(m_model.get());
    m_controlV2 = std::make_unique<Vrx001RcProbe<Vrx001RemoteControlv2>>(m_modelV2.get());
}

// Takes things down in the reverse order of use. A reset of an empty pointer and a delete of null
// do nothing, so this also works when initTestCase stopped halfway.
void tst_Vrx001RemoteControl::cleanupTestCase()
{
    m_control.reset();
    m_controlV2.reset();
    m_model.reset();
    m_modelV2.reset();
    delete m_sim;
    // Cleared before the delete, so the global does not point at a destroyed object.
    g_cvnOptions = nullptr;
    delete m_options;
}

// Runs before each data row as well as each plain test. It leaves the ports as they are, which is
// why tests that need a link ask isOpen() before calling open().
void tst_Vrx001RemoteControl::init()
{
    m_model->newFile();
    m_modelV2->newFile();
    m_control->setPollInterval(Vrx001RcNoPollMs);
    m_controlV2->setPollInterval(Vrx001RcNoPollMs);
    m_sim->clearControlReceived();
}

// Passes over setData's result and reads the row back instead, so setting a value the row already
// has still counts as success. A failed comparison returns from this helper alone: the test is
// marked failed, but its next lines still run.
void tst_Vrx001RemoteControl::setRow(CvnModel *model, int row, int value)
{
    // An unchanged value is refused as no change.
    model->setData(model->index(row, 0), value, Qt::EditRole);
    // The parameter hides the method of the same name, hence this->.
    QCOMPARE(this->row(model, row), value);
}

int tst_Vrx001RemoteControl::row(const CvnModel *model, int row) const
{
    return model->data(model->index(row, 0), Qt::EditRole).toInt();
}

void tst_Vrx001RemoteControl::getModelData_mapsRows_data()
{
    QTest::addColumn<int>("threeWay"); // row 123
    QTest::addColumn<QString>("codes"); // codes 16 and 17
    QTest::newRow("0") << 0 << "16=0,17=1";
    QTest::newRow("1") << 1 << "16=1,17=0";
    QTest::newRow("2") << 2 << "16=1,17=1";
}

// Fills rows 107 to 134 and expects codes 0 to 28. Rows 107 to 122 become code row - 107, row 123
// splits into codes 16 and 17, and rows 124 to 134 become code row - 106. Row 134, for instance,
// holds 34 and must come out as code 28, where code + 6 is 34 too.
void tst_Vrx001RemoteControl::getModelData_mapsRows()
{
    QFETCH(int, threeWay);
    QFETCH(QString, codes);
    CvnModel *model = m_model.get();
    // Each row holds a value of its own.
    setRow(model, 107, 5);
    setRow(model, 108, 6);
    setRow(model, 109, 7);
    setRow(model, 110, 3);
    for (int r = 111; r <= 122; ++r)
        setRow(model, r, (r - 111) % 2);
    for (int r = 124; r <= 134; ++r)
        setRow(model, r, r - 100);
    setRow(model, Vrx001RcThreeWayRow, threeWay);
    // A leftover entry under a code outside the mapping. The exact comparison below has no code
    // 40, so getModelData must drop the old content and not just add to it.
    m_control->deviceValues = Vrx001ControlBytes::values(QStringLiteral("40=1"));
    m_control->getModelData();

    QMap<int, QVariant> expected = Vrx001ControlBytes::values(codes + QStringLiteral(",0=5,1=6,2=7,3=3"));
    for (int code = 4; code <= 15; ++code)
        expected.insert(code, (code - 4) % 2);
    for (int code = 18; code <= 28; ++code)
        expected.insert(code, code + 6);
    QCOMPARE(m_control->deviceValues, expected);
    // The second version maps the same.
    for (int r = 107; r <= 134; ++r)
        setRow(m_modelV2.get(), r, row(model, r));
    m_controlV2->getModelData();
    QCOMPARE(m_controlV2->deviceValues, expected);
}

// The first three cases are the reverse of the getModelData table. The fourth, both codes 0, never
// comes from a model row but can come from the unit: code 17 at 0 gives 1 whatever code 16 holds.
void tst_Vrx001RemoteControl::setModelData_writesRows_data()
{
    QTest::addColumn<QString>("codes"); // codes 16 and 17
    QTest::addColumn<int>("threeWay");  // row 123
    QTest::newRow("16 = 0, 17 = 1") << "16=0,17=1" << 0;
    QTest::newRow("16 = 1, 17 = 0") << "16=1,17=0" << 1;
    QTest::newRow("16 = 1, 17 = 1") << "16=1,17=1" << 2;
    QTest::newRow("both 0: code 17 decides first") << "16=0,17=0" << 1;
}

// The reverse direction: device codes in, rows out. The 0/1 pattern is the opposite of the one in
// getModelData_mapsRows, with code 4 giving 1 and code 15 giving 0. Codes 18 to 28 carry twice
// their number, so row 134 receives 56 from code 28.
void tst_Vrx001RemoteControl::setModelData_writesRows()
{
    QFETCH(QString, codes);
    QFETCH(int, threeWay);
    QMap<int, QVariant> values = Vrx001ControlBytes::values(codes + QStringLiteral(",0=9,1=10,2=11,3=4"));
    for (int code = 4; code <= 15; ++code)
        values.insert(code, (code + 1) % 2);
    for (int code = 18; code <= 28; ++code)
        values.insert(code, 2 * code);
    m_control->deviceValues = values;
    // Created after the values are assigned and just before the call, so it records the changes
    // setModelData makes.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    m_control->setModelData();

    QList<int> rows;
    for (int r = 107; r <= 134; ++r)
        rows << row(m_model.get(), r);
    QList<int> expected{9, 10, 11, 4};
    for (int code = 4; code <= 15; ++code)
        expected << (code + 1) % 2;
    expected << threeWay;
    for (int code = 18; code <= 28; ++code)
        expected << 2 * code;
    QCOMPARE(rows, expected);
    // One write a row, in row order.
    QList<int> order;
    // The first argument of dataChanged is the top left cell. A repeated row keeps its first place
    // in the list and a row that reported no change is simply absent, so the comparison below is
    // about order, not about completeness.
    for (const QList<QVariant> &signal : changed) {
        const QModelIndex cell = signal.at(0).toModelIndex();
        if (cell.column() == 0 && cell.row() >= 107 && cell.row() <= 134 && !order.contains(cell.row()))
            order << cell.row();
    }
    QList<int> ascending = order;
    std::sort(ascending.begin(), ascending.end());
    QCOMPARE(order, ascending);

    // Two rows stand for the second version: the one that joins two codes, and the last one, which
    // would be wrong if the codes after it were shifted.
    m_controlV2->deviceValues = values;
    m_controlV2->setModelData();
    QCOMPARE(row(m_modelV2.get(), Vrx001RcThreeWayRow), threeWay);
    QCOMPARE(row(m_modelV2.get(), 134), 56);
}

void tst_Vrx001RemoteControl::open_withoutControlPort_showsNote()
{
    // Port number 0 stands for a port that has not been set.
    m_options->setComPort2Number(0);
    // A failing QVERIFY returns at once; the guard still puts the port back for the tests that
    // follow.
    auto restore = qScopeGuard([this] { m_options->setComPort2Number(Vrx001RcControlPort); });
    const int opens = m_sim->controlCounters().portOpens;
    // Has to exist before open(), because the modal note would otherwise hold the call with nobody
    // to answer it.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_control->open());
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Note"));
    QCOMPARE(answer.text(),
             QStringLiteral("The com port to use for control of the VRX-001 has not been set in the Corvane Options."));
    QVERIFY(!m_control->isOpen());
    QCOMPARE(m_sim->controlCounters().portOpens, opens);
    QVERIFY(m_sim->controlReceived().isEmpty());
}

void tst_Vrx001RemoteControl::open_firstVersionWritesAll()
{
    // The model's values overwrite the unit's current state.
    setRow(m_model.get(), 107, 0x21);
    setRow(m_model.get(), 127, 0x33);
    setRow(m_model.get(), 110, 1);
    CorvaneTest::LogCapture log;
    QVERIFY(m_control->open());
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    const QStringList lines = m_control->consoleMessages();
    QVERIFY2(CorvaneTest::inOrder(lines, {"Initializing Finished.", "Writing All Values to Volatile Memory...",
                                          "Write Finished.", "Remote Control Ready."}),
             qPrintable(lines.join('\n')));
    // Compares whole lines and minds the case. The second version spells its reading message with
    // VOLATILE in capitals, so the two texts cannot be swapped.
    QVERIFY(!lines.contains(QStringLiteral("Reading All values from Volatile Memory...")));
    // The knobs' levels on the wipers' 128 taps: 21h to 10h, 33h to 19h.
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xA6, 0, 1)), QStringLiteral("10"));
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xA8, 1, 1)), QStringLiteral("19"));
    // Selector line 1; the two-position switch at 1 (row 122's default) clears line 7.
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xA0, 0xF2, 2)), QStringLiteral("0200"));
    QCOMPARE(row(m_model.get(), 107), 0x21);
}

void tst_Vrx001RemoteControl::rowChange_writesItsChip_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("frames");
    // A knob's level goes to its wiper's tap of 128.
    QTest::newRow("row 127: wiper 1 of A8h")
        << 127 << 0x33 << QStringList{"53 A8 02 01 19 50", "53 A8 01 01 53 A9 01 50"};
    QTest::newRow("row 109: wiper 1 of A6h")
        << 109 << 0x05 << QStringList{"53 A6 02 01 02 50", "53 A6 01 01 53 A7 01 50"};
    QTest::newRow("row 110: A0h") << 110 << 2 << QStringList{"53 A0 05 F0 FF 01 04 00 50", "53 A0 01 F8 53 A1 02 50"};
    QTest::newRow("row 116: A2h") << 116 << 0 << QStringList{"53 A2 05 F0 FF 01 DF 01 50", "53 A2 01 F8 53 A3 02 50"};
    QTest::newRow("row 123 at 1: A2h line 7 clear, then A4h")
        << 123 << 1
        << QStringList{"53 A2 05 F0 FF 01 7F 00 50", "53 A2 01 F8 53 A3 02 50", "53 A4 05 F0 FF 01 FF 01 50",
                       "53 A4 01 F8 53 A5 02 50"};
    QTest::newRow("row 123 at 0: A4h line 7 clear")
        << 123 << 0
        << QStringList{"53 A2 05 F0 FF 01 FF 01 50", "53 A2 01 F8 53 A3 02 50", "53 A4 05 F0 FF 01 7F 00 50",
                       "53 A4 01 F8 53 A5 02 50"};
    QTest::newRow("row 134: wiper 1 of ACh")
        << 134 << 0x44 << QStringList{"53 AC 02 01 22 50", "53 AC 01 01 53 AD 01 50"};
    QTest::newRow("row 106: nothing") << 106 << 1 << QStringList();
    QTest::newRow("row 105: nothing") << 105 << 1 << QStringList();
}

void tst_Vrx001RemoteControl::rowChange_writesItsChip()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QStringList, frames);
    QVERIFY(m_control->isOpen() || m_control->open());
    // Serving the watch dog flips this level and writes A4h, a chip that row 123 writes too. A
    // fixed level gives each case the same start, whatever ran before.
    m_control->watchDogState = 1;
    setRow(m_model.get(), row, value);
    // Drops what opening the control and editing the model sent, so the frames compared below come
    // from the direct onRowChanged call.
    m_sim->clearControlReceived();
    CorvaneTest::LogCapture log;
    m_control->onRowChanged(row);
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), Vrx001ControlBytes::frames(frames));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
}

void tst_Vrx001RemoteControl::watchDog_onlyWhileRow106IsZero_data()
{
    QTest::addColumn<int>("pin13");
    QTest::addColumn<bool>("served");
    QTest::newRow("0: served") << 0 << true;
    QTest::newRow("1: not served") << 1 << false;
}

// Calls readGPIO directly, as the poll interval is an hour. The received bytes must end the same
// way in both cases, but they begin with a write to A4h, and the level flips between 0 and 1, only
// when row 106 is 0. The second version is asked for the flag alone.
void tst_Vrx001RemoteControl::watchDog_onlyWhileRow106IsZero()
{
    QFETCH(int, pin13);
    QFETCH(bool, served);
    QVERIFY(m_control->isOpen() || m_control->open());
    setRow(m_model.get(), 106, pin13);
    QCOMPARE(m_control->watchDogEnabled(), served);
    setRow(m_modelV2.get(), 106, pin13);
    QCOMPARE(m_controlV2->watchDogEnabled(), served);

    const int level = m_control->watchDogState;
    m_sim->clearControlReceived();
    m_control->readGPIO();
    const QString sent = Vrx001ControlBytes::hex(m_sim->controlReceived());
    QVERIFY2(sent.endsWith(QStringLiteral("4950")), qPrintable(sent));
    QCOMPARE(sent.startsWith(QStringLiteral("53A405F0")), served);
    QCOMPARE(m_control->watchDogState, served ? 1 - level : level);
}

void tst_Vrx001RemoteControl::open_secondVersionReadsAll()
{
    // Both controls work with the same control port number, so the first lets go of it before the
    // second opens.
    m_control->close();
    QVERIFY(m_sim->loadImage(QFINDTESTDATA(Vrx001RcImageV2)));
    // The unit's current state: no selector line, line 7 of A2h and A4h clear, a wiper set.
    QVERIFY(m_sim->writeControlMemory(0, 0xA0, 0xF2, QByteArray::fromHex("8001")));
    QVERIFY(m_sim->writeControlMemory(0, 0xA2, 0xF2, QByteArray::fromHex("4000")));
    QVERIFY(m_sim->writeControlMemory(0, 0xA4, 0xF2, QByteArray::fromHex("6000")));
    QVERIFY(m_sim->writeControlMemory(0, 0xA8, 0, QByteArray::fromHex("11223344")));
    // With row 106 at 1 the watch dog is not served, so no serving write disturbs the A4h state
    // set above.
    setRow(m_modelV2.get(), 106, 1);
    CorvaneTest::LogCapture log;
    QVERIFY(m_controlV2->open());
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    const QStringList lines = m_controlV2->consoleMessages();
    QVERIFY2(CorvaneTest::inOrder(lines, {"Initializing Finished.", "Reading All values from VOLATILE Memory...",
                                          "Read Finished.", "Remote Control Ready."}),
             qPrintable(lines.join('\n')));
    QVERIFY(!lines.contains(QStringLiteral("Writing All Values to Volatile Memory...")));
    // The unit's values overwrote the model's.
    QCOMPARE(row(m_modelV2.get(), 110), 5);
    QCOMPARE(row(m_modelV2.get(), Vrx001RcThreeWayRow), 1);
    QCOMPARE(row(m_modelV2.get(), 111), 0);
    // The four bytes written to A8h do not follow row order: positions 0 to 3 belong to rows 126,
    // 127, 125 and 124. They arrive in the rows unchanged.
    QCOMPARE(row(m_modelV2.get(), 126), 0x11);
    QCOMPARE(row(m_modelV2.get(), 127), 0x22);
    QCOMPARE(row(m_modelV2.get(), 125), 0x33);
    QCOMPARE(row(m_modelV2.get(), 124), 0x44);
    QCOMPARE(row(m_modelV2.get(), 107), 0x80);
    m_controlV2->close();
}

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included after it.
CORVANE_TEST_MAIN(tst_Vrx001RemoteControl)
#include "tst_vrx001remotecontrol.moc"
