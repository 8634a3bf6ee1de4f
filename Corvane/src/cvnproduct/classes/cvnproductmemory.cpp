// CvnProduct's memory judge: a write frame whose register or data byte is garbled on the line
// lands elsewhere in its chip (a DS4520's I/O registers wrapped into the header, a register
// off), and its read-back only shows that something differs. What the program knows of the chip
// is then read back whole, as the write's verify reads it; bytes that one stray frame explains are
// written again and proven, and anything else fails naming the chip and the bytes.
#include "cvnproduct.h"

#include "ad5144adevice.h"
#include "cvncom.h"
#include "device.h"
#include "ds4520device.h"
#include "latchingrelaypulse.h"
#include "logger.h"
#include "potentiometerdevice.h"
#include "productinterface.h"
#include "sc18im700.h"
#include "x9408device.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QtAlgorithms>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{

// Writes of a chip's bytes that still read back otherwise after a stray frame.
constexpr int JudgeRewrites = 2;
// An image the chip does not match at all would fill the message: the first bytes tell.
constexpr int JudgeBytesNamed = 8;

QString judgeAddress(int address)
{
    return QStringLiteral("%1").arg(address, 2, 16, QLatin1Char('0')).toUpper();
}

// One list of the judge's own commands to one chip, on the chip's bus (selected first where the
// product switches buses), owning what it holds.
class JudgeList
{
public:
    JudgeList(ProductInterface *products, int bus)
    {
        if (products->busSelect()) {
            if (DeviceCommand *select = products->selectBusCommand(bus))
                add(select);
        }
    }

    DeviceCommand *add(DeviceCommand *command)
    {
        m_owned.emplace_back(command);
        m_commands << command;
        return command;
    }

    const DeviceCommandList &commands() const { return m_commands; }

private:
    DeviceCommandList m_commands;
    std::vector<std::unique_ptr<DeviceCommand>> m_owned;
};

QString judgeBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// The most data bytes one write of the bridge takes: its count byte, 00h taken for 256.
constexpr int BridgeLongestWrite = 256;

// The EEPROM's page as its data sheet gives it, inside which its address counter rolls over
// during a write; the program writes it in smaller pages.
constexpr int Cat24aa02RollOver = 16;

// Where byte index of a transfer that starts at start lands: the chip's address counter rolls
// over within its page that holds start, and counts on elsewhere.
int landsAt(const Device *chip, int start, int index)
{
    if (chip->type() == Device::TypeCAT24AA02)
        return (start / Cat24aa02RollOver) * Cat24aa02RollOver +
               (start % Cat24aa02RollOver + index) % Cat24aa02RollOver;
    for (int page = 0; page < chip->writePages(); ++page) {
        const int address = chip->writePageAddress(page);
        const int size = chip->writePageSize(page);
        if (size > 0 && start >= address && start < address + size)
            return address + (start - address + index) % size;
    }
    return start + index;
}

// What one frame may have left in the chip: its bytes from start on, those marked wild any byte.
struct StrayLanding
{
    int start;
    QByteArray bytes;
    QByteArray wild;
};

// Whether the chip holds base, the frame's own place as before where it went elsewhere (when
// before is given), and the landing's bytes on top, at every place judged.
bool landingExplains(const Device *chip, const StrayLanding &landing, int reg, int count,
                     const QByteArray &held, const QByteArray &base, const QByteArray &before,
                     const QVector<bool> &judged, const QVector<bool> &overwritten)
{
    QByteArray expected = base;
    QVector<bool> wild(base.size(), false);
    if (before.size() == base.size()) {
        for (int i = 0; i < count; ++i) {
            const int at = landsAt(chip, reg, i);
            if (at < expected.size())
                expected[at] = before.at(at);
        }
    }
    for (int i = 0; i < landing.bytes.size(); ++i) {
        const int at = landsAt(chip, landing.start, i);
        if (at >= expected.size())
            continue;
        wild[at] = landing.wild.at(i);
        expected[at] = landing.bytes.at(i);
    }
    for (int at = 0; at < judged.size() && at < held.size(); ++at) {
        // A later frame of the write put its own byte over the landing.
        if (judged.at(at) && !wild.at(at) && held.at(at) != expected.at(at) &&
            !(overwritten.at(at) && held.at(at) == base.at(at)))
            return false;
    }
    return true;
}

// Whether what the chip holds at the places judged is base but for what one frame of the write
// can have left: its register byte garbled (the frame at another register) or lost (its first
// data byte taken for the register), one data byte garbled or lost, its count garbled (fewer of
// its bytes, or the bytes after it in its command taken for more, a read's register write
// included), or its address garbled into this chip's. Frames after it to the chip put their own
// bytes back over it. Nothing else is written over. seen, when given, hears every landing that
// explains it, not only the first.
bool strayFrameExplains(const Device *chip, const QList<CvnProduct::WrittenFrame> &frames,
                        const QByteArray &held, const QByteArray &base, const QByteArray &before,
                        const QVector<bool> &judged,
                        const std::function<void(const StrayLanding &)> &seen = {})
{
    bool explains = false;
    for (int index = 0; index < frames.size(); ++index) {
        const CvnProduct::WrittenFrame &frame = frames.at(index);
        if (frame.bus != chip->busNumber() || frame.bytes.isEmpty())
            continue;
        const int reg = quint8(frame.bytes.at(0));
        const QByteArray data = frame.bytes.mid(1);
        const QByteArray exact(data.size(), '\0');
        const bool own = frame.chip == chip->busAddress();
        QVector<bool> overwritten(held.size(), false);
        for (int later = index + 1; later < frames.size(); ++later) {
            const CvnProduct::WrittenFrame &next = frames.at(later);
            if (next.bus != frame.bus || next.chip != chip->busAddress() || next.bytes.size() < 2)
                continue;
            for (int i = 1; i < next.bytes.size(); ++i) {
                const int at = landsAt(chip, quint8(next.bytes.at(0)), i - 1);
                if (at < overwritten.size())
                    overwritten[at] = true;
            }
        }
        QList<StrayLanding> landings;
        if (own) {
            for (int more = 1; more <= frame.tail.size(); ++more) {
                const QByteArray longer = data + frame.tail.left(more);
                landings.append({reg, longer, QByteArray(longer.size(), '\0')});
            }
            // A count longer than what the link is known to have sent after it: the bridge then
            // takes whatever came next for more data, up to the chip's page.
            if (frame.open) {
                constexpr int UnknownBytes = 16;
                const QByteArray longest = data + frame.tail;
                landings.append({reg, longest + QByteArray(UnknownBytes, '\0'),
                                 QByteArray(longest.size(), '\0') + QByteArray(UnknownBytes, '\1')});
            }
            for (int fewer = 1; fewer < data.size(); ++fewer)
                landings.append({reg, data.left(fewer), QByteArray(fewer, '\0')});
        }
        if (data.isEmpty()) {
            // A read's register write stores nothing but what a garbled count takes in.
        } else if (!own) {
            landings.append({reg, data, exact});
        } else {
            for (int start = 0; start < held.size(); ++start) {
                if (start != reg)
                    landings.append({start, data, exact});
            }
            // A byte lost makes the bridge take the next one (its stop, say) for the last.
            const QByteArray lastWild = QByteArray(data.size() - 1, '\0') + '\1';
            landings.append({quint8(data.at(0)), data.mid(1) + '\0', lastWild});
            for (int i = 0; i < data.size(); ++i) {
                QByteArray wild = exact;
                wild[i] = '\1';
                landings.append({reg, data, wild});
                QByteArray shorter = data;
                shorter.remove(i, 1);
                landings.append({reg, shorter + '\0', lastWild});
            }
        }
        for (const StrayLanding &landing : qAsConst(landings)) {
            if (!landingExplains(chip, landing, reg, own ? data.size() : 0, held, base, before,
                                 judged, overwritten))
                continue;
            if (!seen)
                return true;
            explains = true;
            seen(landing);
        }
    }
    return explains;
}

// Whether a landing left in an expander's configuration one of its frame's own bytes whose SEE
// bit is not the meant one: F0h-F3h written while it stood reached their SRAM copy alone. A byte
// the landing leaves unknown there says nothing of it.
bool landingMadeIoVolatile(const Device *chip, const StrayLanding &landing,
                           quint8 meantConfiguration)
{
    int last = -1;
    for (int i = 0; i < landing.bytes.size(); ++i) {
        if (landsAt(chip, landing.start, i) == DS4520Device::Configuration)
            last = i;
    }
    return last >= 0 && !landing.wild.at(last) &&
           ((quint8(landing.bytes.at(last)) ^ meantConfiguration) &
            DS4520Device::VolatileIoRegisters);
}

// Whether the bridge's status reads after a wiper level's transfer say the chip refused it (its
// address or its bytes not acknowledged); a status missing or garbled says nothing.
bool levelRefused(const QByteArray &status)
{
    if (status.size() != X9408Device::StatusReads)
        return false;
    for (const char read : status) {
        const quint8 code = quint8(read);
        if (code == SC18IM700::I2cOk)
            continue;
        return code == SC18IM700::I2cNackOnAddress || code == SC18IM700::I2cNackOnData;
    }
    return false;
}

// Whether the judge reads the chip back: the chips read by naming a register, whose memory the
// program holds an image of (an X9408 cannot be read; its transfers are judged by
// writeOnlyChipsLeft).
bool judgedChip(const Device *chip)
{
    return ProductInterface::namesRegisterToRead(chip->type());
}

// A chip that takes commands, not register writes (an AD5144A): a garbled frame may have done
// anything its commands do, which its bytes cannot tell, so nothing is written to it.
bool takesCommands(const Device *chip)
{
    return chip->type() == Device::TypeAD5144A;
}

// Whether one of the frames went to the chip and named its wiper (an AD5144A's command carries
// the wiper in its low bits).
bool framesNameWiper(const Device *chip, const QList<CvnProduct::WrittenFrame> &frames, int wiper)
{
    constexpr quint8 WiperBits = 0x0F;
    return std::any_of(
        frames.cbegin(), frames.cend(), [chip, wiper](const CvnProduct::WrittenFrame &frame) {
            return frame.bus == chip->busNumber() && frame.chip == chip->busAddress() &&
                   frame.bytes.size() >= 2 && (quint8(frame.bytes.at(0)) & WiperBits) == wiper;
        });
}

// One read of the judge: a read page, or a place where the chip keeps a write page that no read
// page reaches (Device::proofReads).
struct JudgedPage
{
    // The read page, or the write page a proof read proves.
    int page;
    int address;
    // The proof read's place ("RDAC1 EEPROM"); empty for a read page.
    QString proof;
    // The bridge bytes of the read, as the write's verify sends them.
    QByteArray read;
    QByteArray meant;
    QByteArray before;
    QByteArray held;
    // What the page is written back to: meant, or before where one stray frame explains what
    // differs from that.
    QByteArray target;
};

bool startsWritePage(const Device *chip, int address)
{
    for (int page = 0; page < chip->writePages(); ++page) {
        if (chip->writePageAddress(page) == address && chip->writePageSize(page) > 0)
            return true;
    }
    return false;
}

// The write pages inside a judged page, as offsets [first, end) in it: a chip written one
// register a frame (a potentiometer) takes each of them, or not, on its own.
QList<QPair<int, int>> writeSpans(const Device *chip, const JudgedPage &page)
{
    const int size = page.meant.size();
    if (!page.proof.isEmpty())
        return {qMakePair(0, size)};
    QList<QPair<int, int>> spans;
    int first = 0;
    for (int at = 1; at <= size; ++at) {
        if (at == size || startsWritePage(chip, page.address + at)) {
            spans << qMakePair(first, at);
            first = at;
        }
    }
    return spans;
}

// Whether every write page of the page holds what was meant or what it held before.
bool pageSettled(const Device *chip, const JudgedPage &page)
{
    if (page.held.size() != page.meant.size())
        return false;
    const QList<QPair<int, int>> spans = writeSpans(chip, page);
    return std::all_of(spans.cbegin(), spans.cend(), [&page](const QPair<int, int> &span) {
        const int size = span.second - span.first;
        const QByteArray held = page.held.mid(span.first, size);
        return held == page.meant.mid(span.first, size) ||
               (!page.before.isEmpty() && held == page.before.mid(span.first, size));
    });
}

// The places of addresses, runs of neighbours as one ("F0h-F5h, F8h").
QString judgeRuns(QList<int> addresses)
{
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    QStringList runs;
    for (int i = 0; i < addresses.size();) {
        int last = i;
        while (last + 1 < addresses.size() && addresses.at(last + 1) == addresses.at(last) + 1)
            ++last;
        runs << (last == i ? QStringLiteral("%1h").arg(judgeAddress(addresses.at(i)))
                           : QStringLiteral("%1h-%2h").arg(judgeAddress(addresses.at(i)),
                                                           judgeAddress(addresses.at(last))));
        i = last + 1;
    }
    return runs.join(QStringLiteral(", "));
}

QString judgePlace(const JudgedPage &page, int first, int last)
{
    if (!page.proof.isEmpty())
        return page.proof;
    return first == last ? QStringLiteral("%1h").arg(judgeAddress(page.address + first))
                         : QStringLiteral("%1h-%2h").arg(judgeAddress(page.address + first),
                                                         judgeAddress(page.address + last));
}

// The bridge bytes of the verify's read of a read page.
QByteArray verifyReadBytes(ProductInterface *interface, Device *chip, int page)
{
    if (interface) {
        const DeviceCommandList commands = interface->readDevicePageCommands(chip, page);
        const QByteArray bytes = commands.size() == 1 ? commands.first()->bytes() : QByteArray();
        qDeleteAll(commands);
        if (!bytes.isEmpty())
            return bytes;
    }
    const QByteArray select =
        chip->type() == Device::TypeAD5144A
            ? AD5144ADevice::readBackPrefix(quint8(chip->readPageAddress(page)))
            : QByteArray(1, char(chip->readPageAddress(page)));
    return SC18IM700::readExternalDeviceCommands(chip->busAddress(), select,
                                                 quint8(chip->readPageSize(page)));
}

// Step 1 of the judge, what it reads: what the write's verify reads, the read pages, and where the
// chip keeps a write page no read page reaches (an AD5144A wiper's EEPROM) for the wipers the
// write's frames named.
QList<JudgedPage> judgedPages(ProductInterface *interface, Device *chip, const QByteArray &meant,
                              const QByteArray &before, const QList<CvnProduct::WrittenFrame> &frames)
{
    QList<JudgedPage> pages;
    const auto judge = [&](int page, int at, int size, const QString &proof,
                           const QByteArray &read) {
        const QByteArray was = at + size <= before.size() ? before.mid(at, size) : QByteArray();
        pages << JudgedPage{
            page, at, proof, read, meant.mid(at, size), was, {}, meant.mid(at, size)};
    };
    for (int page = 0; page < chip->readPages(); ++page) {
        const int at = chip->readPageAddress(page);
        const int size = chip->readPageSize(page);
        if (size > 0 && at + size <= meant.size())
            judge(page, at, size, {}, verifyReadBytes(interface, chip, page));
    }
    for (int page = 0; page < chip->writePages(); ++page) {
        const int at = chip->writePageAddress(page);
        const int size = chip->writePageSize(page);
        if (size <= 0 || at + size > meant.size() || !framesNameWiper(chip, frames, at))
            continue;
        for (const Device::ProofRead &proof : chip->proofReads(page))
            judge(page, at, size, proof.name,
                  SC18IM700::readExternalDeviceCommands(chip->busAddress(), proof.select,
                                                        quint8(size)));
    }
    return pages;
}

// Step 3 of the judge, the explanation: against what the chip was meant to hold, else what it
// held before, whether one stray frame of frames explains what the unsettled pages hold; if so,
// their targets become that base. Only what one stray frame explains is written: any other
// difference says the image is not what the chip holds, and writing it would destroy what is
// there. configurationRestored: an expander's configuration went back before this read, so
// what a frame left there is gone. madeIoVolatile, for an expander, goes true when a landing
// that explains it made F0h-F3h volatile for a while (its power-up copy then is not known).
bool explainPages(const Device *chip, const QByteArray &meant, const QByteArray &before,
                  const QList<CvnProduct::WrittenFrame> &frames, bool configurationRestored,
                  QList<JudgedPage> *pages, bool *madeIoVolatile)
{
    if (takesCommands(chip))
        return false;
    QByteArray held = meant;
    QVector<bool> judged(meant.size(), false);
    for (const JudgedPage &page : qAsConst(*pages)) {
        if (!page.proof.isEmpty() || pageSettled(chip, page) || page.held.size() != page.meant.size())
            continue;
        held.replace(page.address, page.held.size(), page.held);
        for (int i = 0; i < page.held.size(); ++i)
            judged[page.address + i] = true;
    }
    if (configurationRestored && chip->type() == Device::TypeDS4520 &&
        judged.size() > DS4520Device::Configuration)
        judged[DS4520Device::Configuration] = false;
    for (const bool fromBefore : {false, true}) {
        if (fromBefore && before.size() != meant.size())
            continue;
        const QByteArray &base = fromBefore ? before : meant;
        std::function<void(const StrayLanding &)> seen;
        if (chip->type() == Device::TypeDS4520 && meant.size() > DS4520Device::Configuration) {
            const quint8 configuration = quint8(meant.at(DS4520Device::Configuration));
            seen = [chip, configuration, madeIoVolatile](const StrayLanding &landing) {
                if (landingMadeIoVolatile(chip, landing, configuration))
                    *madeIoVolatile = true;
            };
        }
        if (!strayFrameExplains(chip, frames, held, base, fromBefore ? QByteArray() : before,
                                judged, seen))
            continue;
        for (JudgedPage &page : *pages) {
            if (!pageSettled(chip, page) && page.held.size() == page.meant.size())
                page.target = base.mid(page.address, page.meant.size());
        }
        return true;
    }
    return false;
}

// Step 3 of the judge, the repair: the writes that put a page's target back where it holds
// otherwise, as (address, bytes).
QList<QPair<int, QByteArray>> pageRewrites(const Device *chip, const JudgedPage &page)
{
    QList<QPair<int, QByteArray>> writes;
    if (page.held.size() != page.target.size() || page.held == page.target)
        return writes;
    if (chip->type() == Device::TypeDS4520) {
        // An expander whose configuration makes its I/O registers volatile keeps their writes out
        // of its EEPROM: the configuration goes back first, then the I/O registers whole, so that
        // a power-up finds them as meant too.
        const int configuration = DS4520Device::Configuration - page.address;
        int first = 0;
        while (page.held.at(first) == page.target.at(first))
            ++first;
        int last = page.target.size() - 1;
        while (page.held.at(last) == page.target.at(last))
            --last;
        if (page.address == DS4520Device::PullUpEnable0 &&
            page.held.at(configuration) != page.target.at(configuration)) {
            writes << qMakePair(int(DS4520Device::Configuration), page.target.mid(configuration, 1));
            first = 0;
            last = qMax(last, DS4520Device::IoControl1 - page.address);
        }
        writes << qMakePair(page.address + first, page.target.mid(first, last - first + 1));
        return writes;
    }
    // One frame a write page, each with the chip's store wait, as the write sends them: a
    // potentiometer takes one register a frame.
    for (const QPair<int, int> &span : writeSpans(chip, page)) {
        int first = span.first;
        int last = span.second - 1;
        while (first <= last && page.held.at(first) == page.target.at(first))
            ++first;
        while (last >= first && page.held.at(last) == page.target.at(last))
            --last;
        if (first <= last)
            writes << qMakePair(page.address + first, page.target.mid(first, last - first + 1));
    }
    return writes;
}

// Step 4 of the judge, the verdict on a chip whose every write page holds what was meant or what
// it held before: empty when it took the whole write or none of it, else the places that kept
// what they held before.
QStringList placesAsBefore(const Device *chip, const QList<JudgedPage> &pages)
{
    QStringList asBefore;
    bool written = false;
    for (const JudgedPage &page : pages) {
        int runFirst = -1;
        int runLast = -1;
        const auto endRun = [&] {
            if (runFirst >= 0)
                asBefore << judgePlace(page, runFirst, runLast);
            runFirst = -1;
        };
        for (const QPair<int, int> &span : writeSpans(chip, page)) {
            const int size = span.second - span.first;
            if (page.before.mid(span.first, size) == page.meant.mid(span.first, size))
                continue;
            if (page.held.mid(span.first, size) == page.meant.mid(span.first, size)) {
                written = true;
                endRun();
                continue;
            }
            if (runFirst < 0 || runLast + 1 != span.first)
                endRun();
            if (runFirst < 0)
                runFirst = span.first;
            runLast = span.second - 1;
        }
        endRun();
    }
    return written ? asBefore : QStringList();
}

// Step 4 of the judge, the verdict on a chip left otherwise: what still differs, byte by byte,
// and the pages that could not be read.
QStringList placesDiffering(const QList<JudgedPage> &pages,
                            const std::function<bool(const JudgedPage &)> &settled)
{
    QStringList differs;
    for (const JudgedPage &page : pages) {
        if (settled(page))
            continue;
        if (page.held.size() != page.meant.size()) {
            differs << QStringLiteral("%1 could not be read")
                           .arg(judgePlace(page, 0, page.meant.size() - 1));
            continue;
        }
        for (int i = 0; i < page.meant.size(); ++i) {
            if (page.held.at(i) != page.meant.at(i))
                differs << QStringLiteral("%1 holds %2 where %3 is meant")
                               .arg(judgePlace(page, i, i), judgeBytes(page.held.mid(i, 1)),
                                    judgeBytes(page.meant.mid(i, 1)));
        }
    }
    if (differs.size() > JudgeBytesNamed)
        differs = differs.mid(0, JudgeBytesNamed)
                  << QStringLiteral("%1 more").arg(differs.size() - JudgeBytesNamed);
    return differs;
}

// What a power-up of the expander brings back is not known (what): said with the coils of the
// relays on it, which it may drive.
QString powerUpMayDrive(const Device *chip, const QList<LatchingRelayPulse> &pulses,
                        const QString &what)
{
    QStringList coils;
    for (const LatchingRelayPulse &pulse : pulses) {
        if (pulse.bus != chip->busNumber() || pulse.expander != chip->busAddress())
            continue;
        for (const LatchingRelay &relay : pulse.relays) {
            if (!coils.contains(relay.name))
                coils << relay.name;
        }
    }
    if (coils.isEmpty())
        return what;
    return QStringLiteral("%1: it may drive the coil%2 of %3")
        .arg(what, coils.size() > 1 ? QStringLiteral("s") : QString(),
             coils.join(QStringLiteral(", ")));
}

// The places of the chip that a frame to it reaches when its count arrives larger: its bytes and
// those that followed it, from its register on (and what no one knows after an open frame).
QVector<bool> landingPlaces(const Device *chip, const QList<CvnProduct::WrittenFrame> &frames, int size)
{
    constexpr int UnknownBytes = 16;
    QVector<bool> places(size, false);
    for (const CvnProduct::WrittenFrame &frame : frames) {
        if (frame.bus != chip->busNumber() || frame.chip != chip->busAddress() || frame.bytes.isEmpty())
            continue;
        const int reg = quint8(frame.bytes.at(0));
        const int reach = frame.bytes.size() - 1 + frame.tail.size() + (frame.open ? UnknownBytes : 0);
        for (int i = 0; i < reach; ++i) {
            const int at = landsAt(chip, reg, i);
            if (at < size)
                places[at] = true;
        }
    }
    return places;
}

// Step 3 of the judge for the bytes the program does not know (known, one byte per byte of
// meant, 0 there): each is taken as the chip holds it, so that nothing is written over it, and
// where the chip holds there what a frame's own bytes leave, run on from the frame's register, it
// is named ("00h-01h hold 53 A9"); empty when nowhere.
QString adoptUnknown(const Device *chip, const QList<CvnProduct::WrittenFrame> &frames,
                     const QByteArray &known, QList<JudgedPage> *pages, QByteArray *meant,
                     QByteArray *before)
{
    QByteArray held(meant->size(), '\0');
    QVector<bool> unknownRead(meant->size(), false);
    for (JudgedPage &page : *pages) {
        if (!page.proof.isEmpty() || page.held.size() != page.meant.size())
            continue;
        for (int i = 0; i < page.held.size(); ++i) {
            const int at = page.address + i;
            if (at >= known.size() || known.at(at) || at >= meant->size())
                continue;
            const char byte = page.held.at(i);
            page.meant[i] = byte;
            page.target[i] = byte;
            if (i < page.before.size())
                page.before[i] = byte;
            (*meant)[at] = byte;
            if (at < before->size())
                (*before)[at] = byte;
            held[at] = byte;
            unknownRead[at] = true;
        }
    }
    QMap<int, char> landed;
    for (const CvnProduct::WrittenFrame &frame : frames) {
        if (frame.bus != chip->busNumber() || frame.chip != chip->busAddress() || frame.bytes.isEmpty())
            continue;
        const int reg = quint8(frame.bytes.at(0));
        const QByteArray stream = frame.bytes.mid(1) + frame.tail;
        for (int i = 0; i < stream.size(); ++i) {
            const int at = landsAt(chip, reg, i);
            if (at >= held.size() || !unknownRead.at(at) || held.at(at) != stream.at(i))
                break;
            landed.insert(at, stream.at(i));
        }
    }
    if (landed.isEmpty())
        return {};
    QByteArray bytes;
    for (const char byte : qAsConst(landed))
        bytes.append(byte);
    return QStringLiteral("%1 hold%2 %3; what %4 held before is not known: write a configuration to the unit")
        .arg(judgeRuns(landed.keys()), landed.size() > 1 ? QString() : QStringLiteral("s"),
             judgeBytes(bytes), landed.size() > 1 ? QStringLiteral("they") : QStringLiteral("it"));
}

// Adds to names the relays whose coil pins the chip's memory, as read, holds driven where their
// release leaves them off.
void addDrivenRelays(const Device *chip, const QList<LatchingRelayPulse> &pulses,
                     const QByteArray &found, QStringList *names)
{
    for (const LatchingRelayPulse &pulse : pulses) {
        if (pulse.bus != chip->busNumber() || pulse.expander != chip->busAddress() ||
            pulse.controlRegister + pulse.released.size() > found.size())
            continue;
        const QByteArray held = found.mid(pulse.controlRegister, pulse.released.size());
        for (const LatchingRelay &relay : pulse.relays) {
            for (const int pin : {relay.setPin, relay.resetPin}) {
                if (LatchingRelayPulse::pinHigh(held, pin) &&
                    !LatchingRelayPulse::pinHigh(pulse.released, pin) &&
                    !names->contains(relay.name))
                    *names << relay.name;
            }
        }
    }
}

} // namespace

QList<CvnProduct::WrittenFrame> CvnProduct::writtenFrames(const DeviceCommandList &commands, bool endOpen)
{
    // What the bridge took, in order: a frame whose count arrives larger takes the bytes behind it
    // for data, the next commands' too, as far as the bridge's longest count.
    QByteArray line;
    for (const DeviceCommand *command : commands) {
        if (command)
            line += command->bytes();
    }
    QList<WrittenFrame> frames;
    int at = 0;
    for (const DeviceCommand *command : commands) {
        if (!command)
            continue;
        const QByteArray bytes = command->bytes();
        const int start = at;
        at += bytes.size();
        const int bus = command->chipBus() >= 0       ? command->chipBus()
                        : command->device()           ? int(command->device()->busNumber())
                        : command->busProofBus() >= 0 ? command->busProofBus()
                                                      : 0;
        // 'S', address, count, the bytes; a write with a register byte and data stores them. A
        // read's 'S' follows its register write's bytes; a stop ends a run of transfers, and a
        // command may hold several runs (an X9408 transfer follows the master code's).
        for (int i = 0; i + 2 < bytes.size();) {
            if (bytes.at(i) == SC18IM700::StopCommand) {
                ++i;
                continue;
            }
            if (bytes.at(i) != SC18IM700::StartCommand)
                break;
            const quint8 address = quint8(bytes.at(i + 1));
            const int count = quint8(bytes.at(i + 2));
            const bool write = !(address & 1);
            if (write && count >= 1 && i + 3 + count <= bytes.size()) {
                const int after = start + i + 3 + count;
                const int reach = BridgeLongestWrite - count;
                const QByteArray tail = line.mid(after, reach);
                frames.append({bus, address, bytes.mid(i + 3, count), tail,
                               endOpen && tail.size() < reach});
            }
            i += 3 + (write ? count : 0);
        }
    }
    return frames;
}

void CvnProduct::closeWrittenFrames()
{
    for (WrittenFrame &frame : m_writtenFrames)
        frame.open = false;
}

QString CvnProduct::judgeChipMemory(Device *chip, const QByteArray &meantGiven, const QByteArray &beforeGiven,
                                    const QList<WrittenFrame> &frames, const QString &failure,
                                    QByteArray *found, bool onlyWhereLanded, const QByteArray &known)
{
    // What the chip holds where the program knows nothing is taken as it stands, once read.
    QByteArray meant = meantGiven;
    QByteArray before = beforeGiven;
    const int bus = chip->busNumber();
    const quint8 address = chip->busAddress();
    const QString name = QStringLiteral("%1 (bus %2, %3h)")
                             .arg(chip->name())
                             .arg(bus)
                             .arg(QString::number(address, 16).toUpper());
    if (found)
        found->clear();
    // Step 1: what is judged.
    QList<JudgedPage> pages = judgedPages(productInterface, chip, meant, before, frames);
    if (!known.isEmpty()) {
        // Only where the program knows what is meant, or where the frames' own bytes reach.
        const QVector<bool> landed = landingPlaces(chip, frames, meant.size());
        pages.erase(std::remove_if(pages.begin(), pages.end(),
                                   [&](const JudgedPage &page) {
                                       if (!page.proof.isEmpty())
                                           return true;
                                       for (int at = page.address; at < page.address + page.meant.size(); ++at) {
                                           if ((at < known.size() && known.at(at)) || (at < landed.size() && landed.at(at)))
                                               return false;
                                       }
                                       return true;
                                   }),
                    pages.end());
    }
    if (pages.isEmpty())
        return {};
    // The places the frames left bytes in that the program does not know.
    QString unknownLanded;
    const auto settled = [chip](const JudgedPage &page) { return pageSettled(chip, page); };
    const auto fail = [&](const QStringList &left) {
        const QString text = failure.arg(name, left.join(QStringLiteral("; ")));
        LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(text));
        return text;
    };
    LOG_WARNING() << qPrintable(QStringLiteral("Reading back the memory of %1.").arg(name));
    // Step 2: a control register decides whether what follows reaches the chip's non-volatile
    // store (an expander's configuration, a potentiometer's access control register): each goes
    // back first, alone, and is proven, or the failure says what a power-up may bring back.
    bool configurationRestored = false;
    const bool expander =
        chip->type() == Device::TypeDS4520 && meant.size() > DS4520Device::Configuration;
    // Whether an expander's configuration kept writes to F0h-F3h out of its EEPROM for a while:
    // what a power-up brings back there is then not known, and is stored again.
    bool ioKeptVolatile = false;
    // Where the judge wrote, for the repair it reports.
    QList<int> repaired;
    QList<Device::ControlRegister> controls = chip->controlRegisters();
    if (expander)
        controls << Device::ControlRegister{
            DS4520Device::Configuration, quint8(meant.at(DS4520Device::Configuration)), 0xFF,
            QStringLiteral("configuration"), DS4520Device::VolatileIoRegisters};
    for (const Device::ControlRegister &control : qAsConst(controls)) {
        bool restored = false;
        QByteArray found;
        const QString left = restoreControlRegister(chip, control, &restored, &found);
        if (!left.isEmpty())
            return fail({left});
        if (restored)
            repaired << control.address;
        if (restored && control.address < meant.size())
            configurationRestored = true;
        if (found.isEmpty() || !((quint8(found.at(0)) ^ control.meant) & control.volatileBits))
            continue;
        if (expander) {
            ioKeptVolatile = true;
            continue;
        }
        // The wipers written while the register kept them out of their stores play what their
        // stores do not hold: each goes into both again.
        const QString wipers =
            rewriteVolatileWipers(chip, control, quint8(found.at(0)), meant, frames, &repaired);
        if (!wipers.isEmpty())
            return fail({wipers});
    }

    // A configuration the program read volatile before the operation kept the writes to F0h-F3h
    // before and during it out of the EEPROM, whatever it holds now.
    if (expander && before.size() > DS4520Device::Configuration &&
        ((quint8(before.at(DS4520Device::Configuration)) ^
          quint8(meant.at(DS4520Device::Configuration))) &
         DS4520Device::VolatileIoRegisters))
        ioKeptVolatile = true;

    // Of an expander's F0h-F3h, those the judge wrote with its configuration proven: their
    // EEPROM copy took the write too.
    constexpr int IoRegisters = DS4520Device::Configuration - DS4520Device::PullUpEnable0;
    QVector<bool> ioStored(IoRegisters, false);
    // What a power-up brings back to an expander's F0h-F3h, where a configuration kept them
    // volatile for a while: stored from what runs once that is settled, coils released; empty
    // when stored or not needed, else what a power-up may drive.
    const auto settlePowerUp = [&]() -> QString {
        if (!expander || !ioKeptVolatile)
            return {};
        const auto io = std::find_if(pages.cbegin(), pages.cend(), [](const JudgedPage &page) {
            return page.proof.isEmpty() && page.address == DS4520Device::PullUpEnable0;
        });
        if (io == pages.cend() || !settled(*io))
            return powerUpMayDrive(
                chip, latchingRelayPulses(),
                QStringLiteral("what a power-up brings back to F0h-F3h is not known"));
        return storeExpanderPowerUp(chip, io->held.left(IoRegisters),
                                    quint8(meant.at(DS4520Device::Configuration)), ioStored,
                                    &repaired);
    };
    const auto noteRepairs = [&] {
        if (!repaired.isEmpty())
            m_judgeRepairs
                << QStringLiteral("%1: %2 repaired and proven").arg(name, judgeRuns(repaired));
    };

    // Step 3: rounds of reading the pages back and writing again what one stray frame explains,
    // until every page holds what was meant or what it held before; step 4 the verdict. A reading
    // no stray frame explains is taken a second time, without writing, before the chip is given
    // up: a read-back of the judge's own can be garbled on the line too.
    bool rewritten = false;
    bool lookAgain = false;
    bool lookedAgain = false;
    int rewrites = 0;
    for (int round = 0;; ++round) {
        if (!g_cvnCom || !linkTakesJudgeLists())
            break;
        const bool rewrite = round > 0 && !lookAgain;
        lookAgain = false;
        if (rewrite)
            ++rewrites;
        JudgeList list(productInterface, bus);
        const auto add = [&list](DeviceCommand *command) { return list.add(command); };
        const auto addWrite = [&](int at, const QByteArray &bytes) {
            DeviceCommand *write = add(new DeviceCommand(
                QStringLiteral("Rewrite %1 at %2h").arg(chip->name(), judgeAddress(at)),
                SC18IM700::writeExternalDeviceCommands(address, char(at) + bytes)));
            write->setChip(bus, address);
            write->setWaitAfterMs(chip->storeWaitMs());
            rewritten = true;
            for (int i = 0; i < bytes.size(); ++i) {
                repaired << at + i;
                const int io = at + i - DS4520Device::PullUpEnable0;
                if (expander && io >= 0 && io < IoRegisters)
                    ioStored[io] = true;
            }
        };
        QList<QPair<int, const DeviceCommand *>> reads;
        for (int i = 0; i < pages.size(); ++i) {
            JudgedPage &page = pages[i];
            if (round > 0 && settled(page))
                continue;
            if (rewrite) {
                for (const QPair<int, QByteArray> &write : pageRewrites(chip, page))
                    addWrite(write.first, write.second);
            }
            page.held.clear();
            reads << qMakePair(
                i, static_cast<const DeviceCommand *>(add(DeviceCommand::proofRead(
                       page.proof.isEmpty()
                           ? QStringLiteral("Read back %1 at %2h")
                                 .arg(chip->name(), judgeAddress(page.address))
                           : QStringLiteral("Read back %1 %2").arg(chip->name(), page.proof),
                       chip, page.page, page.meant.size(), page.read))));
        }
        runCommandList(list.commands(), false, {});
        for (const auto &read : qAsConst(reads)) {
            JudgedPage &page = pages[read.first];
            page.held = read.second->proofReply();
            if (page.proof.isEmpty() && page.held.size() == page.meant.size())
                chip->setRxData(quint8(page.address), page.held);
        }
        if (round == 0 && !known.isEmpty())
            unknownLanded = adoptUnknown(chip, frames, known, &pages, &meant, &before);
        if (round == 0 && found) {
            QByteArray seen(meant.size(), '\0');
            for (const JudgedPage &page : qAsConst(pages)) {
                if (page.proof.isEmpty() && page.held.size() == page.meant.size())
                    seen.replace(page.address, page.held.size(), page.held);
            }
            *found = seen;
        }
        if (std::all_of(pages.cbegin(), pages.cend(), settled)) {
            const QString powerUp = settlePowerUp();
            if (rewritten)
                LOG_WARNING() << qPrintable(
                    QStringLiteral(
                        "%1 held bytes of a frame that went astray: written again and proven.")
                        .arg(name));
            noteRepairs();
            // A chip that took some of the write's pages and not others is neither.
            QStringList left;
            if (!unknownLanded.isEmpty())
                left << unknownLanded;
            const QStringList asBefore = placesAsBefore(chip, pages);
            if (!asBefore.isEmpty())
                left << QStringLiteral("%1 hold%2 what %3 held before")
                            .arg(asBefore.join(QStringLiteral(", ")),
                                 asBefore.size() > 1 ? QString() : QStringLiteral("s"),
                                 asBefore.size() > 1 ? QStringLiteral("they")
                                                     : QStringLiteral("it"));
            if (!powerUp.isEmpty())
                left << powerUp;
            return left.isEmpty() ? QString() : fail(left);
        }
        const bool explained = explainPages(chip, meant, before, frames, configurationRestored,
                                            &pages, &ioKeptVolatile);
        if (!explained && !lookedAgain) {
            lookedAgain = true;
            lookAgain = true;
            LOG_WARNING() << qPrintable(
                QStringLiteral("%1 reads other than one stray frame explains: read again.")
                    .arg(name));
            continue;
        }
        // A chip no frame of the write went to holds no landing of it: what differs there is the
        // program's image, not the chip, and nothing is written or said of it.
        if (!explained && onlyWhereLanded && rewrites == 0) {
            LOG_INFO() << qPrintable(
                QStringLiteral("%1 holds no bytes of the frames that went astray.").arg(name));
            const QString powerUp = settlePowerUp();
            noteRepairs();
            return powerUp.isEmpty() ? QString() : fail({powerUp});
        }
        for (const JudgedPage &page : qAsConst(pages)) {
            if (!settled(page) && !page.held.isEmpty())
                LOG_ERROR() << qPrintable(QStringLiteral("*** %1 reads %2 at %3 where %4 is meant.")
                                              .arg(name, judgeBytes(page.held),
                                                   judgePlace(page, 0, 0), judgeBytes(page.meant)));
        }
        if (!explained) {
            LOG_ERROR() << qPrintable(
                takesCommands(chip)
                    ? QStringLiteral(
                          "*** %1 takes commands, not register writes: what a frame that "
                          "went astray did to it cannot be told, nothing written.")
                          .arg(name)
                    : QStringLiteral(
                          "*** %1 differs from the program's image beyond what one stray "
                          "frame writes: nothing written.")
                          .arg(name));
            break;
        }
        if (rewrites >= JudgeRewrites)
            break;
    }
    QStringList left;
    if (!unknownLanded.isEmpty())
        left << unknownLanded;
    left << placesDiffering(pages, settled).join(QStringLiteral(", "));
    const QString powerUp = settlePowerUp();
    if (!powerUp.isEmpty())
        left << powerUp;
    return fail(left);
}

QString CvnProduct::restoreControlRegister(Device *chip, const Device::ControlRegister &control,
                                           bool *restored, QByteArray *foundOtherwise)
{
    *restored = false;
    foundOtherwise->clear();
    const int bus = chip->busNumber();
    const quint8 address = chip->busAddress();
    const QString place = QStringLiteral("%1 (%2h)").arg(control.name, judgeAddress(control.address));
    const auto asMeant = [&control](const QByteArray &held) {
        return held.size() == 1 && (quint8(held.at(0)) & control.mask) == (control.meant & control.mask);
    };
    QByteArray held;
    for (int round = 0; round <= JudgeRewrites; ++round) {
        if (!g_cvnCom || !linkTakesJudgeLists())
            break;
        JudgeList list(productInterface, bus);
        const auto add = [&list](DeviceCommand *command) { return list.add(command); };
        if (round > 0 && held.size() == 1) {
            DeviceCommand *write = add(new DeviceCommand(
                QStringLiteral("Restore %1 %2").arg(chip->name(), place),
                SC18IM700::writeExternalDeviceCommands(
                    address, QByteArray(1, char(control.address)) + char(control.meant))));
            write->setChip(bus, address);
            write->setWaitAfterMs(chip->storeWaitMs());
            *restored = true;
        }
        const DeviceCommand *proof = add(DeviceCommand::controlRead(
            QStringLiteral("Read back %1 %2").arg(chip->name(), place), chip, control,
            SC18IM700::readExternalDeviceCommands(address, QByteArray(1, char(control.address)), 1)));
        runCommandList(list.commands(), false, {});
        held = proof->proofReply();
        if (asMeant(held)) {
            if (*restored)
                LOG_WARNING() << qPrintable(
                    QStringLiteral("%1 held another %2: restored to %3h and proven.")
                        .arg(chip->name(), place, judgeBytes(QByteArray(1, char(control.meant)))));
            return {};
        }
        if (held.size() == 1 && foundOtherwise->isEmpty())
            *foundOtherwise = held;
    }
    const QString found =
        held.size() == 1 ? QStringLiteral("%1 holds %2h where %3h is meant")
                               .arg(place, judgeBytes(held), judgeBytes(QByteArray(1, char(control.meant))))
                         : QStringLiteral("%1 could not be read").arg(place);
    if (chip->type() != Device::TypeDS4520)
        return QStringLiteral("%1: the wiper levels it plays after a power cycle, or now, may not "
                              "be the ones it shows")
            .arg(found);
    // Writes to F0h-F3h while the configuration keeps them volatile leave the EEPROM behind them,
    // which a power-up brings back, unknown: any coil of the expander may then be driven.
    return powerUpMayDrive(
        chip, latchingRelayPulses(),
        QStringLiteral("%1, so what a power-up brings back to F0h-F3h is not known").arg(found));
}

QString CvnProduct::rewriteVolatileWipers(Device *chip, const Device::ControlRegister &control,
                                          quint8 found, const QByteArray &meant,
                                          const QList<WrittenFrame> &frames, QList<int> *repaired)
{
    const int bus = chip->busNumber();
    const quint8 address = chip->busAddress();
    const auto toChip = [bus, address](const WrittenFrame &frame) {
        return frame.bus == bus && frame.chip == address && !frame.bytes.isEmpty();
    };
    // The first frame to the chip that can have made the register keep wiper writes out of their
    // stores (a byte of it, or of what its command sent after it, a read's included, landing
    // there with the volatile bits the register holds; the chip keeps only some of a byte's bits):
    // the frames before it were stored as they came. None such: the register was wrong before the
    // operation, and every frame counts.
    int first = 0;
    for (int index = 0; index < frames.size(); ++index) {
        const WrittenFrame &frame = frames.at(index);
        const QByteArray bytes = frame.bytes.mid(1) + frame.tail;
        if (toChip(frame) &&
            std::any_of(bytes.cbegin(), bytes.cend(), [&control, found](char byte) {
                return !((quint8(byte) ^ found) & control.volatileBits);
            })) {
            first = index + 1;
            break;
        }
    }
    // Each wiper a frame after it wrote, with the level it last carried: what the wiper plays.
    QMap<int, quint8> played;
    for (const WrittenFrame &frame : frames.mid(first)) {
        if (!toChip(frame))
            continue;
        for (int i = 1; i < frame.bytes.size(); ++i) {
            const int at = landsAt(chip, quint8(frame.bytes.at(0)), i - 1);
            if (at < PotentiometerDevice::WiperCount && at < meant.size())
                played.insert(at, quint8(frame.bytes.at(i)));
        }
    }
    constexpr int WipersPage = 0;
    const int size = chip->readPageSize(WipersPage);
    if (played.isEmpty() || chip->readPages() <= WipersPage ||
        chip->readPageAddress(WipersPage) != 0 || size < PotentiometerDevice::WiperCount)
        return {};
    const QString place =
        QStringLiteral("%1 (%2h)").arg(control.name, judgeAddress(control.address));
    const QByteArray read = verifyReadBytes(productInterface, chip, WipersPage);
    QList<int> left = played.keys();
    QByteArray held;
    for (int round = 0; round <= JudgeRewrites && !left.isEmpty(); ++round) {
        if (!g_cvnCom || !linkTakesJudgeLists())
            break;
        JudgeList list(productInterface, bus);
        for (const int wiper : qAsConst(left)) {
            // Now that the register is restored, a wiper write goes into the wiper and its store.
            DeviceCommand *write = list.add(new DeviceCommand(
                QStringLiteral("Rewrite %1 at %2h").arg(chip->name(), judgeAddress(wiper)),
                SC18IM700::writeExternalDeviceCommands(address,
                                                       char(wiper) + meant.mid(wiper, 1))));
            write->setChip(bus, address);
            write->setWaitAfterMs(chip->storeWaitMs());
        }
        const DeviceCommand *proof = list.add(DeviceCommand::proofRead(
            QStringLiteral("Read back %1 at 00h").arg(chip->name()), chip, WipersPage, size, read));
        runCommandList(list.commands(), false, {});
        held = proof->proofReply();
        if (held.size() == size)
            chip->setRxData(0, held);
        left.erase(std::remove_if(left.begin(), left.end(),
                                  [&](int wiper) {
                                      return held.size() == size &&
                                             held.at(wiper) == meant.at(wiper);
                                  }),
                   left.end());
    }
    if (left.isEmpty()) {
        LOG_WARNING() << qPrintable(
            QStringLiteral(
                "%1's wipers written while %2 kept them out of their stores: written again "
                "into both and proven.")
                .arg(chip->name(), place));
        *repaired += played.keys();
        return {};
    }
    QStringList wipers;
    for (const int wiper : qAsConst(left)) {
        wipers << QStringLiteral(
                      "%1h may play %2h, written while %3 kept it out of its store, which %4")
                      .arg(judgeAddress(wiper),
                           judgeBytes(QByteArray(1, char(played.value(wiper)))), place,
                           held.size() == size
                               ? QStringLiteral("holds %1h").arg(judgeBytes(held.mid(wiper, 1)))
                               : QStringLiteral("could not be read"));
    }
    return wipers.join(QStringLiteral(", "));
}

QString CvnProduct::storeExpanderPowerUp(Device *chip, QByteArray copy, quint8 configuration,
                                         const QVector<bool> &stored, QList<int> *repaired)
{
    const int bus = chip->busNumber();
    const quint8 address = chip->busAddress();
    const QList<LatchingRelayPulse> pulses = latchingRelayPulses();
    // Coil pins released, whatever runs there: a power-up drives no coil.
    for (const LatchingRelayPulse &pulse : pulses) {
        if (pulse.bus != bus || pulse.expander != address)
            continue;
        for (const LatchingRelay &relay : pulse.relays) {
            for (const int pin : {relay.setPin, relay.resetPin}) {
                const int at =
                    pin < 0 ? -1 : pulse.controlRegister + pin / 8 - DS4520Device::PullUpEnable0;
                if (at < 0 || at >= copy.size())
                    continue;
                const char bit = char(1 << (pin % 8));
                copy[at] = LatchingRelayPulse::pinHigh(pulse.released, pin)
                               ? char(copy.at(at) | bit)
                               : char(copy.at(at) & ~bit);
            }
        }
    }
    // Only what no write of the judge's took there with the configuration proven.
    int first = 0;
    while (first < copy.size() && stored.value(first))
        ++first;
    if (first == copy.size())
        return {};
    int last = copy.size() - 1;
    while (stored.value(last))
        --last;
    // The copy read back with the configuration it went under.
    const QByteArray proven = copy + char(configuration);
    const QByteArray read = SC18IM700::readExternalDeviceCommands(
        address, QByteArray(1, char(DS4520Device::PullUpEnable0)), quint8(proven.size()));
    const int start = DS4520Device::PullUpEnable0 + first;
    const QString span =
        first == last ? QStringLiteral("%1h").arg(judgeAddress(start))
                      : QStringLiteral("%1h-%2h").arg(
                            judgeAddress(start), judgeAddress(DS4520Device::PullUpEnable0 + last));
    for (int round = 0; round <= JudgeRewrites; ++round) {
        if (!g_cvnCom || !linkTakesJudgeLists())
            break;
        JudgeList list(productInterface, bus);
        DeviceCommand *write = list.add(
            new DeviceCommand(QStringLiteral("Store %1 %2").arg(chip->name(), span),
                              SC18IM700::writeExternalDeviceCommands(
                                  address, char(start) + copy.mid(first, last - first + 1))));
        write->setChip(bus, address);
        write->setWaitAfterMs(chip->storeWaitMs());
        const DeviceCommand *proof = list.add(
            DeviceCommand::proofRead(QStringLiteral("Read back %1 F0h-F4h").arg(chip->name()), chip,
                                     0, proven.size(), read));
        runCommandList(list.commands(), false, {});
        if (proof->proofReply() == proven) {
            LOG_WARNING() << qPrintable(
                QStringLiteral(
                    "%1's %2 stored with its configuration proven and its coils released: a "
                    "power-up brings back %3.")
                    .arg(chip->name(), span, judgeBytes(copy)));
            for (int at = first; at <= last; ++at)
                *repaired << DS4520Device::PullUpEnable0 + at;
            return {};
        }
    }
    return powerUpMayDrive(
        chip, pulses, QStringLiteral("what a power-up brings back to F0h-F3h could not be proven"));
}

QString CvnProduct::proveExpanderMemory(Device *expander, const LatchingRelayPulse &pulse,
                                        const QList<WrittenFrame> &sent)
{
    // What the program last read or proved there, with the coils released.
    QByteArray meant = expander->rxBuffer();
    for (int i = 0; i < pulse.released.size() && pulse.controlRegister + i < meant.size(); ++i)
        meant[pulse.controlRegister + i] = pulse.released.at(i);
    return judgeChipMemory(
        expander, meant, QByteArray(), sent,
        QStringLiteral("%1 is not as meant after a latching relay frame went astray: %2"), nullptr);
}

QString CvnProduct::proveRelayFrameNeighbours(const Device *expander,
                                              const LatchingRelayPulse &pulse,
                                              const QList<WrittenFrame> &sent)
{
    if (!productInterface)
        return {};
    // The pulse's frames as they would land with the address one bit off.
    QList<WrittenFrame> frames;
    for (const WrittenFrame &frame : sent) {
        if (frame.bus == pulse.bus && frame.chip == pulse.expander)
            frames << frame;
    }
    const QList<LatchingRelayPulse> pulses = latchingRelayPulses();
    QStringList failures;
    QStringList moved;
    for (Device *chip : productInterface->devices()) {
        // Bit 0 is the read flag: one flipped there makes the frame a read, which writes nothing.
        const quint8 apart = quint8(chip->busAddress() ^ pulse.expander);
        if (chip == expander || chip->busNumber() != pulse.bus || !judgedChip(chip) ||
            (apart & 1) || qPopulationCount(apart) != 1)
            continue;
        // What the program last read or proved there, with the coils of its own relays released.
        QByteArray meant = chip->rxBuffer();
        for (const LatchingRelayPulse &own : pulses) {
            if (own.bus != chip->busNumber() || own.expander != chip->busAddress())
                continue;
            for (int i = 0; i < own.released.size() && own.controlRegister + i < meant.size(); ++i)
                meant[own.controlRegister + i] = own.released.at(i);
        }
        QByteArray found;
        const QString failure = judgeChipMemory(
            chip, meant, QByteArray(), frames,
            QStringLiteral("%1 is not as meant after a latching relay frame went astray: %2"),
            &found, true);
        if (!failure.isEmpty())
            failures << failure;
        // A coil the frame drove there may have moved its relay while it stood.
        addDrivenRelays(chip, pulses, found, &moved);
    }
    if (!moved.isEmpty())
        failures << QStringLiteral("a latching relay frame went astray and drove the coil%1 of %2, "
                                   "which may have moved")
                        .arg(moved.size() > 1 ? QStringLiteral("s") : QString(),
                             moved.join(QStringLiteral(", ")));
    return failures.join(QStringLiteral("; "));
}

QList<Device *> CvnProduct::chipsWriteReached() const
{
    QList<Device *> chips;
    if (!productInterface)
        return chips;
    for (Device *chip : productInterface->devices()) {
        // The chips whose memory the program holds an image of and can read, on a bus the write
        // reached.
        const bool reached = std::any_of(
            m_writtenFrames.cbegin(), m_writtenFrames.cend(),
            [chip](const WrittenFrame &frame) { return frame.bus == chip->busNumber(); });
        if (judgedChip(chip) && reached && m_sent.contains(chip))
            chips << chip;
    }
    return chips;
}

QString CvnProduct::settleFailedWrite(bool judge, bool takeReadBack)
{
    const QList<LatchingRelayPulse> pulses =
        connected ? latchingRelayPulses() : QList<LatchingRelayPulse>();
    QStringList failures;
    QStringList driven;
    bool judged = false;
    m_judgeRepairs.clear();
    // A product the link lost cannot be read: the failure says it is lost, and names the chips
    // the write reached as not known until the same unit answers again, when they are judged
    // before anything else.
    const auto nameUnknown = [&] {
        QStringList unknown;
        for (const Device *chip : chipsWriteReached())
            unknown << QStringLiteral("%1 (bus %2, %3h)")
                           .arg(chip->name())
                           .arg(chip->busNumber())
                           .arg(QString::number(chip->busAddress(), 16).toUpper());
        if (unknown.isEmpty())
            return;
        oweLostWriteJudgement();
        failures << QStringLiteral("what %1 hold%2 is not known: %3 read back when the unit "
                                   "answers again")
                        .arg(unknown.size() > 1
                                 ? QStringList(unknown.mid(0, unknown.size() - 1))
                                           .join(QStringLiteral(", ")) +
                                       QStringLiteral(" and ") + unknown.last()
                                 : unknown.first(),
                             unknown.size() > 1 ? QString() : QStringLiteral("s"),
                             unknown.size() > 1 ? QStringLiteral("they are")
                                                : QStringLiteral("it is"));
    };
    if (judge && productInterface && g_cvnCom && connected && g_cvnCom->loss() != CvnCom::NotLost)
        nameUnknown();
    if (judge && productInterface && g_cvnCom && connected && g_cvnCom->loss() == CvnCom::NotLost) {
        for (Device *chip : chipsWriteReached()) {
            QByteArray meant = m_sent.value(chip);
            QByteArray before = m_before.value(chip);
            // Coils are meant released, whatever a write sends.
            for (const LatchingRelayPulse &pulse : pulses) {
                if (pulse.bus != chip->busNumber() || pulse.expander != chip->busAddress())
                    continue;
                for (const LatchingRelay &relay : pulse.relays) {
                    for (const int pin : {relay.setPin, relay.resetPin}) {
                        if (pin < 0)
                            continue;
                        const int at = pulse.controlRegister + pin / 8;
                        const char bit = char(1 << (pin % 8));
                        const bool high = LatchingRelayPulse::pinHigh(pulse.released, pin);
                        for (QByteArray *image : {&meant, &before}) {
                            if (at < image->size())
                                (*image)[at] =
                                    high ? char((*image)[at] | bit) : char((*image)[at] & ~bit);
                        }
                    }
                }
            }
            QByteArray found;
            judged = true;
            const QString failure = judgeChipMemory(
                chip, meant, before, m_writtenFrames,
                QStringLiteral("%1 is neither as before nor as meant after the write: %2"), &found);
            if (!failure.isEmpty())
                failures << failure;
            addDrivenRelays(chip, pulses, found, &driven);
            // Lost while judged (the failed list's time-out came before the port's end): what the
            // chips hold is read back when the unit answers again, as for a unit lost before.
            if (g_cvnCom->loss() != CvnCom::NotLost) {
                failures.clear();
                driven.clear();
                judged = false;
                nameUnknown();
                break;
            }
        }
    }
    // The model took the read-back that differed: it shows what the chips hold now, so that a
    // pulse below follows the rows as written, not a garbled byte.
    if (judged && takeReadBack) {
        const bool modified = isModified();
        processReceivedData();
        if (model)
            model->setModified(modified);
    }
    // A chip nothing can read back, named where the write may have left it part done.
    failures += m_writeOnlyLeft;
    // A coil the write drove may have moved its relay: the relays go to their meant side.
    if (!driven.isEmpty()) {
        LOG_WARNING() << qPrintable(
            QStringLiteral("A write that went astray drove the coils of %1: pulsing the "
                           "latching relays to their meant side.")
                .arg(driven.join(QStringLiteral(", "))));
        if (!pulseLatchingRelays())
            failures << m_relayFailure;
    } else {
        releaseLatchingRelays();
    }
    // What the judges repaired is said with the failure, which it does not undo.
    return (failures + m_judgeRepairs).join(QStringLiteral("; "));
}

void CvnProduct::oweLostWriteJudgement()
{
    if (!m_lostWriteOwed)
        m_lostWriteUnit.copyWhole(g_cvnCom->identifiedHeader());
    m_lostWriteOwed = true;
    // Found by its header, or by its answer to a list; a port closed and opened again forgets
    // the loss, and the header read then says it.
    if (!m_lostWriteFound)
        m_lostWriteFound =
            connect(g_cvnCom, &CvnCom::productFound, this, [this] { unitAnswersAgain(); });
    if (!m_lostWriteIdentified)
        m_lostWriteIdentified =
            connect(g_cvnCom, &CvnCom::connectionOpened, this, [this] { unitAnswersAgain(); });
}

void CvnProduct::dropLostWriteJudgement()
{
    m_lostWriteOwed = false;
    disconnect(m_lostWriteFound);
    disconnect(m_lostWriteIdentified);
    if (m_lostWriteHeldLink)
        m_lostWriteHeldLink->endOperation();
    m_lostWriteHeldLink.clear();
}

void CvnProduct::unitAnswersAgain()
{
    if (!m_lostWriteOwed || !g_cvnCom || g_cvnCom->loss() != CvnCom::NotLost)
        return;
    if (!CvnCom::isSameUnit(g_cvnCom->dataHeader(), m_lostWriteUnit)) {
        // The failure named the chips as not known; this unit is not the one they are on.
        LOG_WARNING() << qPrintable(
            QStringLiteral(
                "The unit that answers is not the %1 (serial number %2) a write was lost with: "
                "what that write left in its chips stays not known.")
                .arg(m_lostWriteUnit.model(), m_lostWriteUnit.serialNumber()));
        dropLostWriteJudgement();
        return;
    }
    // Nothing else goes to the unit before its chips are read back: the link is held from now,
    // and the judge runs once the link's own step has ended.
    if (!m_lostWriteHeldLink) {
        g_cvnCom->beginOperation();
        m_lostWriteHeldLink = g_cvnCom;
    }
    QMetaObject::invokeMethod(
        this, [this] { judgeLostWrite(); }, Qt::QueuedConnection);
}

void CvnProduct::judgeLostWrite()
{
    const QPointer<CvnCom> heldLink = m_lostWriteHeldLink;
    m_lostWriteHeldLink.clear();
    if (m_lostWriteOwed && g_cvnCom && connected && g_cvnCom->loss() == CvnCom::NotLost &&
        g_cvnCom->comState() >= CvnCom::HeaderRead) {
        disconnect(m_lostWriteFound);
        disconnect(m_lostWriteIdentified);
        m_lostWriteOwed = false;
        LOG_INFO() << qPrintable(
            QStringLiteral("The %1 answers again: reading back what the write lost with it "
                           "left in its chips.")
                .arg(modelCode()));
        // The model keeps the changes the write did not take, for the next write; the receive
        // buffers take what the chips hold.
        const QString left = settleFailedWrite(true, !m_unwrittenChanges);
        const QString text = left.isEmpty()
                                 ? tr("The %1 answers again: the chips the lost write reached hold "
                                      "what they held before "
                                      "it or what it meant.")
                                       .arg(modelCode())
                                 : tr("*** The %1 answers again; the write lost with it left: %2.")
                                       .arg(modelCode(), left);
        showStatus(text, left.isEmpty());
    }
    if (heldLink)
        heldLink->endOperation();
}

void CvnProduct::judgeLostWriteFirst()
{
    if (m_lostWriteOwed && g_cvnCom && g_cvnCom->loss() == CvnCom::NotLost &&
        g_cvnCom->comState() >= CvnCom::HeaderRead &&
        CvnCom::isSameUnit(g_cvnCom->dataHeader(), m_lostWriteUnit))
        judgeLostWrite();
}

QString CvnProduct::settleFailedRead(const DeviceCommandList &sent, int reached)
{
    m_judgeRepairs.clear();
    DeviceCommand *failed = reached > 0 ? sent.value(reached - 1) : nullptr;
    // A product the link lost cannot be read: the failure says it is lost.
    if (!failed || !productInterface || !g_cvnCom || g_cvnCom->loss() != CvnCom::NotLost)
        return {};
    // Its pointer write with what followed it; the bridge is reset before anything goes after a
    // list that failed, so nothing else reached a frame still taking data.
    const QList<WrittenFrame> frames = writtenFrames({failed}, false);
    if (frames.isEmpty())
        return {};
    // The bridge answers a ping first: a unit that went silent is not judged (its loss, when
    // the link noted one, says why), and the chips the read reached are named.
    const DeviceCommandList probe = productInterface->readGpioCommands();
    const bool answers = runCommandList(probe, true, {});
    qDeleteAll(probe);
    if (!answers) {
        if (g_cvnCom->loss() != CvnCom::NotLost)
            return {};
        QStringList unread;
        for (const WrittenFrame &frame : frames) {
            const Device *chip = productInterface->device(frame.bus, frame.chip);
            const QString text = chip ? QStringLiteral("%1 (bus %2, %3h) may hold bytes of a read that went astray: the unit "
                                                       "did not answer after the read")
                                            .arg(chip->name())
                                            .arg(frame.bus)
                                            .arg(judgeAddress(frame.chip))
                                      : QString();
            if (!text.isEmpty() && !unread.contains(text))
                unread << text;
        }
        return unread.join(QStringLiteral("; "));
    }
    // The registers as the model has them, as a write would send them.
    mapToEmbeddedData();
    const QList<LatchingRelayPulse> pulses =
        connected ? latchingRelayPulses() : QList<LatchingRelayPulse>();
    const QList<Device *> devices = productInterface->devices();
    QStringList failures;
    QStringList driven;
    QList<const Device *> judged;
    for (const WrittenFrame &frame : frames) {
        Device *chip = productInterface->device(frame.bus, frame.chip);
        if (!chip || !judgedChip(chip) || judged.contains(chip))
            continue;
        judged << chip;
        // What the program knows of the chip: an expander's registers as a write sends them, its
        // coils released, where the read's bytes reach; the header of the unit taken, whole.
        QByteArray meant = chip->txBuffer();
        QByteArray known(meant.size(), '\0');
        const QVector<bool> landed = landingPlaces(chip, {frame}, meant.size());
        if (chip->type() == Device::TypeDS4520) {
            for (int at = DS4520Device::PullUpEnable0; at < meant.size(); ++at)
                known[at] = char(landed.at(at));
        }
        // The header's bytes as the link read them for the unit taken.
        if (chip == devices.value(0) && CvnCom::isSameUnit(m_unitHeader, g_cvnCom->lastUnitHeader())) {
            const QByteArray header = g_cvnCom->lastUnitHeaderImage().left(ProductDataHeader::HeaderSize);
            meant.replace(0, header.size(), header);
            known.replace(0, header.size(), QByteArray(header.size(), '\1'));
        }
        for (const LatchingRelayPulse &pulse : pulses) {
            if (pulse.bus != chip->busNumber() || pulse.expander != chip->busAddress())
                continue;
            for (const LatchingRelay &relay : pulse.relays) {
                for (const int pin : {relay.setPin, relay.resetPin}) {
                    const int at = pulse.controlRegister + pin / 8;
                    if (pin < 0 || at >= meant.size())
                        continue;
                    const char bit = char(1 << (pin % 8));
                    meant[at] = LatchingRelayPulse::pinHigh(pulse.released, pin) ? char(meant[at] | bit)
                                                                                : char(meant[at] & ~bit);
                }
            }
        }
        QByteArray found;
        const QString failure =
            judgeChipMemory(chip, meant, meant, frames,
                            QStringLiteral("%1 may hold bytes of a read that went astray: %2"), &found, false, known);
        if (!failure.isEmpty())
            failures << failure;
        addDrivenRelays(chip, pulses, found, &driven);
    }
    // What the read drove may have moved a relay; the read that follows sets them all.
    if (!driven.isEmpty())
        failures << QStringLiteral("a read that went astray drove the coil%1 of %2, which may have moved")
                        .arg(driven.size() > 1 ? QStringLiteral("s") : QString(),
                             driven.join(QStringLiteral(", ")));
    return (failures + m_judgeRepairs).join(QStringLiteral("; "));
}

QString CvnProduct::restoreUnitHeader(const QByteArray &image, const QList<QByteArray> &requests)
{
    m_judgeRepairs.clear();
    Device *chip = productInterface ? productInterface->devices().value(0) : nullptr;
    if (!chip || !judgedChip(chip) || image.size() < ProductDataHeader::HeaderSize)
        return QStringLiteral("the %1 has no header chip to read back").arg(modelCode());
    // Each request on its own, as it went: a flush or the handshake's reset ended each before the
    // next one.
    QList<WrittenFrame> frames;
    for (const QByteArray &request : requests) {
        DeviceCommand sent(QStringLiteral("Header read"), request);
        sent.setChip(chip->busNumber(), chip->busAddress());
        frames += writtenFrames({&sent}, false);
    }
    QByteArray meant = chip->rxBuffer();
    meant.replace(0, ProductDataHeader::HeaderSize, image.left(ProductDataHeader::HeaderSize));
    QByteArray known(meant.size(), '\0');
    known.replace(0, ProductDataHeader::HeaderSize, QByteArray(ProductDataHeader::HeaderSize, '\1'));
    return judgeChipMemory(chip, meant, meant, frames,
                           QStringLiteral("%1 may hold bytes of a header read that went astray: %2"), nullptr, false,
                           known);
}

QStringList CvnProduct::writeOnlyChipsLeft(const DeviceCommandList &sent, int reached,
                                           bool listFailed)
{
    // In a list that failed, the command at reached failed: its status may be what its own bus
    // proof did not prove, or a byte of another reply. A save is proven only by a status that a
    // command after it, ending as it should, showed to be in step with the line.
    const int proven = listFailed ? reached - 2 : reached;
    QStringList left;
    for (int i = 0; i + 1 < sent.size(); ++i) {
        const DeviceCommand *level = sent.at(i);
        const DeviceCommand *save = sent.at(i + 1);
        const Device *chip = level->device();
        // A wiper's level and its save: two acknowledged transfers of one write to the chip.
        if (!chip || chip->type() != Device::TypeX9408 || !level->isAcknowledgedTransfer() ||
            !save->isAcknowledgedTransfer() || save->device() != chip ||
            save->name() != level->name())
            continue;
        ++i;
        // Not sent, or refused by the chip: the wiper holds what it held.
        if (i - 1 >= reached || levelRefused(level->i2cStatus()))
            continue;
        if (i < proven && save->acknowledged())
            continue;
        const QString name = QStringLiteral("the %1 %2 (bus %3, %4h)")
                                 .arg(chip->partNumber(), chip->name())
                                 .arg(int(chip->busNumber()))
                                 .arg(QString::number(chip->busAddress(), 16).toUpper());
        const QString text = QStringLiteral("%1 may hold a wiper level without its save").arg(name);
        if (!left.contains(text))
            left << text;
    }
    return left;
}
