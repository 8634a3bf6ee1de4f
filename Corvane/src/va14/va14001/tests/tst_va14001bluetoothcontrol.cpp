/*
 * Runs the Bluetooth control against a simulated product and compares the command lines sent, the
 * settings the module ends up with and the values read back. Data flows from the model's rows
 * through the control and the link to the simulator, so rows are set before a write and the link
 * is connected before any run that sends something. Tests that expect no run, or feed reply words
 * in directly, work without a connection. Model, simulator and link are made anew for each data
 * row, and a time-out box that nobody expected fails the test in cleanup.
 */
#ifndef Q_MOC_RUN
#include "va14001bluetoothcontrol.h"
#include "va14001model.h"

#include "consolewidget.h"
#include "cvncom.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vcore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Goes both to the simulator's start and to the link's comOpen: the two meet only on the same
// number.
constexpr int Va14ControlPort = 6;
// An upper limit only: the wait ends as soon as the link reports that it is open.
constexpr int Va14ControlWaitMs = 20000;
constexpr int Va14ControlConnectIntervalMs = 100;
constexpr int Va14ControlShortWaitMs = 20;
// Far above a reply's time at 115200 baud, far below the module's own 3 s.
constexpr int Va14ControlReplyTimeoutMs = 1000;

using Va14Key = WT32BlueToothControl::CacheDataValues;
using Va14Cache = QMap<Va14Key, QVariant>;
using Va14Rows = QMap<int, int>;

// The control with its protected operations in reach.
class Va14TestControl : public Va14001BlueToothControl
{
public:
    using Va14001BlueToothControl::Va14001BlueToothControl;
    using Va14001BlueToothControl::clearPairingInfoCommands;
    using Va14001BlueToothControl::getValue;
    using Va14001BlueToothControl::setBaudCommands;
    using Va14001BlueToothControl::setCacheValueFromReceivedCommand;
    using Va14001BlueToothControl::setMicBiasCommands;
    using Va14001BlueToothControl::setProfileCommands;
    using Va14001BlueToothControl::setSecurityCommands;
    using Va14001BlueToothControl::setSideToneEnabledCommands;
};

// Opens the control on the link for each run and closes it after, as the product does.
void va14Attach(Va14TestControl *control, CvnCom *link)
{
    // Runs inside the control's starting signal, so the link is open before the first command goes
    // out. The com test keeps a link that is already held from being opened again.
    QObject::connect(control, &WT32BlueToothControl::starting, control, [control, link] {
        if (!control->com) {
            link->setComMode(CvnCom::DirectMode);
            control->open(link);
        }
    });
    // The reverse of opening: the control lets go of the link first, and only then does the link
    // change its mode.
    QObject::connect(control, &WT32BlueToothControl::finished, control, [control, link] {
        control->close();
        link->setComMode(CvnCom::ProtocolMode);
    });
}

} // namespace

// Lets the two maps serve as test data columns. The aliases are needed because the commas of a
// written-out QMap type would split the macro's argument.
Q_DECLARE_METATYPE(Va14Cache)
Q_DECLARE_METATYPE(Va14Rows)

class tst_Va14001BlueToothControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each data row, not just around each function, so no
    // row sees settings left by another.
    void init();
    void cleanup();

    void writeAll_sendsEverySettingInOrder_data();
    void writeAll_sendsEverySettingInOrder();
    void singleSettings_sendTheirList_data();
    void singleSettings_sendTheirList();
    void clearPairingAndDefaults_reachModule();
    void bindingReplies_data();
    void bindingReplies();
    void values();
    void silentModule_endsRunWithWarning();

private:
    bool connectLink(ProductSim::Delivery delivery);
    void setRows(const Va14Rows &rows);
    // The control uses m_model and m_com without owning them, so it must be gone before cleanup
    // resets them. Holding it in a local of the test does that.
    std::unique_ptr<Va14TestControl> makeControl();

    std::unique_ptr<Va14001Model> m_model;
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    // A reply that does not come ends a run through the time-out box: a test fails instead of
    // waiting.
    std::unique_ptr<CorvaneTest::ModalAnswerer> m_timeoutBox;
};

void tst_Va14001BlueToothControl::initTestCase()
{
    // The model takes its command lists from this file, so it must be in place before init creates
    // the first model.
    QVERIFY(StagedFiles::install(QStringLiteral("products/va14001/va14001.dat")));
}

void tst_Va14001BlueToothControl::init()
{
    m_model = std::make_unique<Va14001Model>();
    m_model->afterCreated();
    // Tests name only the rows they change and count on the defaults for the rest: the silent
    // module test expects volume 9 without setting it.
    m_model->setDefaultData();
    m_sim = std::make_unique<ProductSim>();
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(Va14ControlConnectIntervalMs);
    m_timeoutBox = std::make_unique<CorvaneTest::ModalAnswerer>(QMessageBox::Ok);
}

void tst_Va14001BlueToothControl::cleanup()
{
    // Null only when a test has taken the box away because it expects the time-out itself. In
    // other tests an answered box is a failure, with the box's text as its message.
    if (m_timeoutBox)
        QVERIFY2(!m_timeoutBox->answered(), qPrintable(m_timeoutBox->text()));
    m_timeoutBox.reset();
    m_com.reset();
    m_sim.reset();
    m_model.reset();
}

// The product identified on the link: the header read, the link idle in protocol mode.
bool tst_Va14001BlueToothControl::connectLink(ProductSim::Delivery delivery)
{
    const QString image = QFINDTESTDATA("../../../../../tools/productsim/images/va14-001.json");
    m_sim->setDelivery(delivery);
    // Stops at the first step that fails, so the simulator starts only with an image loaded.
    if (image.isEmpty() || !m_sim->loadImage(image) || !m_sim->start(VCore::programFolder(), Va14ControlPort))
        return false;
    bool opened = false;
    // Connected before comOpen, so that a signal given during that call is not missed.
    const auto connection = connect(m_com.get(), &CvnCom::connectionOpened, this, [&opened] { opened = true; });
    m_com->comOpen(Va14ControlPort);
    const bool identified = QTest::qWaitFor([&opened] { return opened; }, Va14ControlWaitMs);
    // The lambda writes to a local variable. Left connected, a later opening would write to it
    // after this function has returned.
    disconnect(connection);
    // Both are needed: the signal alone does not show that the link stands at a read header.
    return identified && m_com->comState() == CvnCom::HeaderRead;
}

void tst_Va14001BlueToothControl::setRows(const Va14Rows &rows)
{
    // The map runs in ascending row order, so row 4 is set before row 10 however the test data
    // lists them.
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it)
        m_model->setCurrentValue(it.key(), it.value());
}

std::unique_ptr<Va14TestControl> tst_Va14001BlueToothControl::makeControl()
{
    auto control = std::make_unique<Va14TestControl>(m_model.get());
    // The times must be set before the first run. The short reply time lets a missing answer end a
    // test after one second.
    control->setReplyTimeout(Va14ControlReplyTimeoutMs);
    control->setOpenWait(Va14ControlShortWaitMs);
    control->setCloseWait(Va14ControlShortWaitMs);
    // Without this the control would have no link when a run starts, as the tests do not open it
    // anywhere else.
    va14Attach(control.get(), m_com.get());
    return control;
}

void tst_Va14001BlueToothControl::writeAll_sendsEverySettingInOrder_data()
{
    // The delivery travels as int, so the enumeration needs no registration; the test casts it
    // back.
    QTest::addColumn<int>("delivery");
    QTest::addColumn<Va14Rows>("rows");
    // The lines come in the control's order, not in row order: row 9 first, then 10, 7, 8, 4 and
    // 11.
    QTest::addColumn<QStringList>("sent");
    // Holds just the settings worth checking, while the cache column must match completely. With
    // serial 3 no baud line is sent, so the module stays at 115200 and reads back as index 2, not
    // as the model's 3.
    QTest::addColumn<QJsonObject>("module");
    QTest::addColumn<Va14Cache>("cache");

    // Rows 4 serial settings, 7 mic bias, 8 side tone, 9 volume, 10 profile, 11 security.
    QTest::newRow("receiver, everything on, paced")
        << int(ProductSim::Paced) << Va14Rows{{4, 1}, {7, 1}, {8, 1}, {9, 5}, {10, 1}, {11, 1}}
        << QStringList{"volume 5", "set control init volume 5", "set profile hfp on", "set profile a2dp sink",
                       "set bt class 240418", "pio set 80 80", "pio set 100 100", "set control baud 19200,8n1",
                       "set bt security secure"}
        << QJsonObject{{"volume", 5}, {"initVolume", 5}, {"pio", "180"}, {"baud", "19200,8N1"},
                       {"security", "SECURE"}, {"hfp", true}, {"a2dp", "SINK"}, {"class", "240418"}}
        << Va14Cache{{WT32BlueToothControl::Volume, QStringLiteral("5")},
                     {WT32BlueToothControl::PioState, QStringLiteral("180")},
                     {WT32BlueToothControl::HfpProfile, 1},
                     {WT32BlueToothControl::A2dpSinkProfile, 1},
                     {WT32BlueToothControl::DeviceName, QStringLiteral("VA14-001")},
                     {Va14001BlueToothControl::SerialPortSetting, 1}};
    // The first number of a pio line picks the output and the second sets it, with 0 for off. With
    // both on, the receiver case reads back 180, from 80 and 100; here both are off and it reads
    // 0. The transmitter reports the source profile and no hands-free entry.
    QTest::newRow("transmitter, everything off")
        << int(ProductSim::Pieces) << Va14Rows{{4, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}}
        << QStringList{"volume 0", "set control init volume 0", "set profile hfp", "set profile a2dp source",
                       "set bt class 200404", "pio set 80 0", "pio set 100 0", "set control baud 9600,8n1",
                       "set bt security normal"}
        << QJsonObject{{"volume", 0}, {"initVolume", 0}, {"pio", "0"}, {"baud", "9600,8N1"},
                       {"security", "NORMAL"}, {"hfp", false}, {"a2dp", "SOURCE"}, {"class", "200404"}}
        << Va14Cache{{WT32BlueToothControl::Volume, QStringLiteral("0")},
                     {WT32BlueToothControl::PioState, QStringLiteral("0")},
                     {WT32BlueToothControl::A2dpSourceProfile, 1},
                     {WT32BlueToothControl::DeviceName, QStringLiteral("VA14-001")},
                     {Va14001BlueToothControl::SerialPortSetting, 0}};
    // Values outside the lists leave their settings out; the rest still goes.
    QTest::newRow("mic bias 2, serial 3: left out")
        << int(ProductSim::Fast) << Va14Rows{{4, 3}, {7, 2}, {8, 1}, {9, 11}, {10, 1}, {11, 0}}
        << QStringList{"volume 11", "set control init volume 11", "set profile hfp on", "set profile a2dp sink",
                       "set bt class 240418", "pio set 100 100", "set bt security normal"}
        << QJsonObject{{"volume", 11}, {"pio", "100"}, {"baud", "115200,8N1"}, {"security", "NORMAL"}}
        << Va14Cache{{WT32BlueToothControl::Volume, QStringLiteral("11")},
                     {WT32BlueToothControl::PioState, QStringLiteral("100")},
                     {WT32BlueToothControl::HfpProfile, 1},
                     {WT32BlueToothControl::A2dpSinkProfile, 1},
                     {WT32BlueToothControl::DeviceName, QStringLiteral("VA14-001")},
                     {Va14001BlueToothControl::SerialPortSetting, 2}};
}

void tst_Va14001BlueToothControl::writeAll_sendsEverySettingInOrder()
{
    QFETCH(int, delivery);
    QFETCH(Va14Rows, rows);
    QFETCH(QStringList, sent);
    QFETCH(QJsonObject, module);
    QVERIFY(connectLink(ProductSim::Delivery(delivery)));
    setRows(rows);
    auto control = makeControl();
    QSignalSpy starting(control.get(), &WT32BlueToothControl::starting);
    QSignalSpy sending(control.get(), &WT32BlueToothControl::sendingCommand);
    QSignalSpy finished(control.get(), &WT32BlueToothControl::finished);
    // Returns only when the run is over, so the spies and the simulator can be read at once.
    control->writeAll();
    // Tested before the counts: after a time-out they would be wrong too, but without the console
    // text that shows where the run stopped.
    QVERIFY2(!m_timeoutBox->answered(), qPrintable(control->console->toPlainText()));
    QCOMPARE(starting.count(), 1);
    // The starting signal carries the number of lines to come and sendingCommand follows once for
    // each: nine of both in the receiver case.
    QCOMPARE(starting.at(0).at(0).toInt(), sent.size());
    QCOMPARE(sending.count(), sent.size());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_sim->bluetoothCommands(), sent);
    const QJsonObject settings = m_sim->bluetoothSettings();
    // Compares only the keys that the data row names, so other settings of the module need no
    // entry.
    for (auto it = module.constBegin(); it != module.constEnd(); ++it)
        QVERIFY2(settings.value(it.key()) == it.value(), qPrintable(it.key()));

    // What the module reports back, its serial binding included.
    control->readAll();
    QVERIFY2(!m_timeoutBox->answered(), qPrintable(control->console->toPlainText()));
    // Compares the whole map, so an extra key fails as well as a missing one.
    QTEST(control->cache, "cache");
    // The link is back with the bridge.
    QVERIFY(!control->com);
    QCOMPARE(m_com->comMode(), CvnCom::ProtocolMode);
}

void tst_Va14001BlueToothControl::singleSettings_sendTheirList_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("mic bias on") << "micBias" << 7 << 1 << QStringList{"pio set 80 80"};
    QTest::newRow("mic bias off") << "micBias" << 7 << 0 << QStringList{"pio set 80 0"};
    // The two-way settings have lists for 0 and 1 only. A 2 must give an empty list, not the "on"
    // list that a plain test for non-zero would choose.
    QTest::newRow("mic bias 2") << "micBias" << 7 << 2 << QStringList();
    QTest::newRow("side tone on") << "sideTone" << 8 << 1 << QStringList{"pio set 100 100"};
    QTest::newRow("side tone -1") << "sideTone" << 8 << -1 << QStringList();
    QTest::newRow("security normal") << "security" << 11 << 0 << QStringList{"set bt security normal"};
    QTest::newRow("security 2") << "security" << 11 << 2 << QStringList();
    // One setting may need several lines; they are compared in order.
    QTest::newRow("profile transmitter") << "profile" << 10 << 0
                                         << QStringList{"set profile hfp", "set profile a2dp source",
                                                        "set bt class 200404"};
    QTest::newRow("profile 2") << "profile" << 10 << 2 << QStringList();
    QTest::newRow("baud 115200") << "baud" << 4 << 2 << QStringList{"set control baud 115200,8n1"};
    QTest::newRow("baud past the list") << "baud" << 4 << 3 << QStringList();
    // A negative index needs its own case, because a comparison with the list's length alone would
    // let it through.
    QTest::newRow("baud -1") << "baud" << 4 << -1 << QStringList();
    // The test drops the last baud line first. Index 2 is good in the full list of three but past
    // the end of two, which shows that the limit follows the list and is not a fixed number. Index
    // 1 must still work.
    QTest::newRow("baud 2 of a list of two") << "shortBaud" << 4 << 2 << QStringList();
    QTest::newRow("baud 1 of a list of two") << "shortBaud" << 4 << 1 << QStringList{"set control baud 19200,8n1"};
}

void tst_Va14001BlueToothControl::singleSettings_sendTheirList()
{
    QFETCH(QString, setting);
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QStringList, sent);
    // A list that should be empty needs no module: any run at all would emit starting.
    if (!sent.isEmpty())
        QVERIFY(connectLink(ProductSim::Fast));
    m_model->setCurrentValue(row, value);
    // Changes this data row's model only; init makes the next one with the full list.
    if (setting == QLatin1String("shortBaud"))
        m_model->wt32SetBaudCommands.removeLast();
    auto control = makeControl();
    QSignalSpy starting(control.get(), &WT32BlueToothControl::starting);

    QStringList list;
    if (setting == QLatin1String("micBias")) {
        // Each branch takes the list first and then runs the write, so the builder and the run are
        // held to the same expectation.
        list = control->setMicBiasCommands();
        control->writeMicBias();
    } else if (setting == QLatin1String("sideTone")) {
        list = control->setSideToneEnabledCommands();
        control->writeSideToneEnabled();
    } else if (setting == QLatin1String("security")) {
        list = control->setSecurityCommands();
        control->writeSecurity();
    } else if (setting == QLatin1String("profile")) {
        list = control->setProfileCommands();
        control->writeProfile();
    } else {
        // Serves both "baud" and "shortBaud", which differ only in the length of the model's list.
        list = control->setBaudCommands();
        control->writeBaud();
    }
    QCOMPARE(list, sent);
    // Without a connection there is nothing to ask the simulator; the count of starting signals
    // covers the empty lists.
    if (!sent.isEmpty())
        QCOMPARE(m_sim->bluetoothCommands(), sent);
    // An empty list runs nothing at all.
    QCOMPARE(starting.count(), sent.isEmpty() ? 0 : 1);
}

void tst_Va14001BlueToothControl::clearPairingAndDefaults_reachModule()
{
    QVERIFY(connectLink(ProductSim::Fast));
    auto control = makeControl();
    // The fixed line, whatever the data file holds.
    m_model->wt32ClearPairingInfoCommands = QStringList{QStringLiteral("set bt pair 00:11:22:33:44:55 0000")};
    QCOMPARE(control->clearPairingInfoCommands(), QStringList{"set bt pair *"});
    // Puts a pairing in first. Otherwise the empty list of pairs below would prove nothing about
    // the clearing.
    control->writeCommands(QStringList{QStringLiteral("set bt pair 00:11:22:33:44:55 0000")});
    control->clearPairingInfo();
    QCOMPARE(m_sim->bluetoothCommands().constLast(), QStringLiteral("set bt pair *"));
    QVERIFY(m_sim->bluetoothSettings().value(QStringLiteral("pairs")).toArray().isEmpty());

    control->setDefaults();
    // The first two lines are the added pairing and its clearing, so what follows them is what
    // setDefaults sent.
    QCOMPARE(m_sim->bluetoothCommands().mid(2), m_model->wt32InitCommands);
    const QJsonObject settings = m_sim->bluetoothSettings();
    // The comparison above takes its expectation from the model and would hold for other contents
    // too. These fixed values show that the product's init lines took effect in the module.
    QCOMPARE(settings.value(QStringLiteral("bind")).toString(), QStringLiteral("7 2 R"));
    QCOMPARE(settings.value(QStringLiteral("initVolume")).toInt(), 9);
    QCOMPARE(settings.value(QStringLiteral("security")).toString(), QStringLiteral("NORMAL"));

    // Without a list in the data file, the defaults send nothing.
    m_model->wt32InitCommands.clear();
    // Made after the earlier runs, so it counts this call alone.
    QSignalSpy starting(control.get(), &WT32BlueToothControl::starting);
    control->setDefaults();
    QVERIFY(starting.isEmpty());
}

void tst_Va14001BlueToothControl::bindingReplies_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QVariant>("value"); // under key 7

    // The line has ten words, counted from 0: word 3 is the 7, word 4 the 2 and word 9 the serial
    // setting. The stored value is an index: 9600 gives 0, 19200 gives 1 and 115200 gives 2.
    QTest::newRow("115200") << "SET CONTROL BIND 7 2 R SET CONTROL BAUD 115200,8N1" << true << QVariant(2);
    QTest::newRow("lower case") << "set control bind 7 2 r set control baud 115200,8n1" << true << QVariant(2);
    QTest::newRow("9600") << "SET CONTROL BIND 7 2 R SET CONTROL BAUD 9600,8N1" << true << QVariant(0);
    // Word 4 may be written 02, whereas 07 as word 3 is refused below: the two numbers are not
    // matched alike.
    QTest::newRow("19200, 02") << "SET CONTROL BIND 7 02 R SET CONTROL BAUD 19200,8N1" << true << QVariant(1);
    // A rate outside the list still makes a binding line. It is accepted and overwrites the
    // earlier index with an invalid value, so an outdated setting does not stay behind.
    QTest::newRow("38400: an empty value")
        << "SET CONTROL BIND 7 2 R SET CONTROL BAUD 38400,8N1" << true << QVariant();
    // From here on the lines are refused. The -1 is the mark the test puts into the cache
    // beforehand, so finding it again means that nothing was written.
    QTest::newRow("07 as word 3") << "SET CONTROL BIND 07 2 R SET CONTROL BAUD 115200,8N1" << false << QVariant(-1);
    QTest::newRow("eleventh word") << "SET CONTROL BIND 7 2 R SET CONTROL BAUD 115200,8N1 X" << false << QVariant(-1);
    QTest::newRow("nine words") << "SET CONTROL BIND 7 2 R SET CONTROL BAUD" << false << QVariant(-1);
    QTest::newRow("3 as word 4") << "SET CONTROL BIND 7 3 R SET CONTROL BAUD 115200,8N1" << false << QVariant(-1);
    // Splitting keeps empty parts: the double blank makes word 4 empty and moves the 2 to word 5,
    // giving eleven words.
    QTest::newRow("two blanks") << "SET CONTROL BIND 7  2 R SET CONTROL BAUD 115200,8N1" << false << QVariant(-1);
    // This line and the six after it each differ from a good one in a single word, so a comparison
    // that is left out shows up as an accepted line.
    QTest::newRow("CONTROLS as word 1") << "SET CONTROLS BIND 7 2 R SET CONTROL BAUD 115200,8N1" << false << QVariant(-1);
    QTest::newRow("BINDS as word 2") << "SET CONTROL BINDS 7 2 R SET CONTROL BAUD 115200,8N1" << false << QVariant(-1);
    QTest::newRow("GET as word 6") << "SET CONTROL BIND 7 2 R GET CONTROL BAUD 115200,8N1" << false << QVariant(-1);
    QTest::newRow("BT as word 7") << "SET CONTROL BIND 7 2 R SET BT BAUD 115200,8N1" << false << QVariant(-1);
    QTest::newRow("W as word 5") << "SET CONTROL BIND 7 2 W SET CONTROL BAUD 115200,8N1" << false << QVariant(-1);
    QTest::newRow("RATE as word 8") << "SET CONTROL BIND 7 2 R SET CONTROL RATE 115200,8N1" << false << QVariant(-1);
    QTest::newRow("GET as word 0") << "GET CONTROL BIND 7 2 R SET CONTROL BAUD 115200,8N1" << false << QVariant(-1);
    // Splitting an empty text gives one empty word, not an empty list.
    QTest::newRow("empty line") << "" << false << QVariant(-1);
}

void tst_Va14001BlueToothControl::bindingReplies()
{
    QFETCH(QString, line);
    QFETCH(bool, stored);
    QFETCH(QVariant, value);
    // Needs no link, as the words are handed straight to the parser.
    Va14TestControl control(m_model.get());
    // An earlier report is replaced, never kept beside.
    control.cache.insert(Va14001BlueToothControl::SerialPortSetting, -1);
    QCOMPARE(control.setCacheValueFromReceivedCommand(line.split(QLatin1Char(' '))), stored);
    // Also tells a stored invalid value from a missing key. For 38400 the lookup below would give
    // the same result in both cases, but a missing key would make the size 0.
    QCOMPARE(control.cache.size(), 1);
    QCOMPARE(control.cache.value(Va14001BlueToothControl::SerialPortSetting), value);
    // The base's lines still come through.
    QVERIFY(control.setCacheValueFromReceivedCommand({QStringLiteral("VOLUME"), QStringLiteral("4")}));
    QCOMPARE(control.cache.value(WT32BlueToothControl::Volume), QVariant(QStringLiteral("4")));
}

void tst_Va14001BlueToothControl::values()
{
    Va14TestControl control(m_model.get());
    // Set as text on purpose: the control is expected to hand out the number 7.
    m_model->setCurrentValue(Va14001Model::VolumeRow, QStringLiteral("7"));
    QCOMPARE(control.getValue(WT32BlueToothControl::Volume), QVariant(7));
    // A key without a value here gives an invalid result rather than 0, which could be taken for a
    // real setting.
    QVERIFY(!control.getValue(WT32BlueToothControl::InputGain).isValid());
    QVERIFY(!control.getValue(WT32BlueToothControl::A2dpSinkProfile).isValid());
}

void tst_Va14001BlueToothControl::silentModule_endsRunWithWarning()
{
    QVERIFY(connectLink(ProductSim::Fast));
    auto control = makeControl();
    // The time-out is expected here, so the shared box must go or cleanup would fail the test. The
    // local one below answers in its place.
    m_timeoutBox.reset();
    // Only after connecting, because the link needs the product's answers to read the header.
    m_sim->injectFault(ProductSim::Silence);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QSignalSpy finished(control.get(), &WT32BlueToothControl::finished);
    QSignalSpy sending(control.get(), &WT32BlueToothControl::sendingCommand);
    // Drops the bytes of the connection, so that the comparison below sees those of the run alone.
    m_sim->clearReceived();
    control->writeAll();
    // The finished signal comes after a failed run too, and its handler is what gives the link
    // back.
    QCOMPARE(finished.count(), 1);
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Error: Timed out reading from the Bluetooth Module."));
    // The first line went out once; nothing followed it.
    QCOMPARE(sending.count(), 1);
    // Compares the raw bytes, so the carriage return and line feed that end a command are checked
    // as well.
    QCOMPARE(m_sim->received(), QByteArray("volume 9\r\n"));
    QVERIFY(!control->com);
}

// The moc output has to be included after this, because the test class is declared in a source
// file and not in a header.
CORVANE_TEST_MAIN(tst_Va14001BlueToothControl)
#include "tst_va14001bluetoothcontrol.moc"
