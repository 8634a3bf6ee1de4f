#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"

#include "consolewidget.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "remoteconsole.h"
#include "sc18im700.h"
#include "serialport.h"
#include "testmain.h"
#include "vcore.h"
#include "windowgapwatch.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#endif

namespace {

constexpr int ControlPort = 5;
constexpr int MissingPort = 9;
constexpr int RemoteWaitMs = 5000;
// Replies the simulator gives come within this on a loaded machine; where none comes, the
// tests keep the program's own window.
constexpr int LoadedReplyWindowMs = 4000;
// A pseudo-terminal has no modem lines: the serial layer reopens the port where the open
// sequence pulses DTR to reset the product, so the simulated bridge sees two opens per open.
constexpr int OpensPerOpen = 2;
// A poll interval that never runs out within a test: no poll bytes among a test's own.
constexpr int NoPollMs = 3600 * 1000;
const QString Designation = QStringLiteral("VRX-001");
const QString OpenBytes = QStringLiteral("570255035550");

QByteArray bytesRemote(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1());
}

// The product behind the control link: an I/O expander and the two potentiometer kinds. The
// expander's "inputs" give the levels outside its pins (and bits of F9h without a pin).
QByteArray controlImage(const QString &ds4520Inputs = QStringLiteral("FF 01"))
{
    return QStringLiteral(R"({"format": "corvane-productsim-image", "version": 1, "devices": [],
        "control": {"port": %1, "devices": [
            {"bus": 0, "address": "A0", "type": "DS4520", "inputs": "%2"},
            {"bus": 0, "address": "A2", "type": "ISL22343"},
            {"bus": 0, "address": "50", "type": "X95840"}]}})")
        .arg(ControlPort)
        .arg(ds4520Inputs)
        .toLatin1();
}

// A product model as far as the engine reads it: row names and the designation.
class DesignatedModel : public CvnModel
{
    Q_OBJECT

public:
    DesignatedModel() { afterCreated(); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
    QString productDescription() const override { return QString(); }
    QString productModel() const override { return Designation; }
    QVariant nameDisplayRole(const int &row) const override
    {
        return row == 1 ? QStringLiteral("Volume") : QString();
    }
    QVariant undoNameDisplayRole(const int &row) const override { return nameDisplayRole(row); }
    QVariant valueDisplayRole(const int &, const QVariant &value) const override { return value; }
    QVariant valueEditRole(const int &, const QVariant &value) const override { return value; }
};

// Engines get the product model itself, so they use its operations without a cast; a plain item
// model is refused.
static_assert(std::is_constructible_v<AbstractRemoteControl, CvnModel *, QObject *,
                                      const AbstractRemoteControl::openActions &>);
static_assert(!std::is_constructible_v<AbstractRemoteControl, QStandardItemModel *, QObject *,
                                       const AbstractRemoteControl::openActions &>);

// A product's engine that records what the base asks of it.
class TestRemoteControl : public AbstractRemoteControl
{
public:
    using AbstractRemoteControl::AbstractRemoteControl;
    using AbstractRemoteControl::port;
    using AbstractRemoteControl::pollTimer;
    using AbstractRemoteControl::pause;

    QStringList consoleLines() const
    {
        return console->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    bool readAll(const bool &volatileMemory) override
    {
        readAllCalls << volatileMemory;
        if (readFrom >= 0) {
            readX95840(readFrom);
            QByteArray reply;
            return readBuffer(&reply, 4) == 4;
        }
        return readAllResult;
    }
    void writeAll(const bool &volatileMemory) override
    {
        writeAllCalls << volatileMemory;
        if (writeTo >= 0)
            writeX95840(writeTo, 3, 0x05);
    }

    // A chip the reads and writes of all values go to; below 0 none.
    int readFrom = -1;
    int writeTo = -1;

    // Run by open() between the reset and the interface's set-up.
    std::function<void()> afterReset;
    // Run on every open of the port, after the device to open was resolved and checked.
    std::function<void()> beforeOpen;

    QList<bool> readAllCalls;
    QList<bool> writeAllCalls;
    bool readAllResult = true;
    QList<QByteArray> gpioReplies;
    QList<int> updatedRows;
    bool pollRanDuringUpdate = true;

protected:
    bool openPort(const QString &device) override
    {
        if (beforeOpen)
            beforeOpen();
        return AbstractRemoteControl::openPort(device);
    }
    void initializeInterface() override
    {
        if (afterReset)
            afterReset();
        AbstractRemoteControl::initializeInterface();
    }
    void onGPIORead(const QByteArray &reply) override { gpioReplies << reply; }
    void updateRowInDevice(const int &row) override
    {
        updatedRows << row;
        pollRanDuringUpdate = pollTimer->isActive();
    }
};

// The console's lines without their time stamps ("hh:mm:ss.zzz>  ").
QStringList messages(const QStringList &lines)
{
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d>  "));
    QStringList result;
    for (const QString &line : lines) {
        if (!stamp.match(line).hasMatch())
            return {QStringLiteral("line without time stamp: ") + line};
        result << line.mid(15);
    }
    return result;
}

using CorvaneTest::inOrder;

enum Write { Ds4520, Ds4520Configuration, Isl22343, Isl22343Configuration, X95840, X95840Configuration };

// Runs one write with verify; `values` are the operation's bytes after the address.
void runWrite(AbstractRemoteControl &control, Write write, int address, const QByteArray &values)
{
    const auto v = [&](int i) { return static_cast<unsigned char>(values.at(i)); };
    switch (write) {
    case Ds4520:
        control.writeDS4520(address, v(0), v(1), v(2), v(3));
        break;
    case Ds4520Configuration:
        control.writeDS4520Configuration(address, v(0));
        break;
    case Isl22343:
        control.writeISL22343(address, v(0), v(1));
        break;
    case Isl22343Configuration:
        control.writeISL22343Configuration(address, v(0));
        break;
    case X95840:
        control.writeX95840(address, v(0), v(1));
        break;
    case X95840Configuration:
        control.writeX95840Configuration(address, v(0));
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(AbstractRemoteControl::Wait)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class tst_AbstractRemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construct_isClosedWithReadOnlyConsole();
    void open_resetsSetsUpBridgeAndPolls();
    void open_whenOpen_closesAndResetsAgain();
    void openAction_readsOrWritesAfterOpen_data();
    void openAction_readsOrWritesAfterOpen();
    void open_withoutControlPort_showsNote();
    void open_portThatFails_showsError();
    void verifiedWrite_sendsFramesAndPasses_data();
    void verifiedWrite_sendsFramesAndPasses();
    void verifyMismatch_logsFailureLine_data();
    void verifyMismatch_logsFailureLine();
    void waits_realUnlessSet_data();
    void waits_realUnlessSet();
    void settleWait_shorterThanTheStoreLosesTheReadBack_data();
    void settleWait_shorterThanTheStoreLosesTheReadBack();
    void storeWait_countsFromTheLine_nextWriteLands();
    void pacedLine_repliesInPiecesStillVerify();
    void missingReply_logsRxTimedOutWithoutVerdict();
    void longerReadBack_isLoggedUnverified();
    void gpioPollWithoutReply_timeoutsThenLossSaidOnce();
    void rowChanged_pausesPollAroundUpdate();
    void rowChanged_whenClosed_doesNothing();
    void settingsSlots_logAroundReadAndWrite_data();
    void settingsSlots_logAroundReadAndWrite();
    void readPowerOnSettings_reopensAfterOk_data();
    void readPowerOnSettings_reopensAfterOk();
    void attachTools_captionRunsAndHiddenConsole_data();
    void attachTools_captionRunsAndHiddenConsole();
    void destroy_closesPort();
    void baseReadAll_reportsFailure();
    void writeSettings_unverifiedWrite_endsInError_data();
    void writeSettings_unverifiedWrite_endsInError();
    void linkThread_closeOrDestroyWhileAReadWaits_endsIt_data();
    void linkThread_closeOrDestroyWhileAReadWaits_endsIt();
    void linkThread_closeDuringPowerOnReadsWait_staysClosed();
    void linkThread_lostUnit_saidOnceChangeNotWrittenThenFound_data();
    void linkThread_lostUnit_saidOnceChangeNotWrittenThenFound();

private:
    std::unique_ptr<TestRemoteControl> makeControl(
        AbstractRemoteControl::openActions action = AbstractRemoteControl::NoOpenAction,
        int pollMs = NoPollMs, int replyWindowMs = LoadedReplyWindowMs);
    bool loadControlImage(const QString &ds4520Inputs);

    CvnOptions *m_options = nullptr;
    ProductSim *m_sim = nullptr;
    DesignatedModel *m_model = nullptr;
};

void tst_AbstractRemoteControl::init()
{
    // The engines run on the test's thread unless a test gives them their own.
    AbstractRemoteControl::setLinkThreads(false);
    m_options = new CvnOptions(QStringList());
    m_options->setComPort2Number(ControlPort);
    g_cvnOptions = m_options;
    m_sim = new ProductSim;
    m_sim->setFast(true);
    QVERIFY2(m_sim->loadImageData(controlImage()), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(VCore::programFolder()), qPrintable(m_sim->errorString()));
    m_model = new DesignatedModel;
}

void tst_AbstractRemoteControl::cleanup()
{
    delete m_model;
    m_model = nullptr;
    delete m_sim;
    m_sim = nullptr;
    g_cvnOptions = nullptr;
    delete m_options;
    m_options = nullptr;
}

std::unique_ptr<TestRemoteControl> tst_AbstractRemoteControl::makeControl(
    AbstractRemoteControl::openActions action, int pollMs, int replyWindowMs)
{
    auto control = std::make_unique<TestRemoteControl>(m_model, nullptr, action);
    control->setPollInterval(pollMs);
    control->setReplyWindow(replyWindowMs);
    // The reset reopens the pseudo-terminal and the simulated bridge greets on it, as a unit's
    // bridge greets after its reset; a loaded machine can bring the greeting after the flush
    // that follows the reset, into the first reply. Once the simulator has seen the reopen, the
    // greeting is let in and dropped, so every test sees the line a unit gives.
    TestRemoteControl *raw = control.get();
    const int opensBefore = m_sim->controlCounters().portOpens;
    control->afterReset = [this, raw, opensBefore, resets = 0]() mutable {
        ++resets;
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->controlCounters().portOpens >= opensBefore + resets * OpensPerOpen,
                                 RemoteWaitMs);
        while (!raw->port->readBuffer(1, 10, 100).isEmpty()) {
        }
    };
    return control;
}

bool tst_AbstractRemoteControl::loadControlImage(const QString &ds4520Inputs)
{
    return m_sim->loadImageData(controlImage(ds4520Inputs));
}

void tst_AbstractRemoteControl::construct_isClosedWithReadOnlyConsole()
{
    TestRemoteControl control(m_model, nullptr, AbstractRemoteControl::NoOpenAction);
    QVERIFY(!control.isOpen());
    QVERIFY(!control.pollTimer->isActive());
    QCOMPARE(control.pollInterval(), 500);
    QCOMPARE(control.replyWindow(), 500);
    QCOMPARE(control.portNumber(), ControlPort);
    QCOMPARE(control.portName(), QStringLiteral("COM5"));
    QCOMPARE(control.consoleWidget()->objectName(), QStringLiteral("consoletextedit"));
    QVERIFY(control.consoleWidget()->isReadOnly());
    QVERIFY(control.consoleWidget()->prompt().isEmpty());
    QVERIFY(!control.consoleWidget()->parent());
}

void tst_AbstractRemoteControl::open_resetsSetsUpBridgeAndPolls()
{
    CorvaneTest::LogCapture log;
    // The default interval: the GPIO port is polled every 500 ms.
    auto control = makeControl(AbstractRemoteControl::NoOpenAction, 500);
    QVERIFY(control->open());
    QVERIFY(control->isOpen());
    QVERIFY(control->pollTimer->isActive());
    QTRY_VERIFY(m_sim->isControlPortOpen());

    // The bus-master set-up, then polls: 'I' 'P', answered with the pins (all high).
    QTRY_VERIFY_WITH_TIMEOUT(control->gpioReplies.size() >= 2, RemoteWaitMs);
    QCOMPARE(control->gpioReplies.at(0), bytesRemote("FF"));
    const QByteArray received = m_sim->controlReceived();
    QVERIFY(received.startsWith(bytesRemote(OpenBytes)));
    const QByteArray polls = received.mid(6);
    QVERIFY(polls.size() >= 4);
    QCOMPARE(polls, bytesRemote(QStringLiteral("4950").repeated(polls.size() / 2)));

    const QStringList lines = messages(control->consoleLines());
    QVERIFY2(inOrder(lines, {"Opening Remote Control on COM5...", "Resetting Product...", "DTR Set",
                             "DTR Clr", "Initializing BUS MASTER...", "Tx: " + OpenBytes,
                             "Remote Control Ready."}),
             qPrintable(lines.join(QLatin1Char('\n'))));
    // Polls are traced to the log only.
    QVERIFY(!lines.contains(QStringLiteral("Tx: 4950")));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("Tx: 4950")));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Opening Remote Control on COM5...")));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Remote Control Ready.")));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("DTR Clr")));

    control->close();
    QVERIFY(!control->isOpen());
    QVERIFY(!control->pollTimer->isActive());
    QTRY_VERIFY(!m_sim->isControlPortOpen());
}

void tst_AbstractRemoteControl::open_whenOpen_closesAndResetsAgain()
{
    // As the program has it: the engine on its own thread.
    AbstractRemoteControl::setLinkThreads(true);
    auto control = makeControl();
    QVERIFY(control->hasLinkThread());
    QVERIFY(control->open());
    QTRY_COMPARE(m_sim->controlReceived(), bytesRemote(OpenBytes));
    QVERIFY(control->open());
    QTRY_COMPARE(m_sim->controlReceived(), bytesRemote(OpenBytes + OpenBytes));
    // Each open is an open and the reopen that stands in for the reset pulse.
    QTRY_COMPARE(m_sim->controlCounters().portOpens, 2 * OpensPerOpen);
    QCOMPARE(m_sim->controlCounters().portCloses, 2 * OpensPerOpen - 1);
    QTRY_COMPARE_WITH_TIMEOUT(messages(control->consoleLines()).count(QStringLiteral("Resetting Product...")), 2,
                              RemoteWaitMs);
    control->close();
    QVERIFY(!control->isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->isControlPortOpen(), RemoteWaitMs);
}

void tst_AbstractRemoteControl::openAction_readsOrWritesAfterOpen_data()
{
    QTest::addColumn<AbstractRemoteControl::openActions>("action");
    QTest::addColumn<QList<bool>>("reads");
    QTest::addColumn<QList<bool>>("writes");
    QTest::newRow("none") << AbstractRemoteControl::NoOpenAction << QList<bool>() << QList<bool>();
    QTest::newRow("read all") << AbstractRemoteControl::ReadAllOnOpen << QList<bool>{true} << QList<bool>();
    QTest::newRow("write all") << AbstractRemoteControl::WriteAllOnOpen << QList<bool>() << QList<bool>{true};
}

void tst_AbstractRemoteControl::openAction_readsOrWritesAfterOpen()
{
    QFETCH(AbstractRemoteControl::openActions, action);
    auto control = makeControl(action);
    QVERIFY(control->open());
    QTEST(control->readAllCalls, "reads");
    QTEST(control->writeAllCalls, "writes");
}

void tst_AbstractRemoteControl::open_withoutControlPort_showsNote()
{
    auto control = makeControl();
    QVERIFY(control->open());
    QTRY_VERIFY(m_sim->isControlPortOpen());

    m_options->setComPort2Number(0);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!control->open());
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Note"));
    QCOMPARE(answer.text(),
             QStringLiteral("The com port to use for control of the VRX-001 has not been set in the Corvane Options."));
    QCOMPARE(answer.icon(), QMessageBox::Information);
    // The port that was open is closed first, and nothing else is opened.
    QVERIFY(!control->isOpen());
    QVERIFY(!control->pollTimer->isActive());
    QTRY_VERIFY(!m_sim->isControlPortOpen());
    QCOMPARE(m_sim->controlCounters().portOpens, OpensPerOpen);
}

void tst_AbstractRemoteControl::open_portThatFails_showsError()
{
    // A link whose device has gone: the resolver names it, opening it fails.
    QDir().mkpath(VCore::programPath(QStringLiteral("ports")));
    const QString link = VCore::programPath(QStringLiteral("ports/COM%1").arg(MissingPort));
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/ttyCVN"), link));
    auto removeLink = qScopeGuard([&] { QFile::remove(link); });
    m_options->setComPort2Number(MissingPort);

    CorvaneTest::LogCapture log;
    auto control = makeControl();
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!control->open());
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Error"));
    QCOMPARE(answer.text(), QStringLiteral("Unable to open COM9."));
    QCOMPARE(answer.icon(), QMessageBox::Information);
    QVERIFY(log.contains(Logger::Error, QStringLiteral("Unable to open COM9.")));
    const QStringList lines = messages(control->consoleLines());
    QCOMPARE(lines, QStringList{QStringLiteral("Opening Remote Control on COM9...")});
    QVERIFY(!control->isOpen());
    QVERIFY(!control->pollTimer->isActive());
}

void tst_AbstractRemoteControl::verifiedWrite_sendsFramesAndPasses_data()
{
    QTest::addColumn<Write>("write");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("frames"); // the write, then the read-back
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("offset"); // where the chip now holds `stored`
    QTest::addColumn<QByteArray>("stored");

    // Pull-ups first, then the I/O control registers, in one transfer from F0h; read back
    // from the pin status F8h-F9h.
    QTest::newRow("DS4520 I/O registers")
        << Ds4520 << 0xA0 << bytesRemote("0F01FE00") << "53A005F0FE000F0150" "53A001F853A10250"
        << QStringList{"Writing DEVICE A0 I/O Registers...", "Tx: 53A005F0FE000F0150", "Verifying write...",
                       "Reading DEVICE A0 I/O Registers...", "Tx: 53A001F853A10250", "Rx: 0F01", "Verify OK."}
        << 0xF0 << bytesRemote("FE000F01");
    QTest::newRow("DS4520 configuration")
        << Ds4520Configuration << 0xA0 << bytesRemote("03") << "53A002F40350" "53A001F453A10150"
        << QStringList{"Writing DEVICE A0 Configuration Register...", "Verifying write...",
                       "Reading DEVICE A0 Configuration Register...", "Rx: 03", "Verify OK."}
        << 0xF4 << bytesRemote("03");
    QTest::newRow("ISL22343 wiper")
        << Isl22343 << 0xA2 << bytesRemote("0133") << "53A202013350" "53A2010153A30150"
        << QStringList{"Writing DEVICE A2 IVR Register 1...", "Verifying write...",
                       "Reading DEVICE A2 IVR Register 1...", "Rx: 33", "Verify OK."}
        << 1 << bytesRemote("33");
    QTest::newRow("ISL22343 access control")
        << Isl22343Configuration << 0xA2 << bytesRemote("80") << "53A202108050" "53A2011053A30150"
        << QStringList{"Writing DEVICE A2 ACR Register...", "Verifying write...",
                       "Reading DEVICE A2 ACR Register...", "Rx: 80", "Verify OK."}
        << 0 << QByteArray();
    QTest::newRow("X95840 wiper")
        << X95840 << 0x50 << bytesRemote("0305") << "535002030550" "5350010353510150"
        << QStringList{"Writing DEVICE 50 IVR Register 3...", "Verifying write...",
                       "Reading DEVICE 50 IVR Register 3...", "Rx: 05", "Verify OK."}
        << 3 << bytesRemote("05");
    QTest::newRow("X95840 access control")
        << X95840Configuration << 0x50 << bytesRemote("80") << "535002088050" "5350010853510150"
        << QStringList{"Writing DEVICE 50 Access Control Register...", "Verifying write...",
                       "Reading DEVICE 50 Access Control Register...", "Rx: 80", "Verify OK."}
        << 0 << QByteArray();
}

void tst_AbstractRemoteControl::verifiedWrite_sendsFramesAndPasses()
{
    QFETCH(Write, write);
    QFETCH(int, address);
    QFETCH(QByteArray, values);
    QFETCH(QString, frames);
    QFETCH(QStringList, texts);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);

    CorvaneTest::LogCapture log;
    auto control = makeControl();
    QVERIFY(control->open());
    QTRY_COMPARE(m_sim->controlReceived(), bytesRemote(OpenBytes));
    m_sim->clearControlReceived();

    runWrite(*control, write, address, values);
    QTRY_COMPARE(m_sim->controlReceived(), bytesRemote(frames));
    const QStringList lines = messages(control->consoleLines());
    QVERIFY2(inOrder(lines, texts), qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(log.messages(Logger::Error).isEmpty());
    if (!stored.isEmpty())
        QCOMPARE(m_sim->readControlMemory(0, quint8(address), offset, stored.size()), stored);
}

void tst_AbstractRemoteControl::verifyMismatch_logsFailureLine_data()
{
    QTest::addColumn<QString>("inputs"); // outside the DS4520's pins
    QTest::addColumn<Write>("write");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QString>("record");

    // The verify reads the pin status: FFh written to I/O control 1 reads back 7Fh where the
    // status byte's top bit stays low.
    QTest::newRow("I/O control 1") << "FF 7F" << Ds4520 << 0xA0 << bytesRemote("FFFFFF01")
                                   << "Verify failed on DEVICE A0! IOCtrl 1: Write=FF Read=7F";
    QTest::newRow("pin held low outside") << "7F 01" << Ds4520 << 0xA0 << bytesRemote("FF01FF01")
                                          << "Verify failed on DEVICE A0! IOCtrl 0: Write=FF Read=7F";
    QTest::newRow("both I/O control registers")
        << "7F 7F" << Ds4520 << 0xA0 << bytesRemote("FFFFFF01")
        << "Verify failed on DEVICE A0! IOCtrl 0: Write=FF Read=7F IOCtrl 1: Write=FF Read=7F";
    // The potentiometers keep only some bits of their access control register (VOL, and on
    // the ISL22343 SHDN).
    QTest::newRow("ISL22343 access control, one digit")
        << "FF 01" << Isl22343Configuration << 0xA2 << bytesRemote("20")
        << "Verify failed on DEVICE A2! Configuration: Write=20 Read=0";
    QTest::newRow("X95840 access control, one digit each")
        << "FF 01" << X95840Configuration << 0x50 << bytesRemote("0C")
        << "Verify failed on DEVICE 50! Configuration: Write=C Read=0";
}

void tst_AbstractRemoteControl::verifyMismatch_logsFailureLine()
{
    QFETCH(QString, inputs);
    QFETCH(Write, write);
    QFETCH(int, address);
    QFETCH(QByteArray, values);
    QFETCH(QString, record);
    QVERIFY2(loadControlImage(inputs), qPrintable(m_sim->errorString()));

    CorvaneTest::LogCapture log;
    auto control = makeControl();
    QVERIFY(control->open());
    runWrite(*control, write, address, values);

    QCOMPARE(log.messages(Logger::Error), QStringList{record});
    const QStringList lines = messages(control->consoleLines());
    QVERIFY(lines.contains(record));
    QVERIFY(!lines.contains(QStringLiteral("Verify OK.")));
}

void tst_AbstractRemoteControl::waits_realUnlessSet_data()
{
    QTest::addColumn<AbstractRemoteControl::Wait>("wait");
    QTest::addColumn<int>("realMs");
    QTest::addColumn<bool>("settable");
    // The reset pulse is the bridge's time to greet before the open clears the line: a shorter one
    // leaves the greeting in front of the first frame a monitor reads.
    QTest::newRow("reset pulse") << AbstractRemoteControl::ResetPulse << 100 << false;
    QTest::newRow("write settle") << AbstractRemoteControl::RegisterWriteSettle << 40 << true;
    QTest::newRow("transfer gap") << AbstractRemoteControl::TransferGap << 20 << true;
    QTest::newRow("power cycle") << AbstractRemoteControl::PowerCycle << 2000 << true;
}

void tst_AbstractRemoteControl::waits_realUnlessSet()
{
    QFETCH(AbstractRemoteControl::Wait, wait);
    QFETCH(int, realMs);
    QFETCH(bool, settable);
    auto restore = qScopeGuard([] { AbstractRemoteControl::setWaitMs(AbstractRemoteControl::RealWaits); });
    QCOMPARE(AbstractRemoteControl::waitMs(wait), realMs);
    AbstractRemoteControl::setWaitMs(0);
    QCOMPARE(AbstractRemoteControl::waitMs(wait), settable ? 0 : realMs);
    AbstractRemoteControl::setWaitMs(7);
    QCOMPARE(AbstractRemoteControl::waitMs(wait), settable ? 7 : realMs);
    // Any value below 0 is the real times again.
    AbstractRemoteControl::setWaitMs(-5);
    QCOMPARE(AbstractRemoteControl::waitMs(wait), realMs);
}

void tst_AbstractRemoteControl::settleWait_shorterThanTheStoreLosesTheReadBack_data()
{
    QTest::addColumn<int>("waitMs");  // the engines' waits; RealWaits: their own
    QTest::addColumn<int>("storeMs"); // the simulated chips' store; -1: the part's own
    QTest::addColumn<bool>("verified");
    // The expander's configuration register is kept in its EEPROM: a write of it starts a store,
    // and the chip answers nothing until the store is over. The stores that outlast no wait are
    // far longer than a busy machine's stall between the write and its read-back.
    QTest::newRow("real waits, real store") << int(AbstractRemoteControl::RealWaits) << -1 << true;
    QTest::newRow("no wait, store pending") << 0 << 1200 << false;
    QTest::newRow("wait past the store") << 1500 << 1200 << true;
    QTest::newRow("no wait, instant store") << 0 << 0 << true;
}

void tst_AbstractRemoteControl::settleWait_shorterThanTheStoreLosesTheReadBack()
{
    QFETCH(int, waitMs);
    QFETCH(int, storeMs);
    QFETCH(bool, verified);
    m_sim->setStoreTime(storeMs);
    // Where no reply comes, the program's own window.
    auto control = makeControl(AbstractRemoteControl::NoOpenAction, NoPollMs,
                               verified ? LoadedReplyWindowMs : AbstractRemoteControl::ReadTotalMs);
    QVERIFY(control->open());
    AbstractRemoteControl::setWaitMs(waitMs);
    auto restore = qScopeGuard([] { AbstractRemoteControl::setWaitMs(AbstractRemoteControl::RealWaits); });

    CorvaneTest::LogCapture log;
    control->writeDS4520Configuration(0xA0, 0x03);
    const QStringList lines = messages(control->consoleLines());
    QCOMPARE(lines.contains(QStringLiteral("Verify OK.")), verified);
    QCOMPARE(log.messages(Logger::Error), verified ? QStringList() : QStringList{QStringLiteral("Rx Timed Out.")});
    // The write itself took: the store ends with the register holding it.
    QTRY_COMPARE(m_sim->readControlMemory(0, 0xA0, 0xF4, 1), bytesRemote("03"));
}

// At 9600 baud a wiper's frame takes about 7 ms to leave the line, and the potentiometer's store
// (20 ms at most) starts at its stop; it ignores what is written to it meanwhile. A write one
// transfer gap (20 ms) after another lands only when the gap is counted from the line.
void tst_AbstractRemoteControl::storeWait_countsFromTheLine_nextWriteLands()
{
    m_sim->setFast(false);
    m_sim->setStoreTime(-1);
    auto control = makeControl(AbstractRemoteControl::NoOpenAction, NoPollMs);
    QVERIFY(control->open());
    // The potentiometer powers up writing through to its memory: each wiper write stores.
    control->writeBuffer(SC18IM700::writeExternalDeviceCommands(0xA2, bytesRemote("0010")));
    control->pause(AbstractRemoteControl::TransferGap);
    control->writeBuffer(SC18IM700::writeExternalDeviceCommands(0xA2, bytesRemote("0120")));
    control->pause(AbstractRemoteControl::TransferGap);
    QCOMPARE(m_sim->readControlMemory(0, 0xA2, 0, 2), bytesRemote("1020"));
}

void tst_AbstractRemoteControl::pacedLine_repliesInPiecesStillVerify()
{
    // At the bridge's real byte time a reply comes in pieces while readBuffer polls.
    m_sim->setFast(false);
    CorvaneTest::LogCapture log;
    auto control = makeControl(AbstractRemoteControl::NoOpenAction, 50);
    QVERIFY(control->open());
    QTRY_VERIFY(!control->gpioReplies.isEmpty());
    control->pollTimer->stop();
    QCOMPARE(control->gpioReplies.at(0), bytesRemote("FF"));

    control->writeDS4520(0xA0, 0x3C, 0x01, 0xFF, 0x01);
    control->readX95840(0x50);
    QByteArray wipers;
    QCOMPARE(control->readBuffer(&wipers, 4), 4);
    QCOMPARE(wipers, bytesRemote("80808080"));
    QVERIFY(log.messages(Logger::Error).isEmpty());
    QVERIFY(messages(control->consoleLines()).contains(QStringLiteral("Verify OK.")));
}

void tst_AbstractRemoteControl::missingReply_logsRxTimedOutWithoutVerdict()
{
    CorvaneTest::LogCapture log;
    auto control = makeControl(AbstractRemoteControl::NoOpenAction, NoPollMs, AbstractRemoteControl::ReadTotalMs);
    QVERIFY(control->open());

    // No chip answers at 0Ah: the read-back gets nothing.
    control->writeX95840(0x0A, 3, 0x05);
    QCOMPARE(log.messages(Logger::Error), QStringList{QStringLiteral("Rx Timed Out.")});
    QStringList lines = messages(control->consoleLines());
    QVERIFY(inOrder(lines, {"Writing DEVICE 0A IVR Register 3...", "Verifying write...",
                            "Reading DEVICE 0A IVR Register 3...", "Rx Timed Out."}));
    QVERIFY(lines.filter(QStringLiteral("Verify")).size() == 1); // "Verifying write..." only

    // A plain read: nothing read, the destination empty, the count says so.
    log.clear();
    control->readX95840(0x0A);
    QByteArray reply("stale");
    QCOMPARE(control->readBuffer(&reply, 4), 0);
    QVERIFY(reply.isEmpty());
    QCOMPARE(log.messages(Logger::Error), QStringList{QStringLiteral("Rx Timed Out.")});
    QVERIFY(messages(control->consoleLines()).contains(QStringLiteral("Reading DEVICE 0A IVR Registers...")));
}

void tst_AbstractRemoteControl::longerReadBack_isLoggedUnverified()
{
    CorvaneTest::LogCapture log;
    auto control = makeControl();
    QVERIFY(control->open());

    // A GPIO reply nobody collected lies before the read-back: three bytes for two registers.
    control->writeBuffer(SC18IM700::readGpioCommands());
    control->writeDS4520(0xA0, 0x0F, 0x01, 0xFF, 0x01);
    QCOMPARE(log.messages(Logger::Error),
             QStringList{QStringLiteral("Write to DEVICE A0 not verified: 3 bytes read back, 2 expected.")});
    const QStringList lines = messages(control->consoleLines());
    QVERIFY(!lines.contains(QStringLiteral("Verify OK.")));
    QVERIFY(lines.contains(QStringLiteral("Rx: FF0F")));
}

void tst_AbstractRemoteControl::gpioPollWithoutReply_timeoutsThenLossSaidOnce()
{
    constexpr int QuickPollMs = 20;
    CorvaneTest::LogCapture log;
    auto control = makeControl(AbstractRemoteControl::NoOpenAction, QuickPollMs, AbstractRemoteControl::ReadTotalMs);
    QVERIFY(control->open());
    QTRY_VERIFY(!control->gpioReplies.isEmpty());

    // At another line speed the bridge hears nothing: the polls go unanswered.
    control->port->setBaudRate(19200);
    const int replies = control->gpioReplies.size();
    const int consoleLines = control->consoleLines().size();
    const QString lost = QStringLiteral("Remote Control lost: the product on COM5 does not answer.");
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Error, lost), RemoteWaitMs);
    // The polls go on looking for the unit, without a line each.
    const int garbled = m_sim->controlCounters().garbledBytes;
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->controlCounters().garbledBytes >= garbled + 10, RemoteWaitMs);
    control->close();
    QVERIFY(control->gpioReplies.size() <= replies + 1); // one answered before the change took
    const QStringList added = messages(control->consoleLines().mid(consoleLines));
    QStringList expected;
    for (int poll = 0; poll < AbstractRemoteControl::LostAfterUnansweredPolls; ++poll)
        expected << QStringLiteral("Rx Timed Out.");
    expected << lost;
    // One answered before the change took may come first.
    QCOMPARE(added.mid(added.size() - expected.size()), expected);
    QVERIFY(added.size() <= expected.size() + 1);
    QCOMPARE(log.count(Logger::Error, lost), 1);

    // Outside a poll, trace lines reach the console again.
    control->logTrace(QStringLiteral("after the polls"));
    QCOMPARE(messages(control->consoleLines()).constLast(), QStringLiteral("after the polls"));
}

void tst_AbstractRemoteControl::rowChanged_pausesPollAroundUpdate()
{
    CorvaneTest::LogCapture log;
    auto control = makeControl();
    QVERIFY(control->open());
    control->onRowChanged(1);
    QCOMPARE(control->updatedRows, QList<int>{1});
    QVERIFY(!control->pollRanDuringUpdate);
    QVERIFY(control->pollTimer->isActive());
    const QStringList changes{QStringLiteral("*** Change to: Volume start."), QStringLiteral("*** Change to: Volume finished.")};
    QCOMPARE(log.messages(Logger::Info).filter(QStringLiteral("Change to")), changes);
    // The console shows them as every other line of the link.
    QCOMPARE(messages(control->consoleLines()).filter(QStringLiteral("Change to")), changes);
}

void tst_AbstractRemoteControl::rowChanged_whenClosed_doesNothing()
{
    CorvaneTest::LogCapture log;
    auto control = makeControl();
    control->onRowChanged(1);
    QVERIFY(control->updatedRows.isEmpty());
    QVERIFY(!control->pollTimer->isActive());
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("Change to")));
}

void tst_AbstractRemoteControl::settingsSlots_logAroundReadAndWrite_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("readResult");
    QTest::addColumn<QList<bool>>("reads");
    QTest::addColumn<QList<bool>>("writes");
    QTest::addColumn<QStringList>("infos");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("write current") << "writeSettingsToVolatileMemory" << true << QList<bool>()
                                   << QList<bool>{true}
                                   << QStringList{"*** Writing VRX-001 Current Settings...",
                                                  "*** Writing VRX-001 Current Settings Finished."}
                                   << QStringList();
    QTest::newRow("write power on") << "writeSettingsToNonVolatileMemory" << true << QList<bool>()
                                    << QList<bool>{false}
                                    << QStringList{"*** Writing VRX-001 Power On Settings...",
                                                   "*** Writing VRX-001 Power On Settings Finished."}
                                    << QStringList();
    QTest::newRow("read current") << "readSettingsFromVolatileMemory" << true << QList<bool>{true}
                                  << QList<bool>()
                                  << QStringList{"*** Reading VRX-001 Current Settings...",
                                                 "*** Reading VRX-001 Current Settings Finished."}
                                  << QStringList();
    QTest::newRow("read current fails") << "readSettingsFromVolatileMemory" << false << QList<bool>{true}
                                        << QList<bool>()
                                        << QStringList{"*** Reading VRX-001 Current Settings..."}
                                        << QStringList{"*** Error Reading VRX-001 Current Settings."};
}

void tst_AbstractRemoteControl::settingsSlots_logAroundReadAndWrite()
{
    QFETCH(QString, slot);
    QFETCH(bool, readResult);
    CorvaneTest::LogCapture log;
    auto control = makeControl();
    control->readAllResult = readResult;
    QVERIFY(QMetaObject::invokeMethod(control.get(), slot.toLatin1().constData()));
    QTEST(control->readAllCalls, "reads");
    QTEST(control->writeAllCalls, "writes");
    QTEST(log.messages(Logger::Info), "infos");
    QTEST(log.messages(Logger::Error), "errors");
}

void tst_AbstractRemoteControl::readPowerOnSettings_reopensAfterOk_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::newRow("cancel") << QMessageBox::Cancel;
    QTest::newRow("ok") << QMessageBox::Ok;
}

void tst_AbstractRemoteControl::readPowerOnSettings_reopensAfterOk()
{
    QFETCH(QMessageBox::StandardButton, button);
    // As the program has it: the engine on its own thread; the power cycle's wait cut to nothing.
    AbstractRemoteControl::setLinkThreads(true);
    AbstractRemoteControl::setWaitMs(0);
    auto restore = qScopeGuard([] { AbstractRemoteControl::setWaitMs(AbstractRemoteControl::RealWaits); });
    CorvaneTest::LogCapture log;
    auto control = makeControl(AbstractRemoteControl::ReadAllOnOpen);
    QVERIFY(control->hasLinkThread());
    CorvaneTest::ModalAnswerer answer(button);
    control->readSettingsFromNonVolatileMemory();
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Read Power On Settings"));
    QCOMPARE(answer.text(), QStringLiteral("Cycle the Product's Power Off and On, then press OK."));

    if (button == QMessageBox::Cancel) {
        QVERIFY(log.messages(Logger::Info).isEmpty());
        QVERIFY(control->readAllCalls.isEmpty());
        QVERIFY(!control->isOpen());
        QCOMPARE(m_sim->controlCounters().portOpens, 0);
        return;
    }
    // Reopened without the open action; the power-on values read after it.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("*** Reading VRX-001 Power On Settings Finished.")),
                             RemoteWaitMs);
    QVERIFY(control->isOpen());
    QTRY_COMPARE(m_sim->controlCounters().portOpens, OpensPerOpen);
    QCOMPARE(control->readAllCalls, QList<bool>{false});
    QVERIFY(inOrder(log.messages(Logger::Info),
                    {"*** Reading VRX-001 Power On Settings...", "Remote Control Ready.",
                     "*** Reading VRX-001 Power On Settings Finished."}));
    // The open action is back for the next open.
    QVERIFY(control->open());
    QTRY_COMPARE_WITH_TIMEOUT(log.count(Logger::Info, QStringLiteral("Remote Control Ready.")), 2, RemoteWaitMs);
    QCOMPARE(control->readAllCalls, (QList<bool>{false, true}));
    control->close();
}

void tst_AbstractRemoteControl::attachTools_captionRunsAndHiddenConsole_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("caption");
    QTest::newRow("port set") << ControlPort << "Enable Product Control on COM5";
    QTest::newRow("no port") << 0 << "Set Product Control Port in Options menu.";
}

void tst_AbstractRemoteControl::attachTools_captionRunsAndHiddenConsole()
{
    QFETCH(int, port);
    m_options->setComPort2Number(port);
    // The control deletes its console, so the page goes after it.
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto control = makeControl();
    QAction enable, programPowerUp, readPowerUp, programCurrent, readCurrent;
    control->consoleWidget()->show();
    control->attachTools(&enable, &programPowerUp, &readPowerUp, &programCurrent, &readCurrent, layout);
    QTEST(enable.text(), "caption");
    QVERIFY(control->consoleWidget()->isHidden());
    QVERIFY(layout->indexOf(control->consoleWidget()) >= 0);

    // Each settings action runs its own read or write; opening the link stays the product's.
    enable.trigger();
    QVERIFY(!control->isOpen());
    programPowerUp.trigger();
    programCurrent.trigger();
    QCOMPARE(control->writeAllCalls, (QList<bool>{false, true}));
    readCurrent.trigger();
    QCOMPARE(control->readAllCalls, QList<bool>{true});
    CorvaneTest::ModalAnswerer answer(QMessageBox::Cancel);
    readPowerUp.trigger();
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Read Power On Settings"));
    QCOMPARE(control->readAllCalls, QList<bool>{true});
}

void tst_AbstractRemoteControl::destroy_closesPort()
{
    AbstractRemoteControl::setLinkThreads(true);
    auto control = makeControl();
    QVERIFY(control->hasLinkThread());
    QVERIFY(control->open());
    QTRY_VERIFY(m_sim->isControlPortOpen());
    control.reset();
    QTRY_VERIFY(!m_sim->isControlPortOpen());
}

void tst_AbstractRemoteControl::baseReadAll_reportsFailure()
{
    // The base alone reads nothing: every read of the settings fails.
    CorvaneTest::LogCapture log;
    AbstractRemoteControl base(m_model, nullptr, AbstractRemoteControl::NoOpenAction);
    base.readSettingsFromVolatileMemory();
    QCOMPARE(log.messages(Logger::Error), QStringList{QStringLiteral("*** Error Reading VRX-001 Current Settings.")});
}

void tst_AbstractRemoteControl::writeSettings_unverifiedWrite_endsInError_data()
{
    QTest::addColumn<int>("chip");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("last");
    QTest::newRow("verified") << 0x50 << QStringList() << "*** Writing VRX-001 Current Settings Finished.";
    // No chip answers at 0Ah: the write is not verified, and the run says so.
    QTest::newRow("no read-back") << 0x0A
                                  << QStringList{"Rx Timed Out.", "*** Error Writing VRX-001 Current Settings."}
                                  << "*** Error Writing VRX-001 Current Settings.";
}

void tst_AbstractRemoteControl::writeSettings_unverifiedWrite_endsInError()
{
    QFETCH(int, chip);
    auto control = makeControl(AbstractRemoteControl::NoOpenAction, NoPollMs,
                               chip == 0x50 ? LoadedReplyWindowMs : AbstractRemoteControl::ReadTotalMs);
    QVERIFY(control->open());
    control->writeTo = chip;
    CorvaneTest::LogCapture log;
    control->writeSettingsToVolatileMemory();
    QTEST(log.messages(Logger::Error), "errors");
    const QStringList lines = messages(control->consoleLines());
    QTEST(lines.constLast(), "last");
    QCOMPARE(lines.contains(QStringLiteral("*** Writing VRX-001 Current Settings Finished.")), chip == 0x50);
}

void tst_AbstractRemoteControl::linkThread_closeOrDestroyWhileAReadWaits_endsIt_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("close") << false;
    QTest::newRow("destroy") << true;
}

void tst_AbstractRemoteControl::linkThread_closeOrDestroyWhileAReadWaits_endsIt()
{
    QFETCH(bool, destroy);
    // A reply window far longer than the test's waits: only the end of the read lets it pass.
    constexpr int LongReplyWindowMs = 60000;
    AbstractRemoteControl::setLinkThreads(true);
    auto control = makeControl(AbstractRemoteControl::NoOpenAction, NoPollMs, LongReplyWindowMs);
    QVERIFY(control->hasLinkThread());
    control->readFrom = 0x0A;
    CorvaneTest::LogCapture log;
    QVERIFY(control->open());
    control->readSettingsFromVolatileMemory();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Trace, QStringLiteral("Reading DEVICE 0A IVR Registers...")),
                             RemoteWaitMs);
    QVERIFY(control->isBusy());
    // The read ends at once: the window is not held for its reply window.
    CorvaneTest::WindowGapWatch window;
    if (destroy) {
        AbstractRemoteControl::destroy(control.release());
    } else {
        control->close();
        QVERIFY(!control->isOpen());
        QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), RemoteWaitMs);
        // Ended, the read says nothing more.
        QVERIFY(!log.contains(Logger::Error, QStringLiteral("Rx Timed Out.")));
        QVERIFY(!log.contains(Logger::Info, QStringLiteral("Current Settings Finished.")));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->isControlPortOpen(), RemoteWaitMs);
    // Held for the reply window, it would show a gap of a minute; a loaded machine's scheduling
    // makes gaps of well under a second.
    QVERIFY2(window.longestGapMs() < LongReplyWindowMs / 2, qPrintable(QString::number(window.longestGapMs())));
}

void tst_AbstractRemoteControl::linkThread_closeDuringPowerOnReadsWait_staysClosed()
{
    AbstractRemoteControl::setLinkThreads(true);
    auto control = makeControl(AbstractRemoteControl::NoOpenAction);
    QVERIFY(control->hasLinkThread());
    CorvaneTest::LogCapture log;
    QVERIFY(control->open());
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Remote Control Ready.")), RemoteWaitMs);
    const int opens = m_sim->controlCounters().portOpens;

    // The user closes the link while the run waits for the product's power cycle.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    control->readSettingsFromNonVolatileMemory();
    QVERIFY(answer.answered());
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("*** Reading VRX-001 Power On Settings...")),
                             RemoteWaitMs);
    control->close();
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), RemoteWaitMs);
    // The cancelled run neither reopened the port nor read.
    QVERIFY(!control->isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim->isControlPortOpen(), RemoteWaitMs);
    QCOMPARE(m_sim->controlCounters().portOpens, opens);
    QVERIFY(control->readAllCalls.isEmpty());
    QCOMPARE(log.count(Logger::Info, QStringLiteral("Remote Control Ready.")), 1);

    // The next click opens.
    QVERIFY(control->open());
    QVERIFY(control->isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(log.count(Logger::Info, QStringLiteral("Remote Control Ready.")) == 2, RemoteWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->isControlPortOpen(), RemoteWaitMs);
    control->close();
}

void tst_AbstractRemoteControl::linkThread_lostUnit_saidOnceChangeNotWrittenThenFound_data()
{
    QTest::addColumn<bool>("portGone");
    // While it is gone, another device takes the port's number.
    QTest::addColumn<bool>("numberTaken");
    // The port's entry is pointed at another device right after the look that found the unit
    // again, before the port is opened.
    QTest::addColumn<bool>("repointedAtOpen");
    QTest::addColumn<QString>("lost");
    QTest::addColumn<QString>("notWritten");
    const QString gone = QStringLiteral("Remote Control lost: COM5 went away.");
    const QString goneChange = QStringLiteral("*** Change to: Volume not written: COM5 went away.");
    QTest::newRow("port goes away") << true << false << false << gone << goneChange;
    QTest::newRow("port goes away, another takes its number") << true << true << false << gone << goneChange;
    QTest::newRow("port goes away, re-pointed as it is opened again") << true << false << true << gone << goneChange;
    QTest::newRow("unit falls silent")
        << false << false << false << "Remote Control lost: the product on COM5 does not answer."
        << "*** Change to: Volume not written: the product on COM5 does not answer.";
}

void tst_AbstractRemoteControl::linkThread_lostUnit_saidOnceChangeNotWrittenThenFound()
{
    QFETCH(bool, portGone);
    QFETCH(bool, numberTaken);
    QFETCH(bool, repointedAtOpen);
    QFETCH(QString, lost);
    QFETCH(QString, notWritten);
    constexpr int QuickPollMs = 50;
    // The port as the system names a device by what it is: the ports folder's entry leads to a
    // name of the device's own, which leads to the terminal of the moment.
    QTemporaryDir devices;
    QVERIFY(devices.isValid());
    const QString portLink = VCore::programPath(QStringLiteral("ports/COM5"));
    const QString deviceName = devices.filePath(QStringLiteral("ports/COM5"));
    m_sim->stopControl();
    QVERIFY2(m_sim->startControl(devices.path(), ControlPort), qPrintable(m_sim->errorString()));
    QFile::remove(portLink);
    QVERIFY(QFile::link(deviceName, portLink));
    // The next test's simulator makes its own entry.
    const auto unlink = qScopeGuard([portLink] { QFile::remove(portLink); });
    // Probes enough that a loss said per probe would show.
    constexpr int ProbeBytes = 5 * 2;
    // Another unit, whose terminal the port's entry is pointed at where a row wants it.
    ProductSim other;
    other.setFast(true);
    QVERIFY2(other.loadImageData(controlImage()), qPrintable(other.errorString()));
    QTemporaryDir otherFolder;
    QVERIFY(otherFolder.isValid());
    const auto pointPortAt = [portLink](const QString &target) {
        QFile::remove(portLink);
        return QFile::link(target, portLink);
    };
    // Armed once the unit is gone; the link's thread re-points the entry at its next open, after
    // the look that found the unit and before the port opens.
    std::atomic<bool> repointArmed{false};
    std::atomic<bool> repointed{false};
    QString otherLink;
    AbstractRemoteControl::setLinkThreads(true);
    // As the program has it: the engine on its own thread, polling, the program's reply window.
    auto control = std::make_unique<TestRemoteControl>(m_model, nullptr, AbstractRemoteControl::NoOpenAction);
    control->setPollInterval(QuickPollMs);
    TestRemoteControl *raw = control.get();
    // The bridge's greeting after each reset is read and dropped, as a unit's settles.
    control->afterReset = [raw] {
        while (!raw->port->readBuffer(1, 10, 100).isEmpty()) {
        }
    };
    if (repointedAtOpen) {
        control->beforeOpen = [&] {
            if (repointArmed.exchange(false))
                repointed = pointPortAt(otherLink);
        };
    }
    QVERIFY(control->hasLinkThread());
    QStringList console;
    // What the link's thread says reaches the test's thread queued, as it reaches the window: a
    // spy would be filled on the link's thread while the test reads it.
    QList<bool> answering;
    QObject reports;
    connect(control.get(), &AbstractRemoteControl::consoleLine, &reports,
            [&console](const QString &line) { console << line; });
    connect(control.get(), &AbstractRemoteControl::answeringChanged, &reports,
            [&answering](bool nowAnswering) { answering << nowAnswering; });
    CorvaneTest::LogCapture log;
    QVERIFY(control->open());
    // The link's button follows it.
    QAction button;
    const QString closeText = QStringLiteral("Close Remote Control on COM5");
    control->showStateOn(&button, closeText);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("Remote Control Ready.")), RemoteWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!control->gpioReplies.isEmpty(), RemoteWaitMs);
    QCOMPARE(button.text(), closeText);

    if (portGone) {
        m_sim->stopControl();
    } else {
        m_sim->injectControlFault({ProductSim::Silence});
    }
    QTRY_COMPARE_WITH_TIMEOUT(answering.size(), 1, RemoteWaitMs);
    QCOMPARE(answering.at(0), false);
    QVERIFY(control->isOpen());
    QCOMPARE(control->lossText() + QLatin1Char('.'), lost.mid(QStringLiteral("Remote Control lost: ").size()));
    QTRY_COMPARE(button.text(), closeText + (portGone ? QStringLiteral(" (lost: port gone)")
                                                      : QStringLiteral(" (lost: no answer)")));
    QVERIFY(button.toolTip().startsWith(lost));
    // A change meanwhile is not written, and says why.
    control->onRowChanged(1);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Error, notWritten), RemoteWaitMs);
    QVERIFY(control->updatedRows.isEmpty());
    if (!portGone) {
        // The polls go on looking for the unit.
        const int received = m_sim->controlCounters().bytesReceived;
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->controlCounters().bytesReceived >= received + ProbeBytes, RemoteWaitMs);
    }

    // Back: found, set up again, polled, and a change is written.
    const int replies = control->gpioReplies.size();
    if (numberTaken || repointedAtOpen) {
        QVERIFY2(other.startControl(otherFolder.path(), ControlPort), qPrintable(other.errorString()));
        otherLink = other.controlLinkPath();
    }
    if (numberTaken) {
        // Another unit at the number while the lost one is away: looked at, said once, never
        // opened.
        QVERIFY(pointPortAt(otherLink));
        const QString taken = QStringLiteral("Remote Control: COM5 now leads to another device, which is not "
                                             "taken; close and enable Remote Control to use it.");
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Error, taken), RemoteWaitMs);
        // Ten looks later it is still not opened, and said no more.
        QVERIFY(!QTest::qWaitFor([&other] { return other.controlCounters().portOpens > 0; }, 10 * QuickPollMs));
        QCOMPARE(answering.size(), 1);
        QCOMPARE(log.count(Logger::Error, taken), 1);
        QVERIFY(pointPortAt(deviceName));
    }
    repointArmed = repointedAtOpen;
    if (portGone) {
        QVERIFY2(m_sim->startControl(devices.path(), ControlPort), qPrintable(m_sim->errorString()));
    } else {
        m_sim->clearFaults();
    }
    QTRY_VERIFY_WITH_TIMEOUT(answering.size() == 2, RemoteWaitMs);
    QVERIFY2(answering.size() == 2, qPrintable(log.messages(Logger::Error).join('\n')));
    QCOMPARE(answering.at(1), true);
    QTRY_COMPARE(button.text(), closeText);
    QCOMPARE(button.toolTip(), closeText);
    QTRY_COMPARE_WITH_TIMEOUT(log.count(Logger::Info, QStringLiteral("Remote Control Ready.")), 2, RemoteWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(control->gpioReplies.size() > replies, RemoteWaitMs);
    control->onRowChanged(1);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Logger::Info, QStringLiteral("*** Change to: Volume finished.")), RemoteWaitMs);
    QCOMPARE(control->updatedRows, QList<int>{1});
    if (repointedAtOpen) {
        // The unit that was found is the one opened, set up and polled; the device the entry
        // leads to now was never opened, nor sent a byte.
        QVERIFY(repointed);
        QCOMPARE(QFile::symLinkTarget(portLink), otherLink);
        QVERIFY(m_sim->isControlPortOpen());
        QCOMPARE(other.controlCounters().portOpens, 0);
        QCOMPARE(other.controlCounters().bytesReceived, 0);
    }

    // Each said once, in the log and on the console; no poll said more.
    QCOMPARE(log.count(Logger::Error, lost), 1);
    QCOMPARE(messages(console).filter(lost).size(), 1);
    const QString found = QStringLiteral("Remote Control found the product again on COM5.");
    QCOMPARE(log.count(Logger::Info, found), 1);
    QCOMPARE(messages(console).filter(found).size(), 1);
    QVERIFY(log.count(Logger::Error, QStringLiteral("Rx Timed Out.")) <= AbstractRemoteControl::LostAfterUnansweredPolls);
    // Besides the serial layer's failed write to a port that went, no more than those.
    const int txFailures = log.count(Logger::Error, QStringLiteral("[COM5] Tx FAIL"));
    QVERIFY(txFailures <= (portGone ? 1 : 0));
    QVERIFY2(log.count(Logger::Error) == log.count(Logger::Error, QStringLiteral("Rx Timed Out.")) + txFailures + 2
                 + (numberTaken ? 1 : 0),
             qPrintable(log.messages(Logger::Error).join('\n')));
    control->close();
    QTRY_VERIFY_WITH_TIMEOUT(!control->isBusy(), RemoteWaitMs);
}

CORVANE_TEST_MAIN(tst_AbstractRemoteControl)
#include "tst_abstractremotecontrol.moc"
