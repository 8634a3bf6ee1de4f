#ifndef Q_MOC_RUN
#include "productsim.h"
#include "programmerrun.h"
#include "simfaults.h"
#include "testmain.h"
#include "vch3001flashprogrammer.h"

#include <memory>
#endif

namespace {
constexpr int Vch3ProgrammerPort = 8;
const QString Vch3ProgrammerPortName = QStringLiteral("COM8");
constexpr int Vch3ProgrammerWaitMs = 30000;
// The owner's setting for a loaded test machine; the product answers in a few ms.
constexpr int Vch3ProgrammerRxTimeoutMs = 1000;
constexpr quint8 Vch3HeaderEeprom = 0xA0;
// The bridge's slave-select lines of the Commands and Pots memories.
constexpr quint8 Vch3Memories[] = {0x01, 0x02};

using Errors = AbstractMemoryProgrammer::Errors;

QByteArray vch3Pattern(int seed, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(seed + 11 * i));
    return bytes;
}

const QByteArray Vch3DataSetUp = QByteArray::fromHex("57 02 57 04 FE 50");
const QByteArray Vch3DataEnd = QByteArray::fromHex("4F FF 50");
} // namespace

class tst_Vch3001FlashProgrammer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction_defaults();
    void headerRead_pacedPagesFromTheEeprom();
    void headerWrite_fivePagesLandBehindTheProductHeader();
    void dataWrite_landsInTheMemoryAndReadsBack_data();
    void dataWrite_landsInTheMemoryAndReadsBack();
    void read_pageReplyFaults_data();
    void read_pageReplyFaults();
    void read_lateReplyNeverLandsInAnotherPage_data();
    void read_lateReplyNeverLandsInAnotherPage();
    void read_readingsThatNeverAgree_failTheRead();
    void read_replyComingTwice_neverTakenForTheNextPage_data();
    void read_replyComingTwice_neverTakenForTheNextPage();
    void read_tagComingTwice_nextTagLost_neverTakenForThePage();
    void read_repliesLost_laterPagesAskedOnce_data();
    void read_repliesLost_laterPagesAskedOnce();
    void range_refusedBeforeSending_data();
    void range_refusedBeforeSending();

private:
    Vch3001FlashProgrammer *newProgrammer(AbstractMemoryProgrammer::Operations operation, int device, int first, int last);
    void run(ProgrammerRun &run);

    CorvaneTest::ProgramFolder *m_folder = nullptr;
    ProductSim *m_sim = nullptr;
};

void tst_Vch3001FlashProgrammer::init()
{
    m_folder = new CorvaneTest::ProgramFolder;
    m_sim = new ProductSim;
    const QString image = QFINDTESTDATA("../../../../../tools/productsim/images/vch3-001.json");
    QVERIFY2(m_sim->loadImage(image), qPrintable(m_sim->errorString()));
    m_sim->setDelivery(ProductSim::Pieces);
    QVERIFY2(m_sim->start(m_folder->path(), Vch3ProgrammerPort), qPrintable(m_sim->errorString()));
}

void tst_Vch3001FlashProgrammer::cleanup()
{
    delete m_sim;
    m_sim = nullptr;
    delete m_folder;
    m_folder = nullptr;
}

Vch3001FlashProgrammer *tst_Vch3001FlashProgrammer::newProgrammer(AbstractMemoryProgrammer::Operations operation,
                                                                  int device, int first, int last)
{
    auto *programmer = new Vch3001FlashProgrammer;
    programmer->portName = Vch3ProgrammerPortName;
    programmer->rxTimeout = Vch3ProgrammerRxTimeoutMs;
    programmer->operation = operation;
    programmer->setDevice(device);
    programmer->firstPage = first;
    programmer->lastPage = last;
    return programmer;
}

void tst_Vch3001FlashProgrammer::run(ProgrammerRun &run)
{
    run.start();
    QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), Vch3ProgrammerWaitMs);
}

void tst_Vch3001FlashProgrammer::construction_defaults()
{
    Vch3001FlashProgrammer programmer;
    QCOMPARE(programmer.parent(), nullptr);
    QCOMPARE(programmer.maxDevice, 1);
    QCOMPARE(programmer.setDevice(1), AbstractMemoryProgrammer::NoError);
    QVERIFY(programmer.setDevice(2) != AbstractMemoryProgrammer::NoError);
    QCOMPARE(programmer.device, 1);
    QCOMPARE(programmer.writeTimeout, 5000);
    QCOMPARE(programmer.pageSize, 8);
    QCOMPARE(programmer.baudRate, 9600);
}

void tst_Vch3001FlashProgrammer::headerRead_pacedPagesFromTheEeprom()
{
    m_sim->setDelivery(ProductSim::Paced);
    const QByteArray stored = m_sim->readMemory(0, Vch3HeaderEeprom, 64, 40);
    Vch3001FlashProgrammer *programmer = newProgrammer(AbstractMemoryProgrammer::ReadEepromOperation, 0, 8, 12);
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
        QVERIFY(programmerRun.messages.contains("Reading Pages 8 - 12 (40 bytes) in 8 byte pages at 9600 baud..."));
        QCOMPARE(programmerRun.pages,
                 (QList<QPair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
        QCOMPARE(programmerRun.finishedCount, 1);
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
    QCOMPARE(programmer->data, stored);
    // Each page read between the write of its tag and the tag's read-back.
    QByteArray requests;
    char tag = 0;
    for (const char address : {0x40, 0x48, 0x50, 0x58, 0x60}) {
        tag = char(tag + Vch3001FlashProgrammer::TagStep);
        requests += QByteArray::fromHex("57 09") + tag + 'P' + QByteArray::fromHex("53 A0 01") + address
                    + QByteArray::fromHex("53 A1 08 50 52 09 50");
    }
    QTRY_COMPARE(m_sim->received().toHex(' '), requests.toHex(' '));
    QVERIFY(requests.startsWith(QByteArray::fromHex("57 09 02 50 53 A0 01 40 53 A1 08 50 52 09 50")));
    delete programmer;
}

void tst_Vch3001FlashProgrammer::headerWrite_fivePagesLandBehindTheProductHeader()
{
    const QByteArray productHeader = m_sim->readMemory(0, Vch3HeaderEeprom, 0, 112);
    const QByteArray header = vch3Pattern(0x21, 36);
    Vch3001FlashProgrammer *programmer = newProgrammer(AbstractMemoryProgrammer::WriteEepromOperation, 1, 14, 18);
    programmer->data = header;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
        QVERIFY(programmerRun.messages.contains("Writing Pages 14 - 18 (36 bytes) in 8 byte sized pages at 9600 baud..."));
        QCOMPARE(programmerRun.pages.size(), 5);
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
    QTRY_COMPARE(m_sim->readMemory(0, Vch3HeaderEeprom, 112, 36), header);
    QCOMPARE(m_sim->readMemory(0, Vch3HeaderEeprom, 0, 112), productHeader);
    const QList<ProductSim::I2cWrite> writes = m_sim->i2cWrites();
    QCOMPARE(writes.size(), 5);
    QByteArray sent;
    for (int page = 0; page < 5; ++page) {
        const QByteArray bytes = char(112 + 8 * page) + header.mid(8 * page, 8);
        QCOMPARE(bytes.size(), page < 4 ? 9 : 5);
        sent += QByteArray::fromHex("53 A0") + char(bytes.size()) + bytes + 'P';
    }
    QCOMPARE(m_sim->received(), sent);
    delete programmer;
}

void tst_Vch3001FlashProgrammer::dataWrite_landsInTheMemoryAndReadsBack_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("lastPage");
    QTest::newRow("Commands, pages 0-4") << 0 << 4;
    QTest::newRow("Pots, all 16 pages") << 1 << 15;
}

void tst_Vch3001FlashProgrammer::dataWrite_landsInTheMemoryAndReadsBack()
{
    QFETCH(int, device);
    QFETCH(int, lastPage);
    const int bytes = (lastPage + 1) * 8;
    const QByteArray data = vch3Pattern(device + 3, bytes);
    Vch3001FlashProgrammer *programmer = newProgrammer(AbstractMemoryProgrammer::WriteFlashOperation, device, 0, lastPage);
    programmer->data = data;
    // One thread for the write and the read after it, as the product keeps one.
    auto programmerRun = std::make_unique<ProgrammerRun>(programmer);
    run(*programmerRun);
    QCOMPARE(programmerRun->pages.size(), lastPage + 1);
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
    QTRY_VERIFY(m_sim->received().endsWith(Vch3DataEnd));
    const QByteArray sent = m_sim->received();
    QVERIFY(sent.startsWith(Vch3DataSetUp));
    const QByteArray function(1, char(device + 1));
    // Page 3: write enable and the write of its 8 bytes at 0018h in one transmission.
    QVERIFY(sent.contains(QByteArray::fromHex("53 58 02") + function + QByteArray::fromHex("06 50 53 58 0C") + function
                          + QByteArray::fromHex("02 00 18") + data.mid(24, 8) + 'P'));
    QCOMPARE(m_sim->readMemory(0, Vch3Memories[device], 0, bytes), data);
    // The other memory is untouched.
    const QByteArray other = m_sim->readMemory(0, Vch3Memories[1 - device], 0, bytes);
    QVERIFY(other != data.left(other.size()));

    m_sim->clearReceived();
    programmer->operation = AbstractMemoryProgrammer::ReadFlashOperation;
    programmer->data.clear();
    run(*programmerRun);
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
    QCOMPARE(programmer->data, data);
    QTRY_VERIFY(m_sim->received().endsWith(Vch3DataEnd));
    QVERIFY(m_sim->received().contains(QByteArray::fromHex("53 58 0C") + function
                                       + QByteArray::fromHex("03 00 08 FF FF FF FF FF FF FF FF 50 53 59 0B 50")));
    programmerRun.reset();
    delete programmer;
}

void tst_Vch3001FlashProgrammer::read_pageReplyFaults_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("fault");
    // How many times the fault hits: on that many replies of the second page in a row.
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("succeeds");
    const int header = AbstractMemoryProgrammer::ReadEepromOperation;
    const int data = AbstractMemoryProgrammer::ReadFlashOperation;
    const int attempts = Vch3001FlashProgrammer::PageReadAttempts;
    QTest::newRow("header, late once") << header << int(ProductSim::Delay) << 1 << true;
    QTest::newRow("data, late once") << data << int(ProductSim::Delay) << 1 << true;
    QTest::newRow("header, short once") << header << int(ProductSim::Drop) << 1 << true;
    QTest::newRow("data, late on all but the last attempt") << data << int(ProductSim::Delay) << attempts - 1 << true;
    QTest::newRow("header, short on every attempt") << header << int(ProductSim::Drop) << attempts << false;
    QTest::newRow("header, never") << header << int(ProductSim::Silence) << 1 << false;
    QTest::newRow("data, never") << data << int(ProductSim::Silence) << 1 << false;
}

// A page reply that came late or short is asked for again, with the late reply kept out of the
// next one; a page that never comes fails the run.
void tst_Vch3001FlashProgrammer::read_pageReplyFaults()
{
    QFETCH(int, operation);
    QFETCH(int, fault);
    QFETCH(int, hits);
    QFETCH(bool, succeeds);
    constexpr int RxTimeoutMs = 600;
    // Past the receive time-out, within the wait that lets a late reply land (LateReplyTimeouts
    // time-outs from the request): halfway, so that a loaded machine's delays of a few hundred
    // milliseconds on either side change nothing.
    constexpr int LateMs = 2 * RxTimeoutMs;
    static_assert(LateMs < AbstractMemoryProgrammer::LateReplyTimeouts * RxTimeoutMs, "the late reply lands");
    const bool header = operation == AbstractMemoryProgrammer::ReadEepromOperation;
    const int first = header ? 8 : 0;
    const int last = first + 4;
    const QByteArray stored = header ? m_sim->readMemory(0, Vch3HeaderEeprom, 64, 40)
                                     : m_sim->readMemory(0, Vch3Memories[0], 0, 40);
    // The greeting counts as a reply, and each page gives two (its bytes, then its tag): the
    // second page's bytes are hit, and on a retry the next.
    for (int hit = 0; hit < hits; ++hit)
        m_sim->injectFault({SimFaults::Fault(fault), 3 + 2 * hit, -1, fault == ProductSim::Delay ? LateMs : -1});
    Vch3001FlashProgrammer *programmer = newProgrammer(AbstractMemoryProgrammer::Operations(operation), 0, first, last);
    programmer->rxTimeout = RxTimeoutMs;
    QStringList askedAgain;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
        askedAgain = programmerRun.messages.filter(QStringLiteral("asking again"));
        // No page after a failed one is asked for.
        QCOMPARE(programmerRun.pages.size(), succeeds ? 5 : 2);
    }
    const int expectedAgain = succeeds ? hits : Vch3001FlashProgrammer::PageReadAttempts - 1;
    QCOMPARE(askedAgain.size(), expectedAgain);
    for (const QString &text : askedAgain)
        QVERIFY2(text.startsWith(QStringLiteral("Page %1: no whole reply in %2 ms").arg(first + 1).arg(RxTimeoutMs)), qPrintable(text));
    if (succeeds) {
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(programmer->data, stored);
    } else {
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::ReadTimeoutError);
        QCOMPARE(AbstractMemoryProgrammer::errorMessage(programmer->error),
                 QStringLiteral("Timeout reading memory device."));
    }
    delete programmer;
}

void tst_Vch3001FlashProgrammer::read_lateReplyNeverLandsInAnotherPage_data()
{
    // The reply held back, the request (and every byte behind it) held back on the line, or a
    // byte that belongs to nothing behind the reply.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("delivery");
    QTest::addColumn<int>("rxTimeoutMs");
    QTest::addColumn<int>("faultMs");
    // The replies after it late too, each this long.
    QTest::addColumn<QList<int>>("laterMs");
    // Where the read must succeed (the time-out a loaded machine keeps): how many times the
    // page is asked again; -1 where the read may also fail.
    QTest::addColumn<int>("askedAgain");
    const int reply = SimFaults::Delay;
    const int line = SimFaults::CommandDelay;
    const int pieces = ProductSim::Pieces;
    // Each reply apart from the one before it: a late one and the next reply come as two.
    const int packets = ProductSim::Packets;
    const int limit = AbstractMemoryProgrammer::LateReplyTimeouts;
    const QList<int> none;
    QTest::newRow("reply 2.5 late, pieces") << reply << pieces << 100 << 250 << none << -1;
    QTest::newRow("line 2.5 late, pieces") << line << pieces << 100 << 250 << none << -1;
    QTest::newRow("reply 2.5 late, packets") << reply << packets << 100 << 250 << none << -1;
    // Dropped before the page is asked again.
    QTest::newRow("reply 2.5 late, packets, loaded") << reply << packets << 400 << 1000 << none << 1;
    // Taken for the second request's reply, which follows: the third is taken.
    QTest::newRow("reply past the late limit, packets, loaded")
        << reply << packets << 400 << 400 * limit + 200 << none << 2;
    // The first comes while the page is asked again, the second past every wait for it, while
    // the next page's reply is awaited; there the next page's own reply comes right behind it,
    // or apart from it, within its wait.
    QTest::newRow("two replies 3.1 and 4 late, packets") << reply << packets << 100 << 310 << QList<int>{400} << -1;
    QTest::newRow("two replies 3.1 and 4 late, packets, loaded")
        << reply << packets << 400 << 1240 << QList<int>{1600} << -1;
    QTest::newRow("two replies 3.1 and 3.5 late, the next apart, packets, loaded")
        << reply << packets << 400 << 1240 << QList<int>{1400, 300} << -1;
    // Whole replies: the stray byte comes apart from the reply, within a reply's time.
    QTest::newRow("stray byte behind a reply, loaded")
        << int(SimFaults::Stray) << int(ProductSim::Fast) << 400 << 10 << none << 1;
}

// A reply that comes after its request was asked again, or bytes behind a reply, are dropped or
// make the read fail: no page ever holds another page's bytes.
void tst_Vch3001FlashProgrammer::read_lateReplyNeverLandsInAnotherPage()
{
    QFETCH(int, fault);
    QFETCH(int, delivery);
    QFETCH(int, rxTimeoutMs);
    QFETCH(int, faultMs);
    QFETCH(QList<int>, laterMs);
    QFETCH(int, askedAgain);
    constexpr int Pages = 8;
    constexpr int FaultedPage = 3;
    // Every page unlike the others, so that a page read in another's place shows.
    const QByteArray flash = vch3Pattern(0x35, Pages * 8);
    QVERIFY(m_sim->writeMemory(0, Vch3Memories[0], 0, flash));
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    // The greeting is the first reply, and each page gives two (its bytes, then its tag); the
    // bridge set-up is the first frame, and each page sends four (its tag, the memory read, the
    // read-back, the tag's read).
    const int after = fault == SimFaults::CommandDelay ? 1 + 4 * FaultedPage : 1 + 2 * FaultedPage;
    m_sim->injectFault({SimFaults::Fault(fault), after, -1, faultMs});
    for (int i = 0; i < laterMs.size(); ++i)
        m_sim->injectFault({SimFaults::Fault(fault), after + 2 * (1 + i), -1, laterMs.at(i)});
    const std::unique_ptr<Vch3001FlashProgrammer> owner(
        newProgrammer(AbstractMemoryProgrammer::ReadFlashOperation, 0, 0, Pages - 1));
    Vch3001FlashProgrammer *programmer = owner.get();
    programmer->rxTimeout = rxTimeoutMs;
    QStringList again;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
        again = programmerRun.messages.filter(QStringLiteral("asking again"));
    }
    QCOMPARE(m_sim->counters().injected[fault], 1 + laterMs.size());
    if (askedAgain >= 0 || programmer->error == AbstractMemoryProgrammer::NoError) {
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
        QCOMPARE(programmer->data.toHex(' '), flash.toHex(' '));
    } else {
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::ReadTimeoutError);
    }
    if (askedAgain < 0)
        return;
    QCOMPARE(again.size(), askedAgain);
    for (const QString &text : again)
        QVERIFY2(text.startsWith(QStringLiteral("Page %1: ").arg(FaultedPage)), qPrintable(text));
}

// Once a reply was given up on, a page is taken only where readings agree: a page whose every
// reading differs from the one before fails the read, after a bounded number of them.
void tst_Vch3001FlashProgrammer::read_readingsThatNeverAgree_failTheRead()
{
    constexpr int RxTimeoutMs = 400;
    constexpr int Pages = 4;
    constexpr int FaultedPage = 2;
    const QByteArray flash = vch3Pattern(0x35, Pages * 8);
    QVERIFY(m_sim->writeMemory(0, Vch3Memories[0], 0, flash));
    // The page's first reply comes short: whether the rest of it is on its way, nothing tells.
    // Each of the next five has another of its data bytes inverted, those after them none.
    // Each page gives two replies: its bytes, then its tag.
    const int after = 1 + 2 * FaultedPage;
    m_sim->injectFault({SimFaults::Drop, after, -1, -1});
    constexpr int Corrupted = 5;
    for (int i = 0; i < Corrupted; ++i)
        m_sim->injectFault({SimFaults::Corrupt, after + 2 * (1 + i), 3 + i, -1});
    const std::unique_ptr<Vch3001FlashProgrammer> owner(
        newProgrammer(AbstractMemoryProgrammer::ReadFlashOperation, 0, 0, Pages - 1));
    Vch3001FlashProgrammer *programmer = owner.get();
    programmer->rxTimeout = RxTimeoutMs;
    QStringList messages;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
        messages = programmerRun.messages;
        QCOMPARE(programmerRun.pages.size(), FaultedPage + 1);
    }
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::ReadTimeoutError);
    QCOMPARE(m_sim->counters().injected[SimFaults::Corrupt], Corrupted);
    QVERIFY2(messages.contains(QStringLiteral("Page %1: 6 readings, no 2 in a row agree.").arg(FaultedPage)),
             qPrintable(messages.join('\n')));
}

void tst_Vch3001FlashProgrammer::read_replyComingTwice_neverTakenForTheNextPage_data()
{
    QTest::addColumn<int>("delivery");
    QTest::addColumn<int>("repeatMs");
    QTest::addColumn<int>("nextLateMs");
    // The copy comes after the wait for bytes behind the page's reply, while the next page's
    // reply is awaited; the next page's own reply comes later than the copy, within the receive
    // time-out, or in time.
    QTest::newRow("paced, next reply late") << int(ProductSim::Paced) << 60 << 200;
    QTest::newRow("pieces, next reply late") << int(ProductSim::Pieces) << 60 << 200;
    QTest::newRow("paced, copy later, next reply in time") << int(ProductSim::Paced) << 150 << 0;
}

// A page's reply that comes twice, whole: the copy is no reply to the next page's request, which
// tags its reply, so the read never holds one page's bytes in another's place.
void tst_Vch3001FlashProgrammer::read_replyComingTwice_neverTakenForTheNextPage()
{
    QFETCH(int, delivery);
    QFETCH(int, repeatMs);
    QFETCH(int, nextLateMs);
    constexpr int RxTimeoutMs = 400;
    constexpr int First = 8;
    constexpr int Pages = 5;
    // Every page unlike the others, so that a page read in another's place shows.
    const QByteArray header = vch3Pattern(0x35, Pages * 8);
    QVERIFY(m_sim->writeMemory(0, Vch3HeaderEeprom, First * 8, header));
    m_sim->setDelivery(ProductSim::Delivery(delivery));
    // Aimed by the replies' bytes: the second page's comes twice, the third's comes late.
    SimFaults::Spec twice(SimFaults::Repeat, 0, -1, repeatMs);
    twice.context = header.mid(8, 8);
    m_sim->injectFault(twice);
    if (nextLateMs > 0) {
        SimFaults::Spec late(SimFaults::Delay, 0, -1, nextLateMs);
        late.context = header.mid(16, 8);
        m_sim->injectFault(late);
    }
    const std::unique_ptr<Vch3001FlashProgrammer> owner(
        newProgrammer(AbstractMemoryProgrammer::ReadEepromOperation, 0, First, First + Pages - 1));
    Vch3001FlashProgrammer *programmer = owner.get();
    programmer->rxTimeout = RxTimeoutMs;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
    }
    QCOMPARE(m_sim->counters().injected[SimFaults::Repeat], 1);
    if (programmer->error == AbstractMemoryProgrammer::NoError)
        QCOMPARE(programmer->data.toHex(' '), header.toHex(' '));
    else
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::ReadTimeoutError);
}

// The second page's tag comes twice, and the third page's tag is lost: the third page's request
// gets the copy and its page bytes, the right count with nothing behind it, whose last byte is no
// tag of its: never taken for the page.
void tst_Vch3001FlashProgrammer::read_tagComingTwice_nextTagLost_neverTakenForThePage()
{
    constexpr int RxTimeoutMs = 400;
    constexpr int First = 8;
    constexpr int Pages = 5;
    const QByteArray header = vch3Pattern(0x35, Pages * 8);
    QVERIFY(m_sim->writeMemory(0, Vch3HeaderEeprom, First * 8, header));
    m_sim->setDelivery(ProductSim::Paced);
    // The greeting is the first reply, and each page gives two: its bytes, then its tag.
    m_sim->injectFault({SimFaults::Repeat, 4, -1, 60});
    m_sim->injectFault({SimFaults::Drop, 6, -1, -1});
    const std::unique_ptr<Vch3001FlashProgrammer> owner(
        newProgrammer(AbstractMemoryProgrammer::ReadEepromOperation, 0, First, First + Pages - 1));
    Vch3001FlashProgrammer *programmer = owner.get();
    programmer->rxTimeout = RxTimeoutMs;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
    }
    QCOMPARE(m_sim->counters().injected[SimFaults::Repeat], 1);
    QCOMPARE(m_sim->counters().injected[SimFaults::Drop], 1);
    if (programmer->error == AbstractMemoryProgrammer::NoError)
        QCOMPARE(programmer->data.toHex(' '), header.toHex(' '));
    else
        QCOMPARE(programmer->error, AbstractMemoryProgrammer::ReadTimeoutError);
}

void tst_Vch3001FlashProgrammer::read_repliesLost_laterPagesAskedOnce_data()
{
    // The pages (of six) whose first reply loses a byte for good.
    QTest::addColumn<QList<int>>("lost");
    // How many times each page is asked.
    QTest::addColumn<QList<int>>("asked");
    QTest::newRow("none lost") << QList<int>{} << QList<int>{1, 1, 1, 1, 1, 1};
    QTest::newRow("first page's lost") << QList<int>{0} << QList<int>{3, 1, 1, 1, 1, 1};
    QTest::newRow("two lost") << QList<int>{1, 3} << QList<int>{1, 3, 1, 3, 1, 1};
}

// A reply lost for good costs its own page a reading that failed and two that agree; the tag
// proves that no later page's reply can be it, so every later page is asked once.
void tst_Vch3001FlashProgrammer::read_repliesLost_laterPagesAskedOnce()
{
    QFETCH(QList<int>, lost);
    QFETCH(QList<int>, asked);
    constexpr int RxTimeoutMs = 400;
    constexpr int First = 8;
    const int pages = asked.size();
    // Every page unlike the others, so that each reply is told by its bytes.
    const QByteArray header = vch3Pattern(0x35, pages * 8);
    QVERIFY(m_sim->writeMemory(0, Vch3HeaderEeprom, First * 8, header));
    for (const int page : qAsConst(lost)) {
        SimFaults::Spec drop(SimFaults::Drop);
        drop.context = header.mid(8 * page, 8);
        m_sim->injectFault(drop);
    }
    const std::unique_ptr<Vch3001FlashProgrammer> owner(
        newProgrammer(AbstractMemoryProgrammer::ReadEepromOperation, 0, First, First + pages - 1));
    Vch3001FlashProgrammer *programmer = owner.get();
    programmer->rxTimeout = RxTimeoutMs;
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
    }
    QCOMPARE(m_sim->counters().injected[SimFaults::Drop], lost.size());
    QCOMPARE(programmer->error, AbstractMemoryProgrammer::NoError);
    QCOMPARE(programmer->data.toHex(' '), header.toHex(' '));
    const QByteArray sent = m_sim->received();
    QList<int> requests;
    for (int page = First; page < First + pages; ++page)
        requests << sent.count(programmer->headerPageRead(page));
    QCOMPARE(requests, asked);
}

void tst_Vch3001FlashProgrammer::range_refusedBeforeSending_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("error");
    const int readData = AbstractMemoryProgrammer::ReadFlashOperation;
    const int writeData = AbstractMemoryProgrammer::WriteFlashOperation;
    const int readHeader = AbstractMemoryProgrammer::ReadEepromOperation;
    const int writeHeader = AbstractMemoryProgrammer::WriteEepromOperation;
    QTest::newRow("read data from -1") << readData << -1 << 3 << 3;
    QTest::newRow("write header from -1") << writeHeader << -1 << 3 << 3;
    QTest::newRow("write data, empty") << writeData << 0 << -1 << 4;
    QTest::newRow("read header, last before first") << readHeader << 14 << 13 << 4;
}

void tst_Vch3001FlashProgrammer::range_refusedBeforeSending()
{
    QFETCH(int, operation);
    QFETCH(int, firstPage);
    QFETCH(int, lastPage);
    QFETCH(int, error);
    Vch3001FlashProgrammer *programmer =
        newProgrammer(AbstractMemoryProgrammer::Operations(operation), 0, firstPage, lastPage);
    programmer->data = vch3Pattern(1, 8);
    {
        ProgrammerRun programmerRun(programmer);
        run(programmerRun);
        QVERIFY(programmerRun.pages.isEmpty());
    }
    QCOMPARE(int(programmer->error), error);
    QCOMPARE(AbstractMemoryProgrammer::errorMessage(programmer->error), QStringLiteral("Error code %1.").arg(error));
    QCOMPARE(m_sim->received(), QByteArray());
    delete programmer;
}

CORVANE_TEST_MAIN(tst_Vch3001FlashProgrammer)
#include "tst_vch3001flashprogrammer.moc"
