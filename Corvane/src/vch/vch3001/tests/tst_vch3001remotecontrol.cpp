#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "vch3001remotecontrol.h"
#include "vch3001remotemonitor.h"

#include "consolewidget.h"
#include "vch3001controllink.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "remoteconsole.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3001model.h"
#include "vcore.h"
#include "vrx001controlbytes.h"

#include <QScopeGuard>

#include <memory>
#endif

namespace {

const char *const Vch3001RcImage = "../../../../../tools/productsim/images/vch3-001.json";
constexpr int Vch3001RcControlPort = 2;
constexpr int Vch3001RcNoPollMs = 3600 * 1000;
// The pseudo-terminal hands the program's bytes to the simulated unit late on a loaded machine:
// an answered request gets the time that takes, as a unit on its cable never needs.
constexpr int Vch3001RcReplyWindowMs = 4000;
constexpr int Vch3001RcFirstRow = Vch3001Model::RxVolumeKnobRow;
constexpr int Vch3001RcLastRow = Vch3001Model::XmitToggleRow;

// A remote control with the parts a test looks at.
class Vch3001RcProbe : public Vch3001RemoteControl
{
public:
    using Vch3001RemoteControl::deviceValues;
    using Vch3001RemoteControl::port;
    using Vch3001RemoteControl::readGPIO;
    using Vch3001RemoteControl::Vch3001RemoteControl;
    using Vch3001RemoteControl::watchDogState;

    QStringList consoleMessages() const { return CorvaneTest::consoleMessages(console->toPlainText()); }

    // The simulated unit behind the port, settled after each reset as a unit is.
    ProductSim *sim = nullptr;

    bool open() override
    {
        m_opensBefore = sim ? sim->controlCounters().portOpens : 0;
        return Vch3001RemoteControl::open();
    }

protected:
    void initializeInterface() override
    {
        if (sim)
            Vch3001ControlLink::settleReset(sim, port, m_opensBefore);
        Vch3001RemoteControl::initializeInterface();
    }

private:
    int m_opensBefore = 0;
};

} // namespace

class tst_Vch3001RemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void mapping_bothWays_data();
    void mapping_bothWays();
    void open_readsTheUnitIntoRows();
    void open_refused_leavesModel_data();
    void open_refused_leavesModel();
    void rowChange_rewritesItsChipOnly_data();
    void rowChange_rewritesItsChipOnly();
    void poll_servesWatchDogWhateverTheRows();
    void writeAll_unusedWipersAtTopTap();
    void rowChange_whenClosed_writesNothing();

private:
    void setRow(int row, int value);
    int row(int row) const;
    QList<int> rows() const;

    CvnOptions *m_options = nullptr;
    ProductSim *m_sim = nullptr;
    std::unique_ptr<Vch3001Model> m_model;
    std::unique_ptr<Vch3001RcProbe> m_control;
};

void tst_Vch3001RemoteControl::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    m_options = new CvnOptions(QStringList());
    m_options->setComPort2Number(Vch3001RcControlPort);
    g_cvnOptions = m_options;
    m_sim = new ProductSim;
    m_sim->setDelivery(ProductSim::Fast);
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(Vch3001RcImage)), qPrintable(m_sim->errorString()));
    QVERIFY2(m_sim->startControl(VCore::programFolder()), qPrintable(m_sim->errorString()));
    m_model = std::make_unique<Vch3001Model>();
    m_model->afterCreated();
    m_control = std::make_unique<Vch3001RcProbe>(m_model.get());
    m_control->sim = m_sim;
    m_control->setReplyWindow(Vch3001RcReplyWindowMs);
}

void tst_Vch3001RemoteControl::cleanupTestCase()
{
    m_control.reset();
    m_model.reset();
    delete m_sim;
    g_cvnOptions = nullptr;
    delete m_options;
}

void tst_Vch3001RemoteControl::init()
{
    m_model->newFile();
    m_control->setPollInterval(Vch3001RcNoPollMs);
    m_sim->clearControlReceived();
}

void tst_Vch3001RemoteControl::setRow(int row, int value)
{
    m_model->setData(m_model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    QCOMPARE(this->row(row), value);
}

int tst_Vch3001RemoteControl::row(int row) const
{
    return m_model->data(m_model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt();
}

QList<int> tst_Vch3001RemoteControl::rows() const
{
    QList<int> values;
    for (int r = Vch3001RcFirstRow; r <= Vch3001RcLastRow; ++r)
        values << row(r);
    return values;
}

void tst_Vch3001RemoteControl::mapping_bothWays_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");     // the row's value, -1: the codes are read back only
    QTest::addColumn<QList<int>>("looked");
    QTest::addColumn<QString>("codes"); // what the row gives among the looked codes
    QTest::addColumn<int>("back");      // the row read back from those codes

    QTest::newRow("RX knob: code 0") << 22 << 0x41 << QList<int>{0, 1, 2} << "0=65,1=0,2=0" << 0x41;
    QTest::newRow("ICS knob: code 2") << 23 << 0x42 << QList<int>{0, 1, 2} << "0=0,1=0,2=66" << 0x42;
    QTest::newRow("VOX knob: code 1") << 24 << 0x43 << QList<int>{0, 1, 2} << "0=0,1=67,2=0" << 0x43;
    QTest::newRow("TX knob: code 3") << 25 << 4 << QList<int>{3} << "3=4" << 4;
    QTest::newRow("COM1: code 4") << 26 << 0 << QList<int>{4} << "4=0" << 0;
    QTest::newRow("COM6: code 9") << 31 << 0 << QList<int>{9} << "9=0" << 0;
    QTest::newRow("NAV1-2 at 0") << 32 << 0 << QList<int>{10, 11} << "10=0,11=1" << 0;
    QTest::newRow("NAV1-2 at 1") << 32 << 1 << QList<int>{10, 11} << "10=1,11=0" << 1;
    QTest::newRow("NAV1-2 at 2") << 32 << 2 << QList<int>{10, 11} << "10=1,11=1" << 2;
    QTest::newRow("NAV1-2 at 3: neither set") << 32 << 3 << QList<int>{10, 11} << "" << 0;
    QTest::newRow("NAV3-4 at 0") << 33 << 0 << QList<int>{12, 13, 14} << "12=0,13=1,14=1" << 0;
    QTest::newRow("NAV3-4 at 1") << 33 << 1 << QList<int>{12, 13, 14} << "12=1,13=0,14=0" << 1;
    QTest::newRow("NAV3-4 at 2") << 33 << 2 << QList<int>{12, 13, 14} << "12=1,13=1,14=1" << 2;
    QTest::newRow("NAV3-4 at 3: none set") << 33 << 3 << QList<int>{12, 13, 14} << "" << 0;
    QTest::newRow("NAV3-4: code 14 not read") << 33 << -1 << QList<int>{} << "12=1,13=1,14=0" << 2;
    QTest::newRow("EMER: code 15") << 34 << 0 << QList<int>{15} << "15=0" << 0;
    QTest::newRow("XMIT at 0") << 35 << 0 << QList<int>{16, 17} << "16=0,17=1" << 0;
    QTest::newRow("XMIT at 1") << 35 << 1 << QList<int>{16, 17} << "16=1,17=0" << 1;
    QTest::newRow("XMIT at 2") << 35 << 2 << QList<int>{16, 17} << "16=1,17=1" << 2;
    QTest::newRow("XMIT at 3: as 0") << 35 << 3 << QList<int>{16, 17} << "16=0,17=1" << 0;
    QTest::newRow("XMIT: code 17 at 0 decides") << 35 << -1 << QList<int>{} << "16=0,17=0" << 1;
}

void tst_Vch3001RemoteControl::mapping_bothWays()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QList<int>, looked);
    QFETCH(QString, codes);
    QFETCH(int, back);
    const QMap<int, QVariant> expected = Vrx001ControlBytes::values(codes);
    QMap<int, QVariant> given = expected;
    if (value >= 0) {
        setRow(row, value);
        // A stale code goes with the rebuild.
        m_control->deviceValues.insert(40, 1);
        m_control->getModelData();
        QMap<int, QVariant> seen;
        for (const int code : looked) {
            if (m_control->deviceValues.contains(code))
                seen.insert(code, m_control->deviceValues.value(code).toInt());
        }
        QCOMPARE(seen, expected);
        QVERIFY(!m_control->deviceValues.contains(40));
        // The potentiometers no row feeds.
        for (int code = 18; code <= 28; ++code)
            QCOMPARE(m_control->deviceValues.value(code).toInt(), 255);
        given = m_control->deviceValues;
    }
    // Read back into a row that holds something else.
    setRow(row, back == 2 ? 1 : 2);
    m_control->deviceValues = given;
    m_control->setModelData();
    QCOMPARE(this->row(row), back);
}

void tst_Vch3001RemoteControl::open_readsTheUnitIntoRows()
{
    m_control->close();
    // The unit's current state: selector line 2 and EMER's line 7 high on A0h; COM1, COM3 and
    // line 7 low on A2h; three wipers of A6h. The set-up serves the watchdog, which writes A4h
    // from the value map as it stands: NAV1-2 at both, NAV3-4 at its first.
    QVERIFY(m_sim->writeControlMemory(0, 0xA0, 0xF2, Vrx001ControlBytes::bytes("8401")));
    QVERIFY(m_sim->writeControlMemory(0, 0xA2, 0xF2, Vrx001ControlBytes::bytes("4500")));
    QVERIFY(m_sim->writeControlMemory(0, 0xA6, 0, Vrx001ControlBytes::bytes("112233")));
    m_control->deviceValues = Vrx001ControlBytes::values(QStringLiteral("10=1,11=1,12=1,16=1"));
    CorvaneTest::LogCapture log;
    QVERIFY(m_control->open());
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("VRX Control open.")));
    const QStringList lines = m_control->consoleMessages();
    QVERIFY2(CorvaneTest::inOrder(lines, {"Initializing Finished.", "Reading All values from Volatile Memory...",
                                          "Read Finished.", "Remote Control Ready.", "VRX Control open."}),
             qPrintable(lines.join('\n')));
    QVERIFY(!lines.contains(QStringLiteral("Writing All Values to Volatile Memory...")));
    // Rows 22 to 35: RX, ICS, VOX, TX, COM1-6, NAV1-2, NAV3-4, EMER, XMIT. The knobs' taps
    // 11h, 22h and 33h of 128 read as the levels that write them.
    QCOMPARE(rows(), (QList<int>{34, 68, 102, 2, 1, 0, 1, 0, 0, 0, 2, 1, 0, 1}));

    m_control->close();
    QVERIFY(log.contains(Logger::Info, QStringLiteral("VRX Control closed.")));
    QVERIFY(!m_control->isOpen());
}

void tst_Vch3001RemoteControl::open_refused_leavesModel_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("port not set") << false << "Note"
                                  << "The com port to use for control of the VCH3-001 has not been set in the "
                                     "Corvane Options.";
    QTest::newRow("port held by the monitor") << true << "Error" << "Unable to open COM2.";
}

void tst_Vch3001RemoteControl::open_refused_leavesModel()
{
    QFETCH(bool, busy);
    QFETCH(QString, title);
    QFETCH(QString, text);
    m_control->close();
    QVERIFY(m_sim->writeControlMemory(0, 0xA6, 0, Vrx001ControlBytes::bytes("111111")));
    Vch3001RemoteMonitor monitor(m_model.get());
    if (busy)
        QVERIFY(monitor.open());
    else
        m_options->setComPort2Number(0);
    auto restore = qScopeGuard([this] { m_options->setComPort2Number(Vch3001RcControlPort); });
    const QList<int> before = rows();
    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QVERIFY(!m_control->open());
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), title);
    QCOMPARE(answer.text(), text);
    QVERIFY(!m_control->isOpen());
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("VRX Control open.")));
    QCOMPARE(rows(), before);
}

void tst_Vch3001RemoteControl::rowChange_rewritesItsChipOnly_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("frames"); // the write, then its read-back, of each chip
    // The COM switches at 0, TX beyond the selector, NAV at 1, EMER at 1, XMIT at 2.
    QTest::newRow("COM3 to 1: A2h only") << 28 << 1 << "53A205F0FF01C40150" "53A201F853A30250";
    // The knob's level 30h on the wiper's tap 18h of 128.
    QTest::newRow("ICS knob: wiper 1 of A6h") << 23 << 0x30 << "53A6020118 50" "53A6010153A70150";
    QTest::newRow("EMER to 0: A0h line 7 high") << 34 << 0 << "53A005F0FF01800150" "53A001F853A10250";
    QTest::newRow("XMIT to 1: A2h line 7 low, then A4h")
        << 35 << 1 << "53A205F0FF01400050" "53A201F853A30250" "53A405F0FF01E50150" "53A401F853A50250";
}

void tst_Vch3001RemoteControl::rowChange_rewritesItsChipOnly()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QString, frames);
    // Opening reads the unit into the rows: they are set after it.
    QVERIFY(m_control->isOpen() || m_control->open());
    for (int r = Vch3001Model::FirstComToggleRow; r <= Vch3001Model::LastComToggleRow; ++r)
        setRow(r, 0);
    setRow(Vch3001Model::TxRotaryKnobRow, 5);
    setRow(Vch3001Model::Nav12ToggleRow, 1);
    setRow(Vch3001Model::Nav34ToggleRow, 1);
    setRow(Vch3001Model::EmerToggleRow, 1);
    setRow(Vch3001Model::XmitToggleRow, 2);
    m_control->watchDogState = 1;
    setRow(row, value);
    m_sim->clearControlReceived();
    CorvaneTest::LogCapture log;
    m_control->onRowChanged(row);
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->controlReceived()), frames.remove(QLatin1Char(' ')));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("*** Change to: ")));
}

void tst_Vch3001RemoteControl::poll_servesWatchDogWhateverTheRows()
{
    QVERIFY(m_control->isOpen() || m_control->open());
    // No row of the head turns it off.
    for (int r = Vch3001RcFirstRow; r <= Vch3001RcLastRow; ++r)
        setRow(r, 0);
    QVERIFY(m_control->watchDogEnabled());
    for (int poll = 0; poll < 2; ++poll) {
        const int level = m_control->watchDogState;
        m_sim->clearControlReceived();
        m_control->readGPIO();
        const QString sent = Vrx001ControlBytes::hex(m_sim->controlReceived());
        QVERIFY2(sent.startsWith(QStringLiteral("53A405F0")), qPrintable(sent));
        QVERIFY2(sent.endsWith(QStringLiteral("4950")), qPrintable(sent));
        QCOMPARE(m_control->watchDogState, 1 - level);
        // Line 5 of A4h carries the new level.
        QCOMPARE(Vrx001ControlBytes::bytes(sent.mid(12, 2)).at(0) & 0x20, m_control->watchDogState ? 0x20 : 0);
    }
}

void tst_Vch3001RemoteControl::writeAll_unusedWipersAtTopTap()
{
    QVERIFY(m_control->isOpen() || m_control->open());
    for (const int address : {0xA8, 0xAA, 0xAC})
        QVERIFY(m_sim->writeControlMemory(0, quint8(address), 0, Vrx001ControlBytes::bytes("10101010")));
    // A knob's byte goes onto the 128 taps: 21h to the tap 10h, the head's top position 240 to 78h.
    setRow(Vch3001Model::RxVolumeKnobRow, 0x21);
    setRow(Vch3001Model::VoxVolumeKnobRow, 240);
    m_sim->clearControlReceived();
    CorvaneTest::LogCapture log;
    m_control->writeAll(true);
    const QString sent = Vrx001ControlBytes::hex(m_sim->controlReceived());
    // The top tap to every wiper of A8h and AAh, and to those of ACh that carry a code.
    const QStringList wipers{"A800", "A801", "A802", "A803", "AA00", "AA01", "AA02", "AA03", "AC00", "AC01", "AC03"};
    for (const QString &wiper : wipers) {
        const QString frame = QStringLiteral("53") + wiper.left(2) + QStringLiteral("020") + wiper.mid(3)
            + QStringLiteral("7F50");
        QVERIFY2(sent.contains(frame), qPrintable(frame));
    }
    QVERIFY(!sent.contains(QStringLiteral("53AC0202")));
    QVERIFY(sent.contains(QStringLiteral("53A602001050")));
    QVERIFY(sent.contains(QStringLiteral("53A602027850")));
    // Every write holds in its part and passes its verify: the run ends finished.
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xA8, 0, 4)), QStringLiteral("7F7F7F7F"));
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xAA, 0, 4)), QStringLiteral("7F7F7F7F"));
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xAC, 0, 4)), QStringLiteral("7F7F107F"));
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xA6, 0, 1)), QStringLiteral("10"));
    QCOMPARE(Vrx001ControlBytes::hex(m_sim->readControlMemory(0, 0xA6, 2, 1)), QStringLiteral("78"));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Write Finished.")));
}

void tst_Vch3001RemoteControl::rowChange_whenClosed_writesNothing()
{
    m_control->close();
    m_sim->clearControlReceived();
    setRow(Vch3001Model::FirstComToggleRow + 2, 0);
    m_control->onRowChanged(Vch3001Model::FirstComToggleRow + 2);
    m_control->writeAll(true);
    QVERIFY(!m_control->readAll(true));
    QVERIFY(m_sim->controlReceived().isEmpty());
}

CORVANE_TEST_MAIN(tst_Vch3001RemoteControl)
#include "tst_vch3001remotecontrol.moc"
