/*
 * Tests Tserial on a pseudo-terminal: the object opens the slave side by its path as if it were a
 * port, while the test reads, writes and inspects the line settings through m_pty. The first
 * connect on a closed object only opens the port, and a further connect applies rate and parity;
 * most tests do both through openConfigured. init creates a new terminal for each test and data
 * row, so no settings or waiting bytes carry over. Bytes need a moment to cross, so tests wait for
 * the expected count before they check a read.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "pseudoterminal.h"
#include "testmain.h"
#include "tserial.h"

#include <QTemporaryDir>

#include <future>
#endif

using CorvaneTest::PseudoTerminal;

namespace {

// Wait per poll and number of polls: a case that times out may take up to 10 times 50, or 500 ms.
constexpr int StepMs = 10;
constexpr int Steps = 50;

speed_t lineSpeed(const PseudoTerminal &pty)
{
    termios tio;
    // When the settings can't be read the speed is given as 0, which matches none of the speeds
    // compared with it. The structure is read only after it has been filled.
    return pty.settings(&tio) ? cfgetospeed(&tio) : speed_t(0);
}

bool setLineSpeed(PseudoTerminal &pty, speed_t speed)
{
    termios tio;
    // Reads the current settings first so that only the two speeds change, and stops at the first
    // step that fails.
    return pty.settings(&tio) && cfsetospeed(&tio, speed) == 0 && cfsetispeed(&tio, speed) == 0
        && pty.setSettings(tio);
}

} // namespace

class tst_Tserial : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstConnectOpensOnly_secondAppliesSettings();
    void lineSettings_data();
    void lineSettings();
    void unsupportedRate_reportsFailedConfiguration();
    void modemLinesMissing_loggedOnceNotAnError();
    void portNumberName_opensResolvedDevice();
    void openFailures_data();
    void openFailures();
    void nullName_closesAndNextConnectOpensAgain();
    void bytesPassUntouchedBothWays();
    void withoutPort_everythingIsNothing();
    void getArrayIfThere_data();
    void getArrayIfThere();
    void getArrayIfThere_bytesArrivingWhilePolling();
    void getCharIfThere();
    void flushRx_dropsWaitingBytes();

private:
    // Opens the port and applies 9600 8N1 as the programmers do.
    void openConfigured(Tserial &serial);
    // Returns a temporary, so a pointer from constData() holds only until the end of the
    // statement; use it directly in the call and do not store it.
    QByteArray path() const { return m_pty->slavePath().toLocal8Bit(); }

    PseudoTerminal *m_pty = nullptr;
};

void tst_Tserial::init()
{
    m_pty = new PseudoTerminal;
    // If this fails, QtTest skips the test function, so the tests can use m_pty without checking
    // it.
    QVERIFY(m_pty->isOpen());
}

void tst_Tserial::cleanup()
{
    delete m_pty;
    m_pty = nullptr;
}

void tst_Tserial::openConfigured(Tserial &serial)
{
    // The order matters, not the differing third argument: on a closed port connect just opens,
    // and only the next call sets the speed.
    QCOMPARE(serial.connect(path().constData(), 9600, 1, 0, parity_none), Tserial::ConnectOk);
    QCOMPARE(serial.connect(path().constData(), 9600, 0, 0, parity_none), Tserial::ConnectOk);
}

void tst_Tserial::firstConnectOpensOnly_secondAppliesSettings()
{
    // A speed that no connect here asks for, so it shows whether the first one left the line
    // alone.
    QVERIFY(setLineSpeed(*m_pty, B1200));
    Tserial serial;
    QVERIFY(!serial.isConnected());

    QCOMPARE(serial.connect(path().constData(), 9600, 1, 0, parity_none), Tserial::ConnectOk);
    QVERIFY(serial.isConnected());
    // Still 1200 although 9600 was passed: the rate is ignored while opening.
    QCOMPARE(lineSpeed(*m_pty), speed_t(B1200));

    QCOMPARE(serial.connect(path().constData(), 9600, 0, 0, parity_none), Tserial::ConnectOk);
    QCOMPARE(lineSpeed(*m_pty), speed_t(B9600));

    // A later connect on the open port changes the speed.
    QCOMPARE(serial.connect(path().constData(), 115200, 0, 0, parity_none), Tserial::ConnectOk);
    QCOMPARE(lineSpeed(*m_pty), speed_t(B115200));
}

void tst_Tserial::lineSettings_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("parity");
    QTest::addColumn<uint>("speed");
    QTest::addColumn<bool>("parityChecked");
    QTest::addColumn<bool>("odd");
    // Parity is carried as a number and cast back to serial_parity in the test. Odd and even both
    // turn on the input check and differ in the odd flag.
    QTest::newRow("9600 none") << 9600 << int(parity_none) << uint(B9600) << false << false;
    QTest::newRow("38400 odd") << 38400 << int(parity_odd) << uint(B38400) << true << true;
    QTest::newRow("57600 even") << 57600 << int(parity_even) << uint(B57600) << true << false;
    QTest::newRow("115200 none") << 115200 << int(parity_none) << uint(B115200) << false << false;
}

void tst_Tserial::lineSettings()
{
    QFETCH(int, rate);
    QFETCH(int, parity);
    QFETCH(uint, speed);
    QFETCH(bool, parityChecked);
    QFETCH(bool, odd);

    // Start from a line that differs in the settings the second connect owns. (A pseudo-terminal
    // keeps 8 bits and no parity generation whatever it is told; the odd flag and the parity
    // check of the input still show the parity asked for.)
    termios tio;
    QVERIFY(m_pty->settings(&tio));
    // Two stop bits, odd parity and both kinds of flow control are switched on beforehand, so
    // finding them off afterwards proves that connect cleared them and did not merely find them
    // so.
    tio.c_cflag |= CSTOPB | PARODD | CRTSCTS;
    tio.c_iflag |= IXON | IXOFF;
    QVERIFY(m_pty->setSettings(tio));

    Tserial serial;
    QCOMPARE(serial.connect(path().constData(), rate, 1, 0, serial_parity(parity)), Tserial::ConnectOk);
    QCOMPARE(serial.connect(path().constData(), rate, 0, 0, serial_parity(parity)), Tserial::ConnectOk);

    QVERIFY(m_pty->settings(&tio));
    QCOMPARE(uint(cfgetospeed(&tio)), speed);
    QCOMPARE(uint(tio.c_cflag & CSIZE), uint(CS8));
    QCOMPARE(uint(tio.c_cflag & CSTOPB), 0u);
    QCOMPARE(bool(tio.c_cflag & PARODD), odd);
    QCOMPARE(bool(tio.c_iflag & INPCK), parityChecked);
    QCOMPARE(uint(tio.c_cflag & CRTSCTS), 0u);
    QCOMPARE(uint(tio.c_iflag & (IXON | IXOFF)), 0u);
    QCOMPARE(int(tio.c_cc[VSTART]), 0x13);
    QCOMPARE(int(tio.c_cc[VSTOP]), 0x19);
}

void tst_Tserial::unsupportedRate_reportsFailedConfiguration()
{
    Tserial serial;
    openConfigured(serial);
    // 12345 has no matching speed constant. The call fails but the port stays open with its former
    // 9600, so a caller can try again with another rate.
    QCOMPARE(serial.connect(path().constData(), 12345, 0, 0, parity_none), Tserial::ConfigureFailed);
    QVERIFY(serial.isConnected());
    QCOMPARE(lineSpeed(*m_pty), speed_t(B9600));
    // Rate 0 is refused as well; in termios the speed B0 means hanging up the line.
    QCOMPARE(serial.connect(path().constData(), 0, 0, 0, parity_none), Tserial::ConfigureFailed);
}

void tst_Tserial::modemLinesMissing_loggedOnceNotAnError()
{
    CorvaneTest::LogCapture log;
    Tserial serial;
    openConfigured(serial);
    // A pseudo-terminal has no modem lines to set. That is noted at debug level and the connect
    // still succeeds.
    QCOMPARE(serial.connect(path().constData(), 19200, 1, 1, parity_none), Tserial::ConnectOk);
    QCOMPARE(log.count(Logger::Debug, QStringLiteral("DTR/RTS not settable")), 1);
    // The three connects together leave just this one record, so opening and configuring are
    // silent.
    QCOMPARE(log.records().size(), 1);
}

void tst_Tserial::portNumberName_opensResolvedDevice()
{
    CorvaneTest::ProgramFolder folder;
    folder.mkdir(QStringLiteral("ports"));
    // The link named COM7 in the ports folder leads to the pseudo-terminal, and connect is given
    // just the short name.
    QVERIFY(QFile::link(m_pty->slavePath(), folder.filePath(QStringLiteral("ports/COM7"))));

    Tserial serial;
    QCOMPARE(serial.connect("COM7", 9600, 1, 0, parity_none), Tserial::ConnectOk);
    QCOMPARE(serial.connect("COM7", 38400, 0, 0, parity_none), Tserial::ConnectOk);
    QCOMPARE(lineSpeed(*m_pty), speed_t(B38400));
    // The four bytes are only a payload; reading them at the other end shows that the name led to
    // this very device.
    serial.sendArray("COM7", 4);
    QCOMPARE(m_pty->read(4), QByteArray("COM7"));
}

void tst_Tserial::openFailures_data()
{
    QTest::addColumn<QString>("name");
    // The simulator has gone: its link is left behind, pointing nowhere.
    QTest::newRow("stale port link") << QStringLiteral("COM8");
    QTest::newRow("missing device") << QStringLiteral("/dev/corvane-no-such-tty");
    QTest::newRow("empty name") << QString();
    // A marker that the test replaces by the path of a plain file, because the temporary folder
    // exists only while the test runs.
    QTest::newRow("not a terminal") << QStringLiteral("<file>");
}

void tst_Tserial::openFailures()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    CorvaneTest::ProgramFolder folder;
    folder.mkdir(QStringLiteral("ports"));
    // The target is never created, so the link exists but opening it fails.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone")), folder.filePath(QStringLiteral("ports/COM8"))));
    if (name == QLatin1String("<file>")) {
        name = dir.filePath(QStringLiteral("plain"));
        // The file can be opened, so it is refused only for not being a terminal. It is closed at
        // the end of this block, before connect tries it.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Tserial serial;
    // constData() of an empty array is not null, so the row without a name counts as a failed open
    // and not as NoPortName.
    QCOMPARE(serial.connect(name.toLocal8Bit().constData(), 9600, 1, 0, parity_none), Tserial::OpenFailed);
    QVERIFY(!serial.isConnected());
    // Still not opened: the next connect tries to open again.
    QCOMPARE(serial.connect(name.toLocal8Bit().constData(), 9600, 0, 0, parity_none), Tserial::OpenFailed);
    QVERIFY(!serial.isConnected());
}

void tst_Tserial::nullName_closesAndNextConnectOpensAgain()
{
    Tserial serial;
    openConfigured(serial);

    // A null name is the way to close through connect: the result is NoPortName and the port is
    // released.
    QCOMPARE(serial.connect(nullptr, 9600, 0, 0, parity_none), Tserial::NoPortName);
    QVERIFY(!serial.isConnected());

    // Set while the port is closed, to show what the next connect does to the line.
    QVERIFY(setLineSpeed(*m_pty, B1200));
    QCOMPARE(serial.connect(path().constData(), 38400, 0, 0, parity_none), Tserial::ConnectOk);
    QVERIFY(serial.isConnected());
    // Closing starts the sequence over: this connect only opened the port, so 38400 was not
    // applied even though the third argument was 0.
    QCOMPARE(lineSpeed(*m_pty), speed_t(B1200));

    // A null name on a port that is not open changes nothing else.
    Tserial unopened;
    QCOMPARE(unopened.connect(nullptr, 9600, 0, 0, parity_none), Tserial::NoPortName);
    QVERIFY(!unopened.isConnected());
}

void tst_Tserial::bytesPassUntouchedBothWays()
{
    // Every byte a line discipline likes to touch: NUL, CR, LF, XON, XOFF, ^C, ^D, DEL, 0xFF.
    const QByteArray bytes = QByteArray::fromHex("000D0A1113031A7FFF41");
    // A line left in terminal mode (echo, line editing, CR/LF translation) by its last user.
    termios tio;
    QVERIFY(m_pty->settings(&tio));
    // With these flags a CR would arrive as LF, a sent LF would become CR LF, and 0x03 would raise
    // a signal instead of being read.
    tio.c_iflag |= ICRNL | IXON;
    tio.c_oflag |= OPOST | ONLCR;
    tio.c_lflag |= ECHO | ICANON | ISIG;
    QVERIFY(m_pty->setSettings(tio));

    Tserial serial;
    // Only opened, not configured: the line is already raw.
    QCOMPARE(serial.connect(path().constData(), 9600, 1, 0, parity_none), Tserial::ConnectOk);

    serial.sendArray(bytes.constData(), bytes.size());
    serial.sendChar('Z');
    // One more than the array, for the Z sent on its own.
    QCOMPARE(m_pty->read(bytes.size() + 1), bytes + 'Z');

    QVERIFY(m_pty->write(bytes));
    // Written bytes show up with a delay, so the count is polled; getArray straight away might
    // find only some of the ten.
    QTRY_COMPARE(serial.getNbrOfBytes(), bytes.size());
    char buffer[32] = {};
    QCOMPARE(serial.getArray(buffer, bytes.size()), bytes.size());
    QCOMPARE(QByteArray(buffer, bytes.size()), bytes);
    // Nothing came back as an echo.
    QCOMPARE(m_pty->readAll(), QByteArray());
    // The read took all that was waiting, and no extra byte came from a translation.
    QCOMPARE(serial.getNbrOfBytes(), 0);
}

void tst_Tserial::withoutPort_everythingIsNothing()
{
    Tserial serial;
    // Filled with a visible character so that a read without a port can't change the buffer
    // unnoticed.
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    serial.sendArray("abc", 3);
    serial.sendChar('d');
    // Without a port the character reads give a zero character and the counts are 0; none of the
    // calls fails or waits for data.
    QCOMPARE(serial.getChar(), '\0');
    QCOMPARE(serial.getArray(buffer, 4), 0);
    QCOMPARE(serial.getNbrOfBytes(), 0);
    QCOMPARE(serial.flush_rx(), 0);
    QCOMPARE(serial.getArrayIfThere(buffer, 4, 1, 3), 0);
    QCOMPARE(serial.getCharIfThere(1, 3), '\0');
    QCOMPARE(buffer[0], 'x');

    // After disconnect the same holds, and nothing reaches the other side.
    openConfigured(serial);
    serial.disconnect();
    QVERIFY(!serial.isConnected());
    serial.sendArray("abc", 3);
    // Written after the disconnect, so these bytes must not be counted by the closed object.
    QVERIFY(m_pty->write("xyz"));
    QCOMPARE(serial.getNbrOfBytes(), 0);
    QCOMPARE(m_pty->readAll(), QByteArray());
}

void tst_Tserial::getArrayIfThere_data()
{
    QTest::addColumn<QByteArray>("waiting");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<int>("left");
    // The result is the number of bytes that were waiting, not the number copied: with six there
    // and four wanted it is 6, four are read and two stay. A caller must not take it as the filled
    // length of the buffer.
    QTest::newRow("more than wanted") << QByteArray("ABCDEF") << 4 << Steps << 6 << QByteArray("ABCD") << 2;
    QTest::newRow("exactly wanted") << QByteArray("ABCD") << 4 << Steps << 4 << QByteArray("ABCD") << 0;
    // When the steps run out, the bytes that did arrive are still handed over, and the result of 2
    // tells the caller that it is short.
    QTest::newRow("fewer, time-out") << QByteArray("AB") << 4 << Steps << 2 << QByteArray("AB") << 0;
    QTest::newRow("nothing, time-out") << QByteArray() << 4 << Steps << 0 << QByteArray() << 0;
    // Without steps the port is not even looked at: the result is 0 though six bytes wait, and all
    // of them stay. A negative number of steps and a count of 0 behave alike.
    QTest::newRow("no steps") << QByteArray("ABCDEF") << 4 << 0 << 0 << QByteArray() << 6;
    QTest::newRow("negative steps") << QByteArray("AB") << 1 << -1 << 0 << QByteArray() << 2;
    QTest::newRow("no count") << QByteArray("AB") << 0 << Steps << 0 << QByteArray() << 2;
}

void tst_Tserial::getArrayIfThere()
{
    QFETCH(QByteArray, waiting);
    QFETCH(int, count);
    QFETCH(int, steps);
    QFETCH(int, result);
    QFETCH(QByteArray, read);
    QFETCH(int, left);

    Tserial serial;
    openConfigured(serial);
    QVERIFY(m_pty->write(waiting));
    // All bytes must have arrived before the call, or the result would depend on timing.
    QTRY_COMPARE(serial.getNbrOfBytes(), waiting.size());

    // Guard bytes after the count show that nothing is written past it.
    QByteArray buffer(16, '#');
    QCOMPARE(serial.getArrayIfThere(buffer.data(), count, StepMs, steps), result);
    QCOMPARE(buffer.left(read.size()), read);
    // A count of 4 leaves twelve guard bytes to compare. The lower limit of 0 keeps the sizes
    // valid should a row use a negative count.
    QCOMPARE(buffer.mid(std::max(count, 0)), QByteArray(16 - std::max(count, 0), '#'));
    QCOMPARE(serial.getNbrOfBytes(), left);
}

void tst_Tserial::getArrayIfThere_bytesArrivingWhilePolling()
{
    Tserial serial;
    openConfigured(serial);
    char buffer[4] = {};
    // Generous steps: the call returns as soon as the fourth byte is there.
    auto reading = std::async(std::launch::async, [&] { return serial.getArrayIfThere(buffer, 4, StepMs, 1000); });
    // Sent in two parts while the other thread polls, so the call has to go on waiting when it
    // finds only two bytes. Its limit is 1000 steps of 10 ms, or 10 s.
    QVERIFY(m_pty->write("12"));
    QVERIFY(m_pty->write("34"));
    // get() waits for the reading thread to end, so the buffer is compared only after the last
    // write to it.
    QCOMPARE(reading.get(), 4);
    QCOMPARE(QByteArray(buffer, 4), QByteArray("1234"));
}

void tst_Tserial::getCharIfThere()
{
    Tserial serial;
    openConfigured(serial);
    // Nothing has been sent, so this gives up after three steps, about 30 ms, and returns a zero
    // character.
    QCOMPARE(serial.getCharIfThere(StepMs, 3), '\0');
    // The hex escape ends at Q, which is no hex digit, so two bytes are sent: 0x7f and Q. The
    // first call must take only one of them.
    QVERIFY(m_pty->write("\x7fQ"));
    QCOMPARE(serial.getCharIfThere(StepMs, Steps), '\x7f');
    QCOMPARE(serial.getCharIfThere(StepMs, Steps), 'Q');
    QCOMPARE(serial.getCharIfThere(StepMs, 3), '\0');
}

void tst_Tserial::flushRx_dropsWaitingBytes()
{
    Tserial serial;
    openConfigured(serial);
    QVERIFY(m_pty->write("abc"));
    // Waits for all three, since a flush can drop only what has already arrived.
    QTRY_COMPARE(serial.getNbrOfBytes(), 3);
    // Returns the number of bytes dropped, so a second flush gives 0.
    QCOMPARE(serial.flush_rx(), 3);
    QCOMPARE(serial.getNbrOfBytes(), 0);
    QCOMPARE(serial.getChar(), '\0');
    QCOMPARE(serial.flush_rx(), 0);

    // Bytes after the flush are read normally.
    QVERIFY(m_pty->write("d"));
    QCOMPARE(serial.getCharIfThere(StepMs, Steps), 'd');
}

CORVANE_TEST_MAIN(tst_Tserial)
#include "tst_tserial.moc"
