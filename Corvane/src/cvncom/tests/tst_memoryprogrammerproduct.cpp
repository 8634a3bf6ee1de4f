/*
 * Runs a small EEPROM programmer on a worker thread against a simulated product and compares what
 * it read or wrote with the product's own memory. Before each test two simulated EEPROMs are
 * filled with different known bytes and the product is started on the port. A test then sets
 * operation, page range and speed on a programmer, hands it to a run object and waits until that
 * reports done. Results come back in the programmer's public fields, while port messages and page
 * progress gather in the run object. The fault tests disturb one chosen reply of the product and
 * expect the read to stop there with a time-out error.
 */
#ifndef Q_MOC_RUN
#include "abstractmemoryprogrammer.h"
#include "productsim.h"
#include "programmerrun.h"
#include "sc18im700.h"
#include "testmain.h"
#include "tserial.h"

#include <QThread>
#include <QSignalSpy>
#endif

namespace {

// The product is started by this number and the programmer opens the port by the name below, so
// the two have to change together.
constexpr int ProgrammerPort = 6;
const QString ProgrammerPortName = QStringLiteral("COM6");
// Device number -> EEPROM address on bus 0.
constexpr quint8 Eeproms[] = {0xA0, 0xA4};
// Spent once per page written: the three pages of the write test cost 135 ms.
constexpr unsigned long PageWriteWaitMs = 45;
// An upper bound only: the waits return as soon as the run is done, so a passing test does not pay
// for it.
constexpr int ProgrammerWaitMs = 10000;
// The owner's setting for a loaded test machine; the product answers in a few ms.
constexpr int RxTimeoutMs = 1000;

// Byte i is seed + 3 * i, cut to eight bits: pattern(0, 8) is 00 03 06 09 0C 0F 12 15. As 3 and
// 256 share no factor, 256 bytes in a row all differ, and data from a wrong address shows up. The
// tail of a pattern is a pattern too: from offset 24, seed 0 continues as seed 72.
QByteArray pattern(int seed, int count)
{
    QByteArray b;
    for (int i = 0; i < count; ++i)
        b.append(char(seed + 3 * i));
    return b;
}

// A product's EEPROM programmer in miniature: pages of the selected CAT24AA02 through the
// bridge's I2C framing, optionally at a higher UART speed.
class EepromProgrammer : public AbstractMemoryProgrammer
{
public:
    EepromProgrammer() : AbstractMemoryProgrammer(1) {}

    // Speed for the page transfers; a value other than baudRate makes the run switch before its
    // first page.
    int runSpeed = 9600;
    // Counts the calls, so that a test can tell that a second run on the open port did not
    // configure the bridge again.
    int bridgeConfigured = 0;

protected:
    void configureBridge() override { ++bridgeConfigured; }

    // Stops at the first page that comes back short and leaves the whole pages before it in data.
    // Old contents are cleared first, so after a failure data holds bytes of this run alone.
    Errors readEeprom() override
    {
        useRunSpeed();
        data.clear();
        for (int page = firstPage; page <= lastPage; ++page) {
            // Sent before the transfer, so a page that then fails is counted as well. The number
            // starts at 0 whatever the first page is: pages 2-5 give (0, 4) to (3, 4).
            emit pageNumberChanged(page - firstPage, lastPage - firstPage + 1);
            // The memory address has to fit one byte: with 8-byte pages, page 31 gives 248, while
            // page 32 would wrap to 0.
            comTx(SC18IM700::readExternalDeviceCommands(Eeproms[device], quint8(page * pageSize),
                                                        quint8(pageSize)));
            QByteArray bytes;
            // Leaving before the append keeps a partial page out of data.
            if (comRx(&bytes, pageSize) < pageSize)
                return ReadTimeoutError;
            data += bytes;
        }
        return NoError;
    }

    // Expects data to start with the bytes of firstPage and to hold a full page for each page up
    // to lastPage. No reply is read back, so NoError says that the commands were handed over, not
    // that the memory holds the bytes.
    Errors writeEeprom() override
    {
        useRunSpeed();
        for (int page = firstPage; page <= lastPage; ++page) {
            emit pageNumberChanged(page - firstPage, lastPage - firstPage + 1);
            // The offset counts from firstPage, not from page 0: for pages 4-6, page 5 takes bytes
            // 8-15 of data and goes to address 40.
            const QByteArray bytes = data.mid((page - firstPage) * pageSize, pageSize);
            // The address byte goes in front of the page's bytes in the same transfer, so page 4
            // is sent as 0x20 followed by its eight bytes.
            comTx(SC18IM700::writeExternalDeviceCommands(Eeproms[device],
                                                         char(page * pageSize) + bytes));
            // As the products' programmers do: the page's write cycle before the next.
            QThread::msleep(PageWriteWaitMs);
        }
        return NoError;
    }

private:
    // Called at the start of every read and write, because baudRate is found back at 9600 after a
    // run and a later run has to switch again.
    void useRunSpeed()
    {
        if (runSpeed != baudRate)
            setSpeed(runSpeed);
    }
};

} // namespace

// The programmer base against the simulated product, run on a worker thread as its owner runs it.
class tst_MemoryProgrammerProduct : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each data row, so a fault or a write in one
    // row does not reach the next.
    void init();
    void cleanup();

    void readEeprom_pagesOfSelectedDevice_data();
    void readEeprom_pagesOfSelectedDevice();
    void writeThenRead_portStaysOpenBetweenRuns();
    void setSpeed_bothSidesFollow_data();
    void setSpeed_bothSidesFollow();
    void faults_endInReadTimeout_data();
    void faults_endInReadTimeout();
    void lateGreeting_notReadAsPageData_data();
    void lateGreeting_notReadAsPageData();
    void moreBytesThanAsked_isAFault_data();
    void moreBytesThanAsked_isAFault();
    void close_releasesPortToProduct();

private:
    EepromProgrammer *newProgrammer();

    // The simulated product is started on this folder's path, so the folder has to outlive it.
    CorvaneTest::ProgramFolder *m_folder = nullptr;
    ProductSim *m_sim = nullptr;
};

void tst_MemoryProgrammerProduct::init()
{
    m_folder = new CorvaneTest::ProgramFolder;
    m_sim = new ProductSim;
    for (int i = 0; i < 2; ++i) {
        // Both memories are in place and filled before the product starts, so the first request
        // already finds them.
        QVERIFY(m_sim->addDevice(0, QStringLiteral("CAT24AA02"), Eeproms[i]));
        // Device 1 starts at 0x40 where device 0 starts at 0, so the two differ by 0x40 at every
        // address and a read from the wrong device cannot match.
        QVERIFY(m_sim->writeMemory(0, Eeproms[i], 0, pattern(i * 0x40, 256)));
    }
    QVERIFY2(m_sim->start(m_folder->path(), ProgrammerPort), qPrintable(m_sim->errorString()));
}

void tst_MemoryProgrammerProduct::cleanup()
{
    // The product goes before the folder it was started on.
    delete m_sim;
    m_sim = nullptr;
    delete m_folder;
    m_folder = nullptr;
}

// The caller deletes the programmer, after the run object that uses it is gone. Operation and
// pages are left for the test to set.
EepromProgrammer *tst_MemoryProgrammerProduct::newProgrammer()
{
    auto *programmer = new EepromProgrammer;
    programmer->portName = ProgrammerPortName;
    programmer->rxTimeout = RxTimeoutMs;
    return programmer;
}

void tst_MemoryProgrammerProduct::readEeprom_pagesOfSelectedDevice_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("lastPage");
    // Page ranges include both ends: 2-5 is four pages, 32 bytes from address 16.
    QTest::newRow("device 0, pages 2-5") << 0 << 2 << 5;
    QTest::newRow("device 1, page 0") << 1 << 0 << 0;
    // Pages 30 and 31 start at 240 and 248 and reach the last byte of the 256-byte memory.
    QTest::newRow("device 1, last pages") << 1 << 30 << 31;
}

void tst_MemoryProgrammerProduct::readEeprom_pagesOfSelectedDevice()
{
    QFETCH(int, device);
    QFETCH(int, firstPage);
    QFETCH(int, lastPage);

    EepromProgrammer *programmer = newProgrammer();
    programmer->operation = AbstractMemoryProgrammer::ReadEepromOperation;
    // Selected before the run, since readEeprom() takes the bus address from Eeproms[device].
    QCOMPARE(programmer->setDevice(device), AbstractMemoryProgrammer::NoError);
    programmer->firstPage = firstPage;
    programmer->lastPage = lastPage;
    const int pages = lastPage - firstPage + 1;
    {
        // The block ends the run object before the results are examined and the programmer is
        // deleted.
        ProgrammerRun run(programmer);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), ProgrammerWaitMs);
        QCOMPARE(run.messages, QStringList{ProgrammerPortName + " Opened."});
        QCOMPARE(run.pages.size(), pages);
        // The last page reported is one below the count: (3, 4) for pages 2-5.
        QCOMPARE(run.pages.last(), qMakePair(pages - 1, pages));
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
    QCOMPARE(programmer->data, m_sim->readMemory(0, Eeproms[device], firstPage * 8, pages * 8));
    QCOMPARE(programmer->bridgeConfigured, 1);
    // The greeting that answered the opening was flushed, not read as page data.
    QCOMPARE(m_sim->openCount(), 1);
    // A failed check leaves the test here, so the division below does not meet a zero. The rate is
    // a whole number: 32 bytes in 50 ms would give 640 bytes per second.
    QVERIFY(programmer->elapsedMs > 0);
    QCOMPARE(programmer->operationByteRate(), pages * 8 * 1000 / programmer->elapsedMs);
    delete programmer;
}

// One run object is started twice, a write and then a read, and the port must be opened and the
// bridge configured just once for both.
void tst_MemoryProgrammerProduct::writeThenRead_portStaysOpenBetweenRuns()
{
    EepromProgrammer *programmer = newProgrammer();
    const QByteArray written = pattern(0x11, 24);
    {
        ProgrammerRun run(programmer);
        programmer->operation = AbstractMemoryProgrammer::WriteEepromOperation;
        programmer->firstPage = 4;
        programmer->lastPage = 6;
        programmer->data = written;
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), ProgrammerWaitMs);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        // Retried, because the write returns without an answer from the product and the last page
        // may still be on its way. Pages 4-6 are addresses 32-55.
        QTRY_COMPARE(m_sim->readMemory(0, Eeproms[0], 32, 24), written);
        // The neighbours are untouched.
        QCOMPARE(m_sim->readMemory(0, Eeproms[0], 24, 8), pattern(24 * 3, 8));
        // Byte n of device 0 began as 3 * n, so page 3 still starts with 72 and page 7 with 168.
        QCOMPARE(m_sim->readMemory(0, Eeproms[0], 56, 8), pattern(56 * 3, 8));

        programmer->operation = AbstractMemoryProgrammer::ReadEepromOperation;
        // Emptied so that the comparison after the second run proves the read, not what the write
        // left behind.
        programmer->data.clear();
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), ProgrammerWaitMs);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(programmer->data, written);
        // The list spans both starts, so a second opening would have added a second line.
        QCOMPARE(run.messages, QStringList{ProgrammerPortName + " Opened."});
    }
    QCOMPARE(m_sim->openCount(), 1);
    QCOMPARE(programmer->bridgeConfigured, 1);
    delete programmer;
}

void tst_MemoryProgrammerProduct::setSpeed_bothSidesFollow_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("38400") << 38400;
    QTest::newRow("57600") << 57600;
    QTest::newRow("115200") << 115200;
}

void tst_MemoryProgrammerProduct::setSpeed_bothSidesFollow()
{
    QFETCH(int, speed);
    EepromProgrammer *programmer = newProgrammer();
    programmer->operation = AbstractMemoryProgrammer::ReadEepromOperation;
    programmer->runSpeed = speed;
    programmer->firstPage = 8;
    programmer->lastPage = 11;
    {
        ProgrammerRun run(programmer);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), ProgrammerWaitMs);
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
    QCOMPARE(programmer->data, m_sim->readMemory(0, Eeproms[0], 64, 32));
    // The bridge keeps the new speed after the run, while the programmer's own baudRate is back at
    // 9600.
    QCOMPARE(m_sim->bridgeBaudRate(), speed);
    QCOMPARE(m_sim->counters().garbledBytes, qint64(0));
    QCOMPARE(programmer->baudRate, 9600);
    delete programmer;
}

void tst_MemoryProgrammerProduct::faults_endInReadTimeout_data()
{
    QTest::addColumn<ProductSim::Fault>("fault");
    QTest::addColumn<QString>("trace");
    // One byte lost leaves 7 of the page's 8, silence leaves none; both have to end in the same
    // error.
    QTest::newRow("drop") << ProductSim::Drop << "Rx [0]: Timed Out. Waiting for 8 bytes.  Only got 7\n";
    QTest::newRow("silence") << ProductSim::Silence << "Rx [0]: Timed Out. Waiting for 8 bytes.  Only got 0\n";
}

void tst_MemoryProgrammerProduct::faults_endInReadTimeout()
{
    QFETCH(ProductSim::Fault, fault);
    QFETCH(QString, trace);

    m_sim->setFast(true);
    EepromProgrammer *programmer = newProgrammer();
    // Shorter than usual, because this test waits the whole time-out.
    programmer->rxTimeout = 200;
    programmer->traceEnabled = 1;
    programmer->operation = AbstractMemoryProgrammer::ReadEepromOperation;
    programmer->firstPage = 0;
    programmer->lastPage = 3;
    // The greeting and the first page pass; the second page is hit.
    m_sim->injectFault(fault, 2);
    {
        ProgrammerRun run(programmer);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), ProgrammerWaitMs);
        // The opening, then one Tx and one Rx line for each of the two pages tried.
        QCOMPARE(run.messages.size(), 5);
        QCOMPARE(run.messages.at(0), ProgrammerPortName + " Opened.");
        // Start byte 53 ('S'), device A0, one byte to write, memory address 00; page 1 differs in
        // its address, 08.
        QVERIFY(run.messages.at(1).startsWith("Tx [0]: 53A00100"));
        QCOMPARE(run.messages.at(2), "Rx [0]: " + QString::fromLatin1(pattern(0, 8).toHex().toUpper()));
        QVERIFY(run.messages.at(3).startsWith("Tx [0]: 53A00108"));
        QCOMPARE(run.messages.at(4), trace);
        // Page 1 was announced before its read failed; pages 2 and 3 were not tried.
        QCOMPARE(run.pages.size(), 2);
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::ReadTimeoutError);
    QCOMPARE(AbstractMemoryProgrammer::errorMessage(programmer->error), QStringLiteral("Timeout reading memory device."));
    QCOMPARE(programmer->data, pattern(0, 8));
    // The bytes of the broken reply must not wait in the buffer, where a later read would take
    // them for its own.
    QCOMPARE(programmer->serial->getNbrOfBytes(), 0);
    delete programmer;
}

void tst_MemoryProgrammerProduct::lateGreeting_notReadAsPageData_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("atByte");
    // The opening waits 200 ms in all before it flushes; the greeting comes later.
    QTest::newRow("greeting late") << int(ProductSim::Delay) << -1;
    QTest::newRow("greeting split") << int(ProductSim::Split) << 1;
}

void tst_MemoryProgrammerProduct::lateGreeting_notReadAsPageData()
{
    QFETCH(int, fault);
    QFETCH(int, atByte);
    constexpr int LateMs = 300;
    m_sim->setFast(false);
    // No reply passes first, so the greeting itself is hit; 300 ms puts it behind the 200 ms of
    // the opening.
    m_sim->injectFault(ProductSim::Fault(fault), 0, atByte, LateMs);
    EepromProgrammer *programmer = newProgrammer();
    programmer->operation = AbstractMemoryProgrammer::ReadEepromOperation;
    programmer->firstPage = 0;
    programmer->lastPage = 3;
    {
        ProgrammerRun run(programmer);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), ProgrammerWaitMs);
    }
    // Without this the test would also pass if the fault had not happened.
    QCOMPARE(m_sim->counters().injected[fault], 1);
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
    QCOMPARE(programmer->data, m_sim->readMemory(0, Eeproms[0], 0, 32));
    QCOMPARE(programmer->serial->getNbrOfBytes(), 0);
    delete programmer;
}

void tst_MemoryProgrammerProduct::moreBytesThanAsked_isAFault_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("afterReplies");
    // Replies: the greeting, then one per page (pages 0-3).
    QTest::newRow("last page twice a byte, paced") << int(ProductSim::Paced) << int(ProductSim::Duplicate) << 4;
    QTest::newRow("last page with a stray byte after, paced") << int(ProductSim::Paced) << int(ProductSim::Stray) << 4;
    QTest::newRow("page 1 with a byte inserted, pieces") << int(ProductSim::Pieces) << int(ProductSim::Insert) << 2;
    QTest::newRow("last page twice a byte, fast") << int(ProductSim::Fast) << int(ProductSim::Duplicate) << 4;
}

void tst_MemoryProgrammerProduct::moreBytesThanAsked_isAFault()
{
    QFETCH(int, delivery);
    QFETCH(int, fault);
    QFETCH(int, afterReplies);
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    m_sim->injectFault(ProductSim::Fault(fault), afterReplies);
    EepromProgrammer *programmer = newProgrammer();
    // A loaded machine may hold the product's next byte back as long as a reply.
    programmer->quietHostMs = RxTimeoutMs;
    programmer->traceEnabled = 1;
    programmer->operation = AbstractMemoryProgrammer::ReadEepromOperation;
    programmer->firstPage = 0;
    programmer->lastPage = 3;
    // The greeting is reply 1 and page 0 reply 2, so after 4 replies page 3 is hit and after 2
    // replies page 1.
    const int faultyPage = afterReplies - 1;
    {
        ProgrammerRun run(programmer);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), ProgrammerWaitMs);
        // Each of these faults adds one byte to an 8-byte page. The whole reply is dropped, as
        // nothing tells which byte is the extra one.
        QCOMPARE(run.messages.last(), QStringLiteral("Rx [0]: 9 bytes came where 8 were asked for; all dropped.\n"));
        QCOMPARE(run.pages.size(), faultyPage + 1);
    }
    QCOMPARE(m_sim->counters().injected[fault], 1);
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::ReadTimeoutError);
    // The pages before the faulty one stay: 24 bytes when page 3 is hit, 8 when page 1 is.
    QCOMPARE(programmer->data, m_sim->readMemory(0, Eeproms[0], 0, faultyPage * 8));
    QCOMPARE(programmer->serial->getNbrOfBytes(), 0);
    delete programmer;
}

void tst_MemoryProgrammerProduct::close_releasesPortToProduct()
{
    QSignalSpy closed(m_sim, &ProductSim::portClosed);
    EepromProgrammer *programmer = newProgrammer();
    // A run without an operation still opens the port, which is all this test needs, and reports
    // NoOperationError.
    programmer->operation = AbstractMemoryProgrammer::NoOperation;
    {
        ProgrammerRun run(programmer);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), ProgrammerWaitMs);
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoOperationError);
    QTRY_VERIFY(m_sim->isPortOpen());

    // Created after the run, so the opening message is not counted.
    QSignalSpy messages(programmer, &AbstractMemoryProgrammer::messageGenerated);
    programmer->close();
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), ProgrammerPortName + " Closed.");
    QVERIFY(closed.wait());
    QVERIFY(!programmer->serial->isConnected());
    delete programmer;
}

// The test class is declared in this source file, so moc's output has to be included below it.
CORVANE_TEST_MAIN(tst_MemoryProgrammerProduct)
#include "tst_memoryprogrammerproduct.moc"
