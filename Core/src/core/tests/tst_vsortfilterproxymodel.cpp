/*
 * Exercises a sort and filter proxy over small in-memory tables: a search pattern over chosen
 * columns, fixed strings for registered columns, natural-order sorting, an alternative display
 * role and an extra first row that has no source row. The fixture fills a source model, puts the
 * proxy over it and keeps Qt's model checker attached, so inconsistent signals or indexes fail the
 * running test as well. Tests configure the proxy and then compare the texts it shows with an
 * expected list. Setting a search text filters at once, while fixed strings and the extra row are
 * followed here by an explicit invalidate.
 */
#ifndef Q_MOC_RUN
#include "logcapture.h"
#include "testmain.h"
#include "vsortfilterproxymodel.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>
#endif

namespace {

// Qt::UserRole is 256, so this is 257, the number in the name of the selection role test.
const int kSelectionRole = Qt::UserRole + 1;

using Rows = QList<QStringList>;

// A source table with the given rows, a proxy over it and Qt's model checker over the proxy.
struct Fixture
{
    // The rows go in before the proxy is attached, so the proxy starts on a filled table.
    // appendRow() hands the items over to `source`, which deletes them.
    explicit Fixture(const Rows &rows)
    {
        for (const QStringList &row : rows) {
            QList<QStandardItem *> items;
            for (const QString &text : row)
                items << new QStandardItem(text);
            source.appendRow(items);
        }
        proxy.setSourceModel(&source);
        tester.reset(new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    // Column texts of the proxy's rows, top to bottom.
    QStringList column(int c) const
    {
        // Reads the display role through the proxy, so this is the text as shown; with the
        // selection role on it can differ from the text in the source.
        QStringList texts;
        for (int r = 0; r < proxy.rowCount(); ++r)
            texts << proxy.index(r, c).data().toString();
        return texts;
    }

    // Members are destroyed in reverse order: the checker goes before the proxy it watches, and
    // the proxy before its source.
    QStandardItemModel source;
    VSortFilterProxyModel proxy;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Column 0 names the row; the search tests look for "ab" in columns 1 and 2.
const Rows kSearchRows = {
    {"r0", "x", "xAByz"},
    {"r1ab", "y", "z"},
    {"r2", "ab", "abc"},
    {"r3", "q", "q"},
};

} // namespace

// QTest::addColumn() and QFETCH carry values by their metatype, so the filter mode type has to be
// declared as one.
Q_DECLARE_METATYPE(VSortFilterProxyModel::FilterModes)

class tst_VSortFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void newProxy_defaults();
    void noTexts_acceptsEveryRow();
    void search_data();
    void search();
    void searchString_onlyWithSearchColumns();
    void setSearchString_refiltersAndRepaints();
    void fixedStrings_data();
    void fixedStrings();
    void fixedStrings_needRegisteredColumn();
    void filter_followsSourceChanges();
    void badSearchColumn_logsRow();
    void sort_naturalOrder_data();
    void sort_naturalOrder();
    void sortColumns_decideInOrder();
    void selectionRole_showsRole257_searchesDisplayText();
    void notAssignedRow_data();
    void notAssignedRow();
    void notAssignedRow_flagsAndHeaders();
    void notAssignedRow_mapsThroughFilterAndSort();
    void matchValue_data();
    void matchValue();
};

void tst_VSortFilterProxyModel::newProxy_defaults()
{
    VSortFilterProxyModel proxy;
    QVERIFY(proxy.dynamicSortFilter());
    // sort_naturalOrder() relies on this default when it expects "item0" ahead of "Item1".
    QCOMPARE(proxy.sortCaseSensitivity(), Qt::CaseInsensitive);
    QCOMPARE(proxy.notAssignedText(), QStringLiteral("Not Assigned"));
    // The extra row's text and the selection role apply to this column; the tests below leave it
    // at 1.
    QCOMPARE(proxy.selectionRoleColumn(), 1);
    QCOMPARE(proxy.filterMode(), VSortFilterProxyModel::orFilterMode);
    QVERIFY(!proxy.notAssignedRowEnabled());
    QVERIFY(!proxy.useSelectionRole());
    QCOMPARE(proxy.rowCount(), 0);
    QVERIFY(!proxy.index(0, 0).isValid());
}

void tst_VSortFilterProxyModel::noTexts_acceptsEveryRow()
{
    Fixture f(kSearchRows);
    f.proxy.addFilterKeyColumn(0);
    f.proxy.addFilterKeyColumn(2);
    // An empty text in a registered column restricts nothing, just like column 0, which is
    // registered without a text.
    f.proxy.addFilterFixedString(2, QString());
    f.proxy.invalidate();
    QCOMPARE(f.proxy.rowCount(), 4);

    f.proxy.setSearchString(QString());
    QCOMPARE(f.proxy.rowCount(), 4);
}

void tst_VSortFilterProxyModel::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("searchColumns");
    QTest::addColumn<VSortFilterProxyModel::FilterModes>("mode");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<QStringList>("visible");

    const QList<int> cols12 = {1, 2};
    const auto orMode = VSortFilterProxyModel::orFilterMode;
    const auto andMode = VSortFilterProxyModel::andFilterMode;
    // r0 matches through "xAByz" in column 2, as case is ignored, and r2 through both columns.
    // r1ab has "ab" in column 0, which is not searched.
    QTest::newRow("or: any column") << "ab" << cols12 << orMode << false << QStringList{"r0", "r2"};
    // r0 drops out: column 2 matches but column 1 holds "x".
    QTest::newRow("and: every column") << "ab" << cols12 << andMode << false << QStringList{"r2"};
    QTest::newRow("exclude") << "ab" << cols12 << orMode << true << QStringList{"r1ab", "r3"};
    // r0 matches in one of its two columns and is hidden all the same, so with the exclude flag a
    // single match is enough even in and-mode.
    QTest::newRow("exclude ignores and") << "ab" << cols12 << andMode << true << QStringList{"r1ab", "r3"};
    // After setSearchColumns() with an empty list every column is searched, which lets r1ab in
    // through column 0. A proxy that was never given search columns drops the text instead, see
    // searchString_onlyWithSearchColumns().
    QTest::newRow("all columns") << "ab" << QList<int>() << orMode << false
                                 << QStringList{"r0", "r1ab", "r2"};
    // The text is a regular expression: "a.c" finds "abc" in r2.
    QTest::newRow("pattern") << "a.c" << cols12 << orMode << false << QStringList{"r2"};
    // The anchors refer to the cell's text: "ab" in r2 fits, "xAByz" and "abc" do not.
    QTest::newRow("anchored pattern") << "^ab$" << cols12 << orMode << false << QStringList{"r2"};
    // A pattern that does not compile matches no row, so a plain search shows nothing and an
    // excluding one hides nothing.
    QTest::newRow("invalid pattern") << "(" << cols12 << orMode << false << QStringList();
    QTest::newRow("invalid pattern, exclude") << "(" << cols12 << orMode << true
                                              << QStringList{"r0", "r1ab", "r2", "r3"};
}

void tst_VSortFilterProxyModel::search()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, searchColumns);
    QFETCH(VSortFilterProxyModel::FilterModes, mode);
    QFETCH(bool, exclude);
    QFETCH(QStringList, visible);

    Fixture f(kSearchRows);
    // Columns and mode are set first, because setSearchString() is the call after which the result
    // is read without a further invalidate.
    f.proxy.setSearchColumns(searchColumns);
    f.proxy.setFilterMode(mode);
    f.proxy.setSearchString(text, exclude);
    QCOMPARE(f.column(0), visible);

    // Clearing the text shows everything again.
    f.proxy.setSearchString(QString());
    QCOMPARE(f.proxy.rowCount(), kSearchRows.size());
}

void tst_VSortFilterProxyModel::searchString_onlyWithSearchColumns()
{
    Fixture f(kSearchRows);
    f.proxy.setSearchString(QStringLiteral("ab"));
    // Without search columns the text is not even stored, so a caller has to choose the columns
    // before setting it.
    QCOMPARE(f.proxy.searchString(), QString());

    f.proxy.addSearchColumns({2, 1});
    f.proxy.setSearchString(QStringLiteral("ab"));
    QCOMPARE(f.proxy.searchString(), QStringLiteral("ab"));
    // The columns come back in the order given, not sorted.
    QCOMPARE(f.proxy.searchColumns(), (QList<int>{2, 1}));

    f.proxy.clearSearchColumns();
    QVERIFY(f.proxy.searchColumns().isEmpty());
}

void tst_VSortFilterProxyModel::setSearchString_refiltersAndRepaints()
{
    Fixture f(kSearchRows);
    f.proxy.addSearchColumn(0);
    // Created after the search column is set, so that it counts the signals of the search alone.
    QSignalSpy changed(&f.proxy, &QAbstractItemModel::dataChanged);

    f.proxy.setSearchString(QStringLiteral("r[12]"));
    QCOMPARE(f.column(0), (QStringList{"r1ab", "r2"}));
    QCOMPARE(changed.count(), 1);
    // Every visible cell, for the delegates that highlight matches.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), f.proxy.index(0, 0));
    // Two rows are left and the table has three columns, so the last visible cell is row 1, column
    // 2.
    QCOMPARE(changed.at(0).at(1).toModelIndex(), f.proxy.index(1, 2));
}

void tst_VSortFilterProxyModel::fixedStrings_data()
{
    QTest::addColumn<VSortFilterProxyModel::FilterModes>("mode");
    QTest::addColumn<QStringList>("visible");

    // "A" is found in column 0 of a1 and a3, without regard to case, and "b" in column 1 of z2 and
    // a3. z4 has neither; a3 alone has both, which leaves it as the and-mode result.
    QTest::newRow("or") << VSortFilterProxyModel::orFilterMode << QStringList{"a1", "z2", "a3"};
    QTest::newRow("and") << VSortFilterProxyModel::andFilterMode << QStringList{"a3"};
}

void tst_VSortFilterProxyModel::fixedStrings()
{
    QFETCH(VSortFilterProxyModel::FilterModes, mode);
    QFETCH(QStringList, visible);

    Fixture f({{"a1", "x"}, {"z2", "b"}, {"a3", "b"}, {"z4", "z"}});
    f.proxy.setFilterMode(mode);
    f.proxy.addFilterKeyColumn(0);
    f.proxy.addFilterKeyColumn(1);
    f.proxy.addFilterFixedString(0, QStringLiteral("A"));
    f.proxy.addFilterFixedString(1, QStringLiteral("b"));
    // The caller filters again once all texts are in.
    QCOMPARE(f.proxy.rowCount(), 4);
    f.proxy.invalidateFilter();
    QCOMPARE(f.column(0), visible);

    // The exclude flag is for the search text only; the fixed-string phase still applies.
    f.proxy.addSearchColumn(0);
    f.proxy.setSearchString(QStringLiteral("3"), true);
    // "3" occurs only in a3, which is last in both expected lists. Dropping the last entry
    // therefore leaves a1 and z2 in or-mode and nothing in and-mode.
    QCOMPARE(f.column(0), QStringList(visible.mid(0, visible.size() - 1)));
}

void tst_VSortFilterProxyModel::fixedStrings_needRegisteredColumn()
{
    Fixture f({{"a", "x"}, {"b", "y"}});
    // Column 0 is not registered yet, so this text has no effect and both rows stay.
    f.proxy.addFilterFixedString(0, QStringLiteral("a"));
    f.proxy.invalidateFilter();
    QCOMPARE(f.proxy.rowCount(), 2);

    f.proxy.addFilterKeyColumn(0);
    // The text has to be given after the column is registered; the earlier call does not count.
    f.proxy.addFilterFixedString(0, QStringLiteral("a"));
    f.proxy.invalidateFilter();
    QCOMPARE(f.column(0), QStringList{"a"});

    // Registering again clears the text.
    f.proxy.addFilterKeyColumn(0);
    f.proxy.invalidateFilter();
    QCOMPARE(f.proxy.rowCount(), 2);
}

void tst_VSortFilterProxyModel::filter_followsSourceChanges()
{
    Fixture f(kSearchRows);
    f.proxy.addSearchColumn(1);
    f.proxy.setSearchString(QStringLiteral("ab"));
    QCOMPARE(f.column(0), QStringList{"r2"});

    // No invalidate from here on: the proxy has to react to the source's own signals. "cab"
    // contains "ab", so r3 appears.
    f.source.item(3, 1)->setText(QStringLiteral("cab"));
    QCOMPARE(f.column(0), (QStringList{"r2", "r3"}));
    f.source.appendRow({new QStandardItem("r4"), new QStandardItem("AB")});
    QCOMPARE(f.column(0), (QStringList{"r2", "r3", "r4"}));
    // Source row 2 is r2, the first visible row.
    f.source.removeRow(2);
    QCOMPARE(f.column(0), (QStringList{"r3", "r4"}));
}

void tst_VSortFilterProxyModel::badSearchColumn_logsRow()
{
    Fixture f(kSearchRows);
    // Column 1 exists and column 7 does not, so the examination fails only after one column has
    // been looked at.
    f.proxy.setSearchColumns({1, 7});
    CorvaneTest::LogCapture log;
    // "zzz" occurs in no cell. Column 1 therefore decides no row, and the examination goes on to
    // column 7.
    f.proxy.setSearchString(QStringLiteral("zzz"));
    // Column 7 does not exist: the examination ends with what was reached (nothing matched in
    // column 1 yet, so or-mode's result is still false).
    QCOMPARE(f.proxy.rowCount(), 0);
    // Source row 2 is one of the four rows examined, so its number has to turn up in an error.
    QVERIFY(log.contains(Logger::Error, QStringLiteral("2")));
}

void tst_VSortFilterProxyModel::sort_naturalOrder_data()
{
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("expected");

    // Runs of digits compare as numbers, so 2 comes before 10; plain text order would put "item10"
    // before "item2".
    QTest::newRow("ascending") << Qt::AscendingOrder << QStringList{"Item1", "item2", "item10"};
    QTest::newRow("descending") << Qt::DescendingOrder << QStringList{"item10", "item2", "Item1"};
}

void tst_VSortFilterProxyModel::sort_naturalOrder()
{
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, expected);

    Fixture f({{"item10"}, {"item2"}, {"Item1"}});
    f.proxy.sort(0, order);
    QCOMPARE(f.column(0), expected);

    // Dynamic: a changed value moves to its place.
    f.source.item(0, 0)->setText(QStringLiteral("item0"));
    // Case is ignored here: a case-sensitive order would put the capital "Item1" before "item0".
    QStringList changed = {"item0", "Item1", "item2"};
    if (order == Qt::DescendingOrder)
        std::reverse(changed.begin(), changed.end());
    QCOMPARE(f.column(0), changed);
}

void tst_VSortFilterProxyModel::sortColumns_decideInOrder()
{
    Fixture f({{"b", "x", "k2"}, {"a", "x", "k10"}, {"c", "x", "k1"}, {"d", "y", "k10"}});
    // Column 2 decides first: k1 (c), k2 (b), then k10 twice. Column 0 breaks that tie, a before
    // d, which gives c, b, a, d.
    f.proxy.setSortColumns({2, 0});
    // The sorted column only triggers the sort; the order comes from the sort columns.
    f.proxy.sort(1);
    QCOMPARE(f.column(0), (QStringList{"c", "b", "a", "d"}));

    f.proxy.sort(1, Qt::DescendingOrder);
    // Descending turns the tie-breaker round as well, so d now comes before a.
    QCOMPARE(f.column(0), (QStringList{"d", "a", "b", "c"}));
}

void tst_VSortFilterProxyModel::selectionRole_showsRole257_searchesDisplayText()
{
    Fixture f({{"1", "code", "x"}});
    f.source.item(0, 1)->setData(QStringLiteral("Picked"), kSelectionRole);
    QCOMPARE(f.proxy.index(0, 1).data().toString(), QStringLiteral("code"));

    // Affects the display role of the selection column, which is 1 by default. The edit role and
    // column 2 keep their values.
    f.proxy.setUseSelectionRole(true);
    QCOMPARE(f.proxy.index(0, 1).data().toString(), QStringLiteral("Picked"));
    QCOMPARE(f.proxy.index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("code"));
    QCOMPARE(f.proxy.index(0, 2).data().toString(), QStringLiteral("x"));

    // Searches and filters look at the source's display text, not at the text shown.
    f.source.appendRow({new QStandardItem("2"), new QStandardItem("other"), new QStandardItem("y")});
    f.proxy.addSearchColumn(1);
    f.proxy.setSearchString(QStringLiteral("picked"));
    QCOMPARE(f.proxy.rowCount(), 0);
    f.proxy.setSearchString(QStringLiteral("code"));
    QCOMPARE(f.column(1), QStringList{"Picked"});
    // The search is cleared first, so that the fixed string alone decides the next result.
    f.proxy.setSearchString(QString());
    f.proxy.addFilterKeyColumn(1);
    // A fixed string may match a part of the cell: "oth" is found in "other", and the row shown as
    // "Picked" is left out.
    f.proxy.addFilterFixedString(1, QStringLiteral("oth"));
    f.proxy.invalidateFilter();
    QCOMPARE(f.column(0), QStringList{"2"});
}

void tst_VSortFilterProxyModel::notAssignedRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // Row 0 is the extra row. Its display value is the text in the selection column, 0 in column 0
    // and nothing in column 2, while the edit role gives 0 in column 2 too.
    QTest::newRow("text in selection column") << 0 << 1 << int(Qt::DisplayRole) << QVariant("Not Assigned");
    QTest::newRow("zero in column 0") << 0 << 0 << int(Qt::DisplayRole) << QVariant(0);
    QTest::newRow("other column empty") << 0 << 2 << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("edit value") << 0 << 2 << int(Qt::EditRole) << QVariant(0);
    QTest::newRow("tool tip") << 0 << 1 << int(Qt::ToolTipRole) << QVariant();
    // Source rows move down by one, so proxy row 1 shows source row 0.
    QTest::newRow("row 1 is source row 0") << 1 << 1 << int(Qt::DisplayRole) << QVariant("first");
    QTest::newRow("row 2 is source row 1") << 2 << 0 << int(Qt::DisplayRole) << QVariant("2");
    QTest::newRow("row 3 is source row 2") << 3 << 1 << int(Qt::DisplayRole) << QVariant("third");
}

void tst_VSortFilterProxyModel::notAssignedRow()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    Fixture f({{"1", "first", "a"}, {"2", "second", "b"}, {"3", "third", "c"}});
    f.proxy.setNotAssignedRowEnabled(true);
    // Three source rows and the extra one make the 4 rows expected next.
    f.proxy.invalidate();
    QCOMPARE(f.proxy.rowCount(), 4);
    const QVariant value = f.proxy.index(row, column).data(role);
    QCOMPARE(value, expected);
    // An empty cell has to be an invalid variant, not just a value that compares equal to one.
    QCOMPARE(value.isValid(), expected.isValid());
}

void tst_VSortFilterProxyModel::notAssignedRow_flagsAndHeaders()
{
    Fixture f({{"1", "first"}, {"2", "second"}});
    f.source.setHorizontalHeaderLabels({"Id", "Name"});
    f.source.setVerticalHeaderLabels({"s0", "s1"});
    f.proxy.setNotAssignedRowEnabled(true);
    f.proxy.setNotAssignedText(QStringLiteral("(none)"));
    f.proxy.invalidate();

    QCOMPARE(f.proxy.index(0, 1).data().toString(), QStringLiteral("(none)"));
    QVERIFY(f.proxy.index(0, 1).data(Qt::FontRole).value<QFont>().italic());
    // The italic font belongs to the cell with the text; the cell in column 0 has no font of its
    // own.
    QVERIFY(!f.proxy.index(0, 0).data(Qt::FontRole).isValid());
    // The extra row can be selected but not edited. The other rows take their flags from the
    // source.
    QCOMPARE(f.proxy.flags(f.proxy.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(f.proxy.flags(f.proxy.index(1, 1)), f.source.flags(f.source.index(0, 1)));
    QCOMPARE(f.proxy.flags(QModelIndex()), Qt::NoItemFlags);

    QCOMPARE(f.proxy.headerData(1, Qt::Horizontal), QVariant("Name"));
    // The extra row's header is the number 0. Section 2 leads to source row 1 and its label "s1".
    QCOMPARE(f.proxy.headerData(0, Qt::Vertical), QVariant(0));
    QCOMPARE(f.proxy.headerData(2, Qt::Vertical), QVariant("s1"));

    // No source cell stands behind the extra row, so callers that map an index have to expect an
    // invalid result.
    QVERIFY(!f.proxy.mapToSource(f.proxy.index(0, 0)).isValid());
    QVERIFY(!f.proxy.parent(f.proxy.index(1, 0)).isValid());
    QCOMPARE(f.proxy.rowCount(f.proxy.index(1, 0)), 0);
}

// With a search or a sort the extra row must still lead to the row that is shown.
void tst_VSortFilterProxyModel::notAssignedRow_mapsThroughFilterAndSort()
{
    Fixture f({{"1", "alpha"}, {"2", "beta"}, {"3", "gamma"}, {"4", "delta"}});
    f.proxy.setNotAssignedRowEnabled(true);
    f.proxy.addSearchColumn(1);
    f.proxy.setSearchString(QStringLiteral("ta"));
    // "ta" is in "beta" and "delta" only; the extra row is shown although its text does not match.
    QCOMPARE(f.column(1), (QStringList{"Not Assigned", "beta", "delta"}));

    // Row 2 is the second filtered row, delta, which is source row 3. Merely subtracting one for
    // the extra row would lead to source row 1, beta.
    const QModelIndex delta = f.proxy.index(2, 0);
    QCOMPARE(f.proxy.mapToSource(delta), f.source.index(3, 0));
    QCOMPARE(f.proxy.mapFromSource(f.source.index(1, 1)), f.proxy.index(1, 1));
    // alpha is filtered out, so it has no place in the proxy.
    QVERIFY(!f.proxy.mapFromSource(f.source.index(0, 1)).isValid());

    // The extra row stays on top in descending order too; only the rows below it are sorted.
    f.proxy.sort(1, Qt::DescendingOrder);
    QCOMPARE(f.column(1), (QStringList{"Not Assigned", "delta", "beta"}));
    QCOMPARE(f.proxy.mapToSource(f.proxy.index(1, 1)), f.source.index(3, 1));

    // Editing through the proxy reaches the row that is shown.
    QVERIFY(f.proxy.setData(f.proxy.index(2, 0), QStringLiteral("20")));
    QCOMPARE(f.source.item(1, 0)->text(), QStringLiteral("20"));

    f.proxy.setSearchString(QString());
    // Clearing the search keeps the sort, so the rows return in descending order.
    QCOMPARE(f.column(1), (QStringList{"Not Assigned", "gamma", "delta", "beta", "alpha"}));
}

void tst_VSortFilterProxyModel::matchValue_data()
{
    QTest::addColumn<bool>("notAssigned");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expectedRow");

    // The ids are 3, 5, 5 and the first match counts: row 1, or row 2 once the extra row is above
    // it.
    QTest::newRow("plain") << false << QVariant(5) << 1;
    // -1 is the row of an invalid index, which matchValue() returns when nothing matches.
    QTest::newRow("missing") << false << QVariant(9) << -1;
    QTest::newRow("not assigned: value") << true << QVariant(5) << 2;
    // The extra row takes part in the lookup with its edit value 0, so looking for 0 finds row 0.
    QTest::newRow("not assigned: its own 0") << true << QVariant(0) << 0;
}

void tst_VSortFilterProxyModel::matchValue()
{
    QFETCH(bool, notAssigned);
    QFETCH(QVariant, value);
    QFETCH(int, expectedRow);

    Fixture f({});
    for (int id : {3, 5, 5}) {
        auto *item = new QStandardItem;
        // Stored as a number rather than text, the same type as the value looked for.
        item->setData(id, Qt::EditRole);
        f.source.appendRow({item, new QStandardItem(QString::number(id))});
    }
    f.proxy.setNotAssignedRowEnabled(notAssigned);
    f.proxy.invalidate();

    const QModelIndex found = f.proxy.matchValue(value, 0, Qt::EditRole);
    QCOMPARE(found.row(), expectedRow);
    if (found.isValid())
        QCOMPARE(found.column(), 0);
}

CORVANE_TEST_MAIN(tst_VSortFilterProxyModel)
#include "tst_vsortfilterproxymodel.moc"
