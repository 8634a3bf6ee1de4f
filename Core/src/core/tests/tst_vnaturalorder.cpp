/*
 * Checks a comparison that orders runs of digits by value and ignores case. Each data row holds
 * two strings and the expected result, and a single test body compares them in both directions.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vnaturalorder.h"
#endif

class tst_VNaturalOrder : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
};

void tst_VNaturalOrder::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    QTest::newRow("2 before 10") << "item2" << "item10" << -1;
    QTest::newRow("case ignored in order") << "Item1" << "item2" << -1;
    QTest::newRow("only case differs") << "ITEM7" << "item7" << 0;
    QTest::newRow("number mid text") << "x9y" << "x10y" << -1;
    // 07 and 7 tie in value, so b against a gives 1; the leading zero points the same way, as 01
    // sorts before 1.
    QTest::newRow("text after equal numbers") << "file7b" << "file07a" << 1;
    QTest::newRow("more leading zeros first") << "01" << "1" << -1;
    // Both numbers exceed a signed 64-bit integer, so converting them would overflow.
    QTest::newRow("longer than any integer") << "a100000000000000000000" << "a99999999999999999999" << 1;
    QTest::newRow("digits before letters") << "2" << "a" << -1;
    QTest::newRow("prefix first") << "item" << "item1" << -1;
    QTest::newRow("both empty") << "" << "" << 0;
    QTest::newRow("empty first") << "" << "a" << -1;
    QTest::newRow("plain text") << "beta" << "Alpha" << 1;
}

void tst_VNaturalOrder::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);

    QCOMPARE(VNaturalOrder::compare(a, b), expected);
    // Swapping the arguments must exactly negate the result.
    QCOMPARE(VNaturalOrder::compare(b, a), -expected);
}

CORVANE_TEST_MAIN(tst_VNaturalOrder)
#include "tst_vnaturalorder.moc"
