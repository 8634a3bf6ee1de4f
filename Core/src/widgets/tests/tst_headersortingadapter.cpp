/*
 * Checks an adapter that makes clicks on a table header cycle through ascending, descending and
 * unsorted. Most tests build their own shown table over a sort proxy, send synthetic mouse events
 * to the header's viewport, and compare the header's sort indicator with the row order that the
 * proxy gives. Others cover drags, clicks with sorting switched off, the debug log and destroying
 * the view. No state is shared between tests apart from two constants.
 */
#ifndef Q_MOC_RUN
#include "headersortingadapter.h"
#include "logcapture.h"
#include "testmain.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#endif

namespace {

// Six sections of 50 pixels take 300 of the view's 500, which leaves empty header space to the
// right for clicks past the last section.
const int columnCount = 6;
// Neither ascending nor descending, so the unsorted state can be told from both sorted ones.
const QStringList sourceOrder = {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")};

// A shown table of three rows over a proxy, sorted through the adapter.
struct Table
{
    Table()
    {
        source.setColumnCount(columnCount);
        for (const QString &text : sourceOrder) {
            QList<QStandardItem *> row;
            // Each cell of a row holds the same text, so sorting by any column shows in column 0.
            for (int c = 0; c < columnCount; ++c)
                row << new QStandardItem(text);
            source.appendRow(row);
        }
        proxy.setSourceModel(&source);
        view.setModel(&proxy);
        // Enabling sorting makes the view sort at once by the header's current section. The
        // adapter comes after this, and the construction test expects the rows back in source
        // order.
        view.setSortingEnabled(true);
        // The view is the parent and deletes the adapter, so there is no delete here.
        adapter = new HeaderSortingAdapter(&view);
        for (int c = 0; c < columnCount; ++c)
            header()->resizeSection(c, 50);
        view.resize(500, 200);
        // Showing the view lays out the header, so that positions and the viewport width are real.
        view.show();
    }

    QHeaderView *header() const { return view.horizontalHeader(); }
    QPoint sectionCentre(int logical) const
    {
        // In viewport coordinates, as the mouse events need them: section 2 starts at 100 and is
        // 50 wide, which gives x = 125. Looking the section up by logical index keeps this right
        // after sections have moved.
        return QPoint(header()->sectionViewportPosition(logical) + header()->sectionSize(logical) / 2,
                      header()->height() / 2);
    }
    void send(QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
              Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, header()->viewport()->mapToGlobal(pos), button, buttons,
                          Qt::NoModifier);
        // QHeaderView is a scroll area and gets its mouse events through the viewport, so they are
        // sent there.
        QApplication::sendEvent(header()->viewport(), &event);
    }
    void click(const QPoint &pos)
    {
        send(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        // On release, the button that was let go no longer counts among the held ones.
        send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    }
    void clickColumn(int logical) { click(sectionCentre(logical)); }
    QStringList column0() const
    {
        // Reads the proxy rather than the source model, whose order doesn't change.
        QStringList texts;
        for (int r = 0; r < proxy.rowCount(); ++r)
            texts << proxy.index(r, 0).data().toString();
        return texts;
    }

    // Members are destroyed in reverse order, so the view goes first, then the proxy, then the
    // source model they depend on.
    QStandardItemModel source;
    QSortFilterProxyModel proxy;
    QTableView view;
    HeaderSortingAdapter *adapter;
};

} // namespace

class tst_HeaderSortingAdapter : public QObject
{
    Q_OBJECT

private slots:
    void construction_hidesIndicatorAndIsChildOfView();
    void threeClicks_ascendingDescendingUnsorted();
    void clickOnOtherColumn_startsItAscending();
    void releasePastLastSection_emitsMinusOneAndKeepsSort();
    void pressMoveRelease_clickOrDrag_data();
    void pressMoveRelease_clickOrDrag();
    void sortingDisabled_headerHandlesClicks();
    void click_logsColumnOrderAndSection();
    void destroyingView_leavesViewAlone_data();
    void destroyingView_leavesViewAlone();
};

void tst_HeaderSortingAdapter::construction_hidesIndicatorAndIsChildOfView()
{
    Table table;
    QCOMPARE(table.adapter->parent(), &table.view);
    // Section -1 means that no column is sorted.
    QCOMPARE(table.header()->sortIndicatorSection(), -1);
    QVERIFY(!table.header()->isSortIndicatorShown());
    QCOMPARE(table.column0(), sourceOrder);
}

void tst_HeaderSortingAdapter::threeClicks_ascendingDescendingUnsorted()
{
    Table table;
    QSignalSpy clicked(table.header(), &QHeaderView::sectionClicked);

    table.clickColumn(2);
    QCOMPARE(table.header()->sortIndicatorSection(), 2);
    QCOMPARE(table.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QVERIFY(table.header()->isSortIndicatorShown());
    QCOMPARE(table.column0(), QStringList({"a", "b", "c"}));

    table.clickColumn(2);
    QCOMPARE(table.header()->sortIndicatorSection(), 2);
    QCOMPARE(table.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(table.column0(), QStringList({"c", "b", "a"}));

    // The third click on the same column removes the sort, and the proxy falls back to the order
    // of the source model.
    table.clickColumn(2);
    QCOMPARE(table.header()->sortIndicatorSection(), -1);
    QVERIFY(!table.header()->isSortIndicatorShown());
    QCOMPARE(table.column0(), sourceOrder);

    // Taking over the click must not swallow the header's signal: each click still reports its
    // column, also the one that removes the sort.
    QCOMPARE(clicked.count(), 3);
    for (const QList<QVariant> &args : clicked)
        QCOMPARE(args.at(0).toInt(), 2);
}

void tst_HeaderSortingAdapter::clickOnOtherColumn_startsItAscending()
{
    Table table;
    table.clickColumn(2);
    table.clickColumn(2);
    QCOMPARE(table.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Column 2 is descending at this point, so its next step would be unsorted. A different column
    // starts a cycle of its own instead.
    table.clickColumn(4);
    QCOMPARE(table.header()->sortIndicatorSection(), 4);
    QCOMPARE(table.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(table.column0(), QStringList({"a", "b", "c"}));
}

void tst_HeaderSortingAdapter::releasePastLastSection_emitsMinusOneAndKeepsSort()
{
    Table table;
    table.clickColumn(1);
    QSignalSpy clicked(table.header(), &QHeaderView::sectionClicked);
    // The sections end at 300, so this is x = 320. The check that follows makes sure the point
    // still lies inside the viewport.
    const int pastEnd = table.header()->length() + 20;
    QVERIFY(pastEnd < table.header()->viewport()->width());
    table.click(QPoint(pastEnd, table.header()->height() / 2));
    QCOMPARE(clicked.count(), 1);
    // No section lies under the pointer, which is reported as -1. The sort by column 1 has to
    // survive that.
    QCOMPARE(clicked.at(0).at(0).toInt(), -1);
    QCOMPARE(table.header()->sortIndicatorSection(), 1);
    QCOMPARE(table.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QVERIFY(table.header()->isSortIndicatorShown());
}

void tst_HeaderSortingAdapter::pressMoveRelease_clickOrDrag_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<bool>("sorts");
    const int drag = QApplication::startDragDistance();
    // A move of exactly the drag distance still counts as a click. Only a longer one is a drag,
    // and only if the sections can be moved.
    QTest::newRow("within drag distance") << drag << true << true;
    QTest::newRow("drag, movable sections") << 40 << true << false;
    QTest::newRow("drag, fixed sections") << 40 << false << true;
}

void tst_HeaderSortingAdapter::pressMoveRelease_clickOrDrag()
{
    QFETCH(int, distance);
    QFETCH(bool, movable);
    QFETCH(bool, sorts);
    Table table;
    table.header()->setSectionsMovable(movable);
    const QPoint start = table.sectionCentre(1);
    const QPoint end = start + QPoint(distance, 0);
    table.send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // A move has no button that caused it, so the left button appears only among the held ones.
    table.send(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    table.send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    // The section under the release decides, not the pressed one. With a distance of 40 the
    // pointer goes from x = 75 in section 1 to 115 in section 2, so fixed sections sort by column
    // 2.
    QCOMPARE(table.header()->sortIndicatorSection(), sorts ? table.header()->logicalIndexAt(end.x()) : -1);

    // A drag does not linger: the next plain click sorts again.
    table.clickColumn(3);
    QCOMPARE(table.header()->sortIndicatorSection(), 3);
}

void tst_HeaderSortingAdapter::sortingDisabled_headerHandlesClicks()
{
    Table table;
    // Switched off after the adapter was created, so the adapter has to go by the setting at the
    // time of the click.
    table.view.setSortingEnabled(false);
    QSignalSpy clicked(table.header(), &QHeaderView::sectionClicked);
    table.clickColumn(2);
    table.clickColumn(2);
    // The header's own handling: it flips its indicator, and the unsorted view keeps its order.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(table.header()->sortIndicatorSection(), 2);
    QCOMPARE(table.column0(), sourceOrder);
}

void tst_HeaderSortingAdapter::click_logsColumnOrderAndSection()
{
    Table table;
    table.clickColumn(3);
    // Capturing starts after the first click, which leaves column 3 ascending. The expected
    // message names that order, so it describes the state the second click finds, not the
    // descending one it leads to.
    CorvaneTest::LogCapture log;
    table.clickColumn(3);
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("clicked column 3 sort order AscendingOrder sort section 3")));
}

// The moc output needs only the class definition above, so member functions can still be defined
// after it.
CORVANE_TEST_MAIN(tst_HeaderSortingAdapter)
#include "tst_headersortingadapter.moc"

void tst_HeaderSortingAdapter::destroyingView_leavesViewAlone_data()
{
    // Whether the view sorts and whether it was ever shown can change which events arrive during
    // destruction, so the rows vary both.
    QTest::addColumn<bool>("sorting");
    QTest::addColumn<bool>("shown");
    QTest::newRow("sorting, shown") << true << true;
    QTest::newRow("sorting, hidden") << true << false;
    QTest::newRow("not sorting, shown") << false << true;
}

// The header's viewport goes with the view's children and gets events on its way; the
// adapter must not call the half-destroyed view then (the sanitizer run reports such a call).
void tst_HeaderSortingAdapter::destroyingView_leavesViewAlone()
{
    QFETCH(bool, sorting);
    QFETCH(bool, shown);
    QStandardItemModel model(3, columnCount);
    // On the heap, so the test can choose the moment of destruction. The model is a local declared
    // earlier and outlives the view.
    auto *view = new QTableView;
    view->setModel(&model);
    view->setSortingEnabled(sorting);
    // QPointer turns null when its object dies, which lets the test see the adapter go without
    // touching it.
    const QPointer<HeaderSortingAdapter> adapter = new HeaderSortingAdapter(view);
    if (shown) {
        view->show();
        // Waits until the window is really on screen, so the view is destroyed from a fully shown
        // state.
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    // Taken now, because the header can't be asked for it once the view is gone.
    const QPointer<QWidget> viewport = view->horizontalHeader()->viewport();
    delete view;
    // Both pointers being null shows that the adapter and the viewport went down with the view, so
    // the events on that way were really passed.
    QVERIFY(!adapter);
    QVERIFY(!viewport);
}
