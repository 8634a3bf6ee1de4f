// CvnProduct's latching relays: each expander's coils driven for the pulse and released, both
// writes read back from the expander before the operation that set them counts as done; the
// release is sent again whatever became of the drive, so that no coil stays driven, and a release
// that drove coils it leaves off is followed by the pulse again, so that no relay stays moved.
#include "cvnproduct.h"

#include "cvncom.h"
#include "cvnoptions.h"
#include "device.h"
#include "latchingrelaypulse.h"
#include "logger.h"
#include "productinterface.h"
#include "sc18im700.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

// Below 0: each product's own pulse.
int relayPulseSettingMs = -1;
// Lists of the releases alone sent after a pulse whose release was not read back: one for a
// frame lost on the line, one more for an expander still storing what came before.
constexpr int ReleaseAttempts = 3;
// How long a release waits for a link that went back to finding the unit (a restarted bridge).
constexpr int ReleaseLinkWaitMs = 15000;
// The pulse, and once more for the relays a release that arrived wrong may have moved.
constexpr int PulseRounds = 2;
// Writes of an expander's bytes that read back otherwise after a relay frame went astray.
constexpr int MemoryRewrites = 2;

// Whether the link takes lists: one that went back to finding the unit is waited for.
bool linkTakesLists()
{
    QDeadlineTimer found(ReleaseLinkWaitMs);
    while (g_cvnCom->comState() > CvnCom::Closed && g_cvnCom->comState() < CvnCom::HeaderRead && !found.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 50);
    return g_cvnCom->comState() >= CvnCom::HeaderRead;
}

// A register of an expander, as its data sheet writes it.
QString registerText(int address)
{
    return QStringLiteral("%1").arg(address, 2, 16, QLatin1Char('0')).toUpper();
}

QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString relayNames(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + names.last();
}

} // namespace

QList<LatchingRelayPulse> CvnProduct::latchingRelayPulses() const
{
    return {};
}

bool CvnProduct::isLatchingRelayRow(int) const
{
    return false;
}

void CvnProduct::setLatchingRelayPulseMs(int ms)
{
    relayPulseSettingMs = ms >= 0 ? ms : -1;
}

bool CvnProduct::pulseLatchingRelays()
{
    m_relayFailure.clear();
    return sendLatchingRelays(true);
}

void CvnProduct::releaseLatchingRelays()
{
    sendLatchingRelays(false);
}

bool CvnProduct::sendLatchingRelays(bool withDrive)
{
    // A product that is not connected has no relays to set.
    const QList<LatchingRelayPulse> pulses = connected ? latchingRelayPulses() : QList<LatchingRelayPulse>();
    if (pulses.isEmpty())
        return true;
    if (!productInterface || !g_cvnCom) {
        if (withDrive)
            m_relayFailure = QStringLiteral("the latching relays were not set: no product link");
        return false;
    }
    // Per expander: the drive read back, and what it holds after its release.
    struct Coils
    {
        const LatchingRelayPulse *pulse;
        Device *expander;
        QByteArray driveHeld;
        QByteArray held;
        bool released = false;
        // The relays a release that arrived otherwise may have moved, and what it held.
        QStringList moved;
        QByteArray strayHeld;
        // A read-back showed other than written (or nothing): the frame may have landed at
        // another register of the expander, whose memory is then proven whole.
        bool astray = false;
    };
    QList<Coils> coils;
    for (const LatchingRelayPulse &pulse : pulses) {
        Device *expander = productInterface->device(pulse.bus, pulse.expander);
        if (!expander || pulse.driven.size() != pulse.released.size()) {
            const QString failure = QStringLiteral("no expander at %1h on bus %2 for the latching relays %3")
                                        .arg(QString::number(pulse.expander, 16).toUpper())
                                        .arg(pulse.bus)
                                        .arg(relayNames(pulse.states().keys()));
            LOG_ERROR() << qPrintable(failure);
            if (withDrive)
                m_relayFailure = failure;
            return false;
        }
        coils << Coils{&pulse, expander, {}, {}, false, {}, {}, false};
    }

    // One list: per pulse, its expander's bus selected, the coils driven and read back once the
    // pulse is over, released and read back once the store that the release starts is done.
    // Then, for as long as a release is not read back (the list stopped at a failed command), a
    // list of the releases alone: no coil stays driven whatever became of the drive.
    std::vector<std::unique_ptr<DeviceCommand>> owned;
    QHash<const DeviceCommand *, QString> traces;
    const auto add = [&owned](DeviceCommandList &commands, DeviceCommand *command) {
        owned.emplace_back(command);
        commands << command;
        return command;
    };
    const auto addWrite = [&](DeviceCommandList &commands, const Coils &each, bool drive) {
        const LatchingRelayPulse &pulse = *each.pulse;
        DeviceCommand *command =
            add(commands, new DeviceCommand(QStringLiteral("%1 %2 latching relays")
                                                .arg(drive ? QStringLiteral("Energize") : QStringLiteral("De-energize"),
                                                     each.expander->name()),
                                            SC18IM700::writeExternalDeviceCommands(
                                                pulse.expander, char(pulse.controlRegister) + (drive ? pulse.driven : pulse.released))));
        command->setChip(pulse.bus, pulse.expander);
        // A shorter pulse would end inside the store the drive starts, and the release would be
        // lost: the coils are held for at least the store time.
        const int pulseMs = relayPulseSettingMs >= 0 ? relayPulseSettingMs : pulse.pulseMs;
        command->setWaitAfterMs(drive ? qMax(pulseMs, each.expander->storeTimeMs()) : each.expander->storeWaitMs());
        traces.insert(command, drive ? pulse.energizing : pulse.deEnergizing);
        // Read back once the chip takes transfers again: the link holds it back till then.
        return add(commands, DeviceCommand::proofRead(QStringLiteral("Read back %1 latching relays").arg(each.expander->name()),
                                                      each.expander, 0, pulse.driven.size(),
                                                      SC18IM700::readExternalDeviceCommands(
                                                          pulse.expander, pulse.controlRegister, quint8(pulse.driven.size()))));
    };
    const auto addSelect = [&](DeviceCommandList &commands, const Coils &each) {
        if (!productInterface->busSelect())
            return;
        if (DeviceCommand *select = productInterface->selectBusCommand(each.pulse->bus))
            add(commands, select);
    };
    const auto run = [&traces, this](const DeviceCommandList &commands) {
        return runCommandList(commands, false, [&traces](const DeviceCommand *command) {
            const QString trace = traces.value(command);
            if (!trace.isEmpty())
                LOG_TRACE() << qPrintable(trace);
        });
    };

    // A release read back with a coil pin high that neither it nor the drive sets drove that coil
    // for as long as it stood: the relays on it may have moved, and are pulsed again.
    const auto takeRelease = [](Coils &each, const QByteArray &held) {
        each.held = held;
        each.released = held == each.pulse->released;
        each.astray = each.astray || !each.released;
        for (const QString &name : each.pulse->strayCoils(held)) {
            if (!each.moved.contains(name))
                each.moved << name;
            each.strayHeld = held;
        }
    };
    bool sent = true;
    for (int round = 0; round < PulseRounds; ++round) {
        QList<int> pulsing;
        for (int i = 0; i < coils.size(); ++i) {
            // Again only once the stray release itself is proven released.
            if (withDrive && (round == 0 || (!coils.at(i).moved.isEmpty() && coils.at(i).released)))
                pulsing << i;
        }
        if (round > 0 && pulsing.isEmpty())
            break;
        if (!pulsing.isEmpty()) {
            DeviceCommandList pulseList;
            QHash<int, QPair<const DeviceCommand *, const DeviceCommand *>> reads;
            for (const int i : qAsConst(pulsing)) {
                Coils &each = coils[i];
                if (round > 0) {
                    LOG_WARNING() << qPrintable(QStringLiteral("%1 read %2 after its release: the latching relay%3 %4 may "
                                                               "have moved; pulsing again.")
                                                    .arg(each.expander->name(),
                                                         QString::fromLatin1(each.strayHeld.toHex(' ').toUpper()),
                                                         each.moved.size() > 1 ? QStringLiteral("s") : QString(),
                                                         relayNames(each.moved)));
                    each.moved.clear();
                }
                addSelect(pulseList, each);
                const DeviceCommand *driveRead = addWrite(pulseList, each, true);
                reads.insert(i, {driveRead, addWrite(pulseList, each, false)});
            }
            sent = run(pulseList) && sent;
            for (auto it = reads.cbegin(); it != reads.cend(); ++it) {
                Coils &each = coils[it.key()];
                each.driveHeld = it.value().first->proofReply();
                each.astray = each.astray || each.driveHeld != each.pulse->driven;
                takeRelease(each, it.value().second->proofReply());
            }
        }
        for (int attempt = 0; attempt < ReleaseAttempts; ++attempt) {
            const auto unreleased = std::count_if(coils.cbegin(), coils.cend(), [](const Coils &each) { return !each.released; });
            if (unreleased == 0)
                break;
            // A link that went back to finding the unit takes no list before it has found it.
            if (!linkTakesLists())
                break;
            if (withDrive || attempt > 0)
                LOG_WARNING() << "Releasing the latching relays' coils again.";
            DeviceCommandList releases;
            QHash<int, const DeviceCommand *> releaseReads;
            for (int i = 0; i < coils.size(); ++i) {
                if (coils.at(i).released)
                    continue;
                addSelect(releases, coils.at(i));
                releaseReads.insert(i, addWrite(releases, coils.at(i), false));
            }
            run(releases);
            for (auto it = releaseReads.cbegin(); it != releaseReads.cend(); ++it)
                takeRelease(coils[it.key()], it.value()->proofReply());
        }
    }

    // An expander whose relay frame read back otherwise may hold that frame's bytes at another
    // register: every byte the program holds an image of is read back, and what differs is
    // written again and proven. Nothing is read when every read-back matched.
    QStringList memoryFailures;
    for (const Coils &each : qAsConst(coils)) {
        // An expander that no longer answers fails the operation as not read; its memory cannot
        // be read either.
        if (!each.astray || each.held.isEmpty())
            continue;
        const QString failure = proveExpanderMemory(each.expander, *each.pulse);
        if (!failure.isEmpty())
            memoryFailures << failure;
    }
    const QString memoryText = memoryFailures.join(QStringLiteral("; "));

    // What each expander was left holding: the user learns whether a coil may still be driven.
    QStringList left;
    for (const Coils &each : qAsConst(coils)) {
        left << (each.held.isEmpty() ? QStringLiteral("%1 could not be read").arg(each.expander->name())
                                     : QStringLiteral("%1 left holding %2")
                                           .arg(each.expander->name(), QString::fromLatin1(each.held.toHex(' ').toUpper())));
    }
    // The relays a stray release may have moved and no pulse brought back, with what it held.
    QStringList moved;
    QStringList strays;
    for (const Coils &each : qAsConst(coils)) {
        if (each.moved.isEmpty())
            continue;
        for (const QString &name : each.moved) {
            if (!moved.contains(name))
                moved << name;
        }
        strays << QStringLiteral("%1 read %2 after its release")
                      .arg(each.expander->name(), QString::fromLatin1(each.strayHeld.toHex(' ').toUpper()));
    }
    const QString movedText = moved.isEmpty() ? QString()
                                              : QStringLiteral("the latching relay%1 %2 may have moved (%3)")
                                                    .arg(moved.size() > 1 ? QStringLiteral("s") : QString(), relayNames(moved),
                                                         strays.join(QStringLiteral(", ")));
    if (!withDrive) {
        const bool released = std::all_of(coils.cbegin(), coils.cend(), [](const Coils &each) { return each.released; });
        if (released)
            LOG_INFO() << qPrintable(QStringLiteral("Latching relay coils released: %1.").arg(left.join(QStringLiteral(", "))));
        else
            LOG_ERROR() << qPrintable(QStringLiteral("*** Latching relay coils not proven released: %1.")
                                          .arg(left.join(QStringLiteral(", "))));
        if (!moved.isEmpty())
            LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(movedText));
        return released && moved.isEmpty() && memoryFailures.isEmpty();
    }
    QStringList missed;
    QStringList details;
    const auto miss = [&missed, &details](const Coils &each, const QByteArray &written, const QByteArray &held) {
        for (const QString &name : each.pulse->missed(written, held)) {
            if (!missed.contains(name))
                missed << name;
        }
        details << QStringLiteral("%1 (bus %2, %3h) reads %4 where %5 was written")
                       .arg(each.expander->name())
                       .arg(each.pulse->bus)
                       .arg(QString::number(each.pulse->expander, 16).toUpper(),
                            held.isEmpty() ? QStringLiteral("nothing") : QString::fromLatin1(held.toHex(' ').toUpper()),
                            QString::fromLatin1(written.toHex(' ').toUpper()));
    };
    for (const Coils &each : qAsConst(coils)) {
        if (each.driveHeld != each.pulse->driven)
            miss(each, each.pulse->driven, each.driveHeld);
        if (!each.released)
            miss(each, each.pulse->released, each.held);
    }
    // Every write read back as written, and yet the link failed the pulse: nothing is proven.
    if (!sent && missed.isEmpty() && moved.isEmpty()) {
        for (const LatchingRelayPulse &pulse : pulses) {
            for (const LatchingRelay &relay : pulse.relays)
                missed << relay.name;
        }
        details << QStringLiteral("the link failed the pulse");
    }
    if (missed.isEmpty() && moved.isEmpty() && memoryFailures.isEmpty())
        return true;
    QStringList failures;
    if (!missed.isEmpty()) {
        failures << QStringLiteral("the latching relay%1 %2 did not take %3 pulse (%4)")
                        .arg(missed.size() > 1 ? QStringLiteral("s") : QString(), relayNames(missed),
                             missed.size() > 1 ? QStringLiteral("their") : QStringLiteral("its"),
                             left.join(QStringLiteral(", ")));
    }
    if (!moved.isEmpty())
        failures << movedText;
    if (!memoryText.isEmpty())
        failures << memoryText;
    m_relayFailure = failures.join(QStringLiteral("; "));
    if (details.isEmpty())
        LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(m_relayFailure));
    else
        LOG_ERROR() << qPrintable(QStringLiteral("*** %1: %2.").arg(m_relayFailure, details.join(QStringLiteral("; "))));
    return false;
}

QString CvnProduct::proveExpanderMemory(Device *expander, const LatchingRelayPulse &pulse)
{
    const int bus = pulse.bus;
    const int controlRegister = pulse.controlRegister;
    const QByteArray &released = pulse.released;
    const QString chip = QStringLiteral("%1 (bus %2, %3h)")
                             .arg(expander->name())
                             .arg(bus)
                             .arg(QString::number(expander->busAddress(), 16).toUpper());
    // Page by page, what the expander is meant to hold: what the program last read or proved
    // there, with the coils released.
    struct Page
    {
        int page;
        int address;
        QByteArray meant;
        QByteArray held;
    };
    QList<Page> pages;
    const QByteArray image = expander->rxBuffer();
    for (int page = 0; page < expander->readPages(); ++page) {
        const int address = expander->readPageAddress(page);
        const int size = expander->readPageSize(page);
        if (size <= 0 || address + size > image.size())
            continue;
        QByteArray meant = image.mid(address, size);
        for (int i = 0; i < released.size(); ++i) {
            const int at = controlRegister + i - address;
            if (at >= 0 && at < size)
                meant[at] = released.at(i);
        }
        pages << Page{page, address, meant, {}};
    }
    if (pages.isEmpty())
        return {};
    LOG_WARNING() << qPrintable(
        QStringLiteral("A latching relay frame to %1 read back otherwise: reading back its memory.")
            .arg(chip));

    bool rewritten = false;
    for (int round = 0; round <= MemoryRewrites; ++round) {
        if (!linkTakesLists())
            break;
        DeviceCommandList commands;
        std::vector<std::unique_ptr<DeviceCommand>> owned;
        const auto add = [&](DeviceCommand *command) {
            owned.emplace_back(command);
            commands << command;
            return command;
        };
        if (productInterface->busSelect()) {
            if (DeviceCommand *select = productInterface->selectBusCommand(bus))
                add(select);
        }
        QList<QPair<int, const DeviceCommand *>> reads;
        for (int i = 0; i < pages.size(); ++i) {
            Page &page = pages[i];
            if (round > 0 && page.held == page.meant)
                continue;
            // Only the bytes that differ, within their page: an unread page is read again.
            if (round > 0 && page.held.size() == page.meant.size()) {
                int first = 0;
                while (page.held.at(first) == page.meant.at(first))
                    ++first;
                int last = page.meant.size() - 1;
                while (page.held.at(last) == page.meant.at(last))
                    --last;
                DeviceCommand *write = add(new DeviceCommand(
                    QStringLiteral("Rewrite %1 at %2h")
                        .arg(expander->name(), registerText(page.address + first)),
                    SC18IM700::writeExternalDeviceCommands(
                        quint8(expander->busAddress()),
                        char(page.address + first) + page.meant.mid(first, last - first + 1))));
                write->setChip(bus, quint8(expander->busAddress()));
                write->setWaitAfterMs(expander->storeWaitMs());
                rewritten = true;
            }
            page.held.clear();
            reads << qMakePair(i, static_cast<const DeviceCommand *>(add(DeviceCommand::proofRead(
                                      QStringLiteral("Read back %1 at %2h")
                                          .arg(expander->name(), registerText(page.address)),
                                      expander, page.page, page.meant.size(),
                                      SC18IM700::readExternalDeviceCommands(
                                          quint8(expander->busAddress()), quint8(page.address),
                                          quint8(page.meant.size()))))));
        }
        runCommandList(commands, false, {});
        for (const auto &read : qAsConst(reads))
            pages[read.first].held = read.second->proofReply();
        const bool whole = std::all_of(pages.cbegin(), pages.cend(),
                                       [](const Page &page) { return page.held == page.meant; });
        if (whole) {
            if (rewritten)
                LOG_WARNING() << qPrintable(
                    QStringLiteral("%1 held bytes a relay frame left at another register: written "
                                   "again and proven.")
                        .arg(chip));
            return {};
        }
        // Only bytes a stray frame of the pulse can have left are written: at most one frame's
        // bytes, in one page, each one of its own. Any other difference says the image is not
        // what the expander holds, and writing it would destroy what is there.
        int differing = 0;
        int pagesDiffering = 0;
        bool frameBytes = true;
        const QByteArray framed = pulse.driven + pulse.released;
        for (const Page &page : qAsConst(pages)) {
            if (page.held.size() != page.meant.size() || page.held == page.meant)
                continue;
            ++pagesDiffering;
            for (int i = 0; i < page.meant.size(); ++i) {
                if (page.held.at(i) == page.meant.at(i))
                    continue;
                ++differing;
                frameBytes = frameBytes && framed.contains(page.held.at(i));
            }
        }
        for (const Page &page : qAsConst(pages)) {
            if (page.held != page.meant && !page.held.isEmpty())
                LOG_ERROR() << qPrintable(
                    QStringLiteral("*** %1 reads %2 at %3h where %4 is meant.")
                        .arg(chip, hexText(page.held), registerText(page.address),
                             hexText(page.meant)));
        }
        if (pagesDiffering > 1 || differing > qMax(pulse.driven.size(), pulse.released.size()) ||
            !frameBytes) {
            LOG_ERROR() << qPrintable(
                QStringLiteral("*** %1 differs from the program's image beyond what a relay frame "
                               "writes: nothing written.")
                    .arg(chip));
            break;
        }
    }
    // What still differs, byte by byte, and the pages that could not be read.
    QStringList differs;
    for (const Page &page : qAsConst(pages)) {
        if (page.held == page.meant)
            continue;
        if (page.held.size() != page.meant.size()) {
            differs << QStringLiteral("%1h-%2h could not be read")
                           .arg(registerText(page.address),
                                registerText(page.address + page.meant.size() - 1));
            continue;
        }
        for (int i = 0; i < page.meant.size(); ++i) {
            if (page.held.at(i) != page.meant.at(i))
                differs << QStringLiteral("%1h holds %2 where %3 is meant")
                               .arg(registerText(page.address + i), hexText(page.held.mid(i, 1)),
                                    hexText(page.meant.mid(i, 1)));
        }
    }
    // An image the expander does not match at all would fill the message: the first bytes tell.
    constexpr int BytesNamed = 8;
    if (differs.size() > BytesNamed)
        differs = differs.mid(0, BytesNamed)
                  << QStringLiteral("%1 more").arg(differs.size() - BytesNamed);
    const QString failure =
        QStringLiteral("%1 is not as meant after a latching relay frame went astray: %2")
            .arg(chip, differs.join(QStringLiteral(", ")));
    LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(failure));
    return failure;
}

void CvnProduct::updateLatchingRelays()
{
    if (m_relaysSetByUpdate) {
        m_relaysSetByUpdate = false;
        return;
    }
    if (!connected || pulseLatchingRelays())
        return;
    const QString text = tr("*** Error updating data in the %1: %2.").arg(modelCode(), m_relayFailure);
    showStatus(text, false);
    if (g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::ShowMessages))
        QMessageBox::warning(nullptr, tr("Update Error"), text, QMessageBox::Ok);
}
