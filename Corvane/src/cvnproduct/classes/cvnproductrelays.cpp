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
#include <vector>

namespace {

// Below 0: each product's own pulse.
int relayPulseSettingMs = -1;
// Lists of the releases alone sent after a pulse whose release was not read back: one for a
// frame lost on the line, one more for an expander still storing what came before.
constexpr int ReleaseAttempts = 3;
// How long a list waits for a link that went back to finding the unit.
constexpr int LinkFindWaitMs = 15000;
// The pulse, and once more for the relays a release that arrived wrong may have moved.
constexpr int PulseRounds = 2;

QString relayNames(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + names.last();
}

QString relayBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// One expander's coils through a pulse: the drive read back, and what it holds after its release.
struct Coils
{
    const LatchingRelayPulse *pulse = nullptr;
    Device *expander = nullptr;
    QByteArray driveHeld;
    QByteArray held;
    bool released = false;
    // The relays a release that arrived otherwise may have moved, and what it held.
    QStringList moved;
    QByteArray strayHeld;
    // A read-back showed other than written (or nothing): the frame may have landed at another
    // register of the expander, whose memory is then proven whole.
    bool astray = false;
};

// A release read back with a coil pin high that neither it nor the drive sets drove that coil
// for as long as it stood: the relays on it may have moved, and are pulsed again.
void takeRelease(Coils &each, const QByteArray &held)
{
    each.held = held;
    each.released = held == each.pulse->released;
    each.astray = each.astray || !each.released;
    for (const QString &name : each.pulse->strayCoils(held)) {
        if (!each.moved.contains(name))
            each.moved << name;
        each.strayHeld = held;
    }
}

// The frames of one pulse or release run: each expander's bus selected, its coils written and
// read back once the chip takes transfers again; the commands live as long as the run.
class RelayFrames
{
public:
    explicit RelayFrames(CvnProduct *product) : m_product(product) {}

    void addSelect(DeviceCommandList &commands, const Coils &each)
    {
        ProductInterface *bus = m_product->productInterface;
        if (!bus->busSelect())
            return;
        if (DeviceCommand *select = bus->selectBusCommand(each.pulse->bus))
            add(commands, select);
    }

    // The write of the coils driven (or released) and its read-back, which it returns.
    const DeviceCommand *addWrite(DeviceCommandList &commands, const Coils &each, bool drive)
    {
        const LatchingRelayPulse &pulse = *each.pulse;
        DeviceCommand *command =
            add(commands,
                new DeviceCommand(
                    QStringLiteral("%1 %2 latching relays")
                        .arg(drive ? QStringLiteral("Energize") : QStringLiteral("De-energize"),
                             each.expander->name()),
                    SC18IM700::writeExternalDeviceCommands(
                        pulse.expander,
                        char(pulse.controlRegister) + (drive ? pulse.driven : pulse.released))));
        command->setChip(pulse.bus, pulse.expander);
        // A shorter pulse would end inside the store the drive starts, and the release would be
        // lost: the coils are held for at least the store time.
        const int pulseMs = relayPulseSettingMs >= 0 ? relayPulseSettingMs : pulse.pulseMs;
        command->setWaitAfterMs(drive ? qMax(pulseMs, each.expander->storeTimeMs()) : each.expander->storeWaitMs());
        m_traces.insert(command, drive ? pulse.energizing : pulse.deEnergizing);
        return add(commands, DeviceCommand::proofRead(QStringLiteral("Read back %1 latching relays").arg(each.expander->name()),
                                                      each.expander, 0, pulse.driven.size(),
                                                      SC18IM700::readExternalDeviceCommands(
                                                          pulse.expander, pulse.controlRegister, quint8(pulse.driven.size()))));
    }

    // Every command of the runs that went on the line, in the order it went: the bytes a frame
    // whose count arrives larger takes for data are those that followed it.
    DeviceCommandList sent() const { return m_wentOut; }

    bool run(const DeviceCommandList &commands)
    {
        return m_product->runCommandList(commands, false, [this](const DeviceCommand *command) {
            if (!command)
                return;
            const auto own = std::find_if(m_owned.cbegin(), m_owned.cend(),
                                          [command](const auto &owned) { return owned.get() == command; });
            // The list's bus set-up goes with its end: what went is kept as it went.
            if (own != m_owned.cend()) {
                m_wentOut << own->get();
            } else {
                m_copies.emplace_back(new DeviceCommand(command->name(), command->bytes()));
                m_wentOut << m_copies.back().get();
            }
            const QString trace = m_traces.value(command);
            if (!trace.isEmpty())
                LOG_TRACE() << qPrintable(trace);
        });
    }

private:
    DeviceCommand *add(DeviceCommandList &commands, DeviceCommand *command)
    {
        m_owned.emplace_back(command);
        commands << command;
        return command;
    }

    CvnProduct *m_product;
    std::vector<std::unique_ptr<DeviceCommand>> m_owned;
    std::vector<std::unique_ptr<DeviceCommand>> m_copies;
    DeviceCommandList m_wentOut;
    QHash<const DeviceCommand *, QString> m_traces;
};

// One round of pulses: round 0 drives every expander's coils, a later round only those whose
// release drove coils it leaves off (and is itself proven released). False when a later round
// has nothing to pulse; sent goes false when the link failed a list.
bool pulseRound(RelayFrames &frames, QList<Coils> &coils, int round, bool *sent)
{
    QList<int> pulsing;
    for (int i = 0; i < coils.size(); ++i) {
        if (round == 0 || (!coils.at(i).moved.isEmpty() && coils.at(i).released))
            pulsing << i;
    }
    if (pulsing.isEmpty())
        return round == 0;
    DeviceCommandList pulseList;
    QHash<int, QPair<const DeviceCommand *, const DeviceCommand *>> reads;
    for (const int i : qAsConst(pulsing)) {
        Coils &each = coils[i];
        if (round > 0) {
            LOG_WARNING() << qPrintable(
                QStringLiteral("%1 read %2 after its release: the latching relay%3 %4 may "
                               "have moved; pulsing again.")
                    .arg(each.expander->name(), relayBytes(each.strayHeld),
                         each.moved.size() > 1 ? QStringLiteral("s") : QString(),
                         relayNames(each.moved)));
            each.moved.clear();
        }
        frames.addSelect(pulseList, each);
        const DeviceCommand *driveRead = frames.addWrite(pulseList, each, true);
        reads.insert(i, {driveRead, frames.addWrite(pulseList, each, false)});
    }
    *sent = frames.run(pulseList) && *sent;
    for (auto it = reads.cbegin(); it != reads.cend(); ++it) {
        Coils &each = coils[it.key()];
        each.driveHeld = it.value().first->proofReply();
        each.astray = each.astray || each.driveHeld != each.pulse->driven;
        takeRelease(each, it.value().second->proofReply());
    }
    return true;
}

// For as long as a release is not read back (a list stopped at a failed command), a list of the
// releases alone, once the link takes lists: no coil stays driven whatever became of the drive.
void releaseUnreleased(RelayFrames &frames, QList<Coils> &coils, bool withDrive, bool (*linkTakesLists)())
{
    for (int attempt = 0; attempt < ReleaseAttempts; ++attempt) {
        const auto unreleased = std::count_if(coils.cbegin(), coils.cend(),
                                              [](const Coils &each) { return !each.released; });
        if (unreleased == 0)
            return;
        // A link that went back to finding the unit takes no list before it has found it.
        if (!linkTakesLists())
            return;
        if (withDrive || attempt > 0)
            LOG_WARNING() << "Releasing the latching relays' coils again.";
        DeviceCommandList releases;
        QHash<int, const DeviceCommand *> releaseReads;
        for (int i = 0; i < coils.size(); ++i) {
            if (coils.at(i).released)
                continue;
            frames.addSelect(releases, coils.at(i));
            releaseReads.insert(i, frames.addWrite(releases, coils.at(i), false));
        }
        frames.run(releases);
        for (auto it = releaseReads.cbegin(); it != releaseReads.cend(); ++it)
            takeRelease(coils[it.key()], it.value()->proofReply());
    }
}

// What each expander was left holding: the user learns whether a coil may still be driven.
QStringList coilsLeft(const QList<Coils> &coils)
{
    QStringList left;
    for (const Coils &each : coils) {
        left << (each.held.isEmpty()
                     ? QStringLiteral("%1 could not be read").arg(each.expander->name())
                     : QStringLiteral("%1 left holding %2")
                           .arg(each.expander->name(), relayBytes(each.held)));
    }
    return left;
}

// The relays a stray release may have moved and no pulse brought back, with what it held; empty
// when none.
QString movedRelays(const QList<Coils> &coils)
{
    QStringList moved;
    QStringList strays;
    for (const Coils &each : coils) {
        if (each.moved.isEmpty())
            continue;
        for (const QString &name : each.moved) {
            if (!moved.contains(name))
                moved << name;
        }
        strays << QStringLiteral("%1 read %2 after its release")
                      .arg(each.expander->name(), relayBytes(each.strayHeld));
    }
    if (moved.isEmpty())
        return {};
    return QStringLiteral("the latching relay%1 %2 may have moved (%3)")
        .arg(moved.size() > 1 ? QStringLiteral("s") : QString(), relayNames(moved),
             strays.join(QStringLiteral(", ")));
}

// The relays that did not take their pulse, and per expander what it read where what was written;
// every relay when each write read back as written and yet the link failed the pulse.
QStringList missedRelays(const QList<Coils> &coils, bool sent, bool anyMoved, QStringList *details)
{
    QStringList missed;
    const auto miss = [&missed, details](const Coils &each, const QByteArray &written,
                                         const QByteArray &held) {
        for (const QString &name : each.pulse->missed(written, held)) {
            if (!missed.contains(name))
                missed << name;
        }
        *details << QStringLiteral("%1 (bus %2, %3h) reads %4 where %5 was written")
                        .arg(each.expander->name())
                        .arg(each.pulse->bus)
                        .arg(QString::number(each.pulse->expander, 16).toUpper(),
                             held.isEmpty() ? QStringLiteral("nothing") : relayBytes(held),
                             relayBytes(written));
    };
    for (const Coils &each : coils) {
        if (each.driveHeld != each.pulse->driven)
            miss(each, each.pulse->driven, each.driveHeld);
        if (!each.released)
            miss(each, each.pulse->released, each.held);
    }
    if (!sent && missed.isEmpty() && !anyMoved) {
        for (const Coils &each : coils) {
            for (const LatchingRelay &relay : each.pulse->relays)
                missed << relay.name;
        }
        *details << QStringLiteral("the link failed the pulse");
    }
    return missed;
}

// What the pulse (or the release alone) left, logged; false, with the failure naming what did not
// land, when a relay missed its pulse or may have moved, or an expander's memory is not as meant.
bool relayOutcome(const QList<Coils> &coils, bool sent, bool withDrive, const QString &memoryText,
                  QString *failure)
{
    const QStringList left = coilsLeft(coils);
    const QString movedText = movedRelays(coils);
    if (!withDrive) {
        const bool released = std::all_of(coils.cbegin(), coils.cend(),
                                          [](const Coils &each) { return each.released; });
        if (released)
            LOG_INFO() << qPrintable(QStringLiteral("Latching relay coils released: %1.")
                                         .arg(left.join(QStringLiteral(", "))));
        else
            LOG_ERROR() << qPrintable(
                QStringLiteral("*** Latching relay coils not proven released: %1.")
                    .arg(left.join(QStringLiteral(", "))));
        if (!movedText.isEmpty())
            LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(movedText));
        return released && movedText.isEmpty() && memoryText.isEmpty();
    }
    QStringList details;
    const QStringList missed = missedRelays(coils, sent, !movedText.isEmpty(), &details);
    if (missed.isEmpty() && movedText.isEmpty() && memoryText.isEmpty())
        return true;
    QStringList failures;
    if (!missed.isEmpty()) {
        failures << QStringLiteral("the latching relay%1 %2 did not take %3 pulse (%4)")
                        .arg(missed.size() > 1 ? QStringLiteral("s") : QString(), relayNames(missed),
                             missed.size() > 1 ? QStringLiteral("their") : QStringLiteral("its"),
                             left.join(QStringLiteral(", ")));
    }
    if (!movedText.isEmpty())
        failures << movedText;
    if (!memoryText.isEmpty())
        failures << memoryText;
    *failure = failures.join(QStringLiteral("; "));
    if (details.isEmpty())
        LOG_ERROR() << qPrintable(QStringLiteral("*** %1.").arg(*failure));
    else
        LOG_ERROR() << qPrintable(
            QStringLiteral("*** %1: %2.").arg(*failure, details.join(QStringLiteral("; "))));
    return false;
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

bool CvnProduct::linkTakesLists()
{
    return linkTakesLists(false);
}

bool CvnProduct::linkTakesJudgeLists()
{
    return linkTakesLists(true);
}

bool CvnProduct::linkTakesLists(bool unitLostEnds)
{
    if (!g_cvnCom)
        return false;
    QDeadlineTimer found(LinkFindWaitMs);
    while (g_cvnCom->comState() > CvnCom::Closed && g_cvnCom->comState() < CvnCom::HeaderRead && !found.hasExpired()
           && !(unitLostEnds && g_cvnCom->loss() != CvnCom::NotLost))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 50);
    return g_cvnCom->comState() >= CvnCom::HeaderRead;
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
    const QList<LatchingRelayPulse> pulses =
        connected ? latchingRelayPulses() : QList<LatchingRelayPulse>();
    if (pulses.isEmpty())
        return true;
    if (!productInterface || !g_cvnCom) {
        if (withDrive)
            m_relayFailure = QStringLiteral("the latching relays were not set: no product link");
        return false;
    }
    QList<Coils> coils;
    for (const LatchingRelayPulse &pulse : pulses) {
        Device *expander = productInterface->device(pulse.bus, pulse.expander);
        if (!expander || pulse.driven.size() != pulse.released.size()) {
            const QString failure =
                QStringLiteral("no expander at %1h on bus %2 for the latching relays %3")
                    .arg(QString::number(pulse.expander, 16).toUpper())
                    .arg(pulse.bus)
                    .arg(relayNames(pulse.states().keys()));
            LOG_ERROR() << qPrintable(failure);
            if (withDrive)
                m_relayFailure = failure;
            return false;
        }
        Coils each;
        each.pulse = &pulse;
        each.expander = expander;
        coils << each;
    }

    // Per round: the pulse (drive, release, each read back), then the releases alone for as long
    // as one is not read back.
    RelayFrames frames(this);
    bool sent = true;
    for (int round = 0; round < PulseRounds; ++round) {
        if (withDrive && !pulseRound(frames, coils, round, &sent))
            break;
        if (!withDrive && round > 0)
            break;
        releaseUnreleased(frames, coils, withDrive, &CvnProduct::linkTakesLists);
    }
    // What each expander holds now, as its read-back shows it: a read would find it, and an
    // update lays its edits over it.
    for (const Coils &each : qAsConst(coils)) {
        if (!each.held.isEmpty())
            each.expander->setRxData(quint8(each.pulse->controlRegister), each.held);
    }
    // An expander whose relay frame read back otherwise may hold that frame's bytes at another
    // register: the judge reads it back. Nothing is read when every read-back matched, nor of an
    // expander that no longer answers (the operation fails as not read).
    QStringList memoryFailures;
    // Each run ends with a read-back answered as asked, or failed, and the bridge is reset before
    // anything goes after a failed list: nothing unknown followed what went.
    const QList<WrittenFrame> sentFrames = writtenFrames(frames.sent(), false);
    for (const Coils &each : qAsConst(coils)) {
        if (!each.astray || each.held.isEmpty())
            continue;
        const QString failure = proveExpanderMemory(each.expander, *each.pulse, sentFrames);
        if (!failure.isEmpty())
            memoryFailures << failure;
        // Its address arriving one bit off, the frame landed in another chip of the bus.
        const QString neighbours = proveRelayFrameNeighbours(each.expander, *each.pulse, sentFrames);
        if (!neighbours.isEmpty())
            memoryFailures << neighbours;
    }
    QString failure;
    const bool set =
        relayOutcome(coils, sent, withDrive, memoryFailures.join(QStringLiteral("; ")), &failure);
    if (!set && withDrive)
        m_relayFailure = failure;
    return set;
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
