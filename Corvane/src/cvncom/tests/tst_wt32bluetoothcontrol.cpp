/*
 * Drives a Bluetooth module control over a real link object to a simulated product and checks the
 * commands that reach the module, the values taken from its answers and the way runs end. A run
 * queues its commands, announces itself, sends each command after the previous one was answered
 * and then reports that it finished. The helpers hook onto these two signals to put the link in
 * direct mode and open the control, and to undo both afterwards. Tests that use the module connect
 * the link first, because the product has to be identified before the line is handed over. Command
 * building and reply parsing are tested on a control without any link.
 */
#ifndef Q_MOC_RUN
#include "wt32bluetoothcontrol.h"

#include "consolewidget.h"
#include "cvncom.h"
#include "cvnmodel.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "serialport.h"
#include "testmain.h"
#include "testmodel.h"
#include "vcore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProgressBar>
#include <QSerialPort>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <type_traits>
#endif

namespace {

constexpr int BluetoothPort = 6;
// Upper bound for waits that end early on success; the watchdog uses it as well.
constexpr int BluetoothWaitMs = 5000;
constexpr int BluetoothConnectIntervalMs = 100;
// Stands in for the control's default waits of 200 ms at opening and 1000 ms at closing, which
// every run would otherwise pay.
constexpr int ShortWaitMs = 20;
// A tenth of the default 3000 ms, for the tests that wait a time-out out.
constexpr int ReplyTimeoutMs = 300;
// Compared as a whole: it closes the command list of the hands-free profile.
const QString Ringtone = QStringLiteral("set control ringtone 6,gfgfgf__gfgfgf______gfgfgf__gfgfgf");

using Key = WT32BlueToothControl::CacheDataValues;
using Cache = QMap<Key, QVariant>;

// A product with a header EEPROM and a Bluetooth module beside its bridge.
QByteArray bluetoothImage(const QString &moduleSettings)
{
    // The settings go in as JSON text in place of %1, so they have to be a complete object; "{}"
    // leaves everything to the product's defaults. The result is Latin-1, so characters outside
    // that set do not survive.
    return QStringLiteral(R"({"format": "corvane-productsim-image", "version": 1,
        "devices": [{"bus": 0, "address": "A0", "type": "CAT24AA02"}],
        "bluetooth": %1})")
        .arg(moduleSettings)
        .toLatin1();
}

// A product's control: the module settings come from `values` (nothing set: the base's answer).
class TestBluetoothControl : public WT32BlueToothControl
{
public:
    using WT32BlueToothControl::WT32BlueToothControl;
    using WT32BlueToothControl::commands;
    using WT32BlueToothControl::onReceivedData;
    using WT32BlueToothControl::readAllCommands;
    using WT32BlueToothControl::response;
    using WT32BlueToothControl::rxBuffer;
    using WT32BlueToothControl::setCacheValueFromReceivedCommand;
    using WT32BlueToothControl::setDeviceNameCommand;
    using WT32BlueToothControl::setInputGainCommand;
    using WT32BlueToothControl::setProfileCommands;
    using WT32BlueToothControl::setVolumeCommands;
    using WT32BlueToothControl::waitForTimeout;

    // A key that is missing here yields an invalid QVariant, which reads as 0. An empty map
    // therefore gives "volume 0" and the hands-free profile.
    QMap<Key, QVariant> values;

protected:
    QVariant getValue(const CacheDataValues &key) const override { return values.value(key); }
};

// A product's control that takes the module volume from a row of the product model it was given,
// through the model's own operations.
class ModelVolumeControl : public WT32BlueToothControl
{
public:
    // The model goes to the base class, whose model member getValue() reads; the row has to belong
    // to that model.
    ModelVolumeControl(CvnModel *model, int row) : WT32BlueToothControl(model), m_row(row) {}
    using WT32BlueToothControl::setVolumeCommands;

protected:
    QVariant getValue(const CacheDataValues &key) const override
    {
        // Asked from the model at each call, so a later change of the row shows in the next
        // command list. Other keys answer with an invalid value.
        return key == Volume ? model->currentValue(m_row) : QVariant();
    }

private:
    int m_row;
};

// Controls get the product model itself; a plain item model is refused.
static_assert(std::is_constructible_v<WT32BlueToothControl, CvnModel *, QObject *>);
// Checked at compile time: a constructor that accepted the plain item model would stop the build.
static_assert(!std::is_constructible_v<WT32BlueToothControl, QStandardItemModel *, QObject *>);

// Opens the control on the link for each run and closes it after, as the products do.
void attach(TestBluetoothControl *control, CvnCom *link)
{
    // Control and link live in the same thread, so this slot runs inside the signal and the
    // control is open before the run sends its first command. The connections end with the
    // control, while the link has to outlive it.
    QObject::connect(control, &WT32BlueToothControl::starting, control, [control, link] {
        // A control that is open already keeps its link and mode.
        if (!control->com) {
            link->setComMode(CvnCom::DirectMode);
            control->open(link);
        }
    });
    // The reverse order of the start: the control lets go of the line before the link speaks its
    // own protocol again.
    QObject::connect(control, &WT32BlueToothControl::finished, control, [control, link] {
        control->close();
        link->setComMode(CvnCom::ProtocolMode);
    });
}

// Ends a run that would otherwise never end, through the reply time-out and its box, so that
// a test fails instead of hanging.
class Watchdog
{
public:
    // Must exist before the run starts, because the run blocks its caller. The timer still fires
    // in the event loop that the run keeps going.
    explicit Watchdog(TestBluetoothControl *control)
    {
        QObject::connect(&m_timer, &QTimer::timeout, control, [this, control] {
            // Set first, since the time-out call below shows a modal box and returns only after
            // that is answered.
            m_fired = true;
            control->waitForTimeout();
        });
        m_timer.setSingleShot(true);
        m_timer.start(BluetoothWaitMs);
    }
    bool fired() const { return m_fired; }

private:
    QTimer m_timer;
    // Presses OK on the time-out box, which would otherwise hold the test just as the hanging run
    // did.
    CorvaneTest::ModalAnswerer m_answer{QMessageBox::Ok};
    bool m_fired = false;
};

// Sent commands appear with "> " in front, received lines as they came. An empty console gives one
// empty line, not an empty list.
QStringList consoleLines(const TestBluetoothControl &control)
{
    return control.console->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

// Qt Test needs the metatype to carry a Cache in a data column. The macro has to stand outside any
// namespace, and the alias hides the comma of the map type, which would split the macro's
// argument.
Q_DECLARE_METATYPE(Cache)

class tst_WT32BlueToothControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construct_closedWithHiddenConsole();
    void commandLists_followValues_data();
    void commandLists_followValues();
    void commandLists_readProductModel();
    void runs_sendCommandsOneByOne_data();
    void runs_sendCommandsOneByOne();
    void readAll_fillsCacheFromModule_data();
    void readAll_fillsCacheFromModule();
    void deviceNameWithBlank_isSentWholeAndNotCached();
    void profileChange_resetsAndWaitsForReady();
    void replyParsing_data();
    void replyParsing();
    void replyLines_assembleAcrossReceipts();
    void timeout_logsShowsBoxAndKeepsQueue();
    void lateReply_afterTimeout_sendsNothing();
    void flood_withoutLineEnds_boundedThenResynchronised_data();
    void flood_withoutLineEnds_boundedThenResynchronised();
    void emptyList_emitsNothing();
    void runOnClosedLink_endsAtOnce_data();
    void runOnClosedLink_endsAtOnce();
    void openAndClose_switchLineAndConnection();
    void directModeRun_opensOnceAndGivesTheLinkBack();
    void runDisplay_followsTheRun();
    void consoleOnAPage_pageGoesFirst();
    void controlCharacters_data();
    void controlCharacters();

private:
    // False if the product did not start or was not identified in time; tests wrap the call in
    // QVERIFY so that they stop there.
    bool connectLink(const QString &moduleSettings = QStringLiteral("{}"));
    std::unique_ptr<TestBluetoothControl> makeControl(bool attached = true);

    ProductSim *m_sim = nullptr;
    CvnCom *m_com = nullptr;
};

// Nothing is started here: tests of parsing and command lists work without a link, the others call
// connectLink().
void tst_WT32BlueToothControl::init()
{
    m_sim = new ProductSim;
    m_sim->setFast(true);
    m_com = new CvnCom;
    m_com->setConnectInterval(BluetoothConnectIntervalMs);
}

void tst_WT32BlueToothControl::cleanup()
{
    // The link goes first, while the product at the other end of the port still exists. Controls
    // are local to the tests and are gone by now.
    delete m_com;
    m_com = nullptr;
    delete m_sim;
    m_sim = nullptr;
}

// The product identified on the link: the header read, the link idle in protocol mode.
bool tst_WT32BlueToothControl::connectLink(const QString &moduleSettings)
{
    // The image is loaded before the start, so the header EEPROM is there when the link asks for
    // it.
    if (!m_sim->loadImageData(bluetoothImage(moduleSettings))
        || !m_sim->start(VCore::programFolder(), BluetoothPort))
        return false;
    bool opened = false;
    // Connected before the port is opened, so an early signal is not missed.
    const auto connection = connect(m_com, &CvnCom::connectionOpened, this, [&opened] { opened = true; });
    m_com->comOpen(BluetoothPort);
    const bool identified = QTest::qWaitFor([&opened] { return opened; }, BluetoothWaitMs);
    // The slot refers to a local variable and the link outlives this call, so the connection must
    // not stay behind.
    disconnect(connection);
    // The signal alone is not enough: the link must also have come to rest with the header read.
    return identified && m_com->comState() == CvnCom::HeaderRead;
}

// Attached controls open and close by themselves around each run. Tests that look at an open
// control between runs pass false and open it on their own. No model is given, as the values come
// from the test.
std::unique_ptr<TestBluetoothControl> tst_WT32BlueToothControl::makeControl(bool attached)
{
    auto control = std::make_unique<TestBluetoothControl>(nullptr);
    control->setOpenWait(ShortWaitMs);
    control->setCloseWait(ShortWaitMs);
    if (attached)
        attach(control.get(), m_com);
    return control;
}

void tst_WT32BlueToothControl::construct_closedWithHiddenConsole()
{
    TestBluetoothControl control(nullptr);
    QCOMPARE(control.console->objectName(), QStringLiteral("bluetoothconsole"));
    QVERIFY(control.console->isHidden());
    QVERIFY(control.console->prompt().isEmpty());
    // Without a parent the console belongs to the control until a page takes it in.
    QVERIFY(!control.console->parent());
    QVERIFY(!control.com);
    QVERIFY(control.cache.isEmpty());
    QCOMPARE(control.replyTimeout(), 3000);
    QCOMPARE(control.openWait(), 200);
    QCOMPARE(control.closeWait(), 1000);
}

void tst_WT32BlueToothControl::commandLists_followValues_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<Cache>("values");
    QTest::addColumn<QStringList>("commands");

    // Expected in this order, since the lists are compared as a whole.
    const QStringList sink{"set profile hfp", "set profile a2dp sink", "set bt class 240418"};
    const QStringList handsFree{"set profile a2dp", "set profile hfp on", "set bt class 200404", Ringtone};
    QTest::newRow("read all") << "readAll" << Cache() << QStringList{"volume", "set", "pio get"};
    QTest::newRow("device name") << "name" << Cache() << QStringList{"set bt name Cabin Audio"};
    QTest::newRow("input gain") << "gain" << Cache{{WT32BlueToothControl::InputGain, 12}}
                                << QStringList{"set control gain 12 a"};
    // A value may be text as well as a number; "7" gives the same commands as 7 would.
    QTest::newRow("volume") << "volume" << Cache{{WT32BlueToothControl::Volume, QStringLiteral("7")}}
                            << QStringList{"volume 7", "set control init volume 7"};
    // An unset volume reads as 0.
    QTest::newRow("volume of the base") << "volume" << Cache() << QStringList{"volume 0", "set control init volume 0"};
    QTest::newRow("sink profile") << "profile" << Cache{{WT32BlueToothControl::A2dpSinkProfile, 1}} << sink;
    QTest::newRow("sink profile as text")
        << "profile" << Cache{{WT32BlueToothControl::A2dpSinkProfile, QStringLiteral("1")}} << sink;
    QTest::newRow("hands-free profile") << "profile" << Cache{{WT32BlueToothControl::A2dpSinkProfile, 0}}
                                        << handsFree;
    // Any sink value that does not read as 1 selects hands-free, a missing one included.
    QTest::newRow("profile of the base") << "profile" << Cache() << handsFree;
}

// Builds the lists without sending anything, so neither product nor link is needed. The "list"
// column picks the method to call.
void tst_WT32BlueToothControl::commandLists_followValues()
{
    QFETCH(QString, list);
    QFETCH(Cache, values);
    TestBluetoothControl control(nullptr);
    control.values = values;
    QStringList commands;
    if (list == QLatin1String("readAll"))
        commands = control.readAllCommands();
    else if (list == QLatin1String("name"))
        commands << control.setDeviceNameCommand(QStringLiteral("Cabin Audio"));
    else if (list == QLatin1String("gain"))
        commands << control.setInputGainCommand();
    else if (list == QLatin1String("volume"))
        commands = control.setVolumeCommands();
    else
        commands = control.setProfileCommands();
    QTEST(commands, "commands");
}

void tst_WT32BlueToothControl::commandLists_readProductModel()
{
    // Installed before the model is created.
    QVERIFY(TestModel::installLevelTables());
    TestModel model;
    model.afterCreated();
    const int row = TestModel::rowOf(QStringLiteral("Count"));
    // Changed before the control asks for its commands; the 12 has to arrive through
    // currentValue().
    model.setCurrentValue(row, QStringLiteral("12"));
    ModelVolumeControl control(&model, row);
    QCOMPARE(control.setVolumeCommands(), (QStringList{"volume 12", "set control init volume 12"}));
}

void tst_WT32BlueToothControl::runs_sendCommandsOneByOne_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Cache>("values");
    QTest::addColumn<QStringList>("commands");

    const QStringList sink{"set profile hfp", "set profile a2dp sink", "set bt class 240418"};
    const QStringList handsFree{"set profile a2dp", "set profile hfp on", "set bt class 200404", Ringtone};
    const Cache sinkValues{{WT32BlueToothControl::A2dpSinkProfile, 1}, {WT32BlueToothControl::Volume, 5}};
    // No sink value is set, which makes this the hands-free case.
    const Cache handsFreeValues{{WT32BlueToothControl::Volume, 6}};

    QTest::newRow("read all") << "readAll" << Cache() << QStringList{"volume", "set", "pio get"};
    // Writing everything sends the volume first, then the profile, and unlike a profile change it
    // ends without a reset.
    QTest::newRow("write all, sink")
        << "writeAll" << sinkValues << QStringList{"volume 5", "set control init volume 5"} + sink;
    QTest::newRow("write all, hands-free")
        << "writeAll" << handsFreeValues << QStringList{"volume 6", "set control init volume 6"} + handsFree;
    // A changed profile is followed by a reset of the module.
    QTest::newRow("sink profile changed") << "sink" << sinkValues << sink + QStringList{"reset"};
    QTest::newRow("hands-free profile changed") << "hfp" << handsFreeValues << handsFree + QStringList{"reset"};
    QTest::newRow("volume changed") << "volume" << Cache{{WT32BlueToothControl::Volume, 9}}
                                    << QStringList{"volume 9", "set control init volume 9"};
    QTest::newRow("input gain changed") << "gain" << Cache{{WT32BlueToothControl::InputGain, QStringLiteral("7")}}
                                        << QStringList{"set control gain 7 a"};
    QTest::newRow("device name") << "name" << Cache() << QStringList{"set bt name Cabin"};
    QTest::newRow("clear pairing") << "pairing" << Cache() << QStringList{"set bt pair *"};
    // A change of a key without a command of its own starts no run at all.
    QTest::newRow("other key changed") << "other" << Cache() << QStringList();
}

// Each operation runs to its end before the call returns, so the checks after it need no waiting.
// They compare three views of the run: what the module received, which signals were sent and what
// the module's settings have become.
void tst_WT32BlueToothControl::runs_sendCommandsOneByOne()
{
    QFETCH(QString, operation);
    QFETCH(Cache, values);
    QFETCH(QStringList, commands);
    // One pairing is stored, so that clearing has something to remove.
    QVERIFY(connectLink(QStringLiteral(R"({"pairs": ["00:11:22:33:44:55 0102"]})")));
    CorvaneTest::LogCapture log;
    auto control = makeControl();
    control->values = values;
    // The spies have to exist before the operation, which sends all its signals before it returns.
    QSignalSpy starting(control.get(), &WT32BlueToothControl::starting);
    QSignalSpy sending(control.get(), &WT32BlueToothControl::sendingCommand);
    QSignalSpy finished(control.get(), &WT32BlueToothControl::finished);

    if (operation == QLatin1String("readAll"))
        control->readAll();
    else if (operation == QLatin1String("writeAll"))
        control->writeAll();
    else if (operation == QLatin1String("sink"))
        control->onValueChanged(WT32BlueToothControl::A2dpSinkProfile);
    else if (operation == QLatin1String("hfp"))
        control->onValueChanged(WT32BlueToothControl::HfpProfile);
    else if (operation == QLatin1String("volume"))
        control->onValueChanged(WT32BlueToothControl::Volume);
    else if (operation == QLatin1String("gain"))
        control->onValueChanged(WT32BlueToothControl::InputGain);
    else if (operation == QLatin1String("name"))
        control->setDeviceName(QStringLiteral("Cabin"));
    else if (operation == QLatin1String("pairing"))
        control->clearPairingInfo();
    else
        control->onValueChanged(WT32BlueToothControl::PioState);

    // Each command went out after the previous one was answered, and the run ended.
    QCOMPARE(m_sim->bluetoothCommands(), commands);
    // An empty command list sends neither starting nor finished.
    const int runs = commands.isEmpty() ? 0 : 1;
    QCOMPARE(starting.count(), runs);
    if (runs)
        QCOMPARE(starting.at(0).at(0).toInt(), commands.size());
    // Announced once per command, which a progress display relies on to count up to the number
    // given at the start.
    QCOMPARE(sending.count(), commands.size());
    QCOMPARE(finished.count(), runs);
    QVERIFY(control->commands.isEmpty());
    // The attached slot closed the control again when the run finished.
    QVERIFY(!control->com);
    QVERIFY(log.messages(Logger::Error).isEmpty());
    for (const QString &command : qAsConst(commands))
        QVERIFY2(consoleLines(*control).contains(QStringLiteral("> ") + command), qPrintable(command));

    // Read from the simulated module itself, so the commands were understood there and not merely
    // sent.
    const QJsonObject module = m_sim->bluetoothSettings();
    if (operation == QLatin1String("writeAll") || operation == QLatin1String("sink")
        || operation == QLatin1String("hfp")) {
        // A missing sink value reads as 0, so the hands-free cases expect an empty A2DP setting
        // and HFP on.
        const bool sinkSet = values.value(WT32BlueToothControl::A2dpSinkProfile).toInt() == 1;
        QCOMPARE(module.value(QStringLiteral("a2dp")).toString(), sinkSet ? QStringLiteral("SINK") : QString());
        QCOMPARE(module.value(QStringLiteral("hfp")).toBool(), !sinkSet);
        QCOMPARE(module.value(QStringLiteral("class")).toString(),
                 sinkSet ? QStringLiteral("240418") : QStringLiteral("200404"));
    }
    if (operation == QLatin1String("writeAll")) {
        const int volume = values.value(WT32BlueToothControl::Volume).toInt();
        // The current volume and the one used after power-on are separate settings; the two volume
        // commands set one each.
        QCOMPARE(module.value(QStringLiteral("volume")).toInt(), volume);
        QCOMPARE(module.value(QStringLiteral("initVolume")).toInt(), volume);
    }
    if (operation == QLatin1String("pairing"))
        QVERIFY(module.value(QStringLiteral("pairs")).toArray().isEmpty());
}

void tst_WT32BlueToothControl::readAll_fillsCacheFromModule_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<Cache>("cache");

    // The raw strings are the module's settings, the cache is what reading them back must give.
    // Volume and PIO stay text as received, while a profile that is present becomes the number 1.
    QTest::newRow("sink, hands-free, paced")
        << R"({"name": "VA15-BT1", "volume": 9, "hfp": true, "a2dp": "SINK", "pio": "1ff"})" << false
        << Cache{{WT32BlueToothControl::DeviceName, QStringLiteral("VA15-BT1")},
                 {WT32BlueToothControl::Volume, QStringLiteral("9")},
                 {WT32BlueToothControl::HfpProfile, 1},
                 {WT32BlueToothControl::A2dpSinkProfile, 1},
                 {WT32BlueToothControl::PioState, QStringLiteral("1ff")}};
    // HFP is not set here and gets no entry at all, rather than an entry of 0. The PIO state, not
    // given either, is reported as "0".
    QTest::newRow("source")
        << R"({"name": "Unit", "volume": 2, "a2dp": "SOURCE"})" << true
        << Cache{{WT32BlueToothControl::DeviceName, QStringLiteral("Unit")},
                 {WT32BlueToothControl::Volume, QStringLiteral("2")},
                 {WT32BlueToothControl::A2dpSourceProfile, 1},
                 {WT32BlueToothControl::PioState, QStringLiteral("0")}};
}

void tst_WT32BlueToothControl::readAll_fillsCacheFromModule()
{
    QFETCH(QString, settings);
    QFETCH(bool, fast);
    m_sim->setFast(fast);
    QVERIFY(connectLink(settings));
    auto control = makeControl();
    // An entry from before the run; no expected cache contains it, so reading has to start from an
    // empty cache.
    control->cache.insert(WT32BlueToothControl::InputGain, QStringLiteral("old"));
    control->readAll();
    QTEST(control->cache, "cache");

    // "set" waited through every SET line for "SET" alone before "pio get" went out.
    const QStringList lines = consoleLines(*control);
    // Matches a whole line, so "SET BT CLASS ..." does not count as the closing "SET".
    const int end = lines.indexOf(QStringLiteral("SET"));
    // Fails for a missing "SET" too, because the index is then -1.
    QVERIFY(end > lines.indexOf(QStringLiteral("SET BT CLASS 200404")));
    // Directly next to each other: the command went out on the closing line, with no settings line
    // in between.
    QCOMPARE(lines.indexOf(QStringLiteral("> pio get")), end + 1);
}

void tst_WT32BlueToothControl::deviceNameWithBlank_isSentWholeAndNotCached()
{
    QVERIFY(connectLink());
    auto control = makeControl();
    control->setDeviceName(QStringLiteral("My Unit"));
    QCOMPARE(m_sim->bluetoothSettings().value(QStringLiteral("name")).toString(), QStringLiteral("My Unit"));
    // Still holds what the last command waited for, since the end of a run does not clear it.
    QCOMPARE(control->response, QStringLiteral("set"));

    control->readAll();
    QVERIFY(consoleLines(*control).contains(QStringLiteral("SET BT NAME My Unit")));
    // Replies are split at blanks, and the name is accepted in a reply of exactly four words. "SET
    // BT NAME My Unit" has five, so the name is left out rather than stored as "My".
    QVERIFY(!control->cache.contains(WT32BlueToothControl::DeviceName));
    // The rest of the same reading is stored as usual.
    QVERIFY(control->cache.contains(WT32BlueToothControl::Volume));
}

void tst_WT32BlueToothControl::profileChange_resetsAndWaitsForReady()
{
    // The two volumes differ, so the 11 found at the end can only come from the restart.
    QVERIFY(connectLink(QStringLiteral(R"({"volume": 4, "initVolume": 11, "a2dp": "SINK"})")));
    auto control = makeControl();
    control->readAll();
    // Shows that the cache was filled, without which its being empty later would prove nothing.
    QCOMPARE(control->cache.value(WT32BlueToothControl::A2dpSinkProfile), QVariant(1));

    // No sink value is set in the control, so this sends the hands-free commands and then the
    // reset.
    control->onValueChanged(WT32BlueToothControl::HfpProfile);
    // The reset emptied the cache; nothing the module said afterwards fills it.
    QVERIFY(control->cache.isEmpty());
    QCOMPARE(control->response, QStringLiteral("READY."));
    QCOMPARE(m_sim->bluetoothCommands().constLast(), QStringLiteral("reset"));
    const QStringList lines = consoleLines(*control);
    // A missing "READY." gives -1 and fails as well.
    QVERIFY(lines.indexOf(QStringLiteral("READY.")) > lines.indexOf(QStringLiteral("> reset")));
    // The module started again with its power-on volume.
    QCOMPARE(m_sim->bluetoothSettings().value(QStringLiteral("volume")).toInt(), 11);
}

void tst_WT32BlueToothControl::replyParsing_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<Cache>("cache");

    // Builds a cache with a single entry, as one reply line sets one value at most.
    const auto one = [](Key key, const QVariant &value) { return Cache{{key, value}}; };
    QTest::newRow("volume") << "VOLUME 12" << true << one(WT32BlueToothControl::Volume, QStringLiteral("12"));
    // Words after the number are ignored; the second word alone is the value.
    QTest::newRow("volume, more words") << "VOLUME 12 dB" << true
                                        << one(WT32BlueToothControl::Volume, QStringLiteral("12"));
    // The volume reply has to be in upper case, while the profile, name and PIO replies are taken
    // in either case.
    QTest::newRow("volume in lower case") << "volume 12" << false << Cache();
    QTest::newRow("volume alone") << "VOLUME" << false << Cache();
    QTest::newRow("A2DP sink") << "SET PROFILE A2DP SINK" << true << one(WT32BlueToothControl::A2dpSinkProfile, 1);
    QTest::newRow("A2DP sink in lower case") << "set profile a2dp sink" << true
                                             << one(WT32BlueToothControl::A2dpSinkProfile, 1);
    QTest::newRow("A2DP source") << "SET PROFILE A2DP SOURCE" << true
                                 << one(WT32BlueToothControl::A2dpSourceProfile, 1);
    QTest::newRow("hands-free") << "SET PROFILE HFP HANDS-FREE" << true << one(WT32BlueToothControl::HfpProfile, 1);
    // "ON" does not mark the hands-free profile as present; the reply has to say HANDS-FREE.
    QTest::newRow("HFP on") << "SET PROFILE HFP ON" << false << Cache();
    // The number of words has to match exactly: a fifth word makes it another reply.
    QTest::newRow("profile, five words") << "SET PROFILE A2DP SINK 2" << false << Cache();
    QTest::newRow("name") << "SET BT NAME Cabin" << true << one(WT32BlueToothControl::DeviceName, QStringLiteral("Cabin"));
    // The keywords may be in either case, but the name keeps its own.
    QTest::newRow("name as received") << "set bt name cabin" << true
                                      << one(WT32BlueToothControl::DeviceName, QStringLiteral("cabin"));
    QTest::newRow("name with a blank") << "SET BT NAME Cabin Audio" << false << Cache();
    QTest::newRow("class") << "SET BT CLASS 200404" << false << Cache();
    QTest::newRow("PIO") << "PIO GET 1ff" << true << one(WT32BlueToothControl::PioState, QStringLiteral("1ff"));
    QTest::newRow("PIO in lower case") << "pio get 3" << true << one(WT32BlueToothControl::PioState, QStringLiteral("3"));
    // Two words carry no value, so nothing may be read past the end of the list.
    QTest::newRow("PIO without value") << "PIO GET" << false << Cache();
    QTest::newRow("set alone") << "SET" << false << Cache();
    QTest::newRow("empty line") << "" << false << Cache();
    // Splitting keeps the empty word between the blanks: SET, "", PROFILE, HFP. That is four
    // words, but none stands where the pattern expects it.
    QTest::newRow("two blanks") << "SET  PROFILE HFP" << false << Cache();
}

// The empty line arrives as a list with one empty word, not as an empty list. The return value
// tells whether the line changed the cache.
void tst_WT32BlueToothControl::replyParsing()
{
    QFETCH(QString, line);
    TestBluetoothControl control(nullptr);
    QTEST(control.setCacheValueFromReceivedCommand(line.split(QLatin1Char(' '))), "stored");
    QTEST(control.cache, "cache");
}

// Receipts may end anywhere in a line. Here three of them carry two lines: the volume is complete
// within the second, the PIO state within the third.
void tst_WT32BlueToothControl::replyLines_assembleAcrossReceipts()
{
    TestBluetoothControl control(nullptr);
    control.onReceivedData("VOLU");
    // Without a line end nothing is evaluated yet.
    QVERIFY(control.cache.isEmpty());
    control.onReceivedData(QByteArray("ME 5\r\nPIO"));
    QCOMPARE(control.cache.value(WT32BlueToothControl::Volume), QVariant(QStringLiteral("5")));
    // "PIO" stays in the buffer and is joined to the rest of its line by the next receipt.
    QVERIFY(!control.cache.contains(WT32BlueToothControl::PioState));
    // A line is cut at a NUL byte.
    control.onReceivedData(QByteArray(" GET 3\0zz\r\n", 11));
    // The length 11 is given above because a plain C string would end at the NUL: six characters,
    // the NUL, "zz" and the line end. The value must come out as "3", without the "zz".
    QCOMPARE(control.cache.value(WT32BlueToothControl::PioState), QVariant(QStringLiteral("3")));
    QVERIFY(consoleLines(control).contains(QStringLiteral("PIO GET 3")));
}

void tst_WT32BlueToothControl::timeout_logsShowsBoxAndKeepsQueue()
{
    QVERIFY(connectLink());
    CorvaneTest::LogCapture log;
    auto control = makeControl();
    control->setReplyTimeout(ReplyTimeoutMs);
    // The module swallows its next answer, so the first command waits until the time-out.
    m_sim->injectFault(ProductSim::Silence);
    // In place before the run, because writeAll() does not return until the box is closed.
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    bool boxClosedFirst = false;
    // Notes at the moment of the signal whether the box was already answered; after the run the
    // order could no longer be told.
    connect(control.get(), &WT32BlueToothControl::finished, this,
            [&] { boxClosedFirst = answer.answered(); });
    QSignalSpy finished(control.get(), &WT32BlueToothControl::finished);
    QSignalSpy sending(control.get(), &WT32BlueToothControl::sendingCommand);

    control->writeAll();
    QCOMPARE(finished.count(), 1);
    QVERIFY(boxClosedFirst);
    QCOMPARE(answer.text(), QStringLiteral("Error: Timed out reading from the Bluetooth Module."));
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    // The two blanks and the quotation marks belong to the text and are compared literally.
    QCOMPARE(log.messages(Logger::Error),
             QStringList{QStringLiteral("BT: Read Time Out waiting for  \"VOLUME\" ")});
    // No retry: the first command went out once, the rest stay queued.
    QCOMPARE(sending.count(), 1);
    QCOMPARE(m_sim->received().count("volume 0\r\n"), 1);
    // A command leaves the queue when it is sent, so "volume 0" is gone and the other five remain:
    // the power-on volume and the four of the profile.
    QCOMPARE(control->commands, QStringList{"set control init volume 0"} + control->setProfileCommands());
}

void tst_WT32BlueToothControl::lateReply_afterTimeout_sendsNothing()
{
    // Twice the reply time-out, so the answer is certain to come after the run has given up.
    constexpr int LateMs = 600;
    QVERIFY(connectLink());
    // Not attached, because an attached control would close at the end of the run and miss the
    // late answer.
    auto control = makeControl(false);
    control->setReplyTimeout(ReplyTimeoutMs);
    m_com->setComMode(CvnCom::DirectMode);
    QVERIFY(control->open(m_com));
    // The delay is set before the fault that uses it.
    m_sim->setFaultDelay(LateMs);
    m_sim->injectFault(ProductSim::Delay);

    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    control->writeCommands({QStringLiteral("volume"), QStringLiteral("pio get")});
    // The box was shown and closed, so the run is over although its answer is still to come.
    QVERIFY(answer.answered());
    // The answer comes after the run has ended; the queued command stays unsent. A command
    // sent by hand after it shows what reached the module meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(consoleLines(*control).contains(QStringLiteral("VOLUME 8")), BluetoothWaitMs);
    // Goes out through the link itself and bypasses the control's queue.
    m_com->directWrite(QStringLiteral("info\r\n"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(consoleLines(*control).contains(QStringLiteral("READY.")), BluetoothWaitMs);
    // Had the late answer moved the queue on, "pio get" would stand between these two.
    QCOMPARE(m_sim->bluetoothCommands(), (QStringList{"volume", "info"}));
    QCOMPARE(control->commands, QStringList{"pio get"});
    control->close();
}

void tst_WT32BlueToothControl::flood_withoutLineEnds_boundedThenResynchronised_data()
{
    QTest::addColumn<bool>("paced");
    QTest::addColumn<QList<QByteArray>>("end");
    // The first line end closes the overlong line, "tail" included; the volume line after it is
    // the first that counts.
    QTest::newRow("paced") << true << QList<QByteArray>{"tail\r\nVOLUME 5\r\n"};
    // CR and LF come in separate receipts, so the search for the line end must not depend on
    // finding both in one.
    QTest::newRow("line end split") << false << QList<QByteArray>{"tail\r", "\nVOLUME 5\r\n"};
}

// A module that babbles without line ends costs an error and the rest of that line, never
// memory: the buffer stays within a line's bound and the next whole line is read.
void tst_WT32BlueToothControl::flood_withoutLineEnds_boundedThenResynchronised()
{
    QFETCH(bool, paced);
    QFETCH(QList<QByteArray>, end);
    constexpr int Pieces = 30;
    constexpr int PieceBytes = 100;
    // The flood is 3000 bytes. Passing the bound twice checks that dropping goes on until the line
    // ends, and does not start afresh with a second error.
    static_assert(Pieces * PieceBytes > 2 * WT32BlueToothControl::MaxLineBytes, "the flood passes the bound twice");
    m_sim->setDelivery(paced ? ProductSim::Paced : ProductSim::Pieces);
    QVERIFY(connectLink());
    auto control = makeControl(false);
    // Direct mode comes before the opening, as in every run.
    m_com->setComMode(CvnCom::DirectMode);
    QVERIFY(control->open(m_com));
    CorvaneTest::LogCapture log;
    int largest = 0;
    // After the control's own slot: what it keeps between receipts.
    connect(m_com, &CvnCom::receivedData, this, [&] { largest = qMax(largest, int(control->rxBuffer.size())); });

    QList<QByteArray> flood;
    for (int i = 0; i < Pieces; ++i)
        flood << QByteArray(PieceBytes, 'z');
    // Sent as separate pieces without any command, as a module would that talks by itself.
    QVERIFY(m_sim->sendBluetoothBytes(flood + end));
    // The volume arrives in the last line sent, so once it is in the cache the whole flood has
    // been dealt with.
    QTRY_COMPARE_WITH_TIMEOUT(control->cache.value(WT32BlueToothControl::Volume), QVariant(QStringLiteral("5")),
                              BluetoothWaitMs);
    // Measured between receipts; the buffer may not keep more than one line's bound at any of
    // them.
    QVERIFY2(largest <= WT32BlueToothControl::MaxLineBytes, qPrintable(QString::number(largest)));
    QVERIFY(control->rxBuffer.isEmpty());
    const QStringList errors = log.messages(Logger::Error);
    // One error for the whole line, although the bound was passed more than once.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QLatin1String("without a line end")), qPrintable(errors.first()));
    // The overlong line's tail is dropped with it, not shown as a line of its own.
    QVERIFY(!consoleLines(*control).contains(QStringLiteral("tail")));
    QVERIFY(consoleLines(*control).contains(QStringLiteral("VOLUME 5")));
    control->close();
}

void tst_WT32BlueToothControl::emptyList_emitsNothing()
{
    QVERIFY(connectLink());
    auto control = makeControl();
    QSignalSpy starting(control.get(), &WT32BlueToothControl::starting);
    QSignalSpy finished(control.get(), &WT32BlueToothControl::finished);
    // Identifying the product already sent bytes; clearing them leaves what the empty run would
    // send.
    m_sim->clearReceived();
    control->writeCommands(QStringList());
    QVERIFY(starting.isEmpty());
    QVERIFY(finished.isEmpty());
    // Without the starting signal the attached slot had no reason to open the control.
    QVERIFY(!control->com);
    QVERIFY(m_sim->received().isEmpty());
}

void tst_WT32BlueToothControl::runOnClosedLink_endsAtOnce_data()
{
    QTest::addColumn<bool>("opened");
    // Not attached, so the control has no link at all when the run starts.
    QTest::newRow("control never opened") << false;
    // Attached, so the control is given a link whose port is already closed.
    QTest::newRow("link port closed") << true;
}

void tst_WT32BlueToothControl::runOnClosedLink_endsAtOnce()
{
    QFETCH(bool, opened);
    QVERIFY(connectLink());
    // The product was identified first, so this is a link that was lost, not one that was never
    // up.
    m_com->comClose();
    CorvaneTest::LogCapture log;
    auto control = makeControl(opened);
    QSignalSpy starting(control.get(), &WT32BlueToothControl::starting);
    QSignalSpy sending(control.get(), &WT32BlueToothControl::sendingCommand);
    QSignalSpy finished(control.get(), &WT32BlueToothControl::finished);
    // Armed before the run: if the control waited for an answer that cannot come, the test would
    // otherwise hang in the next call.
    Watchdog watchdog(control.get());

    control->readAll();
    QVERIFY(!watchdog.fired());
    // Both signals come even though nothing is sent, so whoever prepared the link at the start
    // also gets to give it back.
    QCOMPARE(starting.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(sending.count(), 0);
    QCOMPARE(log.messages(Logger::Error),
             QStringList{QStringLiteral("BT: The link is not open; the commands are not sent.")});
    // All three commands stay queued, as none was taken out for sending.
    QCOMPARE(control->commands, control->readAllCommands());
}

void tst_WT32BlueToothControl::openAndClose_switchLineAndConnection()
{
    QVERIFY(connectLink());
    CorvaneTest::LogCapture log;
    auto control = makeControl(false);
    // The caller switches the mode here; open() and close() change the line speed and the
    // connection to the link.
    m_com->setComMode(CvnCom::DirectMode);
    QVERIFY(control->open(m_com));
    QCOMPARE(control->com, m_com);
    // The module talks at 115200, the bridge at 9600, so the port's speed tells which of them the
    // line is set for.
    QCOMPARE(m_com->serialPort()->port()->baudRate(), 115200);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Bluetooth Connection Open.")));

    // Sent by hand in place of the module, so the slot answers at once and no waiting is needed.
    emit m_com->receivedData(QByteArray("VOLUME 3\r\n"));
    QCOMPARE(control->cache.value(WT32BlueToothControl::Volume), QVariant(QStringLiteral("3")));

    control->close();
    QVERIFY(!control->com);
    QCOMPARE(m_com->serialPort()->port()->baudRate(), 9600);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Bluetooth Connection Closed.")));
    QCOMPARE(consoleLines(*control).mid(0, 3),
             (QStringList{"Bluetooth Connection Open.", "VOLUME 3", "Bluetooth Connection Closed."}));
    // The link no longer reaches the control.
    emit m_com->receivedData(QByteArray("VOLUME 4\r\n"));
    // Still 3: the 4 went out on the same signal after the control had disconnected.
    QCOMPARE(control->cache.value(WT32BlueToothControl::Volume), QVariant(QStringLiteral("3")));
    // Closing a closed control changes nothing.
    control->close();
    // The count includes the first closing, so a second message would make it 2.
    QCOMPARE(log.count(Logger::Info, QStringLiteral("Bluetooth Connection Closed.")), 1);
}

// Around a product's run: the link in direct mode at the module's speed once, then the bridge's
// again; a second open or close changes nothing.
void tst_WT32BlueToothControl::directModeRun_opensOnceAndGivesTheLinkBack()
{
    QVERIFY(connectLink());
    CorvaneTest::LogCapture log;
    auto control = makeControl(false);
    // Does in one call what the tests above do in two: the mode of the link, then the opening.
    control->openInDirectMode(m_com);
    QCOMPARE(control->com, m_com);
    QCOMPARE(m_com->comMode(), CvnCom::DirectMode);
    QCOMPARE(m_com->serialPort()->port()->baudRate(), 115200);
    // A second link offered to an open control is left alone: the control keeps the first, and the
    // other stays in protocol mode.
    CvnCom other;
    control->openInDirectMode(&other);
    QCOMPARE(control->com, m_com);
    QCOMPARE(other.comMode(), CvnCom::ProtocolMode);
    QCOMPARE(log.count(Logger::Info, QStringLiteral("Bluetooth Connection Open.")), 1);

    control->closeToProtocolMode();
    QVERIFY(!control->com);
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
    QCOMPARE(m_com->serialPort()->port()->baudRate(), 9600);
    // Set by hand while the control is closed. Closing again must not touch the mode, since the
    // control no longer has this link in use.
    m_com->setComMode(CvnCom::DirectMode);
    control->closeToProtocolMode();
    QCOMPARE(m_com->comMode(), CvnCom::DirectMode);
    QCOMPARE(log.count(Logger::Info, QStringLiteral("Bluetooth Connection Closed.")), 1);
    // Puts the link back into its usual mode before it is deleted.
    m_com->setComMode(CvnCom::ProtocolMode);
}

void tst_WT32BlueToothControl::runDisplay_followsTheRun()
{
    QProgressBar progress;
    QStatusBar status;
    progress.hide();
    // The last argument is the number of commands and becomes the bar's maximum; each command then
    // moves the bar by one, so after two of three it stands at 2.
    WT32BlueToothControl::showRunStarting(&progress, &status, 3);
    QVERIFY(!progress.isHidden());
    QCOMPARE(progress.maximum(), 3);
    QCOMPARE(status.currentMessage(), QStringLiteral("Accessing Bluetooth Module..."));
    WT32BlueToothControl::showRunCommand(&progress);
    WT32BlueToothControl::showRunCommand(&progress);
    QCOMPARE(progress.value(), 2);
    WT32BlueToothControl::showRunFinished(&progress, &status);
    // The bar goes away although it stands at 2 of 3, as it would after a run that ended early.
    QVERIFY(progress.isHidden());
    QCOMPARE(status.currentMessage(), QStringLiteral("Ready."));
    // A product without bars runs all the same.
    WT32BlueToothControl::showRunStarting(nullptr, nullptr, 1);
    WT32BlueToothControl::showRunCommand(nullptr);
    WT32BlueToothControl::showRunFinished(nullptr, nullptr);
}

// A product shows the console on its page; the page goes before the control does.
void tst_WT32BlueToothControl::consoleOnAPage_pageGoesFirst()
{
    auto control = makeControl(false);
    auto page = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(page.get());
    // The layout makes the page the parent of the console, so whichever of page and control goes
    // first takes the console with it.
    layout->addWidget(control->console);
    // Deletes the console along with the page. The control's pointer has to turn null by itself,
    // or the control would delete the console a second time below.
    page.reset();
    QVERIFY(!control->console);
    control.reset();
    // And the other way round: the control takes its console off the page.
    auto other = makeControl(false);
    QWidget shown;
    auto *otherLayout = new QVBoxLayout(&shown);
    otherLayout->addWidget(other->console);
    QCOMPARE(otherLayout->count(), 1);
    other.reset();
    // The destroyed console has also left the layout, so the page holds no dead entry.
    QCOMPARE(otherLayout->count(), 0);
}

void tst_WT32BlueToothControl::controlCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("clean");
    QTest::newRow("plain, blanks kept") << "set bt name My Phone" << false << "set bt name My Phone";
    // Both characters of the line end are taken out and nothing is put in their place, so the two
    // parts run together into one line.
    QTest::newRow("line end") << "reset\r\nset bt name X" << true << "resetset bt name X";
    QTest::newRow("escape and tab") << "A\x1b\tB" << true << "AB";
    // Delete lies above the printable ASCII characters and has to be caught apart from those below
    // the blank.
    QTest::newRow("delete") << "A\x7f" << true << "A";
    // Letters beyond ASCII are no control characters and are kept.
    QTest::newRow("accents") << QStringLiteral("Caf\u00e9") << false << QStringLiteral("Caf\u00e9");
    QTest::newRow("empty") << "" << false << "";
}

// What products check before a line goes to the module: a control character would end it early
// and start another command.
void tst_WT32BlueToothControl::controlCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QString, clean);
    // The two functions have to agree: in each row the cleaned text differs from the input exactly
    // when a control character is reported.
    QCOMPARE(WT32BlueToothControl::hasControlCharacters(text), found);
    QCOMPARE(WT32BlueToothControl::withoutControlCharacters(text), clean);
}

// As the test class stands in this source file, its moc output is included after it.
CORVANE_TEST_MAIN(tst_WT32BlueToothControl)
#include "tst_wt32bluetoothcontrol.moc"
