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
#include "productinterface.h"
#include "sc18im700.h"
#include "x9408device.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QtAlgorithms>
#include <QHash>
#include <QMap>
#include <QStringList>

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
// bytes back over it. Nothing else is written over.
bool strayFrameExplains(const Device *chip, const QList<CvnProduct::WrittenFrame> &frames,
                        const QByteArray &held, const QByteArray &base, const QByteArray &before,
                        const QVector<bool> &judged)
{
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
            if (landingExplains(chip, landing, reg, own ? data.size() : 0, held, base, before,
                                judged, overwritten))
                return true;
        }
    }
    return false;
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

// Whether the judge reads the chip back: the program holds an image of its memory and can read
// it (an X9408 cannot be read; its transfers are judged by writeOnlyChipsLeft).
bool judgedChip(const Device *chip)
{
    switch (chip->type()) {
    case Device::TypeDS4520:
    case Device::TypeCAT24AA02:
    case Device::TypeISL22343:
    case Device::TypeX95840:
    case Device::TypeAD5144A:
        return true;
    default:
        return false;
    }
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
// what a frame left there is gone.
bool explainPages(const Device *chip, const QByteArray &meant, const QByteArray &before,
                  const QList<CvnProduct::WrittenFrame> &frames, bool configurationRestored,
                  QList<JudgedPage> *pages)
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
        if (!strayFrameExplains(chip, frames, held, base, fromBefore ? QByteArray() : before, judged))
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
    LOG_WARNING() << qPrintable(QStringLiteral("Reading back the memory of %1.").arg(name));
    // Step 2: a control register decides whether what follows reaches the chip's non-volatile
    // store (an expander's configuration, a potentiometer's access control register): each goes
    // back first, alone, and is proven, or the failure says what a power-up may bring back.
    bool configurationRestored = false;
    // Where the judge wrote, for the repair it reports.
    QList<int> repaired;
    QList<Device::ControlRegister> controls = chip->controlRegisters();
    if (chip->type() == Device::TypeDS4520 && meant.size() > DS4520Device::Configuration)
        controls << Device::ControlRegister{DS4520Device::Configuration,
                                            quint8(meant.at(DS4520Device::Configuration)), 0xFF,
                                            QStringLiteral("configuration")};
    for (const Device::ControlRegister &control : qAsConst(controls)) {
        bool restored = false;
        const QString left = restoreControlRegister(chip, control, &restored);
        if (!left.isEmpty()) {
            const QString text = failure.arg(name, left);
            LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(text));
            return text;
        }
        if (restored)
            repaired << control.address;
        if (restored && control.address < meant.size())
            configurationRestored = true;
    }
    // A relay expander's configuration may have kept F0h-F3h volatile for a while during the
    // operation, so that its EEPROM, which a power-up reloads, holds other than its live copy:
    // with the configuration proven, the live copy goes into the EEPROM.
    if (chip->type() == Device::TypeDS4520 && !onlyWhereLanded) {
        const QString left = syncExpanderPowerUp(chip, meant);
        if (!left.isEmpty()) {
            const QString text = failure.arg(name, left);
            LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(text));
            return text;
        }
    }

    // Step 3: rounds of reading the pages back and writing again what one stray frame explains,
    // until every page holds what was meant or what it held before; step 4 the verdict.
    bool rewritten = false;
    for (int round = 0; round <= JudgeRewrites; ++round) {
        if (!g_cvnCom || !linkTakesLists())
            break;
        JudgeList list(productInterface, bus);
        const auto add = [&list](DeviceCommand *command) { return list.add(command); };
        const auto addWrite = [&](int at, const QByteArray &bytes) {
            DeviceCommand *write = add(new DeviceCommand(
                QStringLiteral("Rewrite %1 at %2h").arg(chip->name(), judgeAddress(at)),
                SC18IM700::writeExternalDeviceCommands(address, char(at) + bytes)));
            write->setChip(bus, address);
            write->setWaitAfterMs(chip->storeWaitMs());
            rewritten = true;
            for (int i = 0; i < bytes.size(); ++i)
                repaired << at + i;
        };
        QList<QPair<int, const DeviceCommand *>> reads;
        for (int i = 0; i < pages.size(); ++i) {
            JudgedPage &page = pages[i];
            if (round > 0 && settled(page))
                continue;
            if (round > 0) {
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
            if (rewritten)
                LOG_WARNING() << qPrintable(
                    QStringLiteral(
                        "%1 held bytes of a frame that went astray: written again and proven.")
                        .arg(name));
            if (!repaired.isEmpty())
                m_judgeRepairs << QStringLiteral("%1: %2 repaired and proven").arg(name, judgeRuns(repaired));
            // A chip that took some of the write's pages and not others is neither.
            const QStringList asBefore = placesAsBefore(chip, pages);
            if (asBefore.isEmpty() && !unknownLanded.isEmpty()) {
                const QString text = failure.arg(name, unknownLanded);
                LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(text));
                return text;
            }
            if (asBefore.isEmpty())
                return {};
            const QString text =
                failure.arg(name, QStringLiteral("%1 hold%2 what %3 held before")
                                      .arg(asBefore.join(QStringLiteral(", ")),
                                           asBefore.size() > 1 ? QString() : QStringLiteral("s"),
                                           asBefore.size() > 1 ? QStringLiteral("they")
                                                               : QStringLiteral("it")));
            LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(text));
            return text;
        }
        const bool explained =
            explainPages(chip, meant, before, frames, configurationRestored, &pages);
        // A chip no frame of the write went to holds no landing of it: what differs there is the
        // program's image, not the chip, and nothing is written or said of it.
        if (!explained && onlyWhereLanded && round == 0) {
            LOG_INFO() << qPrintable(
                QStringLiteral("%1 holds no bytes of the frames that went astray.").arg(name));
            return {};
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
    }
    QStringList left = placesDiffering(pages, settled);
    if (!unknownLanded.isEmpty())
        left.prepend(unknownLanded);
    const QString text = failure.arg(name, left.join(QStringLiteral(", ")));
    LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(text));
    return text;
}

QString CvnProduct::restoreControlRegister(Device *chip, const Device::ControlRegister &control,
                                          bool *restored)
{
    *restored = false;
    const int bus = chip->busNumber();
    const quint8 address = chip->busAddress();
    const QString place = QStringLiteral("%1 (%2h)").arg(control.name, judgeAddress(control.address));
    const auto asMeant = [&control](const QByteArray &held) {
        return held.size() == 1 && (quint8(held.at(0)) & control.mask) == (control.meant & control.mask);
    };
    QByteArray held;
    for (int round = 0; round <= JudgeRewrites; ++round) {
        if (!g_cvnCom || !linkTakesLists())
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
    QStringList coils;
    for (const LatchingRelayPulse &pulse : latchingRelayPulses()) {
        if (pulse.bus != bus || pulse.expander != address)
            continue;
        for (const LatchingRelay &relay : pulse.relays) {
            if (!coils.contains(relay.name))
                coils << relay.name;
        }
    }
    if (coils.isEmpty())
        return QStringLiteral("%1, so what a power-up brings back to F0h-F3h is not known").arg(found);
    return QStringLiteral("%1, so what a power-up brings back to F0h-F3h is not known: it may drive "
                          "the coil%2 of %3")
        .arg(found, coils.size() > 1 ? QStringLiteral("s") : QString(), coils.join(QStringLiteral(", ")));
}

QString CvnProduct::syncExpanderPowerUp(Device *chip, const QByteArray &meant)
{
    const int bus = chip->busNumber();
    const quint8 address = chip->busAddress();
    // Only where coils sit: what a power-up drives there is what matters.
    QList<int> coilPins;
    QStringList coils;
    for (const LatchingRelayPulse &pulse : latchingRelayPulses()) {
        if (pulse.bus != bus || pulse.expander != address ||
            pulse.controlRegister != DS4520Device::IoControl0)
            continue;
        for (const LatchingRelay &relay : pulse.relays) {
            for (const int pin : {relay.setPin, relay.resetPin}) {
                if (pin >= 0)
                    coilPins << pin;
            }
            if (!coils.contains(relay.name))
                coils << relay.name;
        }
    }
    if (coilPins.isEmpty() || meant.size() <= DS4520Device::IoControl1)
        return {};
    constexpr int LiveRegisters = DS4520Device::IoControl1 - DS4520Device::PullUpEnable0 + 1;
    const QByteArray read = SC18IM700::readExternalDeviceCommands(
        address, QByteArray(1, char(DS4520Device::PullUpEnable0)), LiveRegisters);
    QByteArray written;
    for (int round = 0; round <= JudgeRewrites; ++round) {
        if (!g_cvnCom || !linkTakesLists())
            break;
        JudgeList list(productInterface, bus);
        const auto add = [&list](DeviceCommand *command) { return list.add(command); };
        if (!written.isEmpty()) {
            DeviceCommand *write = add(new DeviceCommand(
                QStringLiteral("Store %1 F0h-F3h").arg(chip->name()),
                SC18IM700::writeExternalDeviceCommands(
                    address, QByteArray(1, char(DS4520Device::PullUpEnable0)) + written)));
            write->setChip(bus, address);
            write->setWaitAfterMs(chip->storeWaitMs());
        }
        const DeviceCommand *proof = add(DeviceCommand::proofRead(
            QStringLiteral("Read back %1 F0h-F3h").arg(chip->name()), chip, 0, LiveRegisters, read));
        runCommandList(list.commands(), false, {});
        const QByteArray held = proof->proofReply();
        if (held.size() != LiveRegisters)
            continue;
        if (!written.isEmpty() && held == written)
            return {};
        // What it holds, coils as they stand: a coil found driven is the judge's to see, and
        // the relays' pulse that follows goes to the EEPROM too.
        written = held;
    }
    return QStringLiteral("what a power-up brings back to F0h-F3h could not be proven: it may drive "
                          "the coil%1 of %2")
        .arg(coils.size() > 1 ? QStringLiteral("s") : QString(), coils.join(QStringLiteral(", ")));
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

QString CvnProduct::settleFailedWrite(bool judge)
{
    const QList<LatchingRelayPulse> pulses =
        connected ? latchingRelayPulses() : QList<LatchingRelayPulse>();
    QStringList failures;
    QStringList driven;
    bool judged = false;
    m_judgeRepairs.clear();
    // A product the link lost cannot be read: the failure says it is lost.
    if (judge && productInterface && g_cvnCom && connected && g_cvnCom->loss() == CvnCom::NotLost) {
        for (Device *chip : productInterface->devices()) {
            // The chips whose memory the program holds an image of and can read, on a bus the
            // write reached.
            if (!judgedChip(chip))
                continue;
            const bool reached = std::any_of(
                m_writtenFrames.cbegin(), m_writtenFrames.cend(),
                [chip](const WrittenFrame &frame) { return frame.bus == chip->busNumber(); });
            if (!reached || !m_sent.contains(chip))
                continue;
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
        }
    }
    // The model took the read-back that differed: it shows what the chips hold now, so that a
    // pulse below follows the rows as written, not a garbled byte.
    if (judged) {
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
