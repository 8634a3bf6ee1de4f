/*
 * Runs the VA17-001 flash programmer against a simulated product and checks the bytes it sends,
 * what ends up in the flashes and the error it finishes with. init starts a new simulator for each
 * test; a test with a run sets the programmer's public fields, lets ProgrammerRun start it and
 * waits for the end. The simulator records what it receives, so whole runs can be compared: bridge
 * set-up, speed frames, program mode on, the operation, program mode off and back to 9600 baud.
 * The port stays open between runs of one programmer, and the set-up frame is sent only after
 * opening.
 */
#ifndef Q_MOC_RUN
#include "productdataheader.h"
#include "productsim.h"
#include "programmerrun.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "tserial.h"
#include "va17001flashprogrammer.h"
#include "va17001model.h"

#include <QSignalSpy>
#endif

namespace {
constexpr int Va17Port = 7;
// Must name the same port as Va17Port: the simulator is started with the number, the programmer
// opens the name.
const QString Va17PortName = QStringLiteral("COM7");
// The limit for a whole run, well above the programmer's own time-outs, so that a failing run ends
// with its own error first.
constexpr int Va17WaitMs = 30000;
// The owner's setting for a loaded test machine; the product answers in a few ms.
constexpr int Va17RxTimeoutMs = 1000;
// Flash busy times far below the real part's, so that erases and writes take little time.
constexpr qint64 Va17PageProgramUs = 300;
constexpr qint64 Va17ChipEraseUs = 3000;
// The message header's place in a flash.
constexpr int HeaderAddress = 0x7FC00;
// Slave-select lines of flashes 0-2, the simulated flashes' addresses.
constexpr quint8 Va17Flashes[] = {0x01, 0x02, 0x04};

using Errors = AbstractMemoryProgrammer::Errors;

// fromHex skips characters that are not hex digits, so the frames can be grouped with spaces.
QByteArray hexVa17(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Byte i is seed + 7 * i, cut to 8 bits: seed 0x21 gives 21, 28, 2F. As 7 is odd, 256 bytes in a
// row all differ and a shift by a few bytes shows; after 256 bytes the pattern starts again.
QByteArray patternVa17(int seed, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(seed + 7 * i));
    return bytes;
}

// The bridge set-up that follows the opening, and the speed frames of 9600 baud.
const QByteArray OpenFrames = hexVa17("57 04 4F 02 FF 03 56 50");
// The I2C speed frame, then the UART one, both as in the 9600 row of uartSpeed_data. A read or
// write sends them before program mode and again at its end.
const QByteArray SlowFrames = hexVa17("57 07 13 08 13 50  57 00 F0 01 02 50");
// The on and off frames differ only in bit 0, the program mode pin: 0E drives it low, 0F lets it
// go high again.
const QByteArray ProgramModeOn = hexVa17("4F 0E 50");
const QByteArray ProgramModeOff = hexVa17("4F 0F 50");
} // namespace

class tst_Va17001FlashProgrammer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction_defaults();
    void frames_data();
    void frames();
    void uartSpeed_data();
    void uartSpeed();
    void setDevice_outOfRangeKeepsDevice();
    void errorMessage_data();
    void errorMessage();

    void image_unitWithHeaderPotentiometersAndErasedFlashes();
    void start_asConstructed_opensAndEndsWithNoOperation();
    void read_requestsPagesByteForByte_data();
    void read_requestsPagesByteForByte();
    void read_byteBesideAReply_failsTheRead_data();
    void read_byteBesideAReply_failsTheRead();
    void read_badRangeRefusedBeforeSending_data();
    void read_badRangeRefusedBeforeSending();
    void write_headerOfDevice1_twoPagesThenReadBackAndErase();
    void write_300Bytes_writesOnePage();
    void paced_eraseWriteRead_switchingSpeeds();
    void failure_leavesProgramModeAndSlowLink_data();
    void failure_leavesProgramModeAndSlowLink();
    void busyFlash_pollsUntilWriteTimeout();
    void slowestFlash_erasesAndProgramsWithinTheDataFilesLimit();

private:
    // The caller owns the programmer and deletes it, after the ProgrammerRun that points to it has
    // gone.
    Va17001FlashProgrammer *newProgrammer();
    // Runs one start() and waits for its end.
    void run(ProgrammerRun &run);

    // Created in init and deleted in cleanup, so each test has its own flashes, received bytes and
    // port.
    CorvaneTest::ProgramFolder *m_folder = nullptr;
    ProductSim *m_sim = nullptr;
};

void tst_Va17001FlashProgrammer::init()
{
    m_folder = new CorvaneTest::ProgramFolder;
    m_sim = new ProductSim;
    QVERIFY2(m_sim->loadImage(QStringLiteral(VA17001_IMAGE_DIR "/va17-001.json")), qPrintable(m_sim->errorString()));
    m_sim->setFlashBusyTimes(Va17PageProgramUs, Va17ChipEraseUs);
    // The usual delivery here; a test that needs another sets it before its first run.
    m_sim->setDelivery(ProductSim::Pieces);
    QVERIFY2(m_sim->start(m_folder->path(), Va17Port), qPrintable(m_sim->errorString()));
}

void tst_Va17001FlashProgrammer::cleanup()
{
    // The simulator was started in the folder, so it goes first.
    delete m_sim;
    m_sim = nullptr;
    delete m_folder;
    m_folder = nullptr;
}

Va17001FlashProgrammer *tst_Va17001FlashProgrammer::newProgrammer()
{
    auto *programmer = new Va17001FlashProgrammer;
    programmer->portName = Va17PortName;
    programmer->rxTimeout = Va17RxTimeoutMs;
    return programmer;
}

// Runs the event loop until the end is reported. After a time-out only this helper returns, and
// the test goes on with its own checks. The same ProgrammerRun may be started again, as the tests
// with several steps do.
void tst_Va17001FlashProgrammer::run(ProgrammerRun &run)
{
    run.start();
    QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), Va17WaitMs);
}

void tst_Va17001FlashProgrammer::construction_defaults()
{
    Va17001FlashProgrammer programmer;
    QCOMPARE(programmer.parent(), nullptr);
    // 4 is the operation that does nothing: start_asConstructed_opensAndEndsWithNoOperation shows
    // such a run ending in NoOperationError.
    QCOMPARE(int(programmer.operation), 4);
    QCOMPARE(programmer.maxDevice, 2);
    // In milliseconds. slowestFlash_erasesAndProgramsWithinTheDataFilesLimit replaces it with the
    // model's value.
    QCOMPARE(programmer.writeTimeout, 5000);
    QCOMPARE(programmer.baudRate, 9600);
    QCOMPARE(programmer.pageSize, 8);
    QCOMPARE(programmer.firstPage, 0);
    QCOMPARE(programmer.lastPage, 0);
    QCOMPARE(programmer.device, 0);
}

// Each flash has one address bit: 1, 2 and 4 for devices 0, 1 and 2. The select byte clears bit 0,
// program mode, and bit device + 1: 8C clears bits 0 and 1, 8A bits 0 and 2, 86 bits 0 and 3.
// Selecting a flash therefore does not leave program mode.
void tst_Va17001FlashProgrammer::frames_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("spiBusAddress");
    QTest::addColumn<QByteArray>("writeEnable");
    QTest::addColumn<QByteArray>("chipSelect");
    QTest::addColumn<QByteArray>("readStatus");
    QTest::newRow("device 0") << 0 << 0x01 << hexVa17("53 58 02 01 06 50") << hexVa17("4F 8C 50")
                              << hexVa17("53 58 03 01 05 00 50 53 59 02 50");
    QTest::newRow("device 1") << 1 << 0x02 << hexVa17("53 58 02 02 06 50") << hexVa17("4F 8A 50")
                              << hexVa17("53 58 03 02 05 00 50 53 59 02 50");
    QTest::newRow("device 2") << 2 << 0x04 << hexVa17("53 58 02 04 06 50") << hexVa17("4F 86 50")
                              << hexVa17("53 58 03 04 05 00 50 53 59 02 50");
}

void tst_Va17001FlashProgrammer::frames()
{
    QFETCH(int, device);
    Va17001FlashProgrammer programmer;
    QCOMPARE(programmer.setDevice(device), AbstractMemoryProgrammer::NoError);
    QTEST(int(Va17001FlashProgrammer::flashSpiBusAddress(device)), "spiBusAddress");
    QTEST(programmer.flashWriteEnable(), "writeEnable");
    QTEST(programmer.flashChipSelect(), "chipSelect");
    QTEST(programmer.flashReadStatusRegister(), "readStatus");
    // Numbers outside 0 to 2 give address 0, which selects no flash, as each flash needs its bit
    // set.
    QCOMPARE(int(Va17001FlashProgrammer::flashSpiBusAddress(3)), 0);
    QCOMPARE(int(Va17001FlashProgrammer::flashSpiBusAddress(-1)), 0);
}

// The two frames are chosen apart. 19200 has no UART setting of its own and gets the 9600 frame,
// but its I2C frame is the fast one, since that depends only on the speed being above 9600.
void tst_Va17001FlashProgrammer::uartSpeed_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<QByteArray>("uart");
    QTest::addColumn<QByteArray>("i2c");
    QTest::newRow("9600") << 9600 << hexVa17("57 00 F0 01 02 50") << hexVa17("57 07 13 08 13 50");
    QTest::newRow("19200 is 9600") << 19200 << hexVa17("57 00 F0 01 02 50") << hexVa17("57 07 05 08 05 50");
    QTest::newRow("38400") << 38400 << hexVa17("57 00 B0 01 00 50") << hexVa17("57 07 05 08 05 50");
    QTest::newRow("57600") << 57600 << hexVa17("57 00 70 01 00 50") << hexVa17("57 07 05 08 05 50");
    QTest::newRow("115200") << 115200 << hexVa17("57 00 30 01 00 50") << hexVa17("57 07 05 08 05 50");
    QTest::newRow("460800") << 460800 << hexVa17("57 00 00 01 00 50") << hexVa17("57 07 05 08 05 50");
}

void tst_Va17001FlashProgrammer::uartSpeed()
{
    QFETCH(int, baud);
    Va17001FlashProgrammer programmer;
    QTEST(programmer.flashUartSpeed(baud), "uart");
    QTEST(programmer.flashI2cBusSpeed(baud > 9600), "i2c");
}

// maxDevice is 2, so 3 is the first number refused, and the device chosen before must stay.
// Otherwise a later erase or write could go to another flash.
void tst_Va17001FlashProgrammer::setDevice_outOfRangeKeepsDevice()
{
    Va17001FlashProgrammer programmer;
    QCOMPARE(programmer.setDevice(1), AbstractMemoryProgrammer::NoError);
    QVERIFY(programmer.setDevice(3) != AbstractMemoryProgrammer::NoError);
    QCOMPARE(programmer.device, 1);
}

// The codes are written as numbers, which also fixes the values behind the Errors names. Codes 3,
// 4 and 9 have no text of their own and show only the number.
void tst_Va17001FlashProgrammer::errorMessage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("open") << 1 << "Unable to open com port.";
    QTest::newRow("first page") << 3 << "Error code 3.";
    QTest::newRow("page range") << 4 << "Error code 4.";
    QTest::newRow("reply") << 5 << "Timeout reading from VA17.";
    QTest::newRow("busy") << 6 << "Timeout waiting for WIP clear.";
    QTest::newRow("no operation") << 7 << "Flash operation not specified.";
    QTest::newRow("other") << 9 << "Error code 9.";
}

void tst_Va17001FlashProgrammer::errorMessage()
{
    QFETCH(int, code);
    QTEST(Va17001FlashProgrammer::errorMessage(Errors(code)), "text");
}

void tst_Va17001FlashProgrammer::image_unitWithHeaderPotentiometersAndErasedFlashes()
{
    ProductDataHeader header;
    QVERIFY(header.setData(m_sim->readMemory(0, 0xA0, 0, 56)));
    QCOMPARE(header.model(), QStringLiteral("VA17-001"));
    QCOMPARE(header.buildConfiguration(), QStringLiteral("A"));
    // A header of zeros could pass the comparison below with 0 on both sides, so the CRC must not
    // be 0.
    QVERIFY(header.headerCrc() != 0);
    QCOMPARE(header.headerCrc(), header.calculatedHeaderCrc());
    for (const quint8 potentiometer : {0xA2, 0xA4, 0xA6})
        QCOMPARE(m_sim->readMemory(0, potentiometer, 0, 4).size(), 4);
    // Each flash holds 512 KB, so HeaderAddress, 0x7FC00, begins its last 1024 bytes. Later tests
    // rely on the erased FF to tell that a byte was not written.
    for (const quint8 flash : Va17Flashes)
        QVERIFY(m_sim->readMemory(0, flash, 0, 512 * 1024) == QByteArray(512 * 1024, char(0xFF)));
    // GPIO 3 is flash 2's chip select here, not a bus select.
    QCOMPARE(m_sim->selectedBus(), 0);
}

// The missing operation is noticed only after the port is open and the bridge set up, so the three
// opening messages and OpenFrames come out, and nothing more.
void tst_Va17001FlashProgrammer::start_asConstructed_opensAndEndsWithNoOperation()
{
    Va17001FlashProgrammer *programmer = newProgrammer();
    {
        // The inner block ends the ProgrammerRun before the programmer it watches is deleted.
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
        QCOMPARE(programmerRun.messages,
                 (QStringList{Va17PortName + " Opened.", "Va17001FlashProgrammer::open().",
                              "Configuring SC18IM700 Internal Registers."}));
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoOperationError);
    QCOMPARE(Va17001FlashProgrammer::errorMessage(programmer->error), QStringLiteral("Flash operation not specified."));
    // The simulator may still be taking in bytes when the run has ended, so the comparison is
    // repeated until it fits or times out.
    QTRY_COMPARE(m_sim->received(), OpenFrames);
    // The set-up puts GPIO 0-3 into open drain and every pin high: no program mode.
    QCOMPARE(m_sim->gpioPins() & 0x0F, 0x0F);
    delete programmer;
}

void tst_Va17001FlashProgrammer::read_requestsPagesByteForByte_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QByteArray>("requests");

    // A page starts at page * pageSize: 65408 * 8 = 0x7FC00, sent as 07 FC 00. 0D counts the 13
    // bytes up to the closing 50: the flash address, the command, three address bytes and 8 of FF,
    // one sent for each byte wanted. 0C asks for 12 bytes back, as 4 come in while the command and
    // address go out, before the 8 of data.
    QTest::newRow("header page of device 0")
        << 0 << 65408 << 65409 << 8 << hexVa17("53 58 0D 01 03 07 FC 00 FFFFFFFFFFFFFFFF 50  53 59 0C 50");
    // lastPage is the page after the last one read: 0 to 3 reads pages 0, 1 and 2.
    QTest::newRow("pages 0 to 2 of device 2")
        << 2 << 0 << 3 << 8
        << hexVa17("53 58 0D 04 03 00 00 00 FFFFFFFFFFFFFFFF 50  53 59 0C 50"
                   "53 58 0D 04 03 00 00 08 FFFFFFFFFFFFFFFF 50  53 59 0C 50"
                   "53 58 0D 04 03 00 00 10 FFFFFFFFFFFFFFFF 50  53 59 0C 50");
    // An empty range is no error. The run still sets the speed and switches program mode on and
    // off, with no page request between.
    QTest::newRow("no page: 10 to 10") << 1 << 10 << 10 << 8 << QByteArray();
    // Pages 20124 and 20125 of 26 bytes: from 7FBD8h and 7FBF2h, the second into the header.
    QTest::newRow("pages of 26 bytes into the header")
        << 1 << 20124 << 20126 << 26
        << hexVa17("53 58 1F 02 03 07 FB D8") + QByteArray(26, char(0xFF)) + hexVa17("50 53 59 1E 50")
               + hexVa17("53 58 1F 02 03 07 FB F2") + QByteArray(26, char(0xFF)) + hexVa17("50 53 59 1E 50");
}

void tst_Va17001FlashProgrammer::read_requestsPagesByteForByte()
{
    QFETCH(int, device);
    QFETCH(int, firstPage);
    QFETCH(int, lastPage);
    QFETCH(int, pageSize);
    QFETCH(QByteArray, requests);
    const quint8 flash = Va17Flashes[device];
    // Data that differs from byte to byte, so that a read from a wrong address does not match by
    // chance.
    QVERIFY(m_sim->writeMemory(0, flash, 0, patternVa17(device, 64)));
    // 128 bytes from 0x7FBC0 to 0x7FC3F, half of them in front of the header, which cover both the
    // 26-byte pages and the header page.
    QVERIFY(m_sim->writeMemory(0, flash, HeaderAddress - 64, patternVa17(0x40, 128)));

    Va17001FlashProgrammer *programmer = newProgrammer();
    programmer->operation = AbstractMemoryProgrammer::ReadFlashOperation;
    QCOMPARE(programmer->setDevice(device), AbstractMemoryProgrammer::NoError);
    programmer->firstPage = firstPage;
    programmer->lastPage = lastPage;
    programmer->pageSize = pageSize;
    const int pages = lastPage - firstPage;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
        QCOMPARE(programmerRun.pages.size(), pages);
        if (pages > 0)
            QCOMPARE(programmerRun.pages.last(), qMakePair(pages, pages));
        // The first three messages are those of the opening, checked in
        // start_asConstructed_opensAndEndsWithNoOperation.
        QCOMPARE(programmerRun.messages.mid(3),
                 (QStringList{QStringLiteral("Reading %1 bytes in %2 byte sized pages at 9600 baud...").arg(pages * pageSize).arg(pageSize),
                              "Setting baudrate.", "Setting <program mode> GPIO pin Lo on the I2CBusMaster.",
                              "Reading pages...", "Setting <program mode> GPIO pin Hi on the I2CBusMaster.",
                              "Setting baudrate."}));
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
    // Compares with the simulator's own memory, so the 4 leading bytes of each reply must have
    // been cut off before the pages were joined.
    QCOMPARE(programmer->data, m_sim->readMemory(0, flash, firstPage * pageSize, pages * pageSize));
    QTRY_COMPARE(m_sim->received(), OpenFrames + SlowFrames + ProgramModeOn + requests + ProgramModeOff + SlowFrames);
    QCOMPARE(m_sim->bridgeBaudRate(), 9600);
    delete programmer;
}

void tst_Va17001FlashProgrammer::read_byteBesideAReply_failsTheRead_data()
{
    QTest::addColumn<ProductSim::Fault>("fault");
    // The greeting is the first reply, page 0's the second.
    QTest::addColumn<int>("afterReplies");
    // The number says how many replies pass before the fault: 1 lets the greeting through and hits
    // page 0, 4 lets the greeting and pages 0 to 2 through and hits page 3, the last one.
    QTest::newRow("stray after the first page") << ProductSim::Stray << 1;
    QTest::newRow("stray after a middle page") << ProductSim::Stray << 2;
    QTest::newRow("stray after the last page") << ProductSim::Stray << 4;
    QTest::newRow("byte inside the first page") << ProductSim::Insert << 1;
}

void tst_Va17001FlashProgrammer::read_byteBesideAReply_failsTheRead()
{
    // The pages are requested back to back, each after the last reply: a byte that trails any
    // of them shifts what follows, and the read must not end as a success.
    QFETCH(ProductSim::Fault, fault);
    QFETCH(int, afterReplies);
    m_sim->setDelivery(ProductSim::Fast);
    QVERIFY(m_sim->writeMemory(0, Va17Flashes[0], 0, patternVa17(0x30, 64)));
    m_sim->injectFault(fault, afterReplies);
    Va17001FlashProgrammer *programmer = newProgrammer();
    // A loaded machine may hold the product's next byte back as long as a reply.
    programmer->quietHostMs = Va17RxTimeoutMs;
    programmer->operation = AbstractMemoryProgrammer::ReadFlashOperation;
    programmer->firstPage = 0;
    // Pages 0 to 3, so the fault after four replies falls on the last page, where no later reply
    // would show the shift.
    programmer->lastPage = 4;
    programmer->pageSize = 8;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
    }
    // Makes sure that the fault took place, so the error below is its result.
    QCOMPARE(m_sim->faultLog().size(), 1);
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::ReadTimeoutError);
    delete programmer;
}

// Error 3 is for the first page alone, 4 for a bad last page or page size. The range 5 to 4 is
// refused, while 10 to 10 in the read test is merely empty. 196 bytes with the 4 of command and
// address make a transfer of 200, which has to be refused.
void tst_Va17001FlashProgrammer::read_badRangeRefusedBeforeSending_data()
{
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("error");
    QTest::newRow("first page below 0") << -1 << 2 << 8 << 3;
    QTest::newRow("last page below 0") << 0 << -1 << 8 << 4;
    QTest::newRow("last page below first") << 5 << 4 << 8 << 4;
    QTest::newRow("page size 0") << 0 << 1 << 0 << 4;
    QTest::newRow("page beyond the SPI bridge's buffer") << 0 << 1 << 196 << 4;
}

void tst_Va17001FlashProgrammer::read_badRangeRefusedBeforeSending()
{
    QFETCH(int, firstPage);
    QFETCH(int, lastPage);
    QFETCH(int, pageSize);
    QFETCH(int, error);
    Va17001FlashProgrammer *programmer = newProgrammer();
    programmer->operation = AbstractMemoryProgrammer::ReadFlashOperation;
    programmer->firstPage = firstPage;
    programmer->lastPage = lastPage;
    programmer->pageSize = pageSize;
    // A mark that must survive: a refused read leaves the data field as it was.
    programmer->data = "old";
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
        // Only the opening messages: the range is checked after the port is opened but before the
        // speed or program mode is touched.
        QCOMPARE(programmerRun.messages.size(), 3);
    }
    QCOMPARE(int(programmer->error), error);
    QCOMPARE(programmer->data, QByteArray("old"));
    QTRY_COMPARE(m_sim->received(), OpenFrames);
    delete programmer;
}

void tst_Va17001FlashProgrammer::write_headerOfDevice1_twoPagesThenReadBackAndErase()
{
    const QByteArray written = patternVa17(0x21, 512);
    // Two bytes far from the pages written, so that the erase at the end can be seen to clear the
    // whole chip.
    QVERIFY(m_sim->writeMemory(0, Va17Flashes[1], 0, hexVa17("0102")));
    Va17001FlashProgrammer *programmer = newProgrammer();
    QCOMPARE(programmer->setDevice(1), AbstractMemoryProgrammer::NoError);
    {
        ProgrammerRun programmerRun(programmer);
        programmer->operation = AbstractMemoryProgrammer::WriteFlashOperation;
        // Writes always use pages of 256 bytes, whatever pageSize says, so this is page 2044.
        // lastPage is not set: the number of pages comes from the data, 512 / 256 = 2.
        programmer->firstPage = HeaderAddress / 256;
        programmer->data = written;
        run(programmerRun);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(programmerRun.pages, (QList<QPair<int, int>>{{1, 2}, {2, 2}}));
        QVERIFY(programmerRun.messages.contains("Writing 512 bytes in 256 byte sized pages at 9600 baud..."));
        QCOMPARE(m_sim->readMemory(0, Va17Flashes[1], HeaderAddress, 512), written);
        // The byte behind the second page and the same address in flash 0 must still be erased, so
        // the write neither ran on nor reached another device.
        QCOMPARE(m_sim->readMemory(0, Va17Flashes[1], HeaderAddress + 512, 1), hexVa17("FF"));
        QCOMPARE(m_sim->readMemory(0, Va17Flashes[0], HeaderAddress, 1), hexVa17("FF"));
        // The last frames have to arrive before the received bytes are copied for the comparisons
        // below.
        QTRY_VERIFY(m_sim->received().endsWith(ProgramModeOff + SlowFrames));
        const QByteArray sent = m_sim->received();
        // A page goes out in transfers of 8 data bytes. The first also carries the command and
        // address, so its count is 0D; those that follow have only 08 in front of the data, so
        // theirs is 09.
        const QByteArray firstPage = OpenFrames + SlowFrames + ProgramModeOn + hexVa17("53 58 02 02 06 50  4F 8A 50")
                                     + hexVa17("53 58 0D 02 02 07 FC 00") + written.left(8) + hexVa17("50")
                                     + hexVa17("53 58 09 08") + written.mid(8, 8) + hexVa17("50");
        QCOMPARE(sent.left(firstPage.size()), firstPage);
        // Every page needs its own write enable and chip select, then its own address, here 07 FD
        // 00.
        const QByteArray secondPage = hexVa17("53 58 02 02 06 50  4F 8A 50  53 58 0D 02 02 07 FD 00") + written.mid(256, 8);
        QCOMPARE(sent.count(secondPage), 1);

        // Read back across the two pages.
        programmer->operation = AbstractMemoryProgrammer::ReadFlashOperation;
        programmer->pageSize = 16;
        // 0x7FD00 / 16 - 1 is page 32719, so two pages of 16 read 0x7FCF0 to 0x7FD0F: the last 16
        // bytes of the first page written and the first 16 of the second, entries 240 to 271 of
        // the data.
        programmer->firstPage = (HeaderAddress + 256) / 16 - 1;
        programmer->lastPage = programmer->firstPage + 2;
        run(programmerRun);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(programmer->data, written.mid(240, 32));

        // Pages, messages and received bytes of the earlier runs are dropped, so the exact
        // comparisons below see the erase alone.
        programmerRun.pages.clear();
        programmerRun.messages.clear();
        m_sim->clearReceived();
        programmer->operation = AbstractMemoryProgrammer::EraseFlashOperation;
        run(programmerRun);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(programmerRun.pages, (QList<QPair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
        QCOMPARE(programmerRun.messages, QStringList{"Erasing Device 1..."});
        // The erase begins with program mode, without speed frames in front, and sends its own
        // write enable before the erase command. The first status request follows at once.
        const QByteArray erase = ProgramModeOn + hexVa17("53 58 02 02 06 50  53 58 02 02 C7 50");
        QTRY_VERIFY(m_sim->received().endsWith(ProgramModeOff));
        QVERIFY(m_sim->received().startsWith(erase + hexVa17("53 58 03 02 05 00 50 53 59 02 50")));
    }
    QCOMPARE(m_sim->readMemory(0, Va17Flashes[1], HeaderAddress, 512), QByteArray(512, char(0xFF)));
    QCOMPARE(m_sim->readMemory(0, Va17Flashes[1], 0, 2), hexVa17("FFFF"));
    // Three runs, one opening: the port is kept open from run to run.
    QCOMPARE(m_sim->openCount(), 1);
    delete programmer;
}

void tst_Va17001FlashProgrammer::write_300Bytes_writesOnePage()
{
    // The last 44 bytes are all A5, a run that the pattern before them cannot contain, so any of
    // them sent would be found.
    const QByteArray written = patternVa17(0x05, 256) + QByteArray(44, char(0xA5));
    Va17001FlashProgrammer *programmer = newProgrammer();
    QCOMPARE(programmer->setDevice(2), AbstractMemoryProgrammer::NoError);
    programmer->operation = AbstractMemoryProgrammer::WriteFlashOperation;
    programmer->firstPage = 3;
    programmer->data = written;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
        // 300 / 256 gives one whole page; the remaining 44 bytes are not written and no error is
        // raised.
        QCOMPARE(programmerRun.pages, (QList<QPair<int, int>>{{1, 1}}));
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
    QCOMPARE(m_sim->readMemory(0, Va17Flashes[2], 0x300, 256), written.left(256));
    QCOMPARE(m_sim->readMemory(0, Va17Flashes[2], 0x400, 44), QByteArray(44, char(0xFF)));
    QTRY_VERIFY(m_sim->received().endsWith(ProgramModeOff + SlowFrames));
    // One write enable, 32 transfers of the page, nothing of the last 44 bytes.
    const QByteArray sent = m_sim->received();
    QCOMPARE(sent.count(hexVa17("53 58 02 04 06 50")), 1);
    // 256 / 8 = 32 transfers, of which the first carries the address and has another count,
    // leaving 31 of this form.
    QCOMPARE(sent.count(hexVa17("53 58 09 08")), 31);
    QVERIFY(!sent.contains(QByteArray(8, char(0xA5))));
    delete programmer;
}

// The one paced run: erase, a page written at 115200 baud and read back at 460800, each side
// following the speed changes.
void tst_Va17001FlashProgrammer::paced_eraseWriteRead_switchingSpeeds()
{
    m_sim->setDelivery(ProductSim::Paced);
    // A programmed byte in the page used below, so the erase has something to clear.
    QVERIFY(m_sim->writeMemory(0, Va17Flashes[0], 0x100, hexVa17("00")));
    const QByteArray written = patternVa17(0x60, 256);
    Va17001FlashProgrammer *programmer = newProgrammer();
    {
        ProgrammerRun programmerRun(programmer);
        programmer->operation = AbstractMemoryProgrammer::EraseFlashOperation;
        run(programmerRun);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(m_sim->readMemory(0, Va17Flashes[0], 0x100, 1), hexVa17("FF"));

        programmer->operation = AbstractMemoryProgrammer::WriteFlashOperation;
        programmer->baudRate = 115200;
        programmer->firstPage = 1;
        programmer->data = written;
        run(programmerRun);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QVERIFY(programmerRun.messages.contains("Writing 256 bytes in 256 byte sized pages at 115200 baud..."));
        QCOMPARE(m_sim->readMemory(0, Va17Flashes[0], 0x100, 256), written);
        // Both speed frames of the 115200 row, the I2C one first. The bridge changes its speed on
        // the second, and the programmer has to follow before it sends more.
        QVERIFY(m_sim->received().contains(hexVa17("57 07 05 08 05 50  57 00 30 01 00 50")));

        programmer->operation = AbstractMemoryProgrammer::ReadFlashOperation;
        programmer->baudRate = 460800;
        programmer->pageSize = 16;
        // 0x1F0 / 16 is page 31, and two pages reach from 0x1F0 to 0x20F: the last 16 bytes
        // written and 16 still erased behind them.
        programmer->firstPage = 0x1F0 / 16;
        programmer->lastPage = 0x1F0 / 16 + 2;
        run(programmerRun);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(programmer->data, written.right(16) + QByteArray(16, char(0xFF)));
        QVERIFY(m_sim->received().contains(hexVa17("57 07 05 08 05 50  57 00 00 01 00 50")));
    }
    QCOMPARE(m_sim->bridgeBaudRate(), 9600);
    QCOMPARE(programmer->serial->getRate(), 9600);
    // No byte may have crossed at a speed the other side was not set to; the order of the frames
    // and the port's own change decides that.
    QCOMPARE(m_sim->counters().garbledBytes, qint64(0));
    delete programmer;
}

// Operations 1, 2 and 3 are erase, read and write. A flash kept busy ends in error 6, a missing or
// short reply in 5, whichever operation was running.
void tst_Va17001FlashProgrammer::failure_leavesProgramModeAndSlowLink_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("baudRate");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("error");
    QTest::newRow("write, flash kept busy") << 3 << 115200 << "busy" << 6;
    QTest::newRow("erase, flash kept busy") << 1 << 9600 << "busy" << 6;
    QTest::newRow("read, reply a byte short") << 2 << 460800 << "drop" << 5;
    QTest::newRow("erase, silent product") << 1 << 9600 << "silence" << 5;
    QTest::newRow("read, silent product") << 2 << 9600 << "silence" << 5;
}

void tst_Va17001FlashProgrammer::failure_leavesProgramModeAndSlowLink()
{
    QFETCH(int, operation);
    QFETCH(int, baudRate);
    QFETCH(QString, failure);
    QFETCH(int, error);
    m_sim->setDelivery(ProductSim::Fast);
    Va17001FlashProgrammer *programmer = newProgrammer();
    // Shorter than in newProgrammer, because each of these rows has to wait for a time-out to run
    // out.
    programmer->rxTimeout = 300;
    programmer->writeTimeout = 200;
    programmer->operation = AbstractMemoryProgrammer::Operations(operation);
    programmer->baudRate = baudRate;
    // One set of fields for all the rows: the read uses pages 0 and 1, the write the 256 bytes of
    // data, and the erase neither.
    programmer->firstPage = 0;
    programmer->lastPage = 2;
    programmer->data = patternVa17(1, 256);
    QCOMPARE(programmer->setDevice(2), AbstractMemoryProgrammer::NoError);
    if (failure == "busy")
        QVERIFY(m_sim->holdFlashBusy(0, Va17Flashes[2], true));
    // The greeting passes, then the first reply is hit.
    else if (failure == "drop")
        m_sim->injectFault(ProductSim::Drop, 1);
    else
        m_sim->injectFault(ProductSim::Silence, 1);
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
    }
    QCOMPARE(int(programmer->error), error);
    // Byte 0 still reads as erased, so the write to the busy flash changed nothing there.
    QCOMPARE(m_sim->readMemory(0, Va17Flashes[2], 0, 1), hexVa17("FF"));
    // Program mode off, both sides back at 9600.
    QTRY_VERIFY(m_sim->received().endsWith(ProgramModeOff + SlowFrames));
    QCOMPARE(programmer->serial->getRate(), 9600);
    // The faults are lifted before the product is asked again, as a silent one could not show that
    // the link still works.
    m_sim->clearFaults();
    QVERIFY(m_sim->holdFlashBusy(0, Va17Flashes[2], false));
    if (failure != "silence") {
        QCOMPARE(m_sim->gpioPins() & 0x01, 0x01);
        QCOMPARE(m_sim->bridgeBaudRate(), 9600);
    }
    // The product answers at 9600 on the same open port: its UART speed registers.
    programmer->comTx(hexVa17("52 00 01 50"));
    QByteArray reply;
    // F0 and 02 are the values the 9600 frame writes to registers 0 and 1. Reading them over the
    // same port shows that both ends agree on the speed after the failure.
    QCOMPARE(programmer->comRx(&reply, 2), 2);
    QCOMPARE(reply, hexVa17("F0 02"));
    QCOMPARE(m_sim->openCount(), 1);
    delete programmer;
}

// Without time to wait, one look at a busy flash ends the erase.
void tst_Va17001FlashProgrammer::busyFlash_pollsUntilWriteTimeout()
{
    m_sim->setDelivery(ProductSim::Fast);
    QVERIFY(m_sim->holdFlashBusy(0, Va17Flashes[0], true));
    Va17001FlashProgrammer *programmer = newProgrammer();
    // With a limit of 0 the status must still be read once before the time is checked; the count
    // below allows exactly one request.
    programmer->writeTimeout = 0;
    programmer->operation = AbstractMemoryProgrammer::EraseFlashOperation;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::WipTimeoutError);
    QTRY_VERIFY(m_sim->received().endsWith(ProgramModeOff + SlowFrames));
    QCOMPARE(m_sim->received().count(hexVa17("53 58 03 01 05 00 50 53 59 02 50")), 1);
    delete programmer;
}

// A flash that takes its longest chip erase and page program finishes within the time the
// product's data file gives the programmer (the 5 s it gave before ended such an erase as busy).
void tst_Va17001FlashProgrammer::slowestFlash_erasesAndProgramsWithinTheDataFilesLimit()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/va17001/va17001.dat")));
    // Built only for flashWriteTimeout, which the data file installed above supplies; the
    // programmer itself does not use the model.
    Va17001Model model;
    model.afterCreated();
    m_sim->setFlashBusyTimesMaximum();
    m_sim->setDelivery(ProductSim::Fast);
    Va17001FlashProgrammer *programmer = newProgrammer();
    programmer->writeTimeout = model.flashWriteTimeout;
    QCOMPARE(programmer->setDevice(1), AbstractMemoryProgrammer::NoError);
    // Something to erase, so that reading FF afterwards shows that the long erase was really
    // waited for.
    QVERIFY(m_sim->writeMemory(0, Va17Flashes[1], 0, patternVa17(3, 16)));
    {
        ProgrammerRun programmerRun(programmer);
        programmer->operation = AbstractMemoryProgrammer::EraseFlashOperation;
        run(programmerRun);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(m_sim->readMemory(0, Va17Flashes[1], 0, 16), QByteArray(16, '\xFF'));
        // The write follows in the same ProgrammerRun and succeeds only if the flash has finished
        // erasing, so it also checks that the first run did not end early.
        programmer->operation = AbstractMemoryProgrammer::WriteFlashOperation;
        programmer->firstPage = 0;
        programmer->data = patternVa17(9, 256);
        run(programmerRun);
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(m_sim->readMemory(0, Va17Flashes[1], 0, 256), patternVa17(9, 256));
    }
    delete programmer;
}

CORVANE_TEST_MAIN(tst_Va17001FlashProgrammer)
#include "tst_va17001flashprogrammer.moc"
