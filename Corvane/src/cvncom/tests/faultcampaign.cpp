#include "faultcampaign.h"

#include "cat24aa02device.h"
#include "cvncom.h"
#include "isl22343device.h"
#include "productdataheader.h"
#include "productsim.h"
#include "sc18im700.h"
#include "vcore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int CampaignPort = 7;
constexpr quint8 HeaderEeprom = 0xA0;
constexpr quint8 DataEeprom = 0xA2;
constexpr quint8 Potentiometer = 0x50;
constexpr int EepromPages = 32;
constexpr int PageSize = 8;
// The last kind: no reply fault but a chip whose store outlasts the wait the list carries.
constexpr int BusyKind = FaultCampaign::FaultKinds;
// How much longer than the wait the busy chip stores, at most.
constexpr int BusyExtraMs = 200;
// The frames of a list with page writes: the ping, the GPIO write, then the two page writes.
constexpr int FirstPageWriteFrame = 2;
constexpr int PageWriteFrames = 2;
constexpr int PingFrameBytes = 3;
constexpr int GpioFrameBytes = 3;
constexpr int KindCount = FaultCampaign::FaultKinds + 1;
// Bytes of a page write frame ('S', address, count, word address, 8 bytes, 'P').
constexpr int WriteFrameBytes = 3 + 1 + 8 + 1;
// And of a read ('S', address, 1, word address, 'S', address, count, 'P').
constexpr int ReadFrameBytes = 8;
// The count of a header read's pointer-setting write (its 01h): one lengthened by a fault makes
// the write take the bytes behind the word address as data and store them at the next stop.
constexpr int PointerCountByte = 2;
constexpr int IdentifyLimitMs = 8000;
// How long a product that will not be identified (silent, gone) is given.
constexpr int HopelessIdentifyMs = 800;
// Waited after a list ended, to see that no second end follows: longer than the
// link's quiet period, which a list that failed early may still be in.
constexpr int VanishLimitMs = 1000;

bool waitUntil(const std::function<bool()> &done, int limitMs)
{
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(2);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= limitMs)
            loop.quit();
    });
    tick.start();
    loop.exec();
    return done();
}

QByteArray productHeader()
{
    ProductDataHeader header;
    header.setProductInfo(QStringLiteral("CVN-CAMPAIGN"), QStringLiteral("7"), 1, QStringLiteral("A"));
    return header.data();
}

struct ReadPage
{
    DeviceCommand *command;
    quint8 address;
    int offset;
    int size;
};

class Run
{
public:
    Run(const FaultCampaign::Options &options, FaultCampaign::Figures *figures)
        : m_options(options), m_figures(figures), m_random(options.seed), m_header(productHeader())
    {
    }

    bool setUp();
    void runCase(int index);
    void tearDown();

private:
    void listCase(int index, int kind);
    void headerCase(int index, int kind);
    void recover(int index, int kind);
    QByteArray unitHeader() const;
    bool headerWrittenOver(int index, int kind);
    bool productGone();
    SimFaults::Spec faultSpec(int kind, int replies, bool header);
    // A command fault in a list with page writes: on a page write in half the cases, else on
    // any frame; at any byte of its frame.
    SimFaults::Spec writeListCommandFault(int kind, int frames);
    bool writesPages(int kind) const;
    QByteArray memory() const;
    DeviceCommand *own(DeviceCommand *command);
    void addRead(DeviceCommandList *list, std::vector<ReadPage> *reads, Device *device, quint8 address, int page);
    void problem(int index, int kind, const QString &what);
    int injectedTotal() const;

    FaultCampaign::Options m_options;
    FaultCampaign::Figures *m_figures;
    QRandomGenerator m_random;
    QByteArray m_header;
    std::unique_ptr<ProductSim> m_sim;
    std::unique_ptr<CvnCom> m_com;
    std::vector<std::unique_ptr<QObject>> m_owned;
    // Every header announced (as its fields give it back) and whether its CRC held.
    QList<QByteArray> m_headers;
    QList<bool> m_headerCrcOk;
    // The case's first header announced, and the fault of a header case.
    int m_caseHeadersFrom = 0;
    bool m_headerFaulted = false;
    SimFaults::Spec m_headerFault;
    int m_finished = 0;
    bool m_lastResult = false;
    bool m_busyChipArmed = false;
};

bool Run::setUp()
{
    m_sim = std::make_unique<ProductSim>();
    m_sim->setDelivery(ProductSim::Paced);
    if (!m_sim->addDevice(0, QStringLiteral("CAT24AA02"), HeaderEeprom)
        || !m_sim->addDevice(0, QStringLiteral("CAT24AA02"), DataEeprom)
        || !m_sim->addDevice(0, QStringLiteral("ISL22343"), Potentiometer)) {
        m_figures->problems << QStringLiteral("simulator: %1").arg(m_sim->errorString());
        return false;
    }
    QByteArray header = m_header;
    QByteArray data;
    while (header.size() < EepromPages * PageSize)
        header.append(char(m_random.bounded(256)));
    while (data.size() < EepromPages * PageSize)
        data.append(char(m_random.bounded(256)));
    m_sim->writeMemory(0, HeaderEeprom, 0, header);
    m_sim->writeMemory(0, DataEeprom, 0, data);
    if (!m_sim->start(VCore::programFolder(), CampaignPort)) {
        m_figures->problems << QStringLiteral("simulator: %1").arg(m_sim->errorString());
        return false;
    }
    m_com = std::make_unique<CvnCom>();
    m_com->setConnectInterval(m_options.connectIntervalMs);
    m_com->setResponseTimeout(m_options.responseTimeoutMs);
    m_com->setConnectPulseWidth(m_options.connectPulseMs);
    QObject::connect(m_com.get(), &CvnCom::connectionOpened, m_com.get(), [this](const ProductDataHeader &announced) {
        ProductDataHeader copy;
        copy = announced;
        m_headers.append(copy.data());
        m_headerCrcOk.append(announced.headerCrc() == announced.calculatedHeaderCrc());
    });
    QObject::connect(m_com.get(), &CvnCom::listFinished, m_com.get(), [this](int, bool success) {
        ++m_finished;
        m_lastResult = success;
    });
    m_com->comOpen(CampaignPort);
    if (!waitUntil([this] { return !m_headers.isEmpty(); }, IdentifyLimitMs) || m_headers.last() != m_header) {
        m_figures->problems << QStringLiteral("the product was not identified at the start");
        return false;
    }
    return true;
}

void Run::tearDown()
{
    if (m_com)
        m_com->comClose();
    m_com.reset();
    m_sim.reset();
    m_owned.clear();
}

void Run::runCase(int index)
{
    const int kind = index % KindCount;
    // Lists and header reads take turns for each kind; the busy chip is a matter of lists.
    const bool header = (index / KindCount) % 2 == 1 && kind != BusyKind;
    ++m_figures->cases;
    ++m_figures->perKind[kind];
    const int injectedBefore = injectedTotal();
    m_caseHeadersFrom = m_headers.size();
    m_headerFaulted = false;
    if (header)
        headerCase(index, kind);
    else
        listCase(index, kind);
    m_figures->injected += injectedTotal() - injectedBefore + (m_busyChipArmed ? 1 : 0);
    m_busyChipArmed = false;
    recover(index, kind);
    m_owned.clear();
}

SimFaults::Spec Run::faultSpec(int kind, int replies, bool header)
{
    SimFaults::Spec spec;
    spec.fault = SimFaults::Fault(kind);
    spec.afterReplies = int(m_random.bounded(replies));
    if (SimFaults::hitsCommands(spec.fault))
        spec.atByte = int(m_random.bounded(header ? ReadFrameBytes : WriteFrameBytes));
    else
        spec.atByte = m_random.bounded(2) == 0 ? -1 : int(m_random.bounded(PageSize));
    const int timeout = header ? m_options.connectIntervalMs : m_options.responseTimeoutMs;
    switch (spec.fault) {
    case SimFaults::Delay:
        spec.ms = 1 + int(m_random.bounded(timeout / 2));
        break;
    case SimFaults::Late:
        // Past the time-out (for a header read, past a restart): as the next request goes out,
        // or later.
        spec.ms = timeout + int(m_random.bounded(3 * m_com->quietPeriod() + timeout));
        break;
    case SimFaults::Split:
        spec.ms = 1 + int(m_random.bounded(timeout * 3 / 2));
        break;
    case SimFaults::Stray:
        spec.ms = int(m_random.bounded(20));
        break;
    case SimFaults::CommandDelay:
        spec.ms = 1 + int(m_random.bounded(timeout * 3 / 2));
        break;
    default:
        break;
    }
    return spec;
}

SimFaults::Spec Run::writeListCommandFault(int kind, int frames)
{
    SimFaults::Spec spec = faultSpec(kind, frames, false);
    if (m_random.bounded(2) == 0)
        spec.afterReplies = FirstPageWriteFrame + int(m_random.bounded(PageWriteFrames));
    const int frame = spec.afterReplies;
    const bool pageWrite = frame >= FirstPageWriteFrame && frame < FirstPageWriteFrame + PageWriteFrames;
    const int frameBytes = frame == 0 ? PingFrameBytes : frame == 1 ? GpioFrameBytes : pageWrite ? WriteFrameBytes : ReadFrameBytes;
    spec.atByte = int(m_random.bounded(frameBytes));
    ++m_figures->commandFaultWriteLists;
    if (pageWrite)
        ++m_figures->commandFaultsOnPageWrites;
    if (spec.atByte == 0)
        ++m_figures->commandFaultsAtFirstByte;
    return spec;
}

bool Run::writesPages(int kind) const
{
    return kind == BusyKind || SimFaults::hitsCommands(SimFaults::Fault(kind));
}

// Everything the product's chips hold, one after the other.
QByteArray Run::memory() const
{
    return m_sim->readMemory(0, HeaderEeprom, 0, EepromPages * PageSize)
           + m_sim->readMemory(0, DataEeprom, 0, EepromPages * PageSize)
           + m_sim->readMemory(0, Potentiometer, 0, ISL22343Device(0, Potentiometer, QString()).memorySize());
}

DeviceCommand *Run::own(DeviceCommand *command)
{
    m_owned.emplace_back(command);
    return command;
}

void Run::addRead(DeviceCommandList *list, std::vector<ReadPage> *reads, Device *device, quint8 address, int page)
{
    const int offset = device->readPageAddress(page);
    const int size = device->readPageSize(page);
    DeviceCommand *command = own(new DeviceCommand(QStringLiteral("%1 page %2").arg(device->name()).arg(page), device,
                                                   page, SC18IM700::readExternalDeviceCommands(address, quint8(offset), quint8(size))));
    list->append(command);
    reads->push_back({command, address, offset, size});
}

void Run::listCase(int index, int kind)
{
    ++m_figures->listCases;
    auto *headerChip = new CAT24AA02Device(0, HeaderEeprom, QStringLiteral("U1"));
    auto *dataChip = new CAT24AA02Device(0, DataEeprom, QStringLiteral("U2"));
    auto *pot = new ISL22343Device(0, Potentiometer, QStringLiteral("U3"));
    m_owned.emplace_back(headerChip);
    m_owned.emplace_back(dataChip);
    m_owned.emplace_back(pot);

    DeviceCommandList list;
    std::vector<ReadPage> reads;
    QByteArray intended;
    list.append(own(new DeviceCommand(QStringLiteral("GPIO"), SC18IM700::writeGpioCommands(0x0F))));
    if (writesPages(kind)) {
        // Two page writes, each with the wait for the EEPROM's store, and the whole EEPROM read
        // back. A busy chip: its store outlasts that wait and the transmit delay.
        const int storeMs = dataChip->storeTimeMs();
        if (kind == BusyKind) {
            static const int delays[] = {0, 2, CvnCom::DefaultTxDelay};
            const int delay = delays[m_random.bounded(3)];
            m_com->setTxDelay(delay);
            m_sim->setStoreTime(qMax(storeMs, delay) + 1 + int(m_random.bounded(BusyExtraMs)));
            m_busyChipArmed = true;
        }
        intended = memory();
        const int page = int(m_random.bounded(EepromPages - 1));
        for (int p = page; p <= page + 1; ++p) {
            QByteArray bytes;
            for (int i = 0; i < PageSize; ++i)
                bytes.append(char(m_random.bounded(256)));
            intended.replace(EepromPages * PageSize + p * PageSize, PageSize, bytes);
            list.append(own(new DeviceCommand(QStringLiteral("U2 write %1").arg(p),
                                              SC18IM700::writeExternalDeviceCommands(DataEeprom, char(p * PageSize) + bytes))));
            list.last()->setWaitAfterMs(storeMs);
        }
        for (int p = 0; p < EepromPages; ++p)
            addRead(&list, &reads, dataChip, DataEeprom, p);
        // Frames: the ping, then one per command.
        if (kind != BusyKind)
            m_sim->injectFault(writeListCommandFault(kind, 1 + int(list.size())));
    } else {
        for (int i = 0; i < 3; ++i)
            addRead(&list, &reads, dataChip, DataEeprom, int(m_random.bounded(EepromPages)));
        addRead(&list, &reads, pot, Potentiometer, 0);
        for (int i = 0; i < 2; ++i)
            addRead(&list, &reads, headerChip, HeaderEeprom, int(m_random.bounded(EepromPages)));
        // Replies (or command frames): the ping's, then one per read.
        m_sim->injectFault(faultSpec(kind, 1 + int(reads.size()), false));
    }

    ++m_figures->lists;
    const int refusedBefore = m_sim->counters().busyRefusals;
    const int finishedBefore = m_finished;
    m_com->executeDeviceCommands(list, true);
    const int limit = m_options.responseTimeoutMs * (list.size() + 2) + 8 * m_com->quietPeriod() + 2000;
    if (!waitUntil([&] { return m_finished > finishedBefore; }, limit)) {
        ++m_figures->hangs;
        problem(index, kind, QStringLiteral("the list did not end within %1 ms").arg(limit));
        m_com->comClose();
        m_com->comOpen(CampaignPort);
    }
    waitUntil([] { return false; }, 4 * m_com->quietPeriod());
    const int finishes = m_finished - finishedBefore;
    if (finishes != 1) {
        ++m_figures->finishMiscounts;
        problem(index, kind, QStringLiteral("%1 ends for one list").arg(finishes));
    }
    m_com->setTxDelay(CvnCom::DefaultTxDelay);
    m_sim->setStoreTime(-1);
    if (m_sim->counters().busyRefusals > refusedBefore)
        ++m_figures->busyChipsMet;
    if (finishes < 1)
        return;

    if (!m_lastResult) {
        ++m_figures->listsFailed;
        return;
    }
    ++m_figures->listsSucceeded;
    QList<FaultCampaign::PageRead> pages;
    for (const ReadPage &read : reads)
        pages.append({read.address, read.offset, read.command->data(), m_sim->readMemory(0, read.address, read.offset, read.size)});
    const FaultCampaign::Differences differences = FaultCampaign::differences(pages);
    const int differing = differences.pages;
    const int bytesDiffering = differences.bytes;
    if (differing == 1 && bytesDiffering == 1 && kind == SimFaults::Corrupt) {
        ++m_figures->undetectable;
    } else if (differing == 1 && (kind == SimFaults::CommandCorrupt || kind == SimFaults::CommandFlip)) {
        ++m_figures->misdirectedReads;
    } else if (differing > 0) {
        ++m_figures->falseSuccesses;
        problem(index, kind, QStringLiteral("the list succeeded with data that is not the product's"));
    }
    if (intended.isEmpty())
        return;
    const QByteArray held = memory();
    QByteArray readBack;
    for (const ReadPage &read : reads)
        readBack += read.command->data();
    const QByteArray intendedEeprom = intended.mid(EepromPages * PageSize, EepromPages * PageSize);
    if (readBack != intendedEeprom) {
        ++m_figures->writesCaughtByReadBack;
        if (kind == BusyKind)
            ++m_figures->writesLostToBusyChip;
    } else if (held != intended) {
        ++m_figures->wrongWritesUnseen;
        problem(index, kind, QStringLiteral("the read-back shows the pages as written, the product holds other data"));
    } else {
        ++m_figures->writesVerified;
    }
}

void Run::headerCase(int index, int kind)
{
    ++m_figures->headerCases;
    // Replies of the identification: the greeting, the 48-byte chunk, the 8-byte chunk.
    // Command frames: the two chunk requests.
    m_headerFault = faultSpec(kind, SimFaults::hitsCommands(SimFaults::Fault(kind)) ? 2 : 3, true);
    m_headerFaulted = true;
    m_sim->injectFault(m_headerFault);
    const int before = m_headers.size();
    m_com->reconnect();
    const bool hopeless = kind == SimFaults::Silence || kind == SimFaults::Vanish;
    const bool identified = waitUntil([&] { return m_headers.size() > before; },
                                      hopeless ? HopelessIdentifyMs : IdentifyLimitMs);
    if (!identified && !hopeless) {
        ++m_figures->hangs;
        problem(index, kind, QStringLiteral("the product was not identified under the fault"));
    }
    const QByteArray held = unitHeader();
    const bool writtenOver = headerWrittenOver(index, kind);
    for (int i = before; i < m_headers.size(); ++i) {
        ++m_figures->headersAnnounced;
        const QByteArray &image = m_headers.at(i);
        // The unit's own header, or as a fault wrote it over (judged above).
        if (image == m_header || (writtenOver && image == held))
            continue;
        if (kind == SimFaults::CommandDrop || kind == SimFaults::CommandCorrupt || kind == SimFaults::CommandFlip) {
            // A request that a lost, inverted or bit-flipped byte made another valid one (another offset, the
            // EEPROM's own address pointer): a chunk of the right length that the protocol
            // cannot tell from the one asked for; only the header's CRC can.
            ++m_figures->alteredRequestHeaders;
            if (!m_headerCrcOk.at(i))
                ++m_figures->alteredRequestHeadersCaughtByCrc;
        } else if (kind == SimFaults::Corrupt) {
            // A byte inverted in a chunk of the right length: only the header's CRC can tell.
            ++m_figures->corruptHeaders;
            if (!m_headerCrcOk.at(i))
                ++m_figures->corruptHeadersCaughtByCrc;
        } else {
            ++m_figures->misframedHeaders;
            problem(index, kind, QStringLiteral("a header that is not the product's was announced: %1")
                                     .arg(QString::fromLatin1(image.toHex())));
        }
    }
}

bool Run::productGone()
{
    // A vanishing product leaves the port a moment after its last bytes.
    waitUntil([this] { return !m_sim->isRunning(); }, m_sim->counters().injected[SimFaults::Vanish] > 0 ? VanishLimitMs : 0);
    return !m_sim->isRunning();
}

void Run::recover(int index, int kind)
{
    m_sim->clearFaults();
    ++m_figures->recoveries;
    const int before = m_headers.size();
    if (kind == SimFaults::Vanish && productGone()) {
        // Plugged in again: a new terminal, and the program opens its port anew.
        ++m_figures->replugs;
        m_com->comClose();
        if (!m_sim->start(VCore::programFolder(), CampaignPort)) {
            problem(index, kind, QStringLiteral("simulator: %1").arg(m_sim->errorString()));
            return;
        }
        m_com->comOpen(CampaignPort);
    } else {
        m_com->reconnect();
    }
    const auto identified = [this](int from) { return m_headers.size() > from && m_headers.last() == m_header; };
    // A lengthened write still taking bytes is stored at the bridge's reset: the handshake then
    // reads the header as written over.
    const auto writtenOver = [this](int from) {
        return m_headers.size() > from && m_headers.last() != m_header && unitHeader() != m_header;
    };
    waitUntil([&] { return identified(before) || writtenOver(before); }, IdentifyLimitMs);
    if (!identified(before) && headerWrittenOver(index, kind)) {
        const int again = m_headers.size();
        m_com->reconnect();
        waitUntil([&] { return identified(again); }, IdentifyLimitMs);
    }
    if (!identified(before)) {
        problem(index, kind, QStringLiteral("not identified again after the fault"));
        return;
    }
    ++m_figures->reidentified;
}

QByteArray Run::unitHeader() const
{
    return m_sim->readMemory(0, HeaderEeprom, 0, m_header.size());
}

// A header read's pointer-setting write with a lengthened count stores the bytes behind its
// word address in the header EEPROM. No framing of the read prevents it; the header's CRC must
// catch it. The unit's header is put back so that the campaign goes on.
bool Run::headerWrittenOver(int index, int kind)
{
    const QByteArray held = unitHeader();
    if (held == m_header)
        return false;
    const bool countFault = m_headerFaulted && m_headerFault.atByte == PointerCountByte
                            && (kind == SimFaults::CommandFlip || kind == SimFaults::CommandCorrupt);
    if (countFault) {
        ++m_figures->headerReadsWritten;
        ProductDataHeader written;
        written.setData(held);
        if (written.headerCrc() != written.calculatedHeaderCrc())
            ++m_figures->headerReadsWrittenCaughtByCrc;
        else
            problem(index, kind, QStringLiteral("a header read wrote over the header, and its CRC holds: %1")
                                     .arg(QString::fromLatin1(held.toHex())));
    } else {
        problem(index, kind, QStringLiteral("the header EEPROM was written over: %1").arg(QString::fromLatin1(held.toHex())));
    }
    m_sim->writeMemory(0, HeaderEeprom, 0, m_header);
    return true;
}

void Run::problem(int index, int kind, const QString &what)
{
    // With what the fault did, as the simulator logged it.
    const QStringList faults = m_sim->faultLog();
    m_figures->problems << QStringLiteral("case %1 (%2): %3%4")
                               .arg(index)
                               .arg(FaultCampaign::kindName(kind), what,
                                    faults.isEmpty() ? QString() : QStringLiteral(" (last fault: %1)").arg(faults.last()));
}

int Run::injectedTotal() const
{
    const ProductSim::Counters counters = m_sim->counters();
    int total = 0;
    for (const int count : counters.injected)
        total += count;
    return total;
}

} // namespace

// A page the list read twice is one page: both reads show what the device's receive buffer holds
// after the list, so one byte corrupted in either reply shows in both.
FaultCampaign::Differences FaultCampaign::differences(const QList<PageRead> &reads)
{
    Differences differences;
    QSet<int> judged;
    for (const PageRead &read : reads) {
        const int page = read.address << 8 | read.offset;
        if (judged.contains(page))
            continue;
        judged.insert(page);
        if (read.got == read.held)
            continue;
        ++differences.pages;
        for (int i = 0; i < qMax(read.got.size(), read.held.size()); ++i)
            if (i >= read.got.size() || i >= read.held.size() || read.got.at(i) != read.held.at(i))
                ++differences.bytes;
    }
    return differences;
}

FaultCampaign::FaultCampaign(const Options &options)
    : m_options(options)
{
}

FaultCampaign::Figures FaultCampaign::run()
{
    Figures figures;
    Run run(m_options, &figures);
    if (run.setUp()) {
        for (int i = 0; i < m_options.cases; ++i)
            run.runCase(i);
    }
    run.tearDown();
    return figures;
}

QString FaultCampaign::kindName(int kind)
{
    return kind == BusyKind ? QStringLiteral("busy") : SimFaults::name(SimFaults::Fault(kind));
}

QString FaultCampaign::Figures::report() const
{
    QStringList lines;
    lines << QStringLiteral("cases %1 (%2 during command lists, %3 during header reads), faults injected %4")
                 .arg(cases)
                 .arg(listCases)
                 .arg(headerCases)
                 .arg(injected);
    QStringList kinds;
    for (int k = 0; k < KindCount; ++k)
        kinds << QStringLiteral("%1 %2").arg(kindName(k)).arg(perKind[k]);
    lines << QStringLiteral("per kind: %1").arg(kinds.join(QStringLiteral(", ")));
    lines << QStringLiteral("hangs %1; lists %2: succeeded %3, failed %4, not ended exactly once "
                            "%5")
                 .arg(hangs)
                 .arg(lists)
                 .arg(listsSucceeded)
                 .arg(listsFailed)
                 .arg(finishMiscounts);
    lines << QStringLiteral("false successes %1; undetectable by the protocol: one corrupted byte inside a reply "
                            "of the right length %2, a read whose request a corrupted byte made another valid "
                            "one %3")
                 .arg(falseSuccesses)
                 .arg(undetectable)
                 .arg(misdirectedReads);
    lines << QStringLiteral("command faults in lists with page writes %1: on a page-write frame %2, on the first "
                            "byte of a frame %3; cases that met a chip busy storing %4")
                 .arg(commandFaultWriteLists)
                 .arg(commandFaultsOnPageWrites)
                 .arg(commandFaultsAtFirstByte)
                 .arg(busyChipsMet);
    lines << QStringLiteral("lists with page writes that succeeded: read back as written %1, read-back shows "
                            "the pages not written %2 (of them lost to a busy chip %3), read back as written "
                            "while the product holds other data %4")
                 .arg(writesVerified)
                 .arg(writesCaughtByReadBack)
                 .arg(writesLostToBusyChip)
                 .arg(wrongWritesUnseen);
    // What a product's verify calls a write that succeeded: the list ended well and read back as written.
    lines << QStringLiteral("after every write reported as success, every chip holds what was meant: %1 of %2")
                 .arg(writesVerified)
                 .arg(writesVerified + wrongWritesUnseen);
    lines << QStringLiteral("headers announced %1: misframed %2; with a corrupted byte (undetectable by the "
                            "protocol) %3, of them caught by the header's CRC %4")
                 .arg(headersAnnounced)
                 .arg(misframedHeaders)
                 .arg(corruptHeaders)
                 .arg(corruptHeadersCaughtByCrc);
    lines << QStringLiteral("headers read by a request that a command fault made another valid one (undetectable "
                            "by the protocol) %1, of them caught by the header's CRC %2")
                 .arg(alteredRequestHeaders)
                 .arg(alteredRequestHeadersCaughtByCrc);
    lines << QStringLiteral("header read turned into a write by a flipped count (no framing of the read prevents "
                            "it) %1, of them caught by the header's CRC %2")
                 .arg(headerReadsWritten)
                 .arg(headerReadsWrittenCaughtByCrc);
    lines << QStringLiteral("recoveries %1 (%2 after the product vanished and came back): re-identified %3")
                 .arg(recoveries)
                 .arg(replugs)
                 .arg(reidentified);
    for (const QString &problem : problems)
        lines << QStringLiteral("PROBLEM %1").arg(problem);
    return lines.join(QLatin1Char('\n'));
}
