/*
 * Tests the memory programmer base class through a small subclass, with a pseudo-terminal as the
 * product's end of the line. Before each case the terminal is linked into the ports folder under
 * COM5's name, so opening that port reaches the test. Whole operations go through ProgrammerRun,
 * which starts the programmer and collects its signals while the test plays the product;
 * byte-level tests open the port on their own thread instead. On every opening the subclass sends
 * a single 'C' as its bridge set-up, and that byte has to be read or expected before anything that
 * follows it.
 */
#ifndef Q_MOC_RUN
#include "abstractmemoryprogrammer.h"
#include "portresolver.h"
#include "programmerrun.h"
#include "pseudoterminal.h"
#include "testmain.h"
#include "tserial.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include <climits>
#include <type_traits>
#endif

using CorvaneTest::PseudoTerminal;

namespace {

// Owners set both from plain numbers: every int must be a value, so that a switch over one is
// defined whatever it holds (an enumeration without a fixed type has only the values of its
// bits; the sanitizer run reports a load of any other).
static_assert(std::is_same<std::underlying_type_t<AbstractMemoryProgrammer::Operations>, int>::value,
              "every int is an operation");
// The errorMessage cases cast 42, -3 and both ends of the int range to this type; with int as the
// underlying type each cast keeps its number.
static_assert(std::is_same<std::underlying_type_t<AbstractMemoryProgrammer::Errors>, int>::value,
              "every int is an error code");

// A ceiling rather than a delay: the QTRY checks end as soon as their condition holds. Where a run
// has to sit out its own reply time-out, that time is added on top.
constexpr int WaitMs = 5000;
// The product's port, linked to the test's pseudo-terminal in the program folder.
const QString PortName = QStringLiteral("COM5");
// Long enough that a reply written by the test always comes in time.
constexpr int PatientRxTimeoutMs = 3000;

// A product's programmer in miniature: each page is asked for with 'R' and its number and
// comes back as pageSize bytes; writes send the data as it is.
class PageProgrammer : public AbstractMemoryProgrammer
{
public:
    using AbstractMemoryProgrammer::AbstractMemoryProgrammer;

    // note() fills these two on the worker thread without a lock, so a test reads them only after
    // the run has finished.
    QList<int> ran;
    QThread *ranOn = nullptr;
    int bridgeConfigured = 0;
    // Set before the run. A read returns it only when all its pages came; a short page gives
    // ReadTimeoutError whatever is set here.
    Errors result = NoError;

protected:
    // Erasing puts nothing on the line, so the 'C' of the opening is all the terminal sees in such
    // a run.
    Errors eraseFlash() override { return note(EraseFlashOperation); }
    Errors readFlash() override
    {
        note(ReadFlashOperation);
        return readPages();
    }
    // The data goes out in one piece, without page frames, which is why the run test expects
    // "Cpayload" for this operation.
    Errors writeFlash() override
    {
        note(WriteFlashOperation);
        comTx(data);
        return result;
    }
    Errors readEeprom() override
    {
        note(ReadEepromOperation);
        return readPages();
    }
    Errors writeEeprom() override { return note(WriteEepromOperation); }
    // The count and the 'C' show the same event from both ends: one call per opening. A second run
    // on a port that is still open adds neither.
    void configureBridge() override
    {
        ++bridgeConfigured;
        comTx(QByteArray("C"));
    }

private:
    // The return value lets an operation with no traffic end in one line; those that do more
    // ignore it and return their own outcome.
    Errors note(Operations op)
    {
        ran << op;
        ranOn = QThread::currentThread();
        return result;
    }

    // Requests the pages one at a time, each only after the one before has arrived whole, and
    // builds data up from them. A page that fails ends the read at once, leaving in data the
    // complete pages that came before it.
    Errors readPages()
    {
        data.clear();
        // The range includes both ends: pages 2 to 4 make 4 - 2 + 1 = 3.
        const int pages = lastPage - firstPage + 1;
        for (int page = firstPage; page <= lastPage; ++page) {
            // Emitted before the request, and counted from 0 whatever the first page is. A page
            // that then times out has therefore been announced already: with pages 2 to 4 and page
            // 3 failing, the signals are (0, 3) and (1, 3).
            emit pageNumberChanged(page - firstPage, pages);
            // The page number travels as one byte: page 5 is sent as 52 05, so numbers above 255
            // would wrap.
            comTx(QByteArray(1, 'R') + char(page));
            QByteArray bytes;
            // comRx() returns how many bytes it found, and hands them over only when that is
            // exactly the number asked for. Comparing the count is thus what tells a page from a
            // fragment.
            if (comRx(&bytes, pageSize) < pageSize)
                return ReadTimeoutError;
            data += bytes;
        }
        return result;
    }
};

// Hex text keeps zero bytes, which would end a plain C string: 5700F0010250 gives six bytes.
// fromHex() skips characters that are not hex digits, so a slip in a table shortens the array
// without an error.
QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and again for each row of its
// table, so every row gets a new terminal with nothing left on the line.
class tst_AbstractMemoryProgrammer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction_defaults();
    void setDevice_data();
    void setDevice();
    void errorMessage_data();
    void errorMessage();
    void uartSpeedCommand_data();
    void uartSpeedCommand();
    void operationByteRate_data();
    void operationByteRate();

    void start_runsOperationOnWorkerThread_data();
    void start_runsOperationOnWorkerThread();
    void start_openPortOnce_configuresLineAndFlushes();
    void start_portMissing_reportsOpenError();
    void start_readsPagesUntilProductStopsAnswering();
    void close_reportsClosedEvenWhenNeverOpened();

    void comRx_data();
    void comRx();
    void comRx_zeroPollInterval_stillTimesOut();
    void comTx_sendsAndTraces();
    void setSpeed_switchesBridgeThenLine_data();
    void setSpeed_switchesBridgeThenLine();

private:
    void openDirectly(AbstractMemoryProgrammer &programmer);

    // Made in init() and deleted in cleanup(), which runs after the test function has returned;
    // programmers local to a test are closed while the terminal still exists.
    PseudoTerminal *m_pty = nullptr;
};

void tst_AbstractMemoryProgrammer::init()
{
    m_pty = new PseudoTerminal;
    QVERIFY(m_pty->isOpen());
    const QString link = PortResolver::linkPath(PortResolver::portNumber(PortName));
    // cleanup() leaves the link in place, and QFile::link() fails when the name is taken. Removing
    // it affects the link alone, not the terminal it points to; when there is none, the failure
    // does not matter.
    QFile::remove(link);
    QVERIFY(QDir().mkpath(PortResolver::portsFolder()));
    QVERIFY(QFile::link(m_pty->slavePath(), link));
}

void tst_AbstractMemoryProgrammer::cleanup()
{
    delete m_pty;
    m_pty = nullptr;
}

// Opens the port on the test's thread, for the byte-level tests.
void tst_AbstractMemoryProgrammer::openDirectly(AbstractMemoryProgrammer &programmer)
{
    programmer.portName = PortName;
    // open() also calls configureBridge(). The 'C' this sends is taken off the line below, so that
    // a test's first read starts with its own bytes.
    QCOMPARE(programmer.open(), AbstractMemoryProgrammer::NoError);
    QVERIFY(programmer.serial->isConnected());
    // What the bridge set-up sent.
    QCOMPARE(m_pty->read(1), QByteArray("C"));
}

void tst_AbstractMemoryProgrammer::construction_defaults()
{
    // The argument is the highest device number, not how many there are: 3 allows 0 to 3.
    PageProgrammer programmer(3);
    QCOMPARE(programmer.parent(), nullptr);
    QCOMPARE(programmer.maxDevice, 3);
    QCOMPARE(programmer.baudRate, 9600);
    QCOMPARE(programmer.operation, AbstractMemoryProgrammer::NoOperation);
    // The number itself is checked because owners set the operation from plain numbers; the run
    // table below uses 6 for "none".
    QCOMPARE(int(programmer.operation), 6);
    QCOMPARE(programmer.pageSize, 8);
    QCOMPARE(programmer.rxTimeout, 100);
    QCOMPARE(programmer.rxPollInterval, 10);
    QCOMPARE(programmer.device, 0);
    QCOMPARE(programmer.error, AbstractMemoryProgrammer::NoError);
    QVERIFY(programmer.serial);
    QVERIFY(!programmer.serial->isConnected());
    QVERIFY(programmer.stopwatch.isValid());
}

void tst_AbstractMemoryProgrammer::setDevice_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("device");
    QTest::newRow("lowest") << 0 << 0 << 0;
    QTest::newRow("middle") << 1 << 0 << 1;
    QTest::newRow("highest") << 2 << 0 << 2;
    QTest::newRow("above") << 3 << 2 << 1;
    QTest::newRow("negative") << -1 << 2 << 1;
}

void tst_AbstractMemoryProgrammer::setDevice()
{
    QFETCH(int, number);
    QFETCH(int, result);
    QFETCH(int, device);
    PageProgrammer programmer(2);
    // Starting from device 1 makes a refusal visible: after 3 or -1 the device must still be 1,
    // neither the refused number nor the default 0.
    QCOMPARE(programmer.setDevice(1), AbstractMemoryProgrammer::NoError);
    QCOMPARE(int(programmer.setDevice(number)), result);
    QCOMPARE(programmer.device, device);
}

// Codes 0 and 2 to 4 have no sentence of their own and get the numbered form, just as the unknown
// 42 does.
void tst_AbstractMemoryProgrammer::errorMessage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("success") << 0 << "Error code 0.";
    QTest::newRow("open") << 1 << "Unable to open com port.";
    QTest::newRow("device range") << 2 << "Error code 2.";
    QTest::newRow("first page") << 3 << "Error code 3.";
    QTest::newRow("page range") << 4 << "Error code 4.";
    QTest::newRow("read time-out") << 5 << "Timeout reading memory device.";
    QTest::newRow("busy") << 6 << "Timeout waiting for WIP clear.";
    QTest::newRow("no operation") << 7 << "Flash operation not specified.";
    QTest::newRow("unknown") << 42 << "Error code 42.";
    QTest::newRow("negative") << -3 << "Error code -3.";
    QTest::newRow("largest") << INT_MAX << "Error code 2147483647.";
    QTest::newRow("smallest") << INT_MIN << "Error code -2147483648.";
}

void tst_AbstractMemoryProgrammer::errorMessage()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(AbstractMemoryProgrammer::errorMessage(AbstractMemoryProgrammer::Errors(code)), text);
}

// Only the third and fifth bytes change with the speed. A speed without a command of its own, such
// as 19200 or 0, gets the one for 9600.
void tst_AbstractMemoryProgrammer::uartSpeedCommand_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("38400") << 38400 << bytes("5700B0010050");
    QTest::newRow("57600") << 57600 << bytes("570070010050");
    QTest::newRow("115200") << 115200 << bytes("570030010050");
    QTest::newRow("9600") << 9600 << bytes("5700F0010250");
    QTest::newRow("19200 gives 9600") << 19200 << bytes("5700F0010250");
    QTest::newRow("0 gives 9600") << 0 << bytes("5700F0010250");
}

void tst_AbstractMemoryProgrammer::uartSpeedCommand()
{
    QFETCH(int, speed);
    QFETCH(QByteArray, command);
    // The port is not opened: the command is only built here, and setSpeed() is what sends it.
    PageProgrammer programmer(0);
    QCOMPARE(programmer.SC18IM700SetUartSpeedCommand(speed), command);
}

void tst_AbstractMemoryProgrammer::operationByteRate_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("rate");
    // Bytes per second from milliseconds: 2048 * 1000 / 512 = 4000.
    QTest::newRow("2048 in 512 ms") << 2048 << 512 << 4000;
    QTest::newRow("rounded down") << 1000 << 3 << 333333;
    // Zero elapsed time has to give 0 instead of a division by zero.
    QTest::newRow("no time") << 2048 << 0 << 0;
    QTest::newRow("no data") << 0 << 100 << 0;
    // 4194304 * 1000 is about 4.19 billion, beyond a 32-bit int, although the result, 2097152,
    // fits. The multiplication has to be done in a wider type.
    QTest::newRow("large image") << 4 * 1024 * 1024 << 2000 << 2097152;
}

void tst_AbstractMemoryProgrammer::operationByteRate()
{
    QFETCH(int, size);
    QFETCH(int, elapsed);
    QFETCH(int, rate);
    PageProgrammer programmer(0);
    programmer.data = QByteArray(size, '\x5a');
    programmer.elapsedMs = elapsed;
    QCOMPARE(programmer.operationByteRate(), rate);
}

// A 0 under "ran" means that no operation may run. Numbers 2 and 4 are absent because they are the
// reads, which need the test to answer page by page; they have tests of their own.
void tst_AbstractMemoryProgrammer::start_runsOperationOnWorkerThread_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("ran");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("error");
    QTest::newRow("erase flash") << 1 << 1 << 0 << 0;
    QTest::newRow("write flash") << 3 << 3 << 0 << 0;
    QTest::newRow("write eeprom") << 5 << 5 << 0 << 0;
    // The subclass returns 4, and the run must pass it on unchanged as its error.
    QTest::newRow("operation's own error") << 5 << 5 << 4 << 4;
    QTest::newRow("none") << 6 << 0 << 0 << 7;
    QTest::newRow("zero") << 0 << 0 << 0 << 7;
    QTest::newRow("unknown") << 9 << 0 << 0 << 7;
    QTest::newRow("negative") << -1 << 0 << 0 << 7;
    QTest::newRow("largest") << INT_MAX << 0 << 0 << 7;
}

void tst_AbstractMemoryProgrammer::start_runsOperationOnWorkerThread()
{
    QFETCH(int, operation);
    QFETCH(int, ran);
    QFETCH(int, result);
    QFETCH(int, error);

    auto *programmer = new PageProgrammer(1);
    programmer->portName = PortName;
    programmer->operation = AbstractMemoryProgrammer::Operations(operation);
    programmer->result = AbstractMemoryProgrammer::Errors(result);
    programmer->data = QByteArray("payload");
    {
        // The inner block ends the ProgrammerRun before the programmer it refers to is deleted at
        // the end of the test.
        ProgrammerRun run(programmer);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), WaitMs);
        QCOMPARE(run.finishedCount, 1);
        // The operation runs on the worker, yet the finished signal has to arrive on the thread
        // that started the run.
        QCOMPARE(run.finishedOn, QThread::currentThread());
        QCOMPARE(run.messages, QStringList{PortName + " Opened."});
    }
    QCOMPARE(int(programmer->error), error);
    QCOMPARE(programmer->ran, ran ? QList<int>{ran} : QList<int>());
    if (ran) {
        QVERIFY(programmer->ranOn);
        QVERIFY(programmer->ranOn != QThread::currentThread());
    }
    // Holds for the rows without a valid operation too: the port is opened and the bridge set up
    // first, and only then is the operation number refused with error 7.
    QCOMPARE(programmer->bridgeConfigured, 1);
    QVERIFY(programmer->serial->isConnected());
    QVERIFY(programmer->elapsedMs > 0);
    const QByteArray sent = ran == AbstractMemoryProgrammer::WriteFlashOperation ? QByteArray("Cpayload") : QByteArray("C");
    QCOMPARE(m_pty->read(sent.size()), sent);
    delete programmer;
}

// Seven bytes wait on the line before the opening. The two of the greeting go without a word; the
// other five, 73 74 61 6C 65, must be named in the drain message.
void tst_AbstractMemoryProgrammer::start_openPortOnce_configuresLineAndFlushes()
{
    termios tio;
    QVERIFY(m_pty->settings(&tio));
    // A speed other than the expected one, so that the 9600 found later can only come from the
    // opening.
    cfsetospeed(&tio, B1200);
    cfsetispeed(&tio, B1200);
    QVERIFY(m_pty->setSettings(tio));
    // Left over from the product link, then the bridge's greeting: the opening drops both.
    QVERIFY(m_pty->write("staleOK"));

    auto *programmer = new PageProgrammer(0);
    programmer->portName = PortName;
    programmer->operation = AbstractMemoryProgrammer::ReadEepromOperation;
    programmer->rxTimeout = PatientRxTimeoutMs;
    programmer->pageSize = 4;
    {
        ProgrammerRun run(programmer);
        run.start();
        // No page range was set, so the request is for page 0, and its zero byte is why the length
        // is given. Seeing the request also proves that the opening is over: the line speed can be
        // checked, and the reply written next is not drained with the leftovers.
        QCOMPARE(m_pty->read(3, WaitMs), QByteArray("CR\x00", 3));
        QVERIFY(m_pty->settings(&tio));
        QCOMPARE(cfgetospeed(&tio), speed_t(B9600));
        QVERIFY(m_pty->write("page"));
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), WaitMs);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(programmer->data, QByteArray("page"));
        // What was not the greeting is logged with the drain.
        QCOMPARE(run.messages, (QStringList{PortName + ": 5 bytes left on the line before the run, drained: 7374616C65",
                                            PortName + " Opened."}));

        // Second run: the port is still open, so no opening, no bridge set-up, no message.
        run.messages.clear();
        programmer->firstPage = 5;
        programmer->lastPage = 5;
        run.start();
        // No 'C' before the request this time, since the port was not opened again.
        QCOMPARE(m_pty->read(2, WaitMs), QByteArray("R\x05"));
        QVERIFY(m_pty->write("next"));
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), WaitMs);
        // The count runs on over both runs, while data holds the second page alone because each
        // read starts by clearing it.
        QCOMPARE(run.finishedCount, 2);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(programmer->data, QByteArray("next"));
        QCOMPARE(run.messages, QStringList());
    }
    QCOMPARE(programmer->bridgeConfigured, 1);
    QCOMPARE(programmer->ran, (QList<int>{4, 4}));

    // Attached after both runs, so the only message it can catch is the one the destructor sends
    // when it closes the port.
    QSignalSpy messages(programmer, &AbstractMemoryProgrammer::messageGenerated);
    delete programmer;
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), PortName + " Closed.");
}

void tst_AbstractMemoryProgrammer::start_portMissing_reportsOpenError()
{
    auto *programmer = new PageProgrammer(0);
    programmer->portName = QStringLiteral("/dev/corvane-no-such-tty");
    programmer->operation = AbstractMemoryProgrammer::EraseFlashOperation;
    {
        ProgrammerRun run(programmer);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), WaitMs);
        // A failed opening still ends with the finished signal, so an owner waiting for it is not
        // left hanging; the bridge set-up and the operation are both skipped.
        QCOMPARE(run.finishedCount, 1);
        QCOMPARE(run.messages, QStringList());
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::OpenPortError);
    QCOMPARE(AbstractMemoryProgrammer::errorMessage(programmer->error), QStringLiteral("Unable to open com port."));
    QCOMPARE(programmer->ran, QList<int>());
    QCOMPARE(programmer->bridgeConfigured, 0);
    QVERIFY(!programmer->serial->isConnected());
    delete programmer;
}

void tst_AbstractMemoryProgrammer::start_readsPagesUntilProductStopsAnswering()
{
    auto *programmer = new PageProgrammer(0);
    programmer->portName = PortName;
    programmer->operation = AbstractMemoryProgrammer::ReadFlashOperation;
    programmer->rxTimeout = PatientRxTimeoutMs;
    programmer->traceEnabled = 1;
    programmer->firstPage = 2;
    programmer->lastPage = 4;
    // Just the greeting this time, so the messages start with "Opened." and no drain is logged.
    QVERIFY(m_pty->write("OK"));
    {
        ProgrammerRun run(programmer);
        run.start();
        QCOMPARE(m_pty->read(3, WaitMs), QByteArray("CR\x02", 3));
        QVERIFY(m_pty->write("ABCDEFGH"));
        QCOMPARE(m_pty->read(2, WaitMs), QByteArray("R\x03"));
        // Half a page, then silence.
        QVERIFY(m_pty->write("abcd"));
        // The programmer waits its full 3000 ms for the missing half page before it gives up, so
        // the limit here is 3000 + 5000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), PatientRxTimeoutMs + WaitMs);
        QCOMPARE(run.pages, (QList<QPair<int, int>>{{0, 3}, {1, 3}}));
        QCOMPARE(run.messages, (QStringList{PortName + " Opened.", "Tx [0]: 43", "Tx [0]: 5202",
                                            "Rx [0]: 4142434445464748", "Tx [0]: 5203",
                                            "Rx [0]: Timed Out. Waiting for 8 bytes.  Only got 4\n"}));
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::ReadTimeoutError);
    // Page 2 is kept. The four bytes of page 3 are neither in data nor still waiting on the port,
    // so a later read cannot take them for the start of its reply.
    QCOMPARE(programmer->data, QByteArray("ABCDEFGH"));
    QCOMPARE(programmer->serial->getNbrOfBytes(), 0);
    delete programmer;
}

void tst_AbstractMemoryProgrammer::close_reportsClosedEvenWhenNeverOpened()
{
    PageProgrammer programmer(0);
    programmer.portName = QStringLiteral("COM3");
    QSignalSpy messages(&programmer, &AbstractMemoryProgrammer::messageGenerated);
    programmer.close();
    programmer.close();
    // Counted while the programmer still exists; its destructor closes the port too.
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.at(1).at(0).toString(), QStringLiteral("COM3 Closed."));
    QVERIFY(!programmer.serial->isConnected());
}

// "result" is what comRx() returns and "received" how many bytes reach the target. They differ
// when too few came: 5 of 8 returns 5 but hands over nothing. "left" is 0 in every row, as the
// line is emptied whatever the outcome.
void tst_AbstractMemoryProgrammer::comRx_data()
{
    QTest::addColumn<int>("waiting");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("received");
    QTest::addColumn<int>("left");
    QTest::newRow("exact") << 8 << 8 << 8 << 8 << 0;
    // More than asked for is no reply: nothing is taken, everything dropped.
    QTest::newRow("more waiting") << 10 << 8 << 0 << 0 << 0;
    QTest::newRow("fewer") << 5 << 8 << 5 << 0 << 0;
    QTest::newRow("nothing") << 0 << 8 << 0 << 0 << 0;
    QTest::newRow("beyond buffer") << 70 << 65 << 0 << 0 << 0;
    QTest::newRow("beyond buffer, exact") << 65 << 65 << 65 << 65 << 0;
    QTest::newRow("beyond buffer, fewer") << 40 << 65 << 40 << 0 << 0;
}

void tst_AbstractMemoryProgrammer::comRx()
{
    QFETCH(int, waiting);
    QFETCH(int, count);
    QFETCH(int, result);
    QFETCH(int, received);
    QFETCH(int, left);

    PageProgrammer programmer(0);
    openDirectly(programmer);
    QByteArray incoming;
    for (int i = 0; i < waiting; ++i)
        incoming.append(char(i));
    QVERIFY(m_pty->write(incoming));
    // Waiting until all bytes have reached the port makes the row depend on comRx() alone and not
    // on how fast the terminal delivers.
    QTRY_COMPARE(programmer.serial->getNbrOfBytes(), waiting);

    QSignalSpy messages(&programmer, &AbstractMemoryProgrammer::messageGenerated);
    // The old content shows that the target is cleared even when nothing is handed over: left(0)
    // is an empty array.
    QByteArray target("old");
    QCOMPARE(programmer.comRx(&target, count), result);
    QCOMPARE(target, incoming.left(received));
    QCOMPARE(programmer.serial->getNbrOfBytes(), left);
    // Traces are off by default.
    QCOMPARE(messages.count(), 0);
}

void tst_AbstractMemoryProgrammer::comRx_zeroPollInterval_stillTimesOut()
{
    PageProgrammer programmer(0);
    openDirectly(programmer);
    // A wait that only added up its poll intervals would stay at 0 and never reach the 20 ms.
    programmer.rxPollInterval = 0;
    programmer.rxTimeout = 20;
    QVERIFY(m_pty->write("xy"));
    QTRY_COMPARE(programmer.serial->getNbrOfBytes(), 2);
    QByteArray target;
    QCOMPARE(programmer.comRx(&target, 4), 2);
    QVERIFY(target.isEmpty());
    // The "xy" of the failed read must be gone by now; with those two still waiting, six bytes
    // would count as too many and the read would return 0.
    QVERIFY(m_pty->write("wxyz"));
    QTRY_COMPARE(programmer.serial->getNbrOfBytes(), 4);
    QCOMPARE(programmer.comRx(&target, 4), 4);
    QCOMPARE(target, QByteArray("wxyz"));
}

void tst_AbstractMemoryProgrammer::comTx_sendsAndTraces()
{
    PageProgrammer programmer(2);
    openDirectly(programmer);
    // A device other than the default 0, so that the number in the trace's brackets is seen to
    // follow the setting.
    QCOMPARE(programmer.setDevice(2), AbstractMemoryProgrammer::NoError);
    QSignalSpy messages(&programmer, &AbstractMemoryProgrammer::messageGenerated);

    programmer.comTx(bytes("00ab"));
    QCOMPARE(m_pty->read(2), bytes("00ab"));
    QCOMPARE(messages.count(), 0);

    // Tracing adds a message with the bytes in upper-case hex; what goes out on the line stays the
    // same.
    programmer.traceEnabled = 1;
    programmer.comTx(bytes("0a1bff"));
    QCOMPARE(m_pty->read(3), bytes("0a1bff"));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Tx [2]: 0A1BFF"));
}

void tst_AbstractMemoryProgrammer::setSpeed_switchesBridgeThenLine_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<uint>("lineSpeed");
    QTest::addColumn<QByteArray>("command");
    // The line speed is a termios constant, not the number 38400, and both sides are cast to uint
    // so that QCOMPARE sees one type.
    QTest::newRow("38400") << 38400 << uint(B38400) << bytes("5700B0010050");
    QTest::newRow("115200") << 115200 << uint(B115200) << bytes("570030010050");
    // The bridge falls back to 9600 while the computer's side takes the speed asked for.
    QTest::newRow("19200") << 19200 << uint(B19200) << bytes("5700F0010250");
}

void tst_AbstractMemoryProgrammer::setSpeed_switchesBridgeThenLine()
{
    QFETCH(int, speed);
    QFETCH(uint, lineSpeed);
    QFETCH(QByteArray, command);

    PageProgrammer programmer(0);
    openDirectly(programmer);
    programmer.setSpeed(speed);
    // A pseudo-terminal carries bytes unchanged whatever speed is set, so the command can be read
    // after the line has already switched.
    QCOMPARE(m_pty->read(command.size()), command);
    termios tio;
    QVERIFY(m_pty->settings(&tio));
    QCOMPARE(uint(cfgetospeed(&tio)), lineSpeed);
    // setSpeed() changes the line but not the configured baudRate, which stays at its default.
    QCOMPARE(programmer.baudRate, 9600);
}

CORVANE_TEST_MAIN(tst_AbstractMemoryProgrammer)
#include "tst_abstractmemoryprogrammer.moc"
