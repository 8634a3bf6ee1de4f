/*
 * Checks a proxy over a flat string list that keeps the first source row of each distinct text and
 * hides the repeats. Several cases build a fixture of source, proxy and model tester, change the
 * source or a setting, then map the proxy rows back to source rows and compare them with a list.
 * Others count progress signals, which also shows whether a rebuild took place. A spy records only
 * signals sent after it is connected, so its place in a test matters.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vuniquevaluesproxymodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>

#include <memory>
#endif

namespace {

// Members are destroyed in reverse order, so the tester goes before the proxy it watches and the
// proxy before its source.
struct UniqueFixture
{
    explicit UniqueFixture(const QStringList &values)
        : source(values)
    {
        proxy.setSourceModel(&source);
        // Created once the proxy has its source; in QtTest mode a broken model rule fails the
        // running test case.
        tester.reset(new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    // The source rows the proxy shows, in order.
    QList<int> shownRows() const
    {
        QList<int> rows;
        for (int r = 0; r < proxy.rowCount(); ++r)
            rows << proxy.mapToSource(proxy.index(r, 0)).row();
        return rows;
    }

    QStringListModel source;
    VUniqueValuesProxyModel proxy;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// "A" sits in rows 0 and 2, "B" in rows 1 and 4, the empty text in row 3, so the first occurrences
// are 0, 1 and 3.
const QStringList kValues = {"A", "B", "A", "", "B"};

} // namespace

class tst_VUniqueValuesProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void newProxy_defaults();
    void firstOfEachValue_data();
    void firstOfEachValue();
    void sourceEdit_rebuildsMap();
    void sourceRows_rebuildMap_data();
    void sourceRows_rebuildMap();
    void modelColumn_choosesColumn();
    void progress_data();
    void progress();
    void setEmptyItemsAllowed_sameValue_noRebuild();
    void newSource_dropsOldOne();
};

void tst_VUniqueValuesProxyModel::newProxy_defaults()
{
    VUniqueValuesProxyModel proxy;
    QVERIFY(proxy.emptyItemsAllowed());
    QCOMPARE(proxy.modelColumn(), 0);
    QCOMPARE(proxy.property("modelColumn"), QVariant(0));
    // setProperty() returns true only for a declared property, so a missing declaration fails
    // here.
    QVERIFY(proxy.setProperty("emptyItemsAllowed", false));
    QVERIFY(!proxy.emptyItemsAllowed());
    QCOMPARE(proxy.rowCount(), 0);
}

void tst_VUniqueValuesProxyModel::firstOfEachValue_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("emptyAllowed");
    QTest::addColumn<QList<int>>("shown");

    QTest::newRow("empty allowed") << kValues << true << QList<int>{0, 1, 3};
    QTest::newRow("empty hidden") << kValues << false << QList<int>{0, 1};
    QTest::newRow("case counts") << QStringList{"a", "A", "a"} << true << QList<int>{0, 1};
    QTest::newRow("spaces count") << QStringList{"x", "x ", " x"} << true << QList<int>{0, 1, 2};
}

void tst_VUniqueValuesProxyModel::firstOfEachValue()
{
    QFETCH(QStringList, values);
    QFETCH(bool, emptyAllowed);
    QFETCH(QList<int>, shown);

    UniqueFixture f(values);
    f.proxy.setEmptyItemsAllowed(emptyAllowed);
    QCOMPARE(f.shownRows(), shown);
}

void tst_VUniqueValuesProxyModel::sourceEdit_rebuildsMap()
{
    UniqueFixture f(kValues);
    QVERIFY(f.source.setData(f.source.index(0, 0), QStringLiteral("C")));
    // Row 0 shows its new value and row 2 is now the first "A".
    QCOMPARE(f.shownRows(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(f.proxy.index(0, 0).data().toString(), QStringLiteral("C"));
}

void tst_VUniqueValuesProxyModel::sourceRows_rebuildMap_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("shown");

    // kValues = A B A "" B
    QTest::newRow("insert at top") << "insert" << QList<int>{0, 2, 4};    // A A B A "" B
    QTest::newRow("remove first A") << "remove" << QList<int>{0, 1, 2};   // B A "" B
    QTest::newRow("move last B up") << "move" << QList<int>{0, 1, 4};     // B A B A ""
}

void tst_VUniqueValuesProxyModel::sourceRows_rebuildMap()
{
    QFETCH(QString, change);
    QFETCH(QList<int>, shown);

    UniqueFixture f(kValues);
    if (change == QLatin1String("insert")) {
        // An inserted row is empty at first, then filled: the map must follow both steps.
        QVERIFY(f.source.insertRows(0, 1));
        // After the insert the list is "" A B A "" B and rows 0, 1, 2 are shown; this edit must
        // change them to 0, 2, 4.
        QVERIFY(f.source.setData(f.source.index(0, 0), QStringLiteral("A")));
    } else if (change == QLatin1String("remove")) {
        QVERIFY(f.source.removeRows(0, 1));
    } else {
        QVERIFY(f.source.moveRows(QModelIndex(), 4, 1, QModelIndex(), 0));
    }
    QCOMPARE(f.shownRows(), shown);

    QStringList texts;
    for (int r = 0; r < f.proxy.rowCount(); ++r)
        texts << f.proxy.index(r, 0).data().toString();
    // A text shown twice would be dropped here and leave the list shorter than the row count.
    texts.removeDuplicates();
    QCOMPARE(texts.size(), f.proxy.rowCount());
}

void tst_VUniqueValuesProxyModel::modelColumn_choosesColumn()
{
    UniqueFixture f(kValues);
    QSignalSpy reset(&f.proxy, &QAbstractItemModel::modelReset);
    // The list model has one column: another column holds no values, all texts are empty.
    f.proxy.setModelColumn(1);
    QVERIFY(reset.count() >= 1);
    // The five empty texts count as one value and row 0 stands for them, which relies on empty
    // items being allowed by default.
    QCOMPARE(f.shownRows(), QList<int>{0});
    f.proxy.setModelColumn(0);
    QCOMPARE(f.shownRows(), (QList<int>{0, 1, 3}));
}

void tst_VUniqueValuesProxyModel::progress_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("expected");

    // The expected values are row * 100 / rows in whole numbers, then a closing 100. With no rows
    // only the closing one is left.
    QTest::newRow("no rows") << 0 << QList<int>{100};
    QTest::newRow("four rows") << 4 << QList<int>{0, 25, 50, 75, 100};
    QTest::newRow("three rows") << 3 << QList<int>{0, 33, 66, 100};
}

void tst_VUniqueValuesProxyModel::progress()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, expected);

    QStringList values;
    // Equal values leave one shown row, so the reports must follow the source rows and not the
    // shown ones.
    for (int r = 0; r < rows; ++r)
        values << QStringLiteral("v");
    QStringListModel source(values);
    VUniqueValuesProxyModel proxy;
    QSignalSpy progress(&proxy, &VUniqueValuesProxyModel::progressChanged);
    proxy.setSourceModel(&source);

    QList<int> percents;
    for (const QList<QVariant> &args : qAsConst(progress))
        percents << args.at(0).toInt();
    QCOMPARE(percents, expected);
}

void tst_VUniqueValuesProxyModel::setEmptyItemsAllowed_sameValue_noRebuild()
{
    UniqueFixture f(kValues);
    QSignalSpy progress(&f.proxy, &VUniqueValuesProxyModel::progressChanged);
    f.proxy.setEmptyItemsAllowed(true);
    QCOMPARE(progress.count(), 0);
    f.proxy.setEmptyItemsAllowed(false);
    // One report for each of the five source rows plus the closing one makes six; the call with
    // the unchanged value added none.
    QCOMPARE(progress.count(), kValues.size() + 1);
}

void tst_VUniqueValuesProxyModel::newSource_dropsOldOne()
{
    UniqueFixture f(kValues);
    QStringListModel other(QStringList{"x", "x"});
    f.proxy.setSourceModel(&other);
    QCOMPARE(f.shownRows(), QList<int>{0});

    // Connected after the switch, so the rebuild for the new source is not counted and a report
    // could only come from the old source still being followed.
    QSignalSpy progress(&f.proxy, &VUniqueValuesProxyModel::progressChanged);
    f.source.setData(f.source.index(0, 0), QStringLiteral("Z"));
    QCOMPARE(progress.count(), 0);
    QCOMPARE(f.shownRows(), QList<int>{0});
}

CORVANE_TEST_MAIN(tst_VUniqueValuesProxyModel)
#include "tst_vuniquevaluesproxymodel.moc"
