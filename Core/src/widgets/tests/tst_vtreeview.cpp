/*
 * Tests a tree view's context menu, its handling of links on double click, and the saving of its
 * header layout. Every test starts with a fresh, shown view on the same small tree, built in
 * init() and deleted in cleanup(). Menu tests find a click position with node() and cellCentre(),
 * then pass it to runContextMenu(), which opens the menu, records its entries and may trigger one.
 * The tests then check the recorded entries or the expanded state of the tree.
 */
#ifndef Q_MOC_RUN
#include "vmodelroles.h"
#include "logcapture.h"
#include "testmain.h"
#include "vauthaction.h"
#include "vcrudtoolbar.h"
#include "vsettings.h"
#include "vtreeview.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#endif

namespace {

constexpr int TreeViewLinkRole = VModelRoles::LinkRole;
constexpr int TreeViewLinkFlagsRole = VModelRoles::LinkFlagsRole;

// A > A1 > A1a > A1a1, A > A2, B; three columns.
QStandardItemModel *treeModelTreeView(QObject *parent)
{
    auto *model = new QStandardItemModel(0, 3, parent);
    // Builds one row of three cells, for example A1, A1-1 and A1-2. Children are attached to the
    // first cell only, so a click in column 1 or 2 has to be led back to column 0 to find the
    // branch.
    auto row = [](const QString &name) {
        return QList<QStandardItem *>{new QStandardItem(name), new QStandardItem(name + "-1"),
                                      new QStandardItem(name + "-2")};
    };
    QList<QStandardItem *> a = row("A");
    QList<QStandardItem *> a1 = row("A1");
    QList<QStandardItem *> a1a = row("A1a");
    a1a.first()->appendRow(row("A1a1"));
    a1.first()->appendRow(a1a);
    a.first()->appendRow(a1);
    a.first()->appendRow(row("A2"));
    model->appendRow(a);
    model->appendRow(row("B"));
    return model;
}

// Runs the view's context menu at pos; answers the popup by triggering the entry named
// trigger (when given) and reports the entries it showed, or nothing when no menu came up.
struct MenuRun
{
    // Stays false when no popup was found, which tells a missing menu from one without entries.
    bool shown = false;
    QStringList texts;
    // Meant for comparing addresses with a tool bar's actions; entries that belonged to the menu
    // may be gone once the run is over.
    QList<QAction *> actions;
};

MenuRun runContextMenu(VTreeView &view, const QPoint &pos, const QString &trigger = QString())
{
    MenuRun run;
    // Queued before the slot is invoked, because a menu that runs its own event loop would block
    // the call below; the timer then fires inside that loop. If no menu opens, it fires in
    // processEvents() and finds no popup. It writes to run by reference, so it has to fire before
    // this function returns.
    QTimer::singleShot(0, &view, [&run, trigger] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        run.shown = true;
        run.actions = menu->actions();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            run.texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            // The whole text must match, including the final dot. If two entries had the same
            // text, the later one would be triggered.
            if (!trigger.isEmpty() && action->text() == trigger)
                chosen = action;
        }
        // Closing is needed even when nothing is to be triggered, or a blocking menu would never
        // return to the test. The chosen entry runs after the popup has closed.
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    QMetaObject::invokeMethod(&view, "contextMenu", Q_ARG(QPoint, pos));
    QCoreApplication::processEvents();
    return run;
}

// The entries expected for a click on a cell, in menu order; the dash is how runContextMenu()
// writes a separator.
const QStringList treeEntries = {"-", "Expand All.", "Expand All from here.", "Collapse All.",
                                 "Collapse All from here."};

} // namespace

class tst_VTreeView : public QObject
{
    Q_OBJECT

private:
    QStandardItemModel *m_model = nullptr;
    VTreeView *m_view = nullptr;

    // Walks down one level per name, looking only among the children of the node found so far. A
    // path of A and A1 finds A at the top level and then A1 below it. A name that is not found
    // gives an invalid index.
    QModelIndex node(const QStringList &path) const
    {
        QModelIndex index;
        for (const QString &name : path) {
            const QModelIndexList hits = m_model->match(m_model->index(0, 0, index), Qt::DisplayRole, name, 1,
                                                        Qt::MatchExactly);
            if (hits.isEmpty())
                return QModelIndex();
            index = hits.first();
        }
        return index;
    }

    // The result is in viewport coordinates. The row must be showing: below a collapsed parent the
    // rectangle is empty and its centre hits nothing useful.
    QPoint cellCentre(const QModelIndex &index, int column) const
    {
        return m_view->visualRect(index.sibling(index.row(), column)).center();
    }

private slots:
    void init();
    void cleanup();
    void emptySpace_noToolBar_showsNoMenu();
    void emptySpace_toolBar_showsToolBarEntriesOnly();
    void cell_addsExpandAndCollapseEntries();
    void collapseFromHere_collapsesWholeBranch();
    void expandFromHere_expandsWholeBranch();
    void expandAll_andCollapseAll();
    void link_flagsKeepCellClosed_data();
    void link_flagsKeepCellClosed();
    void headerState_savedAndRestoredByObjectName();
};

// Qt Test runs this before each test function and each data row. The model is a child of the view,
// so cleanup() frees both with one delete. Waiting for the window to be exposed makes sure that
// the rows are laid out before a test asks for their positions.
void tst_VTreeView::init()
{
    m_view = new VTreeView;
    m_model = treeModelTreeView(m_view);
    m_view->setModel(m_model);
    m_view->resize(500, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void tst_VTreeView::cleanup()
{
    delete m_view;
    m_view = nullptr;
}

void tst_VTreeView::emptySpace_noToolBar_showsNoMenu()
{
    // Only A and B show while the tree is collapsed, so a point 5 pixels above the bottom edge
    // lies below the last row.
    const MenuRun run = runContextMenu(*m_view, QPoint(10, m_view->viewport()->height() - 5));
    QVERIFY(!run.shown);
}

void tst_VTreeView::emptySpace_toolBar_showsToolBarEntriesOnly()
{
    VCrudToolBar bar;
    m_view->setToolBar(&bar);
    const MenuRun run = runContextMenu(*m_view, QPoint(10, m_view->viewport()->height() - 5));
    QVERIFY(run.shown);
    QVERIFY(run.actions.contains(bar.refreshAction()));
    QVERIFY(run.actions.contains(bar.editAction()));
    // The bar's own expand, collapse and search actions stay out of the menu even though the bar
    // has them.
    QVERIFY(!run.actions.contains(bar.expandAllAction()));
    QVERIFY(!run.actions.contains(bar.collapseAllAction()));
    QVERIFY(!run.actions.contains(bar.searchAction()));
    QVERIFY(!run.texts.contains("Expand All."));
}

void tst_VTreeView::cell_addsExpandAndCollapseEntries()
{
    MenuRun run = runContextMenu(*m_view, cellCentre(node({"B"}), 1));
    QVERIFY(run.shown);
    QCOMPARE(run.texts, treeEntries);

    VCrudToolBar bar;
    m_view->setToolBar(&bar);
    run = runContextMenu(*m_view, cellCentre(node({"B"}), 1));
    QVERIFY(run.actions.contains(bar.refreshAction()));
    // The tree entries must come last, after those of the tool bar, so the last five texts are
    // compared.
    QCOMPARE(run.texts.mid(run.texts.size() - treeEntries.size()), treeEntries);
}

void tst_VTreeView::collapseFromHere_collapsesWholeBranch()
{
    m_view->expandAll();
    // The click is in column 2 of A's row, so the branch has to be found from the row and not from
    // the clicked cell.
    runContextMenu(*m_view, cellCentre(node({"A"}), 2), "Collapse All from here.");
    for (const QStringList &path : {QStringList{"A"}, {"A", "A1"}, {"A", "A1", "A1a"}})
        QVERIFY2(!m_view->isExpanded(node(path)), qPrintable(path.join('/')));

    // Opening A again must not bring back the old state of A1: the nodes inside the branch were
    // closed too, not just hidden.
    m_view->expand(node({"A"}));
    QVERIFY(!m_view->isExpanded(node({"A", "A1"})));
}

void tst_VTreeView::expandFromHere_expandsWholeBranch()
{
    // Right-click in column 2 of A1's row: the branch under A1 opens, its sibling A2 and B stay.
    m_view->expand(node({"A"}));
    // A1 has a position to click only because A was expanded first.
    runContextMenu(*m_view, cellCentre(node({"A", "A1"}), 2), "Expand All from here.");
    QVERIFY(m_view->isExpanded(node({"A", "A1"})));
    QVERIFY(m_view->isExpanded(node({"A", "A1", "A1a"})));
    QVERIFY(!m_view->isExpanded(node({"B"})));
}

void tst_VTreeView::expandAll_andCollapseAll()
{
    // The click is on B, yet the branch below A must open: this entry works on the whole tree and
    // not on the clicked row.
    runContextMenu(*m_view, cellCentre(node({"B"}), 0), "Expand All.");
    QVERIFY(m_view->isExpanded(node({"A", "A1", "A1a"})));
    runContextMenu(*m_view, cellCentre(node({"A"}), 0), "Collapse All.");
    QVERIFY(!m_view->isExpanded(node({"A"})));
    QVERIFY(!m_view->isExpanded(node({"A", "A1"})));
}

void tst_VTreeView::link_flagsKeepCellClosed_data()
{
    // The flags value 0 lets the link through once; with 1, 2 or 3 no link signal may come.
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("opened");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("3") << 3 << 0;
}

void tst_VTreeView::link_flagsKeepCellClosed()
{
    QFETCH(int, flags);
    QFETCH(int, opened);
    const QModelIndex cell = node({"B"}).sibling(1, 1);
    m_model->setData(cell, "https://example.com/b", TreeViewLinkRole);
    m_model->setData(cell, flags, TreeViewLinkFlagsRole);
    QSignalSpy clicked(m_view, &VTreeView::linkClicked);
    // Emitting the signal directly tests the reaction to a double click without depending on mouse
    // positions or timing.
    emit m_view->doubleClicked(cell);
    QCOMPARE(clicked.count(), opened);
}

void tst_VTreeView::headerState_savedAndRestoredByObjectName()
{
    // The object name becomes part of the settings key, so the state of this view is stored under
    // views/tree.
    m_view->setObjectName("tree");
    m_view->setColumnHidden(2, true);
    m_view->saveState();
    QVERIFY(VSettings().contains("views/tree"));

    VTreeView same;
    same.setObjectName("tree");
    same.setModel(treeModelTreeView(&same));
    // The model is set before restoring, so that the header already has the three columns to which
    // the hidden state applies.
    same.restoreState();
    QVERIFY(same.isColumnHidden(2));
    QCOMPARE(same.visibleColumns(), (QList<int>{0, 1}));

    VTreeView other;
    other.setObjectName("otherTree");
    other.setModel(treeModelTreeView(&other));
    other.restoreState();
    // A view with another name finds no state of its own and must not pick up the one saved for
    // the first view.
    QVERIFY(!other.isColumnHidden(2));
}

CORVANE_TEST_MAIN(tst_VTreeView)
#include "tst_vtreeview.moc"
