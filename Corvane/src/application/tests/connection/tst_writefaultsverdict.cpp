// The fault tool's counting and exit rules: each case a run must count against the program raises
// its count in all, by road and by the frame kind aimed at, and fails the run naming what broke;
// the cases the rules let pass (a failure that names what it left, an X9408 the log says it could
// not read back, a read that says what it changed) fail nothing. A run passes only with every
// figure of the verdict at 0, and each figure alone fails it.
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "writefaultsjudge.h"

#include <QtTest>
#endif

class tst_WriteFaultsVerdict : public QObject
{
    Q_OBJECT

private slots:
    void brokenRules_eachFigureFailsTheRun_data();
    void brokenRules_eachFigureFailsTheRun();
    void judge_eachCaseCountedAndRuled_data();
    void judge_eachCaseCountedAndRuled();
};

namespace {

using WriteFaults::CaseSeen;
using WriteFaults::ChipSeen;
using WriteFaults::Counts;

constexpr int VerdictRoads = 3;
constexpr int VerdictAims = 4;

// An expander as the operation found it and as the operation meant it; it holds that unless a
// case changes it.
ChipSeen verdictExpander()
{
    ChipSeen chip;
    chip.name = QStringLiteral("U55");
    chip.place = QStringLiteral("DS4520 0.a0");
    chip.linkPlace = QStringLiteral("0.A0.");
    QByteArray bytes(0xF8, char(0x11));
    bytes[0xF2] = char(0x00);
    bytes[0xF4] = char(0x00);
    chip.before = chip.beforePowerUp = bytes;
    chip.meant = chip.meantPowerUp = bytes;
    chip.held = chip.heldPowerUp = bytes;
    return chip;
}

// A write of the expander, meant to change register 10h: meant and held as meant.
ChipSeen verdictWrittenExpander()
{
    ChipSeen chip = verdictExpander();
    chip.meant[0x10] = chip.meantPowerUp[0x10] = char(0x22);
    chip.held[0x10] = chip.heldPowerUp[0x10] = char(0x22);
    return chip;
}

ChipSeen verdictX9408()
{
    ChipSeen chip;
    chip.name = QStringLiteral("U12");
    chip.place = QStringLiteral("X9408 1.52");
    chip.linkPlace = QStringLiteral("1.52.");
    chip.x9408 = true;
    chip.before = chip.beforePowerUp = QByteArray(4, char(0x20));
    chip.meant = chip.meantPowerUp = chip.held = chip.heldPowerUp = QByteArray(4, char(0x30));
    return chip;
}

// The case a row names.
CaseSeen verdictCase(const QString &name)
{
    CaseSeen seen;
    seen.read = name.startsWith(QLatin1String("read"));
    seen.success = name.contains(QLatin1String("success"));
    seen.said = QStringLiteral("*** Error\n");
    seen.chips << (seen.read ? verdictExpander() : verdictWrittenExpander());
    ChipSeen &chip = seen.chips.first();
    const QString relay = QStringLiteral("8 OHM PHONES");
    if (name.contains(QLatin1String("chip wrong"))) {
        chip.held[0x10] = char(0x53);
    } else if (name.contains(QLatin1String("copy wrong"))) {
        // The power-up copy of the I/O page: a coil's pin and the volatile bit.
        chip.heldPowerUp[0xF2] = char(0x08);
        chip.heldPowerUp[0xF4] = char(0x49);
    } else if (name.contains(QLatin1String("I/O page wrong"))) {
        chip.relayExpander = true;
        chip.held[0xF2] = char(0x08);
    } else if (name.contains(QLatin1String("state wrong"))) {
        chip.hiddenChanges = QStringLiteral("acr changed");
    }
    if (name.contains(QLatin1String("relay moved"))) {
        // Other than meant; moved from where it lay, or as before (a pulse that did not reach it).
        seen.relaysWrong << relay;
        seen.relaysAsBefore = name.contains(QLatin1String("as before"));
        if (!seen.relaysAsBefore)
            seen.relaysMoved << relay;
    }
    if (name.contains(QLatin1String("coil live")))
        seen.coilsLive << relay;
    if (name.contains(QLatin1String("coil at power-up")))
        seen.coilsPowerUp << relay;
    if (name.contains(QLatin1String("garbled release")))
        seen.releaseData = true;
    if (name.contains(QLatin1String("X9408"))) {
        seen.chips.first() = verdictX9408();
        seen.chips.first().held[1] = char(0x31);
        seen.x9408Unprovable = !name.contains(QLatin1String("provable fault"));
        seen.x9408LogSaid = name.contains(QLatin1String("log says"));
    }
    if (name.contains(QLatin1String("picture wrong")))
        seen.pictureWrong << QStringLiteral("U55 DS4520 0.a0 (page 0: picture 10h held 53 meant 11)");
    if (name.contains(QLatin1String("named by name")))
        seen.said += QStringLiteral("U55 (bus 0, A0h): write a configuration to the unit\n");
    if (name.contains(QLatin1String("named by place")))
        seen.said += QStringLiteral("0.A0.10 not as meant\n");
    if (name.contains(QLatin1String("relay named")))
        seen.said += relay + QStringLiteral(" may have moved\n");
    return seen;
}

int Counts::*verdictCount(const QString &name)
{
    static const QHash<QString, int Counts::*> counts{
        {QStringLiteral("asMeant"), &Counts::asMeant},
        {QStringLiteral("falseSuccesses"), &Counts::falseSuccesses},
        {QStringLiteral("falseSuccessesReleaseData"), &Counts::falseSuccessesReleaseData},
        {QStringLiteral("relaysOtherSuccess"), &Counts::relaysOtherSuccess},
        {QStringLiteral("x9408Unprovable"), &Counts::x9408Unprovable},
        {QStringLiteral("x9408LogMissing"), &Counts::x9408LogMissing},
        {QStringLiteral("coilsLeftDriven"), &Counts::coilsLeftDriven},
        {QStringLiteral("coilsDrivenAfterPowerCycle"), &Counts::coilsDrivenAfterPowerCycle},
        {QStringLiteral("chipsLeft"), &Counts::chipsLeft},
        {QStringLiteral("chipsLeftPowerUp"), &Counts::chipsLeftPowerUp},
        {QStringLiteral("chipsLeftUnnamed"), &Counts::chipsLeftUnnamed},
        {QStringLiteral("relaysOtherFailed"), &Counts::relaysOtherFailed},
        {QStringLiteral("relaysOtherFailedUnnamed"), &Counts::relaysOtherFailedUnnamed},
        {QStringLiteral("relaysUntouchedFailed"), &Counts::relaysUntouchedFailed},
        {QStringLiteral("readsChanged"), &Counts::readsChanged},
        {QStringLiteral("readsChangedUnsaid"), &Counts::readsChangedUnsaid},
        {QStringLiteral("readFalseSuccesses"), &Counts::readFalseSuccesses},
        {QStringLiteral("failed"), &Counts::failed},
    };
    return counts.value(name, nullptr);
}

} // namespace

void tst_WriteFaultsVerdict::brokenRules_eachFigureFailsTheRun_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<QString>("named");
    // -1: no figure set, the run passes.
    QTest::newRow("clean run") << -1 << QString();
    QTest::newRow("false success") << 0 << "false successes";
    QTest::newRow("garbled release") << 1 << "garbled release byte";
    QTest::newRow("relay after success") << 2 << "successes with relays other than meant";
    QTest::newRow("coil live") << 3 << "coil left driven";
    QTest::newRow("coil from power-up") << 4 << "coil driven after a power cycle";
    QTest::newRow("X9408 log") << 5 << "X9408";
    QTest::newRow("chip unnamed") << 6 << "chip other than meant unnamed";
    QTest::newRow("relay unnamed") << 7 << "relay other than meant unnamed";
    QTest::newRow("read changed unsaid") << 8 << "reads that leave a unit changed without saying so";
    QTest::newRow("read holds other") << 9 << "reads reported as success holding other than the unit";
}

void tst_WriteFaultsVerdict::brokenRules_eachFigureFailsTheRun()
{
    QFETCH(int, figure);
    QFETCH(QString, named);
    WriteFaultVerdict verdict;
    int *const figures[] = {&verdict.falseSuccesses,     &verdict.falseSuccessesReleaseData,
                            &verdict.relaysOtherSuccess, &verdict.coilsLeftDriven,
                            &verdict.coilsDrivenAfterPowerCycle, &verdict.x9408LogMissing,
                            &verdict.chipsLeftUnnamed,   &verdict.relaysLeftUnnamed,
                            &verdict.readsChangedUnsaid, &verdict.readFalseSuccesses};
    QCOMPARE(int(sizeof(figures) / sizeof(figures[0])), 10);
    if (figure >= 0)
        *figures[figure] = 2;
    const QStringList broken = brokenWriteFaultRules(verdict);
    if (figure < 0) {
        QCOMPARE(broken, QStringList());
        return;
    }
    QCOMPARE(broken.size(), 1);
    QVERIFY2(broken.first().startsWith(QLatin1String("2 ")) && broken.first().contains(named),
             qPrintable(broken.first()));
}

void tst_WriteFaultsVerdict::judge_eachCaseCountedAndRuled_data()
{
    // The case (its words pick it, see verdictCase), the count it raises, and the rules the run
    // then breaks, in their order (none: the run passes).
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("broken");
    const QStringList passes;
    // Writes reported as success.
    QTest::newRow("write success as meant") << "asMeant" << passes;
    QTest::newRow("write success chip wrong") << "falseSuccesses" << QStringList{"false successes"};
    QTest::newRow("write success copy wrong") << "falseSuccesses" << QStringList{"false successes"};
    QTest::newRow("write success state wrong") << "falseSuccesses" << QStringList{"false successes"};
    QTest::newRow("write success relay moved")
        << "relaysOtherSuccess" << QStringList{"false successes", "successes with relays other than meant"};
    QTest::newRow("write success relay moved garbled release")
        << "falseSuccessesReleaseData"
        << QStringList{"after a garbled release byte", "successes with relays other than meant"};
    QTest::newRow("write success X9408 log says") << "x9408Unprovable" << passes;
    QTest::newRow("write success X9408") << "x9408LogMissing" << QStringList{"X9408"};
    QTest::newRow("write success X9408 provable fault log says") << "falseSuccesses" << QStringList{"false successes"};
    // Coils, whatever the outcome.
    QTest::newRow("write failure coil live") << "coilsLeftDriven" << QStringList{"coil left driven"};
    QTest::newRow("read success coil at power-up")
        << "coilsDrivenAfterPowerCycle" << QStringList{"coil driven after a power cycle"};
    // Failed writes: what they left, named or not.
    QTest::newRow("write failure chip wrong") << "chipsLeftUnnamed" << QStringList{"chip other than meant unnamed"};
    QTest::newRow("write failure chip wrong named by name") << "chipsLeft" << passes;
    QTest::newRow("write failure chip wrong named by place") << "chipsLeft" << passes;
    QTest::newRow("write failure copy wrong") << "chipsLeftPowerUp" << QStringList{"chip other than meant unnamed"};
    // A relay expander's I/O page after a failed write is judged by its coils.
    QTest::newRow("write failure I/O page wrong") << "failed" << passes;
    QTest::newRow("write failure relay moved") << "relaysOtherFailedUnnamed" << QStringList{"relay other than meant unnamed"};
    QTest::newRow("write failure relay moved relay named") << "relaysOtherFailed" << passes;
    QTest::newRow("write failure relay moved as before") << "relaysUntouchedFailed" << passes;
    // Reads.
    QTest::newRow("read success as found") << "asMeant" << passes;
    QTest::newRow("read success picture wrong")
        << "readFalseSuccesses" << QStringList{"reads reported as success holding other than the unit"};
    QTest::newRow("read success chip wrong")
        << "readsChangedUnsaid" << QStringList{"reads that leave a unit changed without saying so"};
    QTest::newRow("read failure copy wrong")
        << "readsChangedUnsaid" << QStringList{"reads that leave a unit changed without saying so"};
    QTest::newRow("read failure I/O page wrong")
        << "readsChangedUnsaid" << QStringList{"reads that leave a unit changed without saying so"};
    QTest::newRow("read failure state wrong")
        << "readsChangedUnsaid" << QStringList{"reads that leave a unit changed without saying so"};
    QTest::newRow("read failure copy wrong named by name") << "readsChanged" << passes;
    QTest::newRow("read success relay moved")
        << "relaysOtherSuccess" << QStringList{"successes with relays other than meant"};
    QTest::newRow("read failure relay moved")
        << "readsChangedUnsaid" << QStringList{"reads that leave a unit changed without saying so"};
    QTest::newRow("read failure relay moved relay named") << "readsChanged" << passes;
    // A read that failed before its pulse reached the relay: it lies as the read found it.
    QTest::newRow("read failure relay moved as before") << "failed" << passes;
}

// Each case as the tool adds it: judged, its count raised in all, for its road and for the frame
// kind it was aimed at, and the verdict the run's counts give.
void tst_WriteFaultsVerdict::judge_eachCaseCountedAndRuled()
{
    QFETCH(QString, count);
    QFETCH(QStringList, broken);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    int Counts::*const raised = verdictCount(count);
    QVERIFY(raised);
    WriteFaults::Tally tally(VerdictRoads, VerdictAims);
    // One case without a fault of its own beside it, on another road, aimed at another kind.
    CaseSeen clean;
    clean.success = true;
    clean.chips << verdictWrittenExpander();
    tally.add(clean, 0, 0);
    const int road = 2;
    const int aim = 3;
    const QStringList found = tally.add(verdictCase(name), road, aim);
    QCOMPARE(tally.total.*raised, 1 + (raised == &Counts::asMeant ? 1 : 0));
    QCOMPARE(tally.perRoad.at(road).*raised, 1);
    QCOMPARE(tally.perAim.at(aim).*raised, 1);
    QCOMPARE(tally.total.cases, 2);
    QCOMPARE(tally.perRoad.at(road).cases, 1);
    const QStringList rules = brokenWriteFaultRules(tally.verdict());
    QCOMPARE(rules.size(), broken.size());
    for (int i = 0; i < rules.size(); ++i)
        QVERIFY2(rules.at(i).startsWith(QLatin1String("1 ")) && rules.at(i).contains(broken.at(i)), qPrintable(rules.at(i)));
    // A case that breaks a rule says so in what the tool prints.
    if (!broken.isEmpty())
        QVERIFY2(!found.isEmpty(), qPrintable(name));
}

CORVANE_TEST_MAIN(tst_WriteFaultsVerdict)
#include "tst_writefaultsverdict.moc"
