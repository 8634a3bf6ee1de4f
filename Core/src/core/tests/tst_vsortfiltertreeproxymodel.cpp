/*
 * Checks searching, sorting and value lookup in a proxy over a two-column tree up to three levels
 * deep. The fixture builds the tree, attaches the proxy and Qt's model checker, and flattens what
 * is visible depth first, so one list comparison shows which rows are left and in what order. A
 * row is expected to stay visible when it passes the search itself or when a row below it does.
 * Sorting applies among siblings, so a subtree moves together with its parent.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "testtreemodel.h"
#include "vsortfiltertreeproxymodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Power > Supply > {Voltage, Current}; Power > Fuse; Audio > Gain; Volt box > Voltmeter.
QList<TestNode> sampleTree()
{
    return {
        {{"Power", "p"},
         {{{"Supply", "s"}, {{{"Voltage", "28"}, {}}, {{"Current", "volt"}, {}}}}, {{"Fuse", "5"}, {}}}},
        {{"Audio", "a"}, {{{"Gain", "4"}, {}}}},
        {{"Volt box", "b"}, {{{"Voltmeter", "m"}, {}}}},
    };
}

struct TreeProxyFixture
{
    explicit TreeProxyFixture(const QList<TestNode> &nodes = sampleTree())
        : model(nodes)
    {
        // Builds the rows from the nodes, so the proxy is attached to a filled model.
        model.refresh();
        proxy.setSourceModel(&model);
        tester.reset(new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    // Column 0 of every visible row, depth first.
    QStringList visible(const QModelIndex &parent = QModelIndex()) const
    {
        QStringList names;
        // Each name is followed by its whole subtree, so the flat list shows a parent ahead of its
        // children.
        for (int r = 0; r < proxy.rowCount(parent); ++r) {
            const QModelIndex row = proxy.index(r, 0, parent);
            names << row.data().toString();
            names += visible(row);
        }
        return names;
    }

    // Destroyed in reverse order, so that the checker and the proxy are gone before the model they
    // refer to.
    TestTreeModel model;
    VSortFilterTreeProxyModel proxy;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

class tst_VSortFilterTreeProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void setSearchString_sameTwice_filtersOnce();
    void search_followsSourceEdits();
    void matchValue_findsNestedRow();
    void sortColumns_orderSiblings();
    void selectionRole_showsRole257();
};

void tst_VSortFilterTreeProxyModel::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QList<int>>("searchColumns");
    QTest::addColumn<QStringList>("visible");

    const QStringList all = {"Power", "Supply", "Voltage", "Current", "Fuse", "Audio", "Gain", "Volt box", "Voltmeter"};
    QTest::newRow("no text") << QString() << false << QList<int>() << all;
    // Voltage is the one match. Its ancestors Power and Supply stay so that it can be reached,
    // while their other children Current and Fuse go.
    QTest::newRow("keeps the path to a match")
        << "^volta" << false << QList<int>() << QStringList{"Power", "Supply", "Voltage"};
    // Current is here because of its value "volt" in column 1.
    QTest::newRow("any column")
        << "volt" << false << QList<int>()
        << QStringList{"Power", "Supply", "Voltage", "Current", "Volt box", "Voltmeter"};
    // Only Current has "volt" in column 1; the names Voltage, Volt box and Voltmeter do not count.
    QTest::newRow("match in column 0 is not searched")
        << "volt" << false << QList<int>{1} << QStringList{"Power", "Supply", "Current"};
    // Volt box and its child Voltmeter both match in column 0 and disappear together. Current
    // stays, because its "volt" is in column 1.
    QTest::newRow("exclude keeps parents of survivors")
        << "volt" << true << QList<int>{0}
        << QStringList{"Power", "Supply", "Current", "Fuse", "Audio", "Gain"};
    QTest::newRow("invalid pattern") << "(" << false << QList<int>() << QStringList();
}

void tst_VSortFilterTreeProxyModel::search()
{
    QFETCH(QString, text);
    QFETCH(bool, exclude);
    QFETCH(QList<int>, searchColumns);
    QFETCH(QStringList, visible);

    TreeProxyFixture f;
    f.proxy.setSearchColumns(searchColumns);
    f.proxy.setSearchString(text, exclude);
    QCOMPARE(f.visible(), visible);
    QCOMPARE(f.proxy.searchString(), text);

    f.proxy.setSearchString(QString());
    QCOMPARE(f.visible().size(), 9);
}

void tst_VSortFilterTreeProxyModel::setSearchString_sameTwice_filtersOnce()
{
    TreeProxyFixture f;
    QSignalSpy changed(&f.proxy, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&f.proxy, &QAbstractItemModel::rowsRemoved);
    // No search columns were set, yet the text is applied, unlike in VSortFilterProxyModel, which
    // drops it in that case.
    f.proxy.setSearchString(QStringLiteral("gain"));
    // How many signals the removals are split into is left open; what matters is that repeating
    // the text adds none.
    const int removals = removed.count();
    QVERIFY(removals > 0);
    f.proxy.setSearchString(QStringLiteral("gain"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(removed.count(), removals);

    // The flag alone is a change.
    f.proxy.setSearchString(QStringLiteral("gain"), true);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!f.visible().contains(QStringLiteral("Gain")));
}

void tst_VSortFilterTreeProxyModel::search_followsSourceEdits()
{
    TreeProxyFixture f;
    f.proxy.setSearchString(QStringLiteral("^fan$"));
    QVERIFY(f.visible().isEmpty());
    // Gain, the first child of Audio. Renaming it has to bring back the hidden parent as well.
    QModelIndex gain = f.model.index(0, 0, f.model.index(1, 0));
    QVERIFY(f.model.setData(gain, QStringLiteral("Fan")));
    QCOMPARE(f.visible(), (QStringList{"Audio", "Fan"}));
}

void tst_VSortFilterTreeProxyModel::matchValue_findsNestedRow()
{
    TreeProxyFixture f;
    // "28" is Voltage's value, three levels down, so the lookup has to descend. The index found is
    // in the column searched, not in column 0.
    const QModelIndex found = f.proxy.matchValue(QStringLiteral("28"), 1, Qt::EditRole);
    QVERIFY(found.isValid());
    QCOMPARE(found.column(), 1);
    QCOMPARE(found.sibling(found.row(), 0).data().toString(), QStringLiteral("Voltage"));
    QCOMPARE(found.parent().data().toString(), QStringLiteral("Supply"));
    QVERIFY(!f.proxy.matchValue(QStringLiteral("none"), 1).isValid());
}

void tst_VSortFilterTreeProxyModel::sortColumns_orderSiblings()
{
    TreeProxyFixture f({
        {{"b", "k10"}, {{{"z", "2"}, {}}, {{"y", "10"}, {}}, {{"x", "1"}, {}}}},
        {{"a", "k2"}, {}},
        {{"c", "k2"}, {}},
    });
    // Column 1 decides first: k2 twice, then k10. Column 0 puts a before c, and b follows with its
    // children by value: 1, 2, 10.
    f.proxy.setSortColumns({1, 0});
    f.proxy.sort(0);
    QCOMPARE(f.visible(), (QStringList{"a", "c", "b", "x", "z", "y"}));
    f.proxy.sort(0, Qt::DescendingOrder);
    QCOMPARE(f.visible(), (QStringList{"b", "y", "z", "x", "c", "a"}));
}

void tst_VSortFilterTreeProxyModel::selectionRole_showsRole257()
{
    TreeProxyFixture f;
    // The value cell of Supply, read through the same index before and after the switch. Column 0
    // keeps its text.
    const QModelIndex supplyValue = f.proxy.index(0, 1, f.proxy.index(0, 0));
    QCOMPARE(supplyValue.data().toString(), QStringLiteral("s"));
    f.proxy.setUseSelectionRole(true);
    QCOMPARE(supplyValue.data().toString(), QStringLiteral("sel:Supply"));
    QCOMPARE(supplyValue.data(Qt::EditRole).toString(), QStringLiteral("s"));
    QCOMPARE(supplyValue.sibling(0, 0).data().toString(), QStringLiteral("Supply"));
}

CORVANE_TEST_MAIN(tst_VSortFilterTreeProxyModel)
#include "tst_vsortfiltertreeproxymodel.moc"
