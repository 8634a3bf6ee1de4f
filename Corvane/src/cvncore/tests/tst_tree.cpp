/*
 * Tests a tree from the inside out: CTreeItem alone, then TreeModel on top of it, then TreeView
 * with its stored header layout and context menu. Small helpers turn short texts into items and
 * turn children back into a comma-separated text, so expected trees can be written as strings.
 * TestTreeModel does the same for whole models, and its layout can be replaced to see what a
 * refresh does. The tests that store view state create a ProgramFolder before they touch any
 * settings.
 */
#ifndef Q_MOC_RUN
#include "ctreeitem.h"
#include "logcapture.h"
#include "testmain.h"
#include "treemodel.h"
#include "treeview.h"
#include "vsettings.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#endif

namespace {

// Splits at spaces, one value per column: "Name Size" gives an item with two columns, and that
// also fixes the column count when the item is used as a root.
QList<QVariant> values(const QString &text)
{
    QList<QVariant> list;
    for (const QString &value : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list << value;
    return list;
}

// A parent with the named children (each holding its name and the name's length).
CTreeItem *addItem(CTreeItem *parent, const QString &name)
{
    // The constructor only records the parent; the item becomes its child with appendChild. Both
    // steps are needed, or row() finds no place for it.
    auto *item = new CTreeItem({name, name.size()}, parent);
    parent->appendChild(item);
    return item;
}

// Children with the given names, each with one child of its own.
void addFamilies(CTreeItem *parent, const QString &names)
{
    // The inner call adds the named item and the outer one hangs a child below it: "a,b" gives a
    // with a1 and b with b1. Removing such an item therefore has to deal with a whole subtree.
    for (const QString &name : names.split(QLatin1Char(',')))
        addItem(addItem(parent, name), name + QLatin1Char('1'));
}

// Lists column 0 in row order; without children the result is an empty string, which the row
// deleting all items expects.
QString childNames(CTreeItem *item)
{
    QStringList names;
    for (int row = 0; row < item->childCount(); ++row)
        names << item->child(row)->data(0).toString();
    return names.join(QLatin1Char(','));
}

// Top-level items from a text such as "a:x,y b c:z": a with the children x and y, b without
// children, c with the child z.
class TestTreeModel : public TreeModel
{
public:
    explicit TestTreeModel(const QString &layout, QObject *parent = nullptr)
        : TreeModel(parent)
        , m_layout(layout)
    {
        // The root is not shown as a row; its columns are the header texts.
        m_rootItem = new CTreeItem(values(QStringLiteral("Name Size")));
        // Called here and not left to the base constructor, where a virtual call would not reach
        // this override and m_layout would not exist yet.
        setupModelData(m_rootItem);
    }

    // Only stores the text; the tree stays as it is until refresh() builds it anew.
    void setLayout(const QString &layout) { m_layout = layout; }

    void setupModelData(CTreeItem *parent) override
    {
        for (const QString &entry : m_layout.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // An entry without a colon has one part, and value(1) below then yields an empty
            // string, so "b" gets no children.
            const QStringList parts = entry.split(QLatin1Char(':'));
            CTreeItem *item = addItem(parent, parts.first());
            for (const QString &child : parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                addItem(item, child);
        }
    }

private:
    QString m_layout;
};

} // namespace

class tst_Tree : public QObject
{
    Q_OBJECT

private slots:
    void item_childAndRow();
    void item_dataOutsideColumns();
    void item_insertChild_data();
    void item_insertChild();
    void item_remove_data();
    void item_remove();
    void item_deleteChildren_data();
    void item_deleteChildren();
    void item_toString();

    void model_passesModelTester();
    void model_indexesAndParents();
    void model_dataRoles();
    void model_setData_emitsChangeForEditRoleOnly();
    void model_headerFromRoot();
    void model_refresh_rebuildsTree();

    void view_saveState_key_data();
    void view_saveState_key();
    void view_restoreState_bringsBackLayout();
    void view_contextMenu_data();
    void view_contextMenu();
};

void tst_Tree::item_childAndRow()
{
    CTreeItem root(values(QStringLiteral("A B")));
    CTreeItem *a = addItem(&root, QStringLiteral("a"));
    CTreeItem *b = addItem(&root, QStringLiteral("b"));

    // With two children, rows -1 and 2 lie just outside the valid range on either side and give a
    // null pointer.
    QCOMPARE(root.child(-1), nullptr);
    QCOMPARE(root.child(2), nullptr);
    QCOMPARE(root.child(1), b);
    QCOMPARE(root.childCount(), 2);
    QCOMPARE(root.columnCount(), 2);
    // An item without a parent reports row 0, unlike one its parent does not hold, which reports
    // -1.
    QCOMPARE(root.row(), 0);
    QCOMPARE(a->row(), 0);
    QCOMPARE(b->row(), 1);
    QCOMPARE(b->parent(), &root);

    // An item that records a parent which does not hold it has no place there.
    CTreeItem stray({QStringLiteral("stray")}, &root);
    QCOMPARE(stray.row(), -1);
}

void tst_Tree::item_dataOutsideColumns()
{
    CTreeItem item(values(QStringLiteral("x y")));
    QCOMPARE(item.data(1), QVariant(QStringLiteral("y")));
    QVERIFY(!item.data(2).isValid());
    QVERIFY(!item.data(-1).isValid());

    // Writing inside the columns may change the type, here from text to number; writing outside
    // them is ignored and adds no column, as the count at the end confirms.
    item.setData(1, 42);
    item.setData(2, QStringLiteral("ignored"));
    item.setData(-1, QStringLiteral("ignored"));
    QCOMPARE(item.data(1), QVariant(42));
    QCOMPARE(item.columnCount(), 2);
}

void tst_Tree::item_insertChild_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("names");

    // The item goes before the one now at that row; row 2 equals the child count and so appends.
    QTest::newRow("first") << 0 << "n,a,b";
    QTest::newRow("middle") << 1 << "a,n,b";
    QTest::newRow("end") << 2 << "a,b,n";
    // Out of range the item is still taken, at the nearest end.
    QTest::newRow("beyond end") << 7 << "a,b,n";
    QTest::newRow("negative") << -1 << "n,a,b";
}

void tst_Tree::item_insertChild()
{
    QFETCH(int, row);
    QFETCH(QString, names);

    CTreeItem root(values(QStringLiteral("A")));
    addItem(&root, QStringLiteral("a"));
    addItem(&root, QStringLiteral("b"));
    auto *item = new CTreeItem({QStringLiteral("n")}, &root);
    root.insertChild(row, item);
    QCOMPARE(childNames(&root), names);
    // row() must find the place really taken, not the one asked for: inserted at 7, the item
    // reports 2.
    QCOMPARE(root.child(item->row()), item);
}

void tst_Tree::item_remove_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("names");

    QTest::newRow("first") << 0 << "b,c";
    QTest::newRow("last") << 2 << "a,b";
    // Unlike an insert, a removal out of range is not moved to the nearest end but does nothing.
    QTest::newRow("beyond") << 3 << "a,b,c";
    QTest::newRow("negative") << -1 << "a,b,c";
}

void tst_Tree::item_remove()
{
    QFETCH(int, row);
    QFETCH(QString, names);

    CTreeItem root(values(QStringLiteral("A")));
    addFamilies(&root, QStringLiteral("a,b,c"));
    root.remove(row);
    QCOMPARE(childNames(&root), names);
}

void tst_Tree::item_deleteChildren_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("names");

    QTest::newRow("middle two") << 1 << 2 << "a,d";
    // The range is cut at the last child: rows 2 to 6 are asked for, and 2 and 3 go.
    QTest::newRow("past the end") << 2 << 5 << "a,b";
    QTest::newRow("starts beyond") << 4 << 1 << "a,b,c,d";
    // The part before row 0 is cut off, not shifted: -1 with count 2 covers rows -1 and 0, so only
    // a is deleted.
    QTest::newRow("starts before") << -1 << 2 << "b,c,d";
    QTest::newRow("none") << 0 << 0 << "a,b,c,d";
    QTest::newRow("all") << 0 << 4 << "";
}

void tst_Tree::item_deleteChildren()
{
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QString, names);

    CTreeItem root(values(QStringLiteral("A")));
    addFamilies(&root, QStringLiteral("a,b,c,d"));
    root.deleteChildren(first, count);
    QCOMPARE(childNames(&root), names);
    // The items left must close up, each reporting the row where it is now found.
    for (int row = 0; row < root.childCount(); ++row)
        QCOMPARE(root.child(row)->row(), row);

    // Without arguments all children go; after the row "all" this also runs on an item that is
    // already empty.
    root.deleteChildren();
    QCOMPARE(root.childCount(), 0);
}

void tst_Tree::item_toString()
{
    CTreeItem root(values(QStringLiteral("A B")));
    CTreeItem *c = addItem(&root, QStringLiteral("C"));
    // An invalid value prints as nothing but keeps its trailing space, hence the two spaces after
    // C below.
    c->setData(1, QVariant());
    addItem(c, QStringLiteral("D"));
    addItem(&root, QStringLiteral("E"));

    // Each value is followed by a space and each level is indented by two more. Items below the
    // one asked also start with two dashes, so D, two levels down, has the dashes and four spaces.
    QCOMPARE(root.toString(0), QStringLiteral("A B \n"
                                              "--  C  \n"
                                              "--    D 1 \n"
                                              "--  E 1 \n"));
    // The argument is the starting level: 2 puts four spaces before C, which has no dashes as it
    // is the item asked, and D follows at level 3 with six.
    QCOMPARE(c->toString(2), QStringLiteral("    C  \n"
                                            "--      D 1 \n"));
}

void tst_Tree::model_passesModelTester()
{
    TestTreeModel model(QStringLiteral("a:x,y b c:z"));
    // The tester listens to the model's signals and checks it again as they arrive, so it has to
    // exist before the edit and the refresh below. Its findings are reported as test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setData(model.index(0, 1, model.index(0, 0)), 9);
    // Both levels change in size: three top-level items become two, and the first now has three
    // children instead of two.
    model.setLayout(QStringLiteral("d:u,v,w e"));
    model.refresh();
    QCOMPARE(model.rowCount(), 2);
}

void tst_Tree::model_indexesAndParents()
{
    TestTreeModel model(QStringLiteral("a:x,y b c:z"));
    const QModelIndex c = model.index(2, 0);
    QCOMPARE(c.data().toString(), QStringLiteral("c"));
    // Column 1 holds the length of the name, so z gives 1.
    const QModelIndex z = model.index(0, 1, c);
    QCOMPARE(z.data(), QVariant(1));
    // The parent is the index in column 0, even when asked from column 1.
    QCOMPARE(model.parent(z), c);
    QCOMPARE(model.parent(z).row(), 2);
    QVERIFY(!model.parent(c).isValid());
    QVERIFY(!model.parent(QModelIndex()).isValid());

    QVERIFY(!model.index(3, 0).isValid());
    QVERIFY(!model.index(-1, 0).isValid());
    QVERIFY(!model.index(1, 0, c).isValid());

    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.rowCount(model.index(0, 0)), 2);
    // Only column 0 has children; the size cell beside a reports none although a has two.
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
    QCOMPARE(model.columnCount(), 2);

    // The invalid index stands for the root, which is how the header texts are reached.
    QCOMPARE(model.getItem(QModelIndex())->data(0), QVariant(QStringLiteral("Name")));
    QCOMPARE(model.getItem(z)->data(0), QVariant(QStringLiteral("z")));
}

void tst_Tree::model_dataRoles()
{
    TestTreeModel model(QStringLiteral("alpha"));
    const QModelIndex size = model.index(0, 1);
    QCOMPARE(model.data(size, Qt::DisplayRole), QVariant(5));
    QCOMPARE(model.data(size, Qt::EditRole), QVariant(5));
    QVERIFY(!model.data(size, Qt::DecorationRole).isValid());
    QVERIFY(!model.data(size, Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(0, 2), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    // The flags leave out editing, so a view opens no editor, although setData accepts a change
    // made from code.
    QCOMPARE(model.flags(size), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void tst_Tree::model_setData_emitsChangeForEditRoleOnly()
{
    TestTreeModel model(QStringLiteral("a:x"));
    const QModelIndex x = model.index(0, 0, model.index(0, 0));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // A role other than EditRole and an invalid index are both refused, and neither may emit a
    // signal.
    QVERIFY(!model.setData(x, QStringLiteral("shown"), Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("root"), Qt::EditRole));
    QCOMPARE(changed.count(), 0);

    QVERIFY(model.setData(x, QStringLiteral("renamed"), Qt::EditRole));
    QCOMPARE(x.data().toString(), QStringLiteral("renamed"));
    QCOMPARE(changed.count(), 1);
    // Both corners of the changed range are the same index, so just this one cell is repainted.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), x);
    QCOMPARE(changed.at(0).at(1).toModelIndex(), x);
    // An empty role list tells views that any role may have changed.
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
}

void tst_Tree::model_headerFromRoot()
{
    TestTreeModel model(QStringLiteral("a"));
    // The role defaults to display. Other roles, vertical headers and sections past the root's two
    // columns give an invalid value.
    QCOMPARE(model.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Size")));
    QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::EditRole).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(2, Qt::Horizontal).isValid());
}

void tst_Tree::model_refresh_rebuildsTree()
{
    // Declared outside the block so that it outlives the model and still catches the message
    // logged by the destructor.
    CorvaneTest::LogCapture log;
    {
        TestTreeModel model(QStringLiteral("a:x,y b c d e"));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // Fewer items than before, with children in other places, so anything left over from the
        // old tree would show in the counts.
        model.setLayout(QStringLiteral("p q:r r"));
        model.refresh();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("q"));
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        QCOMPARE(model.rowCount(model.index(1, 0)), 1);

        // Refreshing an unchanged layout must replace the items: adding them again would give six
        // rows.
        model.refresh();
        QCOMPARE(model.rowCount(), 3);
    }
    QCOMPARE(log.count(Logger::Debug, QStringLiteral("TreeModel::~TreeModel()")), 1);
}

void tst_Tree::view_saveState_key_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    // An empty name falls back to the object name. The object name is set for both rows, so in the
    // other one the given name has to win.
    QTest::newRow("object name") << QString() << "views/MemoryMap";
    QTest::newRow("given name") << "ProductsTree" << "views/ProductsTree";
}

void tst_Tree::view_saveState_key()
{
    QFETCH(QString, name);
    QFETCH(QString, key);

    CorvaneTest::ProgramFolder folder;
    TestTreeModel model(QStringLiteral("a b"));
    TreeView view;
    view.setObjectName(QStringLiteral("MemoryMap"));
    view.setModel(&model);
    view.saveState(name);

    VSettings settings;
    QCOMPARE(settings.value(key).toByteArray(), view.header()->saveState());
    // Without this check two empty arrays would pass the comparison above.
    QVERIFY(!settings.value(key).toByteArray().isEmpty());
}

void tst_Tree::view_restoreState_bringsBackLayout()
{
    CorvaneTest::ProgramFolder folder;
    TestTreeModel model(QStringLiteral("a b"));
    {
        TreeView view;
        view.setObjectName(QStringLiteral("MemoryMap"));
        view.setModel(&model);
        // Changes both visibility and order, as each must survive being stored: section 1 is
        // hidden and moved from place 1 to 0.
        view.header()->setSectionHidden(1, true);
        view.header()->moveSection(1, 0);
        // This view is destroyed at the end of the block, so the next one can get its layout only
        // from the settings.
        view.saveState(QString());
    }

    TreeView view;
    // With an empty name the object name forms the key, so it must match that of the view that
    // saved.
    view.setObjectName(QStringLiteral("MemoryMap"));
    view.setModel(&model);
    view.restoreState(QString());
    QVERIFY(view.header()->isSectionHidden(1));
    QCOMPARE(view.header()->visualIndex(1), 0);

    // Nothing stored under a name leaves the header as it is.
    TreeView other;
    other.setModel(&model);
    other.restoreState(QStringLiteral("Unknown"));
    QVERIFY(!other.header()->isSectionHidden(1));
    QCOMPARE(other.header()->visualIndex(1), 1);
}

void tst_Tree::view_contextMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("expandedBefore");
    QTest::addColumn<bool>("expandedAfter");

    // Each row starts from the state opposite to the one its action leads to, so an action without
    // effect fails.
    QTest::newRow("expand all") << "Expand All" << false << true;
    QTest::newRow("collapse all") << "Collapse All" << true << false;
}

void tst_Tree::view_contextMenu()
{
    QFETCH(QString, action);
    QFETCH(bool, expandedBefore);
    QFETCH(bool, expandedAfter);

    TestTreeModel model(QStringLiteral("a:x,y b:z"));
    TreeView view;
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (expandedBefore)
        view.expandAll();
    QCOMPARE(view.isExpanded(model.index(1, 0)), expandedBefore);

    // The menu runs in its own loop: pick the action once it is up.
    QStringList texts;
    QTimer picker;
    picker.setInterval(10);
    connect(&picker, &QTimer::timeout, &view, [&]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The menu may not be up at the first tick; the timer then tries again 10 ms later.
        if (!menu)
            return;
        // Stopped before anything is triggered, so that no later tick handles the menu a second
        // time.
        picker.stop();
        for (QAction *item : menu->actions())
            texts << item->text();
        for (QAction *item : menu->actions()) {
            if (item->text() == action)
                item->trigger();
        }
        // Ends the menu's own loop; until then the emit below does not return.
        menu->close();
    });
    picker.start();
    emit view.customContextMenuRequested(QPoint(5, 5));

    QCOMPARE(texts, (QStringList{QStringLiteral("Expand All"), QStringLiteral("Collapse All")}));
    // Both top-level items have children and both are checked, since the actions apply to the
    // whole tree.
    QCOMPARE(view.isExpanded(model.index(0, 0)), expandedAfter);
    QCOMPARE(view.isExpanded(model.index(1, 0)), expandedAfter);
}

CORVANE_TEST_MAIN(tst_Tree)
#include "tst_tree.moc"
