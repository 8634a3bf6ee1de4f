/*
 * Tests the serial port wrapper without hardware: a pseudo-terminal is linked as ports/COM<n> in a
 * temporary program folder, and the wrapper opens it by that name. A test then acts on one end and
 * checks the other, along with the signals, return values and log lines of the wrapper. Two tests
 * put a simulated product at the far end to see how the wrapper resets it and how it copes when
 * the device goes away. Folder and link have to exist before the open, and spies or log captures
 * are set up just before the steps they are to record.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "portresolver.h"
#include "productsim.h"
#include "ptypair.h"
#include "serialport.h"
#include "testmain.h"

#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#endif

namespace {

// open() is given its settings as numbers, so the Qt enum values are kept as ints.
const int baud9600 = 9600;
const int noParity = QSerialPort::NoParity;
const int eightBits = QSerialPort::Data8;
const int oneStop = QSerialPort::OneStop;

// Links ports/COM<n> of the test's program folder to a fresh pseudo-terminal.
class LinkedPty
{
public:
    // The folder is made first because QFile::link does not create missing directories. The
    // terminal already exists at this point, as members are built before the constructor body
    // runs. The link can still fail, for instance if the name is taken, so callers check
    // isValid().
    LinkedPty(const CorvaneTest::ProgramFolder &folder, int number)
    {
        folder.mkdir(QStringLiteral("ports"));
        linked = QFile::link(pty.devicePath(), PortResolver::linkPath(number));
    }
    bool isValid() const { return pty.isValid() && linked; }

    // The far end of the line. It has to outlive the port opened on it, or the port sees its
    // device vanish.
    PtyPair pty;
    bool linked = false;
};

// A port already opened on ports/COM<n> of a fresh program folder.
struct OpenedPort
{
    // The constructor cannot report a failure itself, so the result goes into opened, which each
    // test checks first. The open is not tried when the link is not valid.
    OpenedPort(int number, SerialPort::Mode mode)
        : link(folder, number)
    {
        opened = link.isValid()
            && port.open(PortResolver::portName(number), baud9600, noParity, eightBits, oneStop, mode);
    }

    // The order of these members matters. The link needs the folder when it is built, and as
    // members are destroyed in reverse, the port closes before its terminal and folder go.
    CorvaneTest::ProgramFolder folder;
    LinkedPty link;
    PtyPair &pty = link.pty;
    SerialPort port;
    bool opened = false;
};

// Reaches the time-out timer, which is looked up as a child object. The search takes the first
// QTimer directly under the port and ignores those deeper down, such as any inside a QSerialPort
// child. Another timer placed directly under SerialPort could be returned instead.
QTimer *readTimer(const SerialPort &port)
{
    return port.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
}

// Builds the list that dataReceived carries, one int per byte. The step through quint8 keeps the
// values from 0 to 255: where char is signed, the byte ff would otherwise become -1.
QList<QVariant> byteList(const QByteArray &bytes)
{
    QList<QVariant> list;
    for (const char b : bytes)
        list << int(quint8(b));
    return list;
}

} // namespace

// There is no init or cleanup: each test builds its folder, terminal and port as local objects, so
// one test does not see the links of another. Because locals are destroyed in reverse, the folder
// is declared first and the port after the link.
class tst_SerialPort : public QObject
{
    Q_OBJECT

private slots:
    void openAndClose_emitSignalsAndLog();
    void open_settingsAreReadBack_data();
    void open_settingsAreReadBack();
    void openMissingPort_emitsError_data();
    void openMissingPort_emitsError();
    void reopen_closesOldPortFirst();
    void windowsDevicePrefix_isDropped();
    void bytesBothWays_eventDriven_data();
    void bytesBothWays_eventDriven();
    void partialArrival_eachBurstReported();
    void readTimeout_firesOnceWithoutReply();
    void readTimeout_stoppedByReplyOrNotStarted();
    void readTimeout_dropsWaitingInput();
    void readBuffer_polled_data();
    void readBuffer_polled();
    void polledMode_emitsNoData();
    void modemLines_onPseudoTerminal_loggedOnce();
    void linePulse_withoutModemLines_reopensPortUnseen_data();
    void linePulse_withoutModemLines_reopensPortUnseen();
    void deviceGone_saidOnceClosedUnseen_pulseReopensWhenBack();
    void withoutPort_operationsDoNothing();
    void failedWrite_logsTxFailAndCountsNothing_data();
    void failedWrite_logsTxFailAndCountsNothing();
    void valueTexts_data();
    void valueTexts();
    void availablePorts_listsLinkedPorts();
};

void tst_SerialPort::openAndClose_emitSignalsAndLog()
{
    CorvaneTest::ProgramFolder folder;
    LinkedPty link(folder, 5);
    QVERIFY(link.isValid());
    CorvaneTest::LogCapture log;
    SerialPort port;
    QSignalSpy opened(&port, &SerialPort::opened);
    QSignalSpy closed(&port, &SerialPort::closed);
    QSignalSpy error(&port, &SerialPort::error);

    QVERIFY(port.open(QStringLiteral("COM5"), baud9600, noParity, eightBits, oneStop, SerialPort::EventDriven));
    QVERIFY(port.isOpen());
    QCOMPARE(port.portName(), QStringLiteral("COM5"));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toString(), QStringLiteral("COM5"));
    QCOMPARE(error.count(), 0);
    // The attempt is logged at trace level and the success at info level, both with the settings
    // in the same wording.
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("[COM5] Opening --> Baud=9600 Parity=NONE Data=8 Stop=1...")));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("[COM5] Opened --> Baud=9600 Parity=NONE Data=8 Stop=1.")));

    port.close();
    QVERIFY(!port.isOpen());
    // After a close the Qt port object is gone and the name is empty, so port() must be checked
    // before it is used.
    QVERIFY(!port.port());
    QCOMPARE(port.portName(), QString());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().first().toString(), QStringLiteral("COM5"));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("[COM5] Closed.")));

    // Closing a closed port is allowed and sends no second signal.
    port.close();
    QCOMPARE(closed.count(), 1);

    // The device is free again after a close.
    QVERIFY(port.open(QStringLiteral("COM5"), baud9600, noParity, eightBits, oneStop, SerialPort::EventDriven));
    QCOMPARE(opened.count(), 2);
}

// The last column is the part shared by the two log lines; the test puts the port name and the
// state around it.
void tst_SerialPort::open_settingsAreReadBack_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<QString>("texts");

    QTest::newRow("bluetooth") << 115200 << int(QSerialPort::NoParity) << 8 << int(QSerialPort::OneStop)
                               << QStringLiteral("Baud=115200 Parity=NONE Data=8 Stop=1");
    QTest::newRow("even-7-2") << 19200 << int(QSerialPort::EvenParity) << 7 << int(QSerialPort::TwoStop)
                              << QStringLiteral("Baud=19200 Parity=EVEN Data=7 Stop=2");
    QTest::newRow("odd") << 4800 << int(QSerialPort::OddParity) << 8 << int(QSerialPort::OneStop)
                         << QStringLiteral("Baud=4800 Parity=ODD Data=8 Stop=1");
}

void tst_SerialPort::open_settingsAreReadBack()
{
    QFETCH(int, baud);
    QFETCH(int, parity);
    QFETCH(int, dataBits);
    QFETCH(int, stopBits);
    QFETCH(QString, texts);

    CorvaneTest::ProgramFolder folder;
    LinkedPty link(folder, 2);
    QVERIFY(link.isValid());
    CorvaneTest::LogCapture log;
    SerialPort port;
    QVERIFY(port.open(QStringLiteral("COM2"), baud, parity, dataBits, stopBits, SerialPort::Polled));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("[COM2] Opening --> %1...").arg(texts)));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("[COM2] Opened --> %1.").arg(texts)));
    // This asks the Qt port itself, so it shows that the setting arrived there and not just in the
    // log.
    QCOMPARE(port.port()->baudRate(), baud);

    // The speed can be changed while the port is open, and the change must reach both directions.
    // baudRate() without an argument gives it back as text.
    port.setBaudRate(baud9600);
    QCOMPARE(port.baudRate(), QStringLiteral("9600"));
    QCOMPARE(port.port()->baudRate(QSerialPort::Input), baud9600);
    QCOMPARE(port.port()->baudRate(QSerialPort::Output), baud9600);
}

// Three ways to miss a device: a COM number with no link, a path that does not exist, and a link
// whose target is gone.
void tst_SerialPort::openMissingPort_emitsError_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("staleLink");

    QTest::newRow("unknown-number") << QStringLiteral("COM250") << false;
    QTest::newRow("device-path") << QStringLiteral("/dev/corvane-no-such-tty") << false;
    // A link left behind by an ended simulator must not fall back to another device.
    QTest::newRow("stale-link") << QStringLiteral("COM1") << true;
}

void tst_SerialPort::openMissingPort_emitsError()
{
    QFETCH(QString, name);
    QFETCH(bool, staleLink);

    CorvaneTest::ProgramFolder folder;
    if (staleLink) {
        folder.mkdir(QStringLiteral("ports"));
        // The target is never created, so the link exists but leads nowhere.
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone")), PortResolver::linkPath(1)));
    }
    CorvaneTest::LogCapture log;
    SerialPort port;
    QSignalSpy opened(&port, &SerialPort::opened);
    QSignalSpy error(&port, &SerialPort::error);

    QVERIFY(!port.open(name, baud9600, noParity, eightBits, oneStop, SerialPort::EventDriven));
    // The same text is expected in the error signal and in the log.
    const QString text = QStringLiteral("[%1] Failed to open port.").arg(name);
    QVERIFY(!port.isOpen());
    QCOMPARE(opened.count(), 0);
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.first().first().toString(), text);
    QVERIFY(log.contains(Logger::Error, text));
    // The failed port object stays until the next open or close; closing it says nothing.
    QVERIFY(port.port());
    QCOMPARE(port.portName(), name);
    // This spy covers the explicit close. A port that never opened reports no close, but the close
    // still drops the leftover port object.
    QSignalSpy closed(&port, &SerialPort::closed);
    port.close();
    QCOMPARE(closed.count(), 0);
    QVERIFY(!port.port());
}

// One SerialPort holds one device at a time. Opening again closes the old one first, even when the
// name is the same, and listeners get closed before the new opened.
void tst_SerialPort::reopen_closesOldPortFirst()
{
    CorvaneTest::ProgramFolder folder;
    LinkedPty first(folder, 3);
    LinkedPty second(folder, 4);
    QVERIFY(first.isValid() && second.isValid());
    QStringList events; // outlives the port, whose destructor still reports the close
    SerialPort port;
    connect(&port, &SerialPort::opened, this, [&](const QString &name) { events << QStringLiteral("opened ") + name; });
    connect(&port, &SerialPort::closed, this, [&](const QString &name) { events << QStringLiteral("closed ") + name; });

    QVERIFY(port.open(QStringLiteral("COM3"), baud9600, noParity, eightBits, oneStop, SerialPort::EventDriven));
    QVERIFY(port.open(QStringLiteral("COM4"), baud9600, noParity, eightBits, oneStop, SerialPort::EventDriven));
    QCOMPARE(events, QStringList({QStringLiteral("opened COM3"), QStringLiteral("closed COM3"),
                                  QStringLiteral("opened COM4")}));

    // Bytes now go to the new port only.
    QCOMPARE(port.writeBuffer(QByteArray("ab"), 0), 2);
    // The bytes cross the terminal while events are being handled, so the check is retried. Once
    // they have arrived at the second terminal, an empty first one means that nothing was
    // misdirected.
    QTRY_COMPARE(second.pty.received(), QByteArray("ab"));
    QCOMPARE(first.pty.received(), QByteArray());

    // Opening the same port again also closes it first.
    QVERIFY(port.open(QStringLiteral("COM4"), baud9600, noParity, eightBits, oneStop, SerialPort::EventDriven));
    // The first three events belong to the two opens above and are skipped.
    QCOMPARE(events.mid(3), QStringList({QStringLiteral("closed COM4"), QStringLiteral("opened COM4")}));
}

// The C++ literal stands for two backslashes, a dot, one backslash and COM12. The wrapper drops
// this prefix before it looks up the port, so the name and the signal show plain COM12.
void tst_SerialPort::windowsDevicePrefix_isDropped()
{
    CorvaneTest::ProgramFolder folder;
    LinkedPty link(folder, 12);
    QVERIFY(link.isValid());
    SerialPort port;
    QCOMPARE(port.portName(), QString());
    QSignalSpy opened(&port, &SerialPort::opened);
    QVERIFY(port.open(QStringLiteral("\\\\.\\COM12"), baud9600, noParity, eightBits, oneStop, SerialPort::EventDriven));
    QCOMPARE(port.portName(), QStringLiteral("COM12"));
    QCOMPARE(opened.first().first().toString(), QStringLiteral("COM12"));
}

void tst_SerialPort::bytesBothWays_eventDriven_data()
{
    QTest::addColumn<QByteArray>("toProduct");
    QTest::addColumn<QByteArray>("fromProduct");

    // Lengths are given because the data contains zero bytes, at which a plain C string would end.
    // The long row sends 3000 bytes to show that a larger block arrives whole.
    QTest::newRow("bridge-ok") << QByteArray("S\xa0\x02\x00P", 5) << QByteArray("OK");
    QTest::newRow("high-and-zero") << QByteArray("\x00\xff\x80", 3) << QByteArray("\xff\x00\x7f\x80", 4);
    QTest::newRow("long") << QByteArray(3000, '\x55') << QByteArray(1, '\x01');
}

void tst_SerialPort::bytesBothWays_eventDriven()
{
    QFETCH(QByteArray, toProduct);
    QFETCH(QByteArray, fromProduct);

    OpenedPort com(6, SerialPort::EventDriven);
    QVERIFY(com.opened);
    CorvaneTest::LogCapture log;
    QSignalSpy received(&com.port, &SerialPort::dataReceived);
    QSignalSpy written(&com.port, &SerialPort::bytesWritten);

    QCOMPARE(com.port.writeBuffer(toProduct, 0), toProduct.size());
    QTRY_COMPARE(com.pty.received(), toProduct);
    // The log shows the bytes as hex without gaps: the first row gives 53a0020050.
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("[COM6] Tx: ") + QString::fromLatin1(toProduct.toHex())));
    // Qt may report one write in several bytesWritten signals, so the sum is what must match, not
    // a single count.
    qint64 total = 0;
    for (const QList<QVariant> &args : qAsConst(written))
        total += args.first().toLongLong();
    QCOMPARE(total, qint64(toProduct.size()));

    QVERIFY(com.pty.write(fromProduct));
    // The wait ends at the first signal, and the whole reply is expected in it; the replies here
    // are four bytes at most.
    QVERIFY(received.wait());
    QCOMPARE(received.first().first().value<QList<QVariant>>(), byteList(fromProduct));
    // Receivers of the signal rely on each byte being an int variant, so the type is checked as
    // well as the value.
    QCOMPARE(received.first().first().value<QList<QVariant>>().first().type(), QVariant::Int);
}

// The wrapper passes on what has arrived and does not gather bytes into a full answer; putting the
// parts together is left to the receiver. Here 4f arrives as 79 and 4b as 75, in two signals.
void tst_SerialPort::partialArrival_eachBurstReported()
{
    OpenedPort com(6, SerialPort::EventDriven);
    QVERIFY(com.opened);
    QSignalSpy received(&com.port, &SerialPort::dataReceived);

    QVERIFY(com.pty.write(QByteArray("\x4f", 1)));
    // Waiting here keeps the bursts apart. Sent back to back, both bytes could arrive in one
    // signal.
    QVERIFY(received.wait());
    QVERIFY(com.pty.write(QByteArray("\x4b", 1)));
    QTRY_COMPARE(received.count(), 2);
    QCOMPARE(received.at(0).first().value<QList<QVariant>>(), QList<QVariant>({79}));
    QCOMPARE(received.at(1).first().value<QList<QVariant>>(), QList<QVariant>({75}));
}

void tst_SerialPort::readTimeout_firesOnceWithoutReply()
{
    OpenedPort com(7, SerialPort::EventDriven);
    QVERIFY(com.opened);
    QSignalSpy timedOut(&com.port, &SerialPort::readtimeout);

    // The second argument is the time in milliseconds to wait for an answer. The timer is already
    // running when writeBuffer returns.
    QCOMPARE(com.port.writeBuffer(QByteArray("P"), 30), 1);
    QVERIFY(readTimer(com.port)->isActive());
    QCOMPARE(readTimer(com.port)->interval(), 30);
    QVERIFY(timedOut.wait());
    QCOMPARE(timedOut.count(), 1);
    // The watch ends by itself, so a missing reply is reported once per write and not over and
    // over.
    QVERIFY(!readTimer(com.port)->isActive());

    // Each write with a time-out starts the watch again.
    QCOMPARE(com.port.writeBuffer(QByteArray("P"), 30), 1);
    QVERIFY(timedOut.wait());
    QCOMPARE(timedOut.count(), 2);
}

void tst_SerialPort::readTimeout_stoppedByReplyOrNotStarted()
{
    OpenedPort com(7, SerialPort::EventDriven);
    QVERIFY(com.opened);
    QSignalSpy received(&com.port, &SerialPort::dataReceived);
    QSignalSpy timedOut(&com.port, &SerialPort::readtimeout);

    // A time-out of 0 means that no reply is expected, so no timer starts.
    QCOMPARE(com.port.writeBuffer(QByteArray("P"), 0), 1);
    QVERIFY(!readTimer(com.port)->isActive());

    // Four seconds leave ample time for the reply, so the timer is found stopped because of the
    // reply and not because it ran out.
    QCOMPARE(com.port.writeBuffer(QByteArray("P"), 4000), 1);
    QVERIFY(readTimer(com.port)->isActive());
    QCOMPARE(readTimer(com.port)->interval(), 4000);
    // The reply is a single zero byte, which must count as an answer like any other.
    QVERIFY(com.pty.write(QByteArray("\x00", 1)));
    QVERIFY(received.wait());
    QVERIFY(!readTimer(com.port)->isActive());
    QCOMPARE(timedOut.count(), 0);
}

// When the time-out strikes, input still waiting is thrown away, so bytes that belong to an old
// request are not read as the answer to the next one. Polled mode is used because in event-driven
// mode the bytes would be taken out as they arrive.
void tst_SerialPort::readTimeout_dropsWaitingInput()
{
    OpenedPort com(8, SerialPort::Polled);
    QVERIFY(com.opened);
    QSignalSpy timedOut(&com.port, &SerialPort::readtimeout);

    QVERIFY(com.pty.write(QByteArray("late")));
    // The four bytes must have reached the Qt port before the write, or there would be nothing to
    // drop and the last check would prove nothing.
    QTRY_COMPARE(com.port.port()->bytesAvailable(), qint64(4));
    com.port.writeBuffer(QByteArray("P"), 20);
    QVERIFY(timedOut.wait());
    QCOMPARE(com.port.port()->bytesAvailable(), qint64(0));
}

// minCount is how many bytes to wait for, not a limit: asking for 2 of 6 gives all 6. When fewer
// arrive, the read ends with the total time and returns what there is, as in the row that wants 4
// and gets 2.
void tst_SerialPort::readBuffer_polled_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("minCount");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<int>("totalMs");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("echo") << QByteArray("CABLE TEST") << 10 << 10 << 500 << QByteArray("CABLE TEST");
    QTest::newRow("more-than-asked") << QByteArray("abcdef") << 2 << 10 << 500 << QByteArray("abcdef");
    QTest::newRow("short") << QByteArray("ab") << 4 << 10 << 60 << QByteArray("ab");
    QTest::newRow("nothing") << QByteArray() << 1 << 10 << 60 << QByteArray();
    // With a step of 0 the result is empty although two bytes were sent, so callers must pass a
    // positive step.
    QTest::newRow("zero-step") << QByteArray("ab") << 1 << 0 << 60 << QByteArray();
}

void tst_SerialPort::readBuffer_polled()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, minCount);
    QFETCH(int, stepMs);
    QFETCH(int, totalMs);
    QFETCH(QByteArray, expected);

    OpenedPort com(9, SerialPort::Polled);
    QVERIFY(com.opened);
    if (!sent.isEmpty())
        QVERIFY(com.pty.write(sent));
    // No wait is needed after the write, because readBuffer itself waits for the bytes to arrive.
    QCOMPARE(com.port.readBuffer(minCount, stepMs, totalMs), expected);
}

// In polled mode the bytes stay in the Qt port until readBuffer fetches them, and no dataReceived
// is sent.
void tst_SerialPort::polledMode_emitsNoData()
{
    OpenedPort com(9, SerialPort::Polled);
    QVERIFY(com.opened);
    QSignalSpy received(&com.port, &SerialPort::dataReceived);

    QVERIFY(com.pty.write(QByteArray("xy")));
    QTRY_COMPARE(com.port.port()->bytesAvailable(), qint64(2));
    QCOMPARE(received.count(), 0);
    // Nothing more to wait for: a pass-less read returns what the com.port holds.
    QCOMPARE(com.port.readBuffer(1, 10, 5), QByteArray("xy"));
}

// Each line change is logged on its own, while the note that the lines are missing comes once for
// the four calls. It is a debug message, since missing lines do not disturb the data.
void tst_SerialPort::modemLines_onPseudoTerminal_loggedOnce()
{
    OpenedPort com(10, SerialPort::EventDriven);
    QVERIFY(com.opened);
    CorvaneTest::LogCapture log;

    // A pseudo-terminal has no modem lines; the link goes on without an error.
    com.port.setDtr(true);
    com.port.setRts(true);
    com.port.setDtr(false);
    com.port.setRts(false);
    QCOMPARE(log.count(Logger::Info, QStringLiteral("[COM10] DTR Set")), 1);
    QCOMPARE(log.count(Logger::Info, QStringLiteral("[COM10] RTS Set")), 1);
    QCOMPARE(log.count(Logger::Info, QStringLiteral("[COM10] DTR Clr")), 1);
    QCOMPARE(log.count(Logger::Info, QStringLiteral("[COM10] RTS Clr")), 1);
    QCOMPARE(log.count(Logger::Debug, QStringLiteral("[COM10] Modem lines not available")), 1);
    QCOMPARE(log.count(Logger::Warning) + log.count(Logger::Error), 0);
    // QSerialPort keeps its last error until it is cleared, so this shows that the failed line
    // changes left none behind.
    QCOMPARE(com.port.port()->error(), QSerialPort::NoError);

    QCOMPARE(com.port.writeBuffer(QByteArray("ok"), 0), 2);
    QTRY_COMPARE(com.pty.received(), QByteArray("ok"));
}

// The number counts the openings seen by the simulator, the first one included, so 2 means one
// reopening. In DRdr the d still leaves RTS raised, and the r, as the last line to fall, triggers
// it. In dr nothing was raised before, so nothing falls and the count stays at 1.
void tst_SerialPort::linePulse_withoutModemLines_reopensPortUnseen_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("opens");
    // D/R: DTR or RTS raised, d/r: dropped. The product's bridge leaves reset when the last
    // raised line falls; without modem lines, a fresh open stands in for that.
    QTest::newRow("pulse of both") << "DRdr" << 2;
    QTest::newRow("DTR alone") << "Dd" << 2;
    QTest::newRow("raised only") << "DR" << 1;
    QTest::newRow("dropped only") << "dr" << 1;
}

void tst_SerialPort::linePulse_withoutModemLines_reopensPortUnseen()
{
    QFETCH(QString, lines);
    QFETCH(int, opens);
    CorvaneTest::ProgramFolder folder;
    ProductSim sim;
    sim.setFast(true);
    QVERIFY(sim.addDevice(0, QStringLiteral("CAT24AA02"), 0xA0));
    QVERIFY2(sim.start(folder.path(), 11), qPrintable(sim.errorString()));
    SerialPort port;
    QByteArray received;
    connect(&port, &SerialPort::dataReceived, this, [&](const QList<QVariant> &bytes) {
        for (const QVariant &b : bytes)
            received.append(char(b.toInt()));
    });
    QVERIFY(port.open(PortResolver::portName(11), baud9600, noParity, eightBits, oneStop, SerialPort::EventDriven));
    // The simulator greets with OK when it is opened. This first greeting is awaited and cleared,
    // so that an OK further down can come from nothing but a reset.
    QTRY_COMPARE(received, QByteArray("OK"));
    received.clear();
    // The spies start after the first open, which is why both counts must stay at 0 even when the
    // port is reopened.
    QSignalSpy opened(&port, &SerialPort::opened);
    QSignalSpy closed(&port, &SerialPort::closed);
    CorvaneTest::LogCapture log;

    for (const QChar line : lines) {
        // An upper-case letter raises the line and a lower-case one drops it. The setters return
        // false because the terminal has no such lines, even when the call leads to a reopening.
        const bool on = line.isUpper();
        if (line.toUpper() == QLatin1Char('D'))
            QVERIFY(!port.setDtr(on));
        else
            QVERIFY(!port.setRts(on));
    }
    // The reset greets; the users of the port see no close and no open.
    QTRY_COMPARE(sim.openCount(), opens);
    QTRY_COMPARE(received, opens > 1 ? QByteArray("OK") : QByteArray());
    QCOMPARE(opened.count(), 0);
    QCOMPARE(closed.count(), 0);
    QVERIFY(port.isOpen());
    QCOMPARE(log.count(Logger::Debug, QStringLiteral("Modem lines not available")), 1);
    QCOMPARE(log.count(Logger::Warning) + log.count(Logger::Error), 0);

    // The port goes on as before: a read of 2 bytes at 38h is answered.
    received.clear();
    // The 16 hex digits make 8 bytes, which is the count expected back.
    QCOMPARE(port.writeBuffer(QByteArray::fromHex("53A0013853A10250"), 0), 8);
    QTRY_COMPARE(received.size(), 2);
}

// The far end of the terminal goes (the simulated product stops) and comes back on the same name.
void tst_SerialPort::deviceGone_saidOnceClosedUnseen_pulseReopensWhenBack()
{
    CorvaneTest::ProgramFolder folder;
    ProductSim sim;
    sim.setFast(true);
    // The simulator is started a second time below with the same folder and number, and has to get
    // the name COM12 again.
    sim.setReplaceLink(true);
    QVERIFY(sim.addDevice(0, QStringLiteral("CAT24AA02"), 0xA0));
    QVERIFY2(sim.start(folder.path(), 12), qPrintable(sim.errorString()));
    SerialPort port;
    QVERIFY(port.open(PortResolver::portName(12), baud9600, noParity, eightBits, oneStop, SerialPort::EventDriven));
    // Makes sure the simulator has noticed the port before it is stopped, and gives the count a
    // known start of 1.
    QTRY_COMPARE(sim.openCount(), 1);
    QSignalSpy lost(&port, &SerialPort::lost);
    QSignalSpy closed(&port, &SerialPort::closed);
    // The error type must be known to the meta-type system before the spy is made, or the spy
    // could not record the argument.
    qRegisterMetaType<QSerialPort::SerialPortError>();
    QSignalSpy portErrors(port.port(), &QSerialPort::errorOccurred);
    CorvaneTest::LogCapture log;

    sim.stop();
    // A vanished device is reported by lost and not by closed. The port is no longer open but
    // keeps its name, which the later reopening needs.
    QVERIFY(lost.wait());
    QCOMPARE(lost.first().first().toString(), QStringLiteral("COM12"));
    QVERIFY(!port.isOpen());
    QCOMPARE(port.portName(), QStringLiteral("COM12"));
    QCOMPARE(closed.count(), 0);
    // The hung-up terminal's reads no longer wake the port.
    portErrors.clear();
    QVERIFY(!portErrors.wait(100));
    QVERIFY(!lost.wait(100));
    QCOMPARE(log.count(Logger::Warning, QStringLiteral("[COM12] The device went away.")), 1);

    // Line pulses while it is away try to reopen it, said once.
    const auto pulse = [&port] {
        port.setDtr(true);
        port.setRts(true);
        port.setDtr(false);
        port.setRts(false);
    };
    // Two pulses mean two failed attempts, but one warning, so that repeated resets do not fill
    // the log.
    pulse();
    pulse();
    QVERIFY(!port.isOpen());
    QCOMPARE(log.count(Logger::Warning, QStringLiteral("[COM12] Reopening failed")), 1);

    // The count carries on over a stop and a new start, so the reopening is measured against the
    // value before it.
    const int opensBefore = sim.openCount();
    QVERIFY2(sim.start(folder.path(), 12), qPrintable(sim.errorString()));
    pulse();
    QVERIFY(port.isOpen());
    QTRY_COMPARE(sim.openCount(), opensBefore + 1);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("[COM12] Reopened.")));
    // To listeners the whole episode is a single lost signal; the way back through the pulse shows
    // in isOpen() and in the log.
    QCOMPARE(closed.count(), 0);
    QCOMPARE(lost.count(), 1);
}

// With no port each call gives a harmless result, false, 0 or empty, and writes nothing to the
// log. Callers may therefore use the wrapper before an open or after a close.
void tst_SerialPort::withoutPort_operationsDoNothing()
{
    CorvaneTest::LogCapture log;
    SerialPort port;
    QVERIFY(!port.isOpen());
    QVERIFY(!port.port());
    QVERIFY(!port.setDtr(true));
    QVERIFY(!port.setRts(true));
    // The time-out is given on purpose: nothing was sent, so the timer must not start and no
    // time-out may follow later.
    QCOMPARE(port.writeBuffer(QByteArray("abc"), 1000), 0);
    QCOMPARE(port.writeString(QStringLiteral("abc"), 1000), 0);
    QVERIFY(!readTimer(port)->isActive());
    QCOMPARE(port.readBuffer(1, 10, 20), QByteArray());
    QCOMPARE(port.lineStatus(), QSerialPort::PinoutSignals(QSerialPort::NoSignal));
    port.setBaudRate(baud9600);
    port.flush();
    QCOMPARE(port.baudRate(), QString());
    QCOMPARE(port.parity(), QString());
    QCOMPARE(port.dataBits(), QString());
    QCOMPARE(port.stopBits(), QString());
    QCOMPARE(log.records().size(), 0);
}

// Two ways to make Qt refuse a write: the device is not open at all, or it is open for reading
// only.
void tst_SerialPort::failedWrite_logsTxFailAndCountsNothing_data()
{
    QTest::addColumn<bool>("reopenReadOnly");
    QTest::newRow("closed underneath") << false;
    QTest::newRow("reopened read-only") << true;
}

// The Qt port refuses the write (-1): the wrapper reports "Tx FAIL" once and counts no byte as
// sent, rather than taking -1 for a count and running past the data.
void tst_SerialPort::failedWrite_logsTxFailAndCountsNothing()
{
    QFETCH(bool, reopenReadOnly);
    OpenedPort opened(5, SerialPort::EventDriven);
    QVERIFY(opened.opened);
    // The Qt port is closed directly, behind the wrapper's back, so the wrapper still holds it and
    // tries to write.
    QSerialPort *qtPort = opened.port.port();
    QVERIFY(qtPort);
    qtPort->close();
    if (reopenReadOnly)
        QVERIFY(qtPort->open(QIODevice::ReadOnly));
    // Qt prints its own warning for the refused write. It must be announced before the write, and
    // the test fails if it does not come; the pattern stops before the wording that differs
    // between the two rows.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QIODevice::write \\(QSerialPort\\)")));

    CorvaneTest::LogCapture log;
    QCOMPARE(opened.port.writeBuffer(QByteArray("abc"), 0), 0);
    QCOMPARE(log.count(Logger::Error), 1);
    // The message is trimmed, so white space around it does not matter.
    QCOMPARE(log.messages(Logger::Error).first().trimmed(), QStringLiteral("[COM5] Tx FAIL"));
    QVERIFY(!log.contains(Logger::Trace, QStringLiteral("bytes sent")));
    QVERIFY(opened.pty.received().isEmpty());
}

// The same number is run through both texts. Qt has no parity with value 1, so that gives INVALID,
// while numbers outside 0 to 5 give an empty text. Stop bits know 1, 2 and 3, where 3 means one
// and a half, and call the rest Unknown.
void tst_SerialPort::valueTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("stopBits");

    QTest::newRow("-1") << -1 << QString() << QStringLiteral("Unknown");
    QTest::newRow("0") << 0 << QStringLiteral("NONE") << QStringLiteral("Unknown");
    QTest::newRow("1") << 1 << QStringLiteral("INVALID") << QStringLiteral("1");
    QTest::newRow("2") << 2 << QStringLiteral("EVEN") << QStringLiteral("2");
    QTest::newRow("3") << 3 << QStringLiteral("ODD") << QStringLiteral("1.5");
    QTest::newRow("4") << 4 << QStringLiteral("SPACE") << QStringLiteral("Unknown");
    QTest::newRow("5") << 5 << QStringLiteral("MARK") << QStringLiteral("Unknown");
    QTest::newRow("6") << 6 << QString() << QStringLiteral("Unknown");
}

void tst_SerialPort::valueTexts()
{
    QFETCH(int, value);
    QFETCH(QString, parity);
    QFETCH(QString, stopBits);

    // The forms with an argument turn a number into text without needing an open port, unlike
    // those without one, which are empty when no port is there. Speed and data bits are simply the
    // number written out.
    const SerialPort port;
    QCOMPARE(port.parity(value), parity);
    QCOMPARE(port.stopBits(value), stopBits);
    QCOMPARE(port.baudRate(value), QString::number(value));
    QCOMPARE(port.dataBits(value), QString::number(value));
}

// The text for a port ends in a blank after the name, and users of the map must allow for it. Just
// the linked port is checked by its text; the map as a whole is compared with what PortResolver
// finds, as the machine may have ports of its own.
void tst_SerialPort::availablePorts_listsLinkedPorts()
{
    CorvaneTest::ProgramFolder folder;
    LinkedPty link(folder, 14);
    QVERIFY(link.isValid());
    const QMap<int, QString> ports = SerialPort::availablePorts();
    QCOMPARE(ports.value(14), QStringLiteral("COM14 "));
    QCOMPARE(ports, PortResolver::availablePorts());
}

// As the test class is defined in this source file, its moc output has to be compiled in with it,
// through the include below.
CORVANE_TEST_MAIN(tst_SerialPort)
#include "tst_serialport.moc"
