#ifndef Q_MOC_RUN
#include "testmain.h"
#include "testparts.h"

#include <QScopeGuard>
#endif

// A test run in parts deals its table's rows out: each row to exactly one part, the parts about
// alike; run by hand without a part, every row.
class tst_TestParts : public QObject
{
    Q_OBJECT

private slots:
    void rows_dealtToExactlyOnePart_data();
    void rows_dealtToExactlyOnePart();
};

void tst_TestParts::rows_dealtToExactlyOnePart_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("firstPart");
    QTest::newRow("no part") << 5 << 0 << QStringList({"0", "1", "2", "3", "4"});
    QTest::newRow("one part") << 5 << 1 << QStringList({"0", "1", "2", "3", "4"});
    QTest::newRow("two parts") << 5 << 2 << QStringList({"0", "2", "4"});
    QTest::newRow("four parts of 77") << 77 << 4
                                      << QStringList({"0",  "4",  "8",  "12", "16", "20", "24", "28", "32", "36",
                                                      "40", "44", "48", "52", "56", "60", "64", "68", "72", "76"});
}

void tst_TestParts::rows_dealtToExactlyOnePart()
{
    QFETCH(int, rows);
    QFETCH(int, count);
    QFETCH(QStringList, firstPart);
    const QByteArray before = qgetenv("CORVANE_TEST_PART");
    const auto restore = qScopeGuard([before] { qputenv("CORVANE_TEST_PART", before); });
    QStringList table;
    for (int row = 0; row < rows; ++row)
        table << QString::number(row);

    QStringList dealt;
    for (int number = 1; number <= qMax(count, 1); ++number) {
        qputenv("CORVANE_TEST_PART", count == 0 ? QByteArray() : QByteArray::number(number) + '/' + QByteArray::number(count));
        const QStringList part = CorvaneTest::testPartOf(table);
        if (number == 1)
            QCOMPARE(part, firstPart);
        // About alike: no part has more than one row more than another.
        QVERIFY(qAbs(part.size() - rows / qMax(count, 1)) <= 1);
        dealt << part;
    }
    dealt.sort();
    QStringList all = table;
    all.sort();
    QCOMPARE(dealt, all);
}

CORVANE_TEST_MAIN(tst_TestParts)
#include "tst_testparts.moc"
