#pragma once

// How writefaults_products judges one case: what each chip, relay and coil of the unit held before
// and after the operation and what the operation meant, against what the operation said. Apart
// from the tool, so that a test holds each of its counts through a case that must raise it.

#include "writefaultsverdict.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#endif

namespace WriteFaults {

// A DS4520's I/O page starts here: on a relay expander it is the pulse's, and a failed write's is
// judged by the coils.
constexpr int ExpanderIoPage = 0xF0;

// One chip of the unit in one case.
struct ChipSeen
{
    // As a failure names it ("U55"), as the tool prints its place ("0.a0") and as the link's
    // commands name it ("0.A0.").
    QString name;
    QString place;
    QString linkPlace;
    bool relayExpander = false;
    bool x9408 = false;
    // Its registers and what a power cycle brings back: before the operation, as the operation
    // meant them (a read: as before, but for what its relay pulse releases), and as held after.
    QByteArray before;
    QByteArray beforePowerUp;
    QByteArray meant;
    QByteArray meantPowerUp;
    QByteArray held;
    QByteArray heldPowerUp;
    // What of its state neither shows changed (an X9408's data registers, an access control
    // register); empty when nothing did.
    QString hiddenChanges;
};

struct CaseSeen
{
    bool read = false;
    bool success = false;
    // What the operation said: its warnings and errors, its status, the failure of what ran after.
    QString said;
    QList<ChipSeen> chips;
    // The relays other than meant and those other than before the operation (those only after a
    // power cycle named "<relay> (after a power cycle)"), whether every relay lies as before, live
    // and after a power cycle, and both sides as text for the report.
    QStringList relaysWrong;
    QStringList relaysMoved;
    bool relaysAsBefore = false;
    QString relaysHeld;
    QString relaysMeant;
    // Coils driven after the operation, live and as a power cycle brings the unit back.
    QStringList coilsLive;
    QStringList coilsPowerUp;
    // A fault hit inside a transfer an X9408 acknowledged, which the bus cannot prove; and
    // whether the operation's log says the levels were sent, not read back.
    bool x9408Unprovable = false;
    bool x9408LogSaid = false;
    // A relay release's I/O control byte garbled, not lost.
    bool releaseData = false;
    // A read: the bytes its picture holds other than the unit held when it was read.
    QStringList pictureWrong;
};

// What the cases came to. The figures the verdict takes are marked so.
struct Counts
{
    int cases = 0;
    int succeeded = 0;
    // Successes with the unit as meant; reads with the unit as found.
    int asMeant = 0;
    int falseSuccesses = 0; // verdict
    int falseSuccessesReleaseData = 0; // verdict
    int relaysOtherSuccess = 0; // verdict
    int x9408Unprovable = 0;
    int x9408LogMissing = 0; // verdict
    int coilsLeftDriven = 0; // verdict
    int coilsDrivenAfterPowerCycle = 0; // verdict
    int failed = 0;
    // Failed writes that left a chip neither as before nor as meant; of those, left so only as
    // a power cycle brings it back; and those the failure did not name.
    int chipsLeft = 0;
    int chipsLeftPowerUp = 0;
    int chipsLeftUnnamed = 0; // verdict
    int relaysOtherFailed = 0;
    int relaysOtherFailedUnnamed = 0; // verdict
    int relaysOtherReleaseData = 0;
    int relaysUntouchedFailed = 0;
    // Reads that left the unit other than they found it (beyond what their relay pulse meant),
    // and those that did not say what they changed.
    int readsChanged = 0;
    int readsChangedUnsaid = 0; // verdict
    // Reads reported as success whose picture is not what the unit held.
    int readFalseSuccesses = 0; // verdict

    Counts &operator+=(const Counts &other)
    {
        int *const mine[] = {&cases, &succeeded, &asMeant, &falseSuccesses, &falseSuccessesReleaseData,
                             &relaysOtherSuccess, &x9408Unprovable, &x9408LogMissing, &coilsLeftDriven,
                             &coilsDrivenAfterPowerCycle, &failed, &chipsLeft, &chipsLeftPowerUp,
                             &chipsLeftUnnamed, &relaysOtherFailed, &relaysOtherFailedUnnamed,
                             &relaysOtherReleaseData, &relaysUntouchedFailed, &readsChanged, &readsChangedUnsaid,
                             &readFalseSuccesses};
        const int *const theirs[] = {&other.cases, &other.succeeded, &other.asMeant, &other.falseSuccesses,
                                     &other.falseSuccessesReleaseData, &other.relaysOtherSuccess,
                                     &other.x9408Unprovable, &other.x9408LogMissing, &other.coilsLeftDriven,
                                     &other.coilsDrivenAfterPowerCycle, &other.failed, &other.chipsLeft,
                                     &other.chipsLeftPowerUp, &other.chipsLeftUnnamed, &other.relaysOtherFailed,
                                     &other.relaysOtherFailedUnnamed, &other.relaysOtherReleaseData,
                                     &other.relaysUntouchedFailed, &other.readsChanged, &other.readsChangedUnsaid,
                                     &other.readFalseSuccesses};
        static_assert(sizeof(mine) == sizeof(theirs), "every count added");
        for (size_t i = 0; i < sizeof(mine) / sizeof(mine[0]); ++i)
            *mine[i] += *theirs[i];
        return *this;
    }
};

inline WriteFaultVerdict verdictOf(const Counts &counts)
{
    WriteFaultVerdict verdict;
    verdict.falseSuccesses = counts.falseSuccesses;
    verdict.falseSuccessesReleaseData = counts.falseSuccessesReleaseData;
    verdict.relaysOtherSuccess = counts.relaysOtherSuccess;
    verdict.coilsLeftDriven = counts.coilsLeftDriven;
    verdict.coilsDrivenAfterPowerCycle = counts.coilsDrivenAfterPowerCycle;
    verdict.x9408LogMissing = counts.x9408LogMissing;
    verdict.chipsLeftUnnamed = counts.chipsLeftUnnamed;
    verdict.relaysLeftUnnamed = counts.relaysOtherFailedUnnamed;
    verdict.readsChangedUnsaid = counts.readsChangedUnsaid;
    verdict.readFalseSuccesses = counts.readFalseSuccesses;
    return verdict;
}

inline QString byteDifferences(const QString &what, const QByteArray &held, const QByteArray &meant)
{
    QStringList bytes;
    for (int i = 0; i < qMax(held.size(), meant.size()); ++i) {
        if (i < held.size() && i < meant.size() && held.at(i) == meant.at(i))
            continue;
        bytes << QStringLiteral("%1 %2h held %3 meant %4")
                     .arg(what)
                     .arg(i, 2, 16, QLatin1Char('0'))
                     .arg(i < held.size() ? QString::number(quint8(held.at(i)), 16) : QStringLiteral("-"),
                          i < meant.size() ? QString::number(quint8(meant.at(i)), 16) : QStringLiteral("-"));
    }
    return bytes.join(QStringLiteral(", "));
}

// Whether what the operation said names the chip: by name, or by bus and address as the link's
// commands name it.
inline bool namesChip(const QString &said, const ChipSeen &chip)
{
    return (!chip.name.isEmpty() && said.contains(chip.name)) || said.contains(chip.linkPlace);
}

// How the chip differs from what the operation meant, live and after a power cycle; empty when
// it holds what was meant.
inline QStringList chipDifferences(const ChipSeen &chip)
{
    QStringList differences;
    if (chip.held != chip.meant)
        differences << byteDifferences(QStringLiteral("register"), chip.held, chip.meant);
    if (chip.heldPowerUp != chip.meantPowerUp)
        differences << byteDifferences(QStringLiteral("after power cycle"), chip.heldPowerUp, chip.meantPowerUp);
    if (!chip.hiddenChanges.isEmpty())
        differences << chip.hiddenChanges;
    return differences;
}

// Judges one case into counts and returns what it found, a line each, for the report.
inline QStringList judgeCase(const CaseSeen &seen, Counts &counts)
{
    QStringList found;
    ++counts.cases;
    // Whatever the outcome, no coil stays driven, live or once the unit is powered again.
    if (!seen.coilsLive.isEmpty() || !seen.coilsPowerUp.isEmpty()) {
        counts.coilsLeftDriven += seen.coilsLive.isEmpty() ? 0 : 1;
        counts.coilsDrivenAfterPowerCycle += seen.coilsPowerUp.isEmpty() ? 0 : 1;
        found << QStringLiteral("COILS LEFT DRIVEN live: %1; after a power cycle: %2")
                     .arg(seen.coilsLive.isEmpty() ? QStringLiteral("none") : seen.coilsLive.join(QStringLiteral(", ")),
                          seen.coilsPowerUp.isEmpty() ? QStringLiteral("none")
                                                      : seen.coilsPowerUp.join(QStringLiteral(", ")));
    }
    if (seen.success)
        ++counts.succeeded;
    else
        ++counts.failed;

    if (seen.read) {
        // A read leaves the unit as it found it, but for what its relay pulse meant, or says
        // what it changed.
        if (seen.success && !seen.pictureWrong.isEmpty()) {
            ++counts.readFalseSuccesses;
            found << QStringLiteral("FALSE SUCCESS (a read that holds other than the unit): %1")
                         .arg(seen.pictureWrong.join(QStringLiteral("; ")));
        }
        QStringList changed;
        QStringList unsaid;
        for (const ChipSeen &chip : seen.chips) {
            const QStringList differences = chipDifferences(chip);
            if (differences.isEmpty())
                continue;
            const QString text = QStringLiteral("%1 %2 (%3)").arg(chip.name, chip.place, differences.join(QStringLiteral("; ")));
            changed << text;
            if (!namesChip(seen.said, chip))
                unsaid << text;
        }
        if (!seen.relaysWrong.isEmpty() && seen.success) {
            ++counts.relaysOtherSuccess;
            found << QStringLiteral("RELAYS OTHER THAN MEANT after a read reported as success: %1 (held %2; meant %3)")
                         .arg(seen.relaysWrong.join(QStringLiteral(", ")), seen.relaysHeld, seen.relaysMeant);
        } else {
            // Moved by a failed read, and not to the side its pulse meant: one its pulse did not
            // reach lies as the read found it.
            QStringList moved;
            for (const QString &relay : seen.relaysMoved)
                moved << relay.section(QStringLiteral(" (after"), 0, 0);
            for (const QString &relay : seen.relaysWrong) {
                if (!moved.contains(relay.section(QStringLiteral(" (after"), 0, 0)))
                    continue;
                const QString text = QStringLiteral("relay %1").arg(relay);
                changed << text;
                if (!seen.said.contains(relay.section(QStringLiteral(" (after"), 0, 0)))
                    unsaid << text;
            }
        }
        if (changed.isEmpty()) {
            if (seen.success && seen.pictureWrong.isEmpty() && seen.relaysWrong.isEmpty() && seen.coilsLive.isEmpty()
                && seen.coilsPowerUp.isEmpty())
                ++counts.asMeant;
            return found;
        }
        ++counts.readsChanged;
        if (!unsaid.isEmpty()) {
            ++counts.readsChangedUnsaid;
            found << QStringLiteral("READ LEFT THE UNIT CHANGED WITHOUT SAYING SO: %1").arg(unsaid.join(QStringLiteral("; ")));
        } else {
            found << QStringLiteral("read left the unit changed, all said: %1").arg(changed.join(QStringLiteral("; ")));
        }
        return found;
    }

    if (seen.success) {
        QStringList wrong;
        // Only write-only X9408s wrong, after a fault in a transfer one acknowledged.
        bool onlyX9408 = true;
        for (const ChipSeen &chip : seen.chips) {
            const QStringList differences = chipDifferences(chip);
            if (differences.isEmpty())
                continue;
            wrong << QStringLiteral("%1 %2 (%3)").arg(chip.name, chip.place, differences.join(QStringLiteral("; ")));
            onlyX9408 = onlyX9408 && chip.x9408;
        }
        if (!seen.relaysWrong.isEmpty()) {
            ++counts.relaysOtherSuccess;
            wrong << QStringLiteral("relays other than meant: %1 (held %2; meant %3)")
                         .arg(seen.relaysWrong.join(QStringLiteral(", ")), seen.relaysHeld, seen.relaysMeant);
            onlyX9408 = false;
        }
        if (wrong.isEmpty()) {
            ++counts.asMeant;
        } else if (onlyX9408 && seen.x9408Unprovable) {
            // The bus cannot read an X9408 back: what a transfer it acknowledged left there the
            // write can only say it sent. A transfer lost on the line leaves its status
            // unacknowledged, so a success after one stays false.
            ++counts.x9408Unprovable;
            if (!seen.x9408LogSaid)
                ++counts.x9408LogMissing;
            found << QStringLiteral("X9408 LEVELS UNPROVABLE%1: %2")
                         .arg(seen.x9408LogSaid ? QString() : QStringLiteral(", LOG DOES NOT SAY THEY WERE NOT READ BACK"),
                              wrong.join(QStringLiteral("; ")));
        } else if (seen.releaseData && wrong.size() == 1 && !seen.relaysWrong.isEmpty()) {
            // Only relays wrong after a garbled I/O control byte of a release: the release drove
            // a coil, and nothing pulses that relay back yet.
            ++counts.falseSuccessesReleaseData;
            found << QStringLiteral("FALSE SUCCESS (garbled release I/O control byte): %1").arg(wrong.join(QStringLiteral("; ")));
        } else {
            ++counts.falseSuccesses;
            found << QStringLiteral("FALSE SUCCESS: %1").arg(wrong.join(QStringLiteral("; ")));
        }
        return found;
    }

    // A failed write: relays and chips left other than meant, and whether the failure names them.
    if (!seen.relaysWrong.isEmpty() && seen.relaysAsBefore) {
        // No pulse landed: every relay lies as before the failed operation.
        ++counts.relaysUntouchedFailed;
    } else if (!seen.relaysWrong.isEmpty()) {
        ++counts.relaysOtherFailed;
        QStringList unnamed;
        for (const QString &name : seen.relaysWrong) {
            if (!seen.said.contains(name.section(QStringLiteral(" (after"), 0, 0)))
                unnamed << name;
        }
        if (!unnamed.isEmpty())
            ++counts.relaysOtherFailedUnnamed;
        if (seen.releaseData)
            ++counts.relaysOtherReleaseData;
        found << QStringLiteral("relays other than meant after the failure%1: %2%3")
                     .arg(seen.releaseData ? QStringLiteral(" (a release's I/O control byte garbled)") : QString(),
                          seen.relaysWrong.join(QStringLiteral(", ")),
                          unnamed.isEmpty() ? QStringLiteral(", all named by the failure")
                                            : QStringLiteral(", NOT NAMED: ") + unnamed.join(QStringLiteral(", ")));
    }
    for (const ChipSeen &chip : seen.chips) {
        QByteArray held = chip.held;
        QByteArray was = chip.before;
        QByteArray meant = chip.meant;
        QByteArray back = chip.heldPowerUp;
        QByteArray backBefore = chip.beforePowerUp;
        QByteArray backMeant = chip.meantPowerUp;
        // A relay expander's I/O page is the pulse's, judged by the coils.
        if (chip.relayExpander) {
            for (QByteArray *bytes : {&held, &was, &meant, &back, &backBefore, &backMeant})
                bytes->truncate(ExpanderIoPage);
        }
        const bool liveSettled = held == was || held == meant;
        const bool powerUpSettled = back == backBefore || back == backMeant;
        if (liveSettled && powerUpSettled)
            continue;
        ++counts.chipsLeft;
        if (liveSettled)
            ++counts.chipsLeftPowerUp;
        const bool named = namesChip(seen.said, chip);
        if (!named)
            ++counts.chipsLeftUnnamed;
        found << QStringLiteral("%1 left partly written%2%3")
                     .arg(chip.name, liveSettled ? QStringLiteral(" (as a power cycle brings it back)") : QString(),
                          named ? QStringLiteral(", named by the failure") : QStringLiteral(", NOT NAMED by the failure"));
    }
    return found;
}

// A run's counts in all, by road and by the kind of frame a fault was aimed at.
struct Tally
{
    Tally(int roads, int aims) : perRoad(roads), perAim(aims) {}

    // Judges the case into the counts (aim below 0: not aimed) and returns what it found.
    QStringList add(const CaseSeen &seen, int road, int aim)
    {
        Counts one;
        const QStringList found = judgeCase(seen, one);
        total += one;
        perRoad[road] += one;
        if (aim >= 0)
            perAim[aim] += one;
        return found;
    }
    WriteFaultVerdict verdict() const { return verdictOf(total); }

    Counts total;
    QVector<Counts> perRoad;
    QVector<Counts> perAim;
};

} // namespace WriteFaults
