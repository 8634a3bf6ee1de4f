/*
 * Drives the remote control of the VA41-001 against a simulated product and compares the bytes on
 * the line, the chips' memories, the model's rows, the console and the log. A value goes out by
 * setting a model row and then reporting the change to the control; a read goes the other way,
 * from levels placed in the simulator's chips to the rows. One simulator, one model and one
 * control serve all tests. Before each test the simulator's faults and the rows are reset, but the
 * link stays as the last test left it. A test that needs the link therefore begins with
 * ensureOpen, which also drops the bytes received so far.
 */
#ifndef Q_MOC_RUN
#include "abstractremotecontrol.h"
#include "va41001remotecontrol.h"

#include "consolewidget.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsim.h"
#include "remoteconsole.h"
#include "rtsfile.h"
#include "serialport.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "va41001model.h"
#include "vcore.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#endif

namespace {

// Relative to this source's folder: five levels up is the folder that holds Corvane, and tools
// lies beside it.
const char *const Va41001ControlImage = "../../../../../tools/productsim/images/va41-001.json";
// The image's port for the control link.
constexpr int Va41001ControlPort = 2;
// A poll interval that never runs out within a test: no poll bytes among a test's own.
constexpr int Va41001NoPollMs = 3600 * 1000;
// At 20 ms a poll, up to 250 polls fit into the 5000 ms that a test waits for a state to be
// reported.
constexpr int Va41001QuickPollMs = 20;
constexpr int Va41001WaitMs = 5000;

// fromHex skips characters that are not hex digits, so the bytes may be written with blanks
// between them.
QByteArray va41001Bytes(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1());
}

// Frames of the control link, blanks allowed.
QString va41001Frames(const QStringList &frames)
{
    // Joined without separators, "53 A0" and "01 F8" become "53A001F8", the form that toHex and
    // toUpper give for the received bytes. The frames must therefore be written in capitals.
    return frames.join(QString()).remove(QLatin1Char(' '));
}

// The remote control with the parts a test looks at.
class Va41001TestControl : public Va41001RemoteControl
{
public:
    using Va41001RemoteControl::Va41001RemoteControl;
    using Va41001RemoteControl::pollTimer;
    using Va41001RemoteControl::port;

    // The console's lines without their time stamps.
    QStringList consoleMessages() const { return CorvaneTest::consoleMessages(console->toPlainText()); }
};

// The configuration of the three expanders (current state only) and of the potentiometer,
// each verified, as every open and every write of all values starts.
QStringList va41001VolatileSetUp()
{
    // The byte after the address counts what follows. "53 A0 02 F4 01 50" writes 01 to register F4
    // of chip A0, and "53 A0 01 F4 53 A1 01 50" names the register and reads one byte back at the
    // odd address A1. For the potentiometer A6 the mode register is 10, with C0 as its value.
    return {"53 A0 02 F4 01 50", "53 A0 01 F4 53 A1 01 50", "53 A2 02 F4 01 50", "53 A2 01 F4 53 A3 01 50",
            "53 A4 02 F4 01 50", "53 A4 01 F4 53 A5 01 50", "53 A6 02 10 C0 50", "53 A6 01 10 53 A7 01 50"};
}

// The virtual-panel rows in the order a read of all values sets them.
const int Va41001DecodedRows[] = {105, 115, 106, 107, 108, 109, 110, 111, 116, 112, 113, 114, 102, 103, 104};

} // namespace

class tst_Va41001RemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void open_pacedSetsUpChipsThenWritesAll();
    void rowChange_sendsItsChipsFrames_data();
    void rowChange_sendsItsChipsFrames();
    void readAll_decodesPinLevels_data();
    void readAll_decodesPinLevels();
    void readAll_wrongReplyLength_changesNoRow_data();
    void readAll_wrongReplyLength_changesNoRow();
    void wiperVerify_mismatchLogged();
    void powerOnSettings_surviveAPowerCycle();
    void powerOnWrite_pacedAgainstTheWipersWholeStore_verifies();
    void writeAll_unverifiedWrite_endsFailed();
    void readAll_lateByteBefore_isDiscarded();
    void gpioPoll_reportsTxAndCall();
    void closedLink_sendsNothing();

private:
    bool ensureOpen();
    void setRow(int row, int value);
    int row(int row) const;

    // Plain pointers without a parent: initTestCase makes the objects and cleanupTestCase deletes
    // them. The control is built on the model, so the model has to outlive it.
    CvnOptions *m_options = nullptr;
    ProductSim *m_sim = nullptr;
    Va41001Model *m_model = nullptr;
    Va41001TestControl *m_control = nullptr;
};

void tst_Va41001RemoteControl::initTestCase()
{
    // The engines run on the test's thread: the tests call their chip operations directly.
    AbstractRemoteControl::setLinkThreads(false);
    QVERIFY(StagedFiles::installLevelTables());
    RtsFile::instance()->openFiles();
    // The control's port must be in the global options before the link is opened, and it must be
    // the port that the simulator's image serves. The comparison with controlPort below guards the
    // second part.
    m_options = new CvnOptions(QStringList());
    m_options->setComPort2Number(Va41001ControlPort);
    g_cvnOptions = m_options;
    m_sim = new ProductSim;
    QVERIFY2(m_sim->loadImage(QFINDTESTDATA(Va41001ControlImage)), qPrintable(m_sim->errorString()));
    QCOMPARE(m_sim->controlPort(), Va41001ControlPort);
    QVERIFY2(m_sim->startControl(VCore::programFolder()), qPrintable(m_sim->errorString()));
    m_model = new Va41001Model;
    m_model->afterCreated();
    m_control = new Va41001TestControl(m_model);
    // Set before the first open. The poll timer then counts as active in the checks, yet does not
    // fire for an hour.
    m_control->setPollInterval(Va41001NoPollMs);
}

void tst_Va41001RemoteControl::cleanupTestCase()
{
    // The control goes first, because it uses the model and a port that the simulator serves. The
    // global pointer is cleared before the options are deleted so that it does not dangle.
    delete m_control;
    delete m_model;
    delete m_sim;
    g_cvnOptions = nullptr;
    delete m_options;
}

void tst_Va41001RemoteControl::init()
{
    // Runs before every test and before every data row. It undoes the real byte time and the
    // faults of the test before and puts the rows back to their defaults. The link and the
    // contents of the chips stay.
    m_sim->setFast(true);
    m_sim->clearFaults();
    m_model->newFile();
}

bool tst_Va41001RemoteControl::ensureOpen()
{
    // Opens the link if it is closed and gives false if that fails. The received bytes are cleared
    // in either case, so the frames of opening do not mix with those a test expects.
    if (!m_control->isOpen() && !m_control->open())
        return false;
    m_sim->clearControlReceived();
    return true;
}

void tst_Va41001RemoteControl::setRow(int row, int value)
{
    // Changes the model and sends nothing. The control hears of the change when the test calls
    // onRowChanged, or takes the value up in a write of all values.
    m_model->setData(m_model->index(row, 0), value, Qt::EditRole);
}

int tst_Va41001RemoteControl::row(int row) const
{
    return m_model->data(m_model->index(row, 0), Qt::EditRole).toInt();
}

void tst_Va41001RemoteControl::open_pacedSetsUpChipsThenWritesAll()
{
    // At the bridge's real byte time: replies come in pieces while the engine polls for them.
    m_sim->setFast(false);
    // An earlier test may have left the link open. Closing it makes the open below go through the
    // whole set-up.
    m_control->close();
    m_sim->clearControlReceived();
    CorvaneTest::LogCapture log;
    QVERIFY(m_control->open());
    QVERIFY(m_control->isOpen());
    QVERIFY(m_control->pollTimer->isActive());

    // The set-up appears twice: once for opening and once as the start of the write of all values.
    // After it come the defaults: selector 0 as bit 0 in A0, no switch bit cleared in A2 and A4,
    // and the three wipers at 0. Each write is followed by its read-back.
    const QString expected = va41001Frames(
        QStringList{"57 02 55 03 55 50"} + va41001VolatileSetUp() + va41001VolatileSetUp()
        + QStringList{"53 A0 05 F0 FF 01 01 00 50", "53 A0 01 F8 53 A1 02 50", "53 A2 05 F0 FF 01 FF 01 50",
                      "53 A2 01 F8 53 A3 02 50", "53 A4 05 F0 FF 01 FF 01 50", "53 A4 01 F8 53 A5 02 50",
                      "53 A6 02 00 00 50", "53 A6 01 00 53 A7 01 50", "53 A6 02 01 00 50", "53 A6 01 01 53 A7 01 50",
                      "53 A6 02 02 00 50", "53 A6 01 02 53 A7 01 50"});
    QTRY_COMPARE(m_sim->controlReceived().toHex().toUpper(), expected.toLatin1());
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    // The console names the chips in two ways: devices 160, 162, 164 and 166 are the addresses A0,
    // A2, A4 and A6 in decimal.
    const QStringList lines = m_control->consoleMessages();
    QVERIFY2(CorvaneTest::inOrder(lines, {"Opening VA41-001 Control...", "Opening Remote Control on COM2...",
                                    "Initializing...", "Initializing BUS MASTER...",
                                    "Initializing I/O Expander Devices EEPROM Writes DISABLED ...",
                                    "Initializing I/O Expander Device 160 EEPROM Writes DISABLED ...",
                                    "Writing DEVICE A0 Configuration Register...", "Verify OK.",
                                    "Initializing I/O Expander Device 162 EEPROM Writes DISABLED ...",
                                    "Initializing I/O Expander Device 164 EEPROM Writes DISABLED ...",
                                    "Initializing Digital Potentiometer Devices EEPROM Read/Writes DISABLED ...",
                                    "Initializing Digital Potentiometer Device 166 EEPROM Read/Writes DISABLED ...",
                                    "Initializing Finished.", "Writing All Values to Volatile Memory...",
                                    "Writing DEVICE A0 I/O Registers...", "Verifying write...", "Verify OK.",
                                    "Write Finished.", "Remote Control Ready.", "VA41-001 Control open."}),
             qPrintable(lines.join('\n')));
    // The chips now hold the defaults in their current state only, the EEPROM writes off.
    QCOMPARE(m_sim->readControlMemory(0, 0xA0, 0xF0, 5), va41001Bytes("FF01010001"));
    // The read of A0 above covers F0 to F4: four bytes as written and 01 in F4 from the set-up.
    // For A2 the two level registers F2 and F3 are enough.
    QCOMPARE(m_sim->readControlMemory(0, 0xA2, 0xF2, 2), va41001Bytes("FF01"));
    QCOMPARE(m_sim->readControlMemory(0, 0xA6, 0, 3), va41001Bytes("000000"));

    m_control->close();
    QVERIFY(!m_control->isOpen());
    QVERIFY(!m_control->pollTimer->isActive());
    QCOMPARE(m_control->consoleMessages().constLast(), QStringLiteral("VA41-001 Control closed."));
    // The simulator notices the closed port a little later than the control, so this is waited
    // for.
    QTRY_VERIFY(!m_sim->isControlPortOpen());
}

void tst_Va41001RemoteControl::rowChange_sendsItsChipsFrames_data()
{
    // The frames come in pairs, a write and then its read-back. The test below steps through them
    // two at a time.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("frames");

    // The read-back takes two bytes from F8 on, not from the F2 and F3 that were written: it
    // checks the pins' levels.
    const QString a0Verify = QStringLiteral("53 A0 01 F8 53 A1 02 50");
    const QString a2Verify = QStringLiteral("53 A2 01 F8 53 A3 02 50");
    const QString a4Verify = QStringLiteral("53 A4 01 F8 53 A5 02 50");
    // Selector position n sets bit n of F2, so position 3 gives 08. Position 5 has no bit, and 00
    // is its correct value.
    QTest::newRow("selector at 5 drives no bit") << 105 << 5 << QStringList{"53 A0 05 F0 FF 01 00 00 50", a0Verify};
    QTest::newRow("selector at 3") << 105 << 3 << QStringList{"53 A0 05 F0 FF 01 08 00 50", a0Verify};
    QTest::newRow("EMER-NORM at 0") << 115 << 0 << QStringList{"53 A0 05 F0 FF 01 01 01 50", a0Verify};
    // The COM switches are the other way round: at 0 a switch clears its bit. Row 106 clears bit
    // 0, FF to FE, and row 111 clears bit 5, FF to DF.
    QTest::newRow("COM1 switch at 0") << 106 << 0 << QStringList{"53 A2 05 F0 FF 01 FE 01 50", a2Verify};
    QTest::newRow("COM6 switch at 0") << 111 << 0 << QStringList{"53 A2 05 F0 FF 01 DF 01 50", a2Verify};
    // This switch uses the lowest bit of F3 in two chips, so a change writes both. Position 1
    // clears it in A2, position 0 clears it in A4, and position 2 leaves both set, which is the
    // default.
    QTest::newRow("XMIT-ICS at 1 on both")
        << 116 << 1 << QStringList{"53 A2 05 F0 FF 01 FF 00 50", a2Verify, "53 A4 05 F0 FF 01 FF 01 50", a4Verify};
    QTest::newRow("XMIT-ICS at 0 on both")
        << 116 << 0 << QStringList{"53 A2 05 F0 FF 01 FF 01 50", a2Verify, "53 A4 05 F0 FF 01 FF 00 50", a4Verify};
    // A three-way switch has two bits and clears at most one. Row 112 clears bit 1 at position 0
    // and bit 0 at position 1; row 113 clears bit 2 at position 0 and bit 4 at position 1. At
    // position 2 neither is cleared.
    QTest::newRow("NAV1-NAV2 at 0") << 112 << 0 << QStringList{"53 A4 05 F0 FF 01 FD 01 50", a4Verify};
    QTest::newRow("NAV1-NAV2 at 1") << 112 << 1 << QStringList{"53 A4 05 F0 FF 01 FE 01 50", a4Verify};
    QTest::newRow("NAV3-NAV4 at 0") << 113 << 0 << QStringList{"53 A4 05 F0 FF 01 FB 01 50", a4Verify};
    QTest::newRow("NAV3-NAV4 at 1") << 113 << 1 << QStringList{"53 A4 05 F0 FF 01 EF 01 50", a4Verify};
    QTest::newRow("NAV5 at 0") << 114 << 0 << QStringList{"53 A4 05 F0 FF 01 F7 01 50", a4Verify};
    // A knob's level goes to the wiper's tap of 128; past the top, the top tap.
    QTest::newRow("VOX knob") << 103 << 0x4D << QStringList{"53 A6 02 01 26 50", "53 A6 01 01 53 A7 01 50"};
    QTest::newRow("ICS knob, past the top") << 104 << 0x17F << QStringList{"53 A6 02 02 7F 50", "53 A6 01 02 53 A7 01 50"};
    // Rows outside 102 to 116 have no chip behind them, so an empty list means that nothing may be
    // sent.
    QTest::newRow("legend lock") << 101 << 1 << QStringList();
    QTest::newRow("row below the panel") << 98 << 1 << QStringList();
    QTest::newRow("alert audio") << 117 << 1 << QStringList();
}

void tst_Va41001RemoteControl::rowChange_sendsItsChipsFrames()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QStringList, frames);
    QVERIFY(ensureOpen());
    CorvaneTest::LogCapture log;
    // The console keeps the lines of earlier data rows. Counting them first lets the test look at
    // the new ones alone.
    const int consoleLines = m_control->consoleMessages().size();
    setRow(row, value);
    m_control->onRowChanged(row);
    QTRY_COMPARE(m_sim->controlReceived().toHex().toUpper(), va41001Frames(frames).toLatin1());
    // The change is framed by its two lines; between them the chips' lines, if any.
    QStringList added = m_control->consoleMessages().mid(consoleLines);
    QCOMPARE(added.size() >= 2, true);
    QVERIFY2(added.takeFirst().startsWith(QStringLiteral("*** Change to: ")), qPrintable(added.join('\n')));
    QVERIFY2(added.takeLast().endsWith(QStringLiteral(" finished.")), qPrintable(added.join('\n')));
    // A change without frames gives the two framing lines and nothing between them; a change with
    // frames must have lines there.
    QCOMPARE(added.isEmpty(), frames.isEmpty());
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    // The poll timer must be running again after the change.
    QVERIFY(m_control->pollTimer->isActive());
    if (frames.isEmpty())
        return;
    QCOMPARE(added.constLast(), QStringLiteral("Verify OK."));
    // Each frame reached its chip: the written bytes read back from it.
    for (int at = 0; at < frames.size(); at += 2) {
        // Byte 1 is the address. In a potentiometer frame byte 3 is the wiper and byte 4 its tap.
        // In an expander frame bytes 6 and 7 are the values for F2 and F3, as 08 and 00 in "53 A0
        // 05 F0 FF 01 08 00 50".
        const QByteArray frame = va41001Bytes(frames.at(at));
        const quint8 address = quint8(frame.at(1));
        if (address == 0xA6)
            QCOMPARE(m_sim->readControlMemory(0, address, frame.at(3), 1), frame.mid(4, 1));
        else
            QCOMPARE(m_sim->readControlMemory(0, address, 0xF2, 2), frame.mid(6, 2));
    }
}

void tst_Va41001RemoteControl::readAll_decodesPinLevels_data()
{
    QTest::addColumn<QString>("controls"); // F2h F3h of A0h, A2h, A4h
    QTest::addColumn<QString>("wipers");
    QTest::addColumn<QList<int>>("rows"); // in the order the read sets them

    // The knobs' taps of 128 read as the levels that write them: 10h is 32, 7Fh the top 255.
    QTest::newRow("selector off, switches mixed")
        << "00 01 3F 00 FE 01" << "10 20 30 40" << QList<int>{5, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 32, 64, 96};
    // Two selector bits at once, 03, read as position 2, which is neither bit's own number. C0
    // shows that bits 6 and 7 do not count for the COM switches. In E9 both bits of row 113 are
    // clear, and position 1 wins.
    QTest::newRow("two selector bits")
        << "03 00 C0 01 E9 00" << "00 7F 01 00" << QList<int>{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 255, 2};
    // Tap 40h is 64 and reads as 129, not 128: the scale puts the top tap 127 on level 255, and 64
    // * 255 / 127 is 128.5, taken upward.
    QTest::newRow("selector 4, three-way switches off")
        << "10 00 C5 01 F7 01" << "7F 00 40 00" << QList<int>{4, 1, 1, 0, 1, 0, 0, 0, 2, 2, 2, 0, 255, 0, 129};
    QTest::newRow("selector 0, NAV switches at 0") << "01 01 FF 01 FD 00" << "01 02 03 04"
                                                   << QList<int>{0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 2, 1, 2, 4, 6};
}

void tst_Va41001RemoteControl::readAll_decodesPinLevels()
{
    QFETCH(QString, controls);
    QFETCH(QString, wipers);
    QFETCH(QList<int>, rows);
    QVERIFY(ensureOpen());
    // The levels go straight into the simulated chips, so the rows can get these values from the
    // read alone.
    const QByteArray levels = va41001Bytes(controls);
    QVERIFY(m_sim->writeControlMemory(0, 0xA0, 0xF2, levels.mid(0, 2)));
    QVERIFY(m_sim->writeControlMemory(0, 0xA2, 0xF2, levels.mid(2, 2)));
    QVERIFY(m_sim->writeControlMemory(0, 0xA4, 0xF2, levels.mid(4, 2)));
    QVERIFY(m_sim->writeControlMemory(0, 0xA6, 0, va41001Bytes(wipers)));

    CorvaneTest::LogCapture log;
    // Made before the read, so that no change of a row is missed.
    QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
    QVERIFY(m_control->readAll(true));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    QList<int> values;
    for (int decoded : Va41001DecodedRows)
        values << row(decoded);
    QCOMPARE(values, rows);
    // The rows were set in the order the product reads them.
    QList<int> order;
    // Keeps the first change of each panel row and passes over other rows and columns.
    for (const QList<QVariant> &signal : changed) {
        const QModelIndex cell = signal.at(0).toModelIndex();
        if (cell.column() == 0 && cell.row() >= 102 && cell.row() <= 116 && !order.contains(cell.row()))
            order << cell.row();
    }
    // A row that already had the value read may give no signal. The expected order is therefore
    // cut down to the rows that did, and the two lists must then agree.
    QList<int> changedInOrder;
    for (int decoded : Va41001DecodedRows) {
        if (order.contains(decoded))
            changedInOrder << decoded;
    }
    QCOMPARE(order, changedInOrder);

    // The pin levels are read, the potentiometer in its current-state mode.
    QCOMPARE(m_sim->controlReceived().toHex().toUpper(),
             va41001Frames({"53 A6 02 10 C0 50", "53 A6 01 10 53 A7 01 50", "53 A0 01 F8 53 A1 02 50",
                            "53 A2 01 F8 53 A3 02 50", "53 A4 01 F8 53 A5 02 50", "53 A6 01 00 53 A7 04 50"})
                 .toLatin1());
    QVERIFY(CorvaneTest::inOrder(m_control->consoleMessages(),
                           {"Reading All values from Volatile Memory...", "Read Finished."}));
    QVERIFY(m_control->pollTimer->isActive());
}

void tst_Va41001RemoteControl::readAll_wrongReplyLength_changesNoRow_data()
{
    QTest::addColumn<SimFaults::Fault>("fault");
    QTest::addColumn<QString>("error");
    // A full reply has 10 bytes: two from each of three expanders and four from the potentiometer.
    // With one byte dropped the wait runs out; with one inserted the reply is complete but too
    // long. Both must be refused.
    QTest::newRow("nine bytes") << SimFaults::Drop << "Rx Timed Out.";
    QTest::newRow("eleven bytes") << SimFaults::Insert
                                  << "Read of all values not taken: 11 bytes read back, 10 expected.";
}

void tst_Va41001RemoteControl::readAll_wrongReplyLength_changesNoRow()
{
    QFETCH(SimFaults::Fault, fault);
    QFETCH(QString, error);
    QVERIFY(ensureOpen());
    // Levels that would change every row.
    QVERIFY(m_sim->writeControlMemory(0, 0xA0, 0xF2, va41001Bytes("0200")));
    QVERIFY(m_sim->writeControlMemory(0, 0xA2, 0xF2, va41001Bytes("0000")));
    QVERIFY(m_sim->writeControlMemory(0, 0xA4, 0xF2, va41001Bytes("EF00")));
    QVERIFY(m_sim->writeControlMemory(0, 0xA6, 0, va41001Bytes("11223344")));
    QList<int> before;
    for (int decoded : Va41001DecodedRows)
        before << row(decoded);

    // The fault hits the wipers' reply, after the potentiometer's verify and the expanders'.
    m_sim->injectControlFault(SimFaults::Spec{fault, 4, -1, -1});
    CorvaneTest::LogCapture log;
    QVERIFY(!m_control->readAll(true));
    QCOMPARE(log.messages(Logger::Error), QStringList{error});
    QList<int> after;
    for (int decoded : Va41001DecodedRows)
        after << row(decoded);
    // A read is taken whole or not at all. The expanders' replies arrived intact, yet no row may
    // have changed, and the model must not count as modified.
    QCOMPARE(after, before);
    QVERIFY(!m_model->isModified());
    // The closing line comes after a failed read as well, so it is no sign of success. The return
    // value and the error log tell the outcome.
    QCOMPARE(m_control->consoleMessages().constLast(), QStringLiteral("Read Finished."));
    QVERIFY(m_control->pollTimer->isActive());

    // Without the fault the same read takes the values.
    m_sim->clearFaults();
    QVERIFY(m_control->readAll(true));
    // The value 02 in F2 is bit 1, hence position 1.
    QCOMPARE(row(105), 1);
    // The wiper's tap 11h is the knob's level 22h.
    QCOMPARE(row(102), 0x22);
}

void tst_Va41001RemoteControl::wiperVerify_mismatchLogged()
{
    QVERIFY(ensureOpen());
    // The verify's reply comes back changed.
    m_sim->injectControlFault(SimFaults::Spec{SimFaults::Corrupt, 0, -1, -1});
    CorvaneTest::LogCapture log;
    setRow(102, 0x22);
    m_control->onRowChanged(102);
    // A change whose read-back failed is not reported finished.
    const QString failed = QStringLiteral("*** Change to: RX Volume failed.");
    // Two errors for one change: the verify reports the mismatch, and the change then reports its
    // own failure in place of the finished line. The console shows both as well.
    QCOMPARE(log.messages(Logger::Error), (QStringList{QStringLiteral("Verify failed!"), failed}));
    QCOMPARE(m_control->consoleMessages().mid(m_control->consoleMessages().size() - 2),
             (QStringList{QStringLiteral("Verify failed!"), failed}));
    // The wiper took the value all the same: the level 22h on the tap 11h.
    QCOMPARE(m_sim->readControlMemory(0, 0xA6, 0, 1), va41001Bytes("11"));

    // A reply that never comes leaves the engine's time-out as the only report.
    m_sim->injectControlFault(SimFaults::Spec{SimFaults::Drop, 0, -1, -1});
    log.clear();
    // Another level than before, 23h, so that this is a real change of the row.
    setRow(102, 0x23);
    m_control->onRowChanged(102);
    QCOMPARE(log.messages(Logger::Error), (QStringList{QStringLiteral("Rx Timed Out."), failed}));
}

void tst_Va41001RemoteControl::powerOnSettings_surviveAPowerCycle()
{
    QVERIFY(ensureOpen());
    // Power-on settings written, then other values in the current state only.
    setRow(105, 4);
    setRow(108, 0);
    setRow(113, 1);
    setRow(116, 2);
    setRow(103, 0x33);
    CorvaneTest::LogCapture log;
    m_control->writeSettingsToNonVolatileMemory();
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    const QString written = QString::fromLatin1(m_sim->controlReceived().toHex().toUpper());
    // Here F4 gets 00 and the potentiometer's register 10 gets 40, where the current-state mode
    // has 01 and C0. At the end the modes must be switched back, or later knob changes would go on
    // being stored.
    QVERIFY(written.startsWith(va41001Frames({"53 A0 02 F4 00 50", "53 A0 01 F4 53 A1 01 50"})));
    QVERIFY(written.contains(va41001Frames({"53 A6 02 10 40 50"})));
    // Left writing the current state only.
    QVERIFY(written.endsWith(va41001Frames({"53 A6 02 10 C0 50", "53 A6 01 10 53 A7 01 50"})));
    QCOMPARE(m_sim->readControlMemory(0, 0xA0, 0xF4, 1), va41001Bytes("01"));

    // These two values go to the current state alone. The power cycle has to lose them, or the
    // read below would find 1 and 44h.
    setRow(105, 1);
    m_control->onRowChanged(105);
    setRow(103, 0x44);
    m_control->onRowChanged(103);
    QCOMPARE(m_sim->readControlMemory(0, 0xA0, 0xF2, 1), va41001Bytes("02"));

    // The knob's level 33h is held as the tap 19h of 128, which reads as the level 50.
    const QList<int> expected{4, 1, 1, 1, 0, 1, 1, 1, 2, 2, 1, 1, 0, 50, 0};
    // Puts the rows back to their defaults, so the stored values cannot simply be left over in the
    // model.
    m_model->newFile();
    m_sim->clearControlReceived();
    log.clear();
    int powerCycles = 0;
    // The control asks for the power cycle in a message box. The simulator is cycled before OK is
    // clicked, so the chips have restarted when the read goes on. A check that fails in here
    // leaves just this function, not the test, so the count is compared afterwards.
    CorvaneTest::ModalAnswerer answer([&](QWidget *box) {
        ++powerCycles;
        m_sim->powerCycle();
        auto *message = qobject_cast<QMessageBox *>(box);
        QVERIFY(message);
        QCOMPARE(message->windowTitle(), QStringLiteral("Read Power On Settings"));
        message->button(QMessageBox::Ok)->click();
    });
    m_control->readSettingsFromNonVolatileMemory();
    QVERIFY(answer.answered());
    QCOMPARE(powerCycles, 1);
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    QList<int> values;
    for (int decoded : Va41001DecodedRows)
        values << row(decoded);
    QCOMPARE(values, expected);

    // Reopened without writing all values, then the control registers and the wipers' EEPROM
    // read, and the potentiometer back in its current-state mode.
    const QString read = QString::fromLatin1(m_sim->controlReceived().toHex().toUpper());
    // No value is written between reopening and reading. The model holds defaults at this point,
    // and writing them first would make the reads of F2 bring those back instead of the stored
    // settings.
    QCOMPARE(read, va41001Frames(QStringList{"57 02 55 03 55 50"} + va41001VolatileSetUp()
                                 + QStringList{"53 A6 02 10 40 50", "53 A6 01 10 53 A7 01 50",
                                               "53 A0 01 F2 53 A1 02 50", "53 A2 01 F2 53 A3 02 50",
                                               "53 A4 01 F2 53 A5 02 50", "53 A6 01 00 53 A7 04 50",
                                               "53 A6 02 10 C0 50", "53 A6 01 10 53 A7 01 50"}));
    QVERIFY(CorvaneTest::inOrder(log.messages(Logger::Info),
                           {"*** Reading VA41-001 Power On Settings...", "Opening VA41-001 Control...",
                            "VA41-001 Control closed.", "Remote Control Ready.", "VA41-001 Control open.",
                            "Reading All values from Non-Volatile Memory...", "Read Finished.",
                            "*** Reading VA41-001 Power On Settings Finished."}));
    QVERIFY(m_control->isOpen());
}

void tst_Va41001RemoteControl::powerOnWrite_pacedAgainstTheWipersWholeStore_verifies()
{
    // At 9600 baud a wiper's frame takes about 6 ms to leave the line; the wiper's store starts at
    // its stop and lasts the part's longest (20 ms). The read-back must not reach it sooner.
    m_sim->setFast(false);
    m_sim->setStoreTime(-1);
    QVERIFY(ensureOpen());
    // The levels 40h, 80h and C0h are the taps 20h, 40h and 60h, three different values, so a
    // store that was lost or went to the wrong wiper shows below.
    setRow(102, 0x40);
    setRow(103, 0x80);
    setRow(104, 0xC0);
    CorvaneTest::LogCapture log;
    m_control->writeSettingsToNonVolatileMemory();
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    // An empty text means that every write was verified.
    QCOMPARE(m_control->writeAllFailure(), QString());
    QCOMPARE(m_control->consoleMessages().constLast(), QStringLiteral("*** Writing VA41-001 Power On Settings Finished."));
    // Every wiper was stored: after a power cycle the wipers start from what was written.
    m_sim->powerCycle();
    QCOMPARE(m_sim->readControlMemory(0, 0xA6, 0, 3), va41001Bytes("204060"));
    // The chips have restarted since the link was set up. With the link closed, the next
    // ensureOpen opens it anew and sends the set-up again.
    m_control->close();
}

void tst_Va41001RemoteControl::writeAll_unverifiedWrite_endsFailed()
{
    QVERIFY(ensureOpen());
    // The first read-back of the write (A0h's configuration) comes back changed.
    m_sim->injectControlFault(SimFaults::Spec{SimFaults::Corrupt, 0, -1, -1});
    const int consoleLines = m_control->consoleMessages().size();
    CorvaneTest::LogCapture log;
    m_control->writeAll(true);
    const QStringList errors = log.messages(Logger::Error);
    // One error from the chip's verify and one from the write as a whole, which counts the writes
    // that were not verified.
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors.at(0).startsWith(QStringLiteral("Verify failed on DEVICE A0!")), qPrintable(errors.at(0)));
    QCOMPARE(errors.at(1), QStringLiteral("Write Failed: 1 writes not verified."));
    QCOMPARE(m_control->writeAllFailure(), QStringLiteral("Write Failed: 1 writes not verified."));
    const QStringList added = m_control->consoleMessages().mid(consoleLines);
    QCOMPARE(added.constLast(), QStringLiteral("Write Failed: 1 writes not verified."));
    // Unlike a read, a failed write does not end with its finished line.
    QVERIFY(!added.contains(QStringLiteral("Write Finished.")));
    QVERIFY(m_control->pollTimer->isActive());

    // The next write passes again.
    m_control->writeAll(true);
    QCOMPARE(m_control->writeAllFailure(), QString());
    QCOMPARE(m_control->consoleMessages().constLast(), QStringLiteral("Write Finished."));
}

void tst_Va41001RemoteControl::readAll_lateByteBefore_isDiscarded()
{
    QVERIFY(ensureOpen());
    QVERIFY(m_sim->writeControlMemory(0, 0xA0, 0xF2, va41001Bytes("0800")));
    // A byte the unit sent after its wait ended lies in the line when the read starts.
    QVERIFY(m_sim->sendControlBytes(QByteArray(1, char(0x5A))));
    // Waits until the byte really lies in the port's buffer. If it came in later, during the read,
    // it would count as part of a reply. waitForReadyRead lets the port take it in, since nothing
    // else reads at this moment.
    QTRY_VERIFY_WITH_TIMEOUT(m_control->port->port()->bytesAvailable() > 0
                                 || m_control->port->port()->waitForReadyRead(10),
                             Va41001WaitMs);
    CorvaneTest::LogCapture log;
    QVERIFY(m_control->readAll(true));
    QVERIFY2(log.messages(Logger::Error).isEmpty(), qPrintable(log.messages(Logger::Error).join('\n')));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("Rx discarded: 5A")));
    // 08 is bit 3, so position 3. With the stray byte taken as the first of the reply, the levels
    // would all be shifted.
    QCOMPARE(row(105), 3);
}

void tst_Va41001RemoteControl::gpioPoll_reportsTxAndCall()
{
    QVERIFY(ensureOpen());
    // Both spies are in place before the poll is speeded up, so the first reports are caught.
    QSignalSpy tx(m_control, &Va41001RemoteControl::txActive);
    QSignalSpy call(m_control, &Va41001RemoteControl::callActive);
    m_control->setPollInterval(Va41001QuickPollMs);
    m_control->pollTimer->start();
    // Runs on every way out, also when a check fails and returns early. Left at 20 ms, the polls
    // would put their bytes among the frames that later tests compare.
    auto restore = qScopeGuard([&] {
        m_control->setPollInterval(Va41001NoPollMs);
        m_control->pollTimer->start();
        m_sim->setControlGpioInputs(0x3F);
    });

    // Bit 7: transmitting; bit 6: a call. The image's product does neither.
    QTRY_VERIFY_WITH_TIMEOUT(!tx.isEmpty() && !call.isEmpty(), Va41001WaitMs);
    QVERIFY(!tx.constLast().at(0).toBool());
    QVERIFY(!call.constLast().at(0).toBool());
    // BFh has bit 7 set and bit 6 clear: transmitting without a call. 7Fh further down is the
    // reverse, and 3Fh, which the guard puts back, has both clear.
    m_sim->setControlGpioInputs(0xBF);
    QTRY_VERIFY_WITH_TIMEOUT(tx.constLast().at(0).toBool(), Va41001WaitMs);
    QVERIFY(!call.constLast().at(0).toBool());
    m_sim->setControlGpioInputs(0x7F);
    QTRY_VERIFY_WITH_TIMEOUT(call.constLast().at(0).toBool(), Va41001WaitMs);
    // The end of transmitting must be reported as well, not just the start of the call.
    QTRY_VERIFY_WITH_TIMEOUT(!tx.constLast().at(0).toBool(), Va41001WaitMs);
}

void tst_Va41001RemoteControl::closedLink_sendsNothing()
{
    // A second control on the shared model, which is not opened. The shared one may still be open,
    // so the simulator's count of port openings is noted first and compared later.
    Va41001TestControl closed(m_model);
    const int opens = m_sim->controlCounters().portOpens;
    m_sim->clearControlReceived();
    CorvaneTest::LogCapture log;
    setRow(105, 3);
    closed.onRowChanged(105);
    // Both forms of the write and of the read have to give up before they touch the port; neither
    // may open the link on its own.
    closed.writeAll(true);
    closed.writeAll(false);
    QVERIFY(!closed.readAll(true));
    QVERIFY(!closed.readAll(false));
    QVERIFY(!closed.isOpen());
    QCOMPARE(m_sim->controlCounters().portOpens, opens);
    QVERIFY(m_sim->controlReceived().isEmpty());
    // Not even the line that announces a change may appear on the console.
    QVERIFY(closed.consoleMessages().isEmpty());
    // The row keeps its value: a closed link stops the sending, not the editing.
    QCOMPARE(row(105), 3);
}

CORVANE_TEST_MAIN(tst_Va41001RemoteControl)
#include "tst_va41001remotecontrol.moc"
