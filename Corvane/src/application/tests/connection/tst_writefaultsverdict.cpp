// The fault tool's exit rules: a run passes only with every figure of the verdict at 0, and each
// figure alone fails it, naming what broke.
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "writefaultsverdict.h"

#include <QtTest>
#endif

class tst_WriteFaultsVerdict : public QObject
{
    Q_OBJECT

private slots:
    void brokenRules_eachFigureFailsTheRun_data();
    void brokenRules_eachFigureFailsTheRun();
};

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
}

void tst_WriteFaultsVerdict::brokenRules_eachFigureFailsTheRun()
{
    QFETCH(int, figure);
    QFETCH(QString, named);
    WriteFaultVerdict verdict;
    int *const figures[] = {&verdict.falseSuccesses,     &verdict.falseSuccessesReleaseData,
                            &verdict.relaysOtherSuccess, &verdict.coilsLeftDriven,
                            &verdict.coilsDrivenAfterPowerCycle, &verdict.x9408LogMissing,
                            &verdict.chipsLeftUnnamed,   &verdict.relaysLeftUnnamed};
    QCOMPARE(int(sizeof(figures) / sizeof(figures[0])), 8);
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

CORVANE_TEST_MAIN(tst_WriteFaultsVerdict)
#include "tst_writefaultsverdict.moc"
