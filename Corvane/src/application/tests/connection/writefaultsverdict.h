#pragma once

// What a fault run of writefaults_products must find to pass: the rules it holds the program to,
// and the ones a run's figures break (writefaultsjudge.h counts them case by case).

#ifndef Q_MOC_RUN
#include <QString>
#include <QStringList>
#endif

struct WriteFaultVerdict
{
    // Successes with a chip other than meant (an X9408 after a fault inside a transfer it
    // acknowledged counts apart), or with only relays wrong after a garbled release byte.
    int falseSuccesses = 0;
    int falseSuccessesReleaseData = 0;
    // Successes with a relay other than meant.
    int relaysOtherSuccess = 0;
    // Cases that left a coil driven, live or once the unit is powered again.
    int coilsLeftDriven = 0;
    int coilsDrivenAfterPowerCycle = 0;
    // Successes after an unprovable X9408 fault whose log did not say the levels went unread.
    int x9408LogMissing = 0;
    // Failures that left a chip, live or after a power cycle, neither as before nor as meant
    // without naming it; and a relay other than meant without naming it.
    int chipsLeftUnnamed = 0;
    int relaysLeftUnnamed = 0;
    // Reads that left a chip or a relay other than they found it without saying so, and reads
    // reported as success holding other than the unit held.
    int readsChangedUnsaid = 0;
    int readFalseSuccesses = 0;
};

// The rules the figures break; empty when the run passes.
inline QStringList brokenWriteFaultRules(const WriteFaultVerdict &verdict)
{
    QStringList broken;
    const auto rule = [&broken](int count, const char *what) {
        if (count > 0)
            broken << QStringLiteral("%1 %2").arg(count).arg(QLatin1String(what));
    };
    rule(verdict.falseSuccesses, "false successes");
    rule(verdict.falseSuccessesReleaseData, "false successes after a garbled release byte");
    rule(verdict.relaysOtherSuccess, "successes with relays other than meant");
    rule(verdict.coilsLeftDriven, "cases with a coil left driven");
    rule(verdict.coilsDrivenAfterPowerCycle, "cases with a coil driven after a power cycle");
    rule(verdict.x9408LogMissing, "unprovable X9408 levels the log did not name");
    rule(verdict.chipsLeftUnnamed, "failures leaving a chip other than meant unnamed");
    rule(verdict.relaysLeftUnnamed, "failures leaving a relay other than meant unnamed");
    rule(verdict.readsChangedUnsaid, "reads that leave a unit changed without saying so");
    rule(verdict.readFalseSuccesses, "reads reported as success holding other than the unit");
    return broken;
}
