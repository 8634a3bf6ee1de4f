/*
 * Exercises an editable tree model whose cells hold a current and a saved value: edits change the
 * first, a submit carries it over to the second and a revert goes back. Each test gets a fresh
 * model whose rows are built by refresh(), and the fixture keeps Qt's model checker attached to
 * it. Cells are addressed by row paths from the top, and signal spies check how often and for
 * which range the model reports a change. The last test covers a variant that submits row by row.
 */
#ifndef Q_MOC_RUN
#include "vmodelroles.h"
#include "logcapture.h"
#include "testmain.h"
#include "testtreemodel.h"
#include "vtreeroweditmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Reading this role gives the value as loaded or last submitted. The tests compare it with the
// edit role to tell a submitted value from a merely edited one.
const int kSavedRole = Qt::UserRole + 16;

// Two top-level rows, the first with two children (one of which has a child), the second with one.
QList<TestNode> modelSampleTree()
{
    return {
        {{"Power", "1"}, {{{"Supply", "2"}, {{{"Voltage", "28"}, {}}}}, {{"Fuse", "5"}, {}}}},
        {{"Audio", "3"}, {{{"Gain", "4"}, {}}}},
    };
}

// A record form's model: one column of headers, rows added by the form.
class TreeRecordModel : public VTreeRowEditModel
{
protected:
    void setupModelData() override
    {
        // A root item without children: the model gets its one column and no rows. Rows can then
        // be inserted, which the bare VTreeModel in newModel_isEmpty() refuses.
        setRootItem(new VTreeItem({qMakePair(QVariant("Name"), QVariant("Name"))}));
    }
};

struct TreeFixture
{
    explicit TreeFixture(const QList<TestNode> &nodes = modelSampleTree(),
                     VCore::ModelOptions options = VCore::ModelNoOption)
        : model(nodes, options)
    {
        // The rows are built here, not by the constructor, and the checker is attached to the
        // finished tree.
        model.refresh();
        tester.reset(new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    // Index of a cell by the row path from the top, e.g. {0, 0, 0} for Voltage.
    QModelIndex at(const QList<int> &path, int column = 0) const
    {
        QModelIndex index;
        // Only the last step uses `column`; the steps above go through column 0, the column that
        // has the children. An empty path gives the invalid index, which stands for the top level.
        for (int i = 0; i < path.size(); ++i)
            index = model.index(path.at(i), i + 1 == path.size() ? column : 0, index);
        return index;
    }

    QVariant value(const QList<int> &path, int column = 0) const { return at(path, column).data(Qt::EditRole); }
    QVariant saved(const QList<int> &path, int column = 0) const { return at(path, column).data(kSavedRole); }

    // Declared before the checker, so that it is destroyed after it.
    TestTreeModel model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

class tst_VTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void newModel_isEmpty();
    void refresh_buildsTreeAndReports();
    void refresh_withoutSetup_warns();
    void roles_data();
    void roles();
    void linkRoles_followOptions_data();
    void linkRoles_followOptions();
    void readOnly_onlyEditability();
    void headers();
    void setData_data();
    void setData();
    void submit_coversEveryTopLevelRow();
    void revert_coversEveryTopLevelRow();
    void revert_keepsLoadedRowWithEmptyCell();
    void revertRows_rowThenChildrenLastFirst();
    void revertRow_ofNewRowTakesItsSubtree();
    void insertRemoveRows_refused_data();
    void insertRemoveRows_refused();
    void columns_insertAndRemove();
    void moveRows_data();
    void moveRows();
    void copy_copiesCurrentValues();
    void clear_keepsHeaders();
    void rowEditModel_submitsRowByRow();
};

void tst_VTreeModel::newModel_isEmpty()
{
    VTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(!model.isDirty());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.index(0, 0).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    // With no columns there is nothing to insert rows into, and the call reports failure.
    QVERIFY(!model.insertRows(0, 1));
    QCOMPARE(model.itemInvalidReason(QModelIndex()),
             QStringLiteral("No reason given - reimp VTreeModel::itemInvalidReason"));
}

void tst_VTreeModel::refresh_buildsTreeAndReports()
{
    TestTreeModel model(modelSampleTree());
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    CorvaneTest::LogCapture log;
    model.refresh();

    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.rowCount(model.index(0, 0)), 2);
    QVERIFY(!model.isDirty());
    QVERIFY(log.contains(Logger::Debug, QStringLiteral("<T======== TestTreeModel::refresh()")));
    // The level depends on the time taken; the text does not.
    const QStringList finished = log.messages(Logger::Trace) + log.messages(Logger::Warning);
    // Adding up both levels catches the message wherever it was logged, and demands that there is
    // exactly one.
    QCOMPARE(finished.size(), 1);
    QVERIFY(finished.first().startsWith(QStringLiteral("========T> TestTreeModel Finished. Time=")));
    // Counts top-level rows only; the sample has six rows altogether.
    QVERIFY(finished.first().contains(QStringLiteral("ms Rows=2")));

    // A refresh of a filled model rebuilds it from scratch.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Neither this edit nor the removed last node may survive the next refresh: Power gets its
    // name back and Audio is gone.
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("Edited")));
    model.nodes.removeLast();
    model.refresh();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Power"));
    // One reset for each refresh.
    QCOMPARE(reset.count(), 2);
}

void tst_VTreeModel::refresh_withoutSetup_warns()
{
    VTreeModel model;
    model.setObjectName(QStringLiteral("Bare"));
    CorvaneTest::LogCapture log;
    model.refresh();
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("VTreeModel::setupModelData() Not Implemented!")));
    // The object name set above appears in the warning, which tells the reader which model lacks
    // its setup.
    QVERIFY(log.contains(Logger::Warning, QStringLiteral("Bare")));
    QCOMPARE(model.rowCount(), 0);
}

void tst_VTreeModel::roles_data()
{
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const int user = Qt::UserRole;
    // Voltage (0/0/0) was "28" when loaded and is "30" now; Fuse's value is "bad".
    const QList<int> voltage = {0, 0, 0};
    const QList<int> fuse = {0, 1};
    QTest::newRow("display") << voltage << 1 << int(Qt::DisplayRole) << QVariant("30");
    QTest::newRow("edit") << voltage << 1 << int(Qt::EditRole) << QVariant("30");
    // The saved value stays "28" beside the edited "30".
    QTest::newRow("previous") << voltage << 1 << user + 16 << QVariant("28");
    QTest::newRow("model name") << voltage << 0 << user + 9 << QVariant("TestTreeModel");
    // The fixture passes no options here, so the number is 0.
    QTest::newRow("options") << voltage << 0 << user + 15 << QVariant(0);
    QTest::newRow("editable") << voltage << 0 << user + 10 << QVariant(1);
    QTest::newRow("item valid") << voltage << 1 << user + 11 << QVariant(true);
    QTest::newRow("item invalid") << fuse << 1 << user + 11 << QVariant(false);
    // One invalid cell makes the whole row invalid: column 0 is asked, but the cause is "bad" in
    // column 1.
    QTest::newRow("row invalid from other column") << fuse << 0 << user + 12 << QVariant(false);
    QTest::newRow("row valid") << voltage << 0 << user + 12 << QVariant(true);
    // An empty string, not an invalid variant; the validity check in roles() tells the two apart.
    QTest::newRow("empty text") << voltage << 0 << user + 13 << QVariant(QString(QLatin1String("")));
    QTest::newRow("cursor without link") << voltage << 1 << int(VModelRoles::CursorShapeRole) << QVariant();
    QTest::newRow("link flags") << voltage << 1 << int(VModelRoles::LinkFlagsRole) << QVariant(0);
    QTest::newRow("unanswered role") << voltage << 1 << user + 14 << QVariant();
}

void tst_VTreeModel::roles()
{
    QFETCH(QList<int>, path);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    QList<TestNode> nodes = modelSampleTree();
    nodes[0].children[1].values[1] = QStringLiteral("bad");
    TreeFixture f(nodes);
    // Edited after loading, so that the current and the saved value differ.
    QVERIFY(f.model.setData(f.at({0, 0, 0}, 1), QStringLiteral("30")));

    const QVariant value = f.at(path, column).data(role);
    QCOMPARE(value, expected);
    QCOMPARE(value.isValid(), expected.isValid());

    // Model-wide roles answer without a cell; the others do not.
    QCOMPARE(f.model.data(QModelIndex(), Qt::UserRole + 9), QVariant("TestTreeModel"));
    QVERIFY(!f.model.data(QModelIndex(), Qt::DisplayRole).isValid());
}

void tst_VTreeModel::linkRoles_followOptions_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QVariant>("linkFlags");
    QTest::addColumn<QVariant>("cursor");

    // 13 is Qt::PointingHandCursor. The table shows two independent bits: option 0x08 turns up as
    // 2 in the link flags and leaves the cursor alone, while 0x10 turns up as 1 and takes the hand
    // away. Together they give 3.
    QTest::newRow("none") << 0x00 << QVariant(0) << QVariant(13);
    QTest::newRow("no double-click") << 0x08 << QVariant(2) << QVariant(13);
    QTest::newRow("no links") << 0x10 << QVariant(1) << QVariant();
    QTest::newRow("both") << 0x18 << QVariant(3) << QVariant();
}

void tst_VTreeModel::linkRoles_followOptions()
{
    QFETCH(int, options);
    QFETCH(QVariant, linkFlags);
    QFETCH(QVariant, cursor);

    TreeFixture f(modelSampleTree(), VCore::ModelOptions(options));
    // Makes column 1 of the test model a link; column 0 stays plain text.
    f.model.linkColumn = 1;
    const QModelIndex link = f.at({1, 0}, 1);
    QCOMPARE(link.data(VModelRoles::LinkFlagsRole), linkFlags);
    QCOMPARE(link.data(VModelRoles::CursorShapeRole), cursor);
    QCOMPARE(link.data(VModelRoles::CursorShapeRole).isValid(), cursor.isValid());
    QCOMPARE(link.data(Qt::UserRole + 15), QVariant(options));
    // No link text, no hand.
    QVERIFY(!f.at({1, 0}, 0).data(VModelRoles::CursorShapeRole).isValid());
}

void tst_VTreeModel::readOnly_onlyEditability()
{
    TreeFixture f;
    const QModelIndex cell = f.at({0, 0}, 1);
    QVERIFY(f.model.itemIsEditable(cell));
    f.model.setReadOnly(true);
    QVERIFY(f.model.readOnly());
    QVERIFY(!f.model.itemIsEditable(cell));
    QCOMPARE(cell.data(Qt::UserRole + 10), QVariant(0));
    // The item flags do not follow the read-only state, so code that wants to know whether a cell
    // may be edited has to ask itemIsEditable() or the role read above.
    QVERIFY(f.model.flags(cell).testFlag(Qt::ItemIsEditable));
    // Read-only is kept among the model options: the number was 0 and is now 1.
    QCOMPARE(cell.data(Qt::UserRole + 15), QVariant(1));
}

void tst_VTreeModel::headers()
{
    TreeFixture f;
    QSignalSpy changed(&f.model, &QAbstractItemModel::headerDataChanged);
    QCOMPARE(f.model.headerData(1, Qt::Horizontal), QVariant("Value"));
    QVERIFY(!f.model.headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!f.model.headerData(0, Qt::Vertical).isValid());

    // The text is already "Value", so nothing changes and the call returns false. The next three
    // are refused for the display role, the vertical orientation and a column that does not exist.
    QVERIFY(!f.model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Value")));
    QVERIFY(!f.model.setHeaderData(1, Qt::Horizontal, QStringLiteral("X"), Qt::DisplayRole));
    QVERIFY(!f.model.setHeaderData(1, Qt::Vertical, QStringLiteral("X")));
    QVERIFY(!f.model.setHeaderData(5, Qt::Horizontal, QStringLiteral("X")));
    QCOMPARE(changed.count(), 0);

    QVERIFY(f.model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Level")));
    QCOMPARE(f.model.headerData(1, Qt::Horizontal), QVariant("Level"));
    QCOMPARE(changed.count(), 1);
    // Header texts are not part of the data to submit.
    QVERIFY(!f.model.isDirty());
}

void tst_VTreeModel::setData_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("dirty");

    QTest::newRow("new value") << QVariant("9") << int(Qt::EditRole) << true << 1 << true;
    // Supply's value is "2" already. Setting it again returns false, sends no signal and leaves
    // the model unmodified.
    QTest::newRow("same value") << QVariant("2") << int(Qt::EditRole) << false << 0 << false;
    // The saved value can be written directly. That is accepted without dataChanged and does not
    // set the model's own dirty flag.
    QTest::newRow("previous value") << QVariant("7") << kSavedRole << true << 0 << false;
    QTest::newRow("other role") << QVariant("9") << int(Qt::ToolTipRole) << false << 0 << false;
}

void tst_VTreeModel::setData()
{
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, accepted);
    QFETCH(int, changes);
    QFETCH(bool, dirty);

    TreeFixture f;
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    const QModelIndex supply = f.at({0, 0}, 1);
    QCOMPARE(f.model.setData(supply, value, role), accepted);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(f.model.isDirty(), dirty);
    // Asked for a cell, isDirty() can differ from the flag of the whole model: in the "previous
    // value" case the cell holds "2" against a saved "7" and counts as dirty, while the model does
    // not.
    QCOMPARE(f.model.isDirty(supply), accepted);
    QVERIFY(!f.model.setData(QModelIndex(), value, role));
    // An invalid index must not write into the headers.
    QCOMPARE(f.model.headerData(0, Qt::Horizontal), QVariant("Name"));
}

void tst_VTreeModel::submit_coversEveryTopLevelRow()
{
    TreeFixture f;
    // The changes are spread over a grandchild of the first row, a child of the second, the second
    // row itself and a new row below it, so a submit that stops early leaves one of them unsaved.
    f.model.setData(f.at({0, 0, 0}, 1), QStringLiteral("30"));
    f.model.setData(f.at({1, 0}, 1), QStringLiteral("40"));
    f.model.setData(f.at({1}, 0), QStringLiteral("Sound"));
    QVERIFY(f.model.insertRows(1, 1, f.at({1})));
    f.model.setData(f.at({1, 1}, 0), QStringLiteral("Mute"));
    QSignalSpy submitted(&f.model, &VTreeModel::dataSubmitted);

    QVERIFY(f.model.submit());
    QCOMPARE(submitted.count(), 1);
    QCOMPARE(submitted.at(0).at(0).toBool(), true);
    QVERIFY(!f.model.isDirty());
    QCOMPARE(f.saved({0, 0, 0}, 1), QVariant("30"));
    QCOMPARE(f.saved({1}, 0), QVariant("Sound"));
    QCOMPARE(f.saved({1, 0}, 1), QVariant("40"));
    QCOMPARE(f.saved({1, 1}, 0), QVariant("Mute"));

    // The submitted new row survives a revert.
    f.model.revert();
    QCOMPARE(f.model.rowCount(f.at({1})), 2);
    QCOMPARE(f.value({1, 1}, 0), QVariant("Mute"));

    // With nothing left to save, submit() still returns true and still sends the signal, now with
    // false as its argument.
    QVERIFY(f.model.submit());
    QCOMPARE(submitted.at(1).at(0).toBool(), false);
}

void tst_VTreeModel::revert_coversEveryTopLevelRow()
{
    TreeFixture f;
    f.model.setData(f.at({0, 0, 0}, 1), QStringLiteral("30"));
    f.model.setData(f.at({1, 0}, 1), QStringLiteral("40"));
    // Gain had no children before. This row and the top-level one inserted next are not submitted,
    // so the revert has to remove them rather than just empty them.
    QVERIFY(f.model.insertRows(0, 1, f.at({1, 0})));
    QVERIFY(f.model.insertRows(2, 1));
    // Created after the edits, so that it counts the signals of the revert alone.
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    CorvaneTest::LogCapture log;

    f.model.revert();
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Revert.")));
    QVERIFY(!f.model.isDirty());
    QCOMPARE(f.value({0, 0, 0}, 1), QVariant("28"));
    QCOMPARE(f.value({1, 0}, 1), QVariant("4"));
    QCOMPARE(f.model.rowCount(), 2);
    QCOMPARE(f.model.rowCount(f.at({1, 0})), 0);
    // One dataChanged per reverted row, over the whole row.
    QCOMPARE(changed.count(), 2);
    for (const QList<QVariant> &args : qAsConst(changed)) {
        QCOMPARE(args.at(0).toModelIndex().column(), 0);
        QCOMPARE(args.at(1).toModelIndex().column(), 1);
    }
}

void tst_VTreeModel::revert_keepsLoadedRowWithEmptyCell()
{
    // Power comes with one value for two columns, which leaves the saved value in column 1
    // invalid. The revert must not take such a row for one that was never submitted and remove it.
    TreeFixture f({{{"Power"}, {}}, {{"Audio", "3"}, {}}});
    QVERIFY(!f.saved({0}, 1).isValid());
    f.model.setData(f.at({0}, 1), QStringLiteral("x"));
    f.model.revert();
    QCOMPARE(f.model.rowCount(), 2);
    QVERIFY(!f.value({0}, 1).isValid());

    // Submitted with an empty cell: still kept.
    QVERIFY(f.model.insertRows(2, 1));
    // Only column 0 is filled, so the submitted row has an empty cell too.
    f.model.setData(f.at({2}, 0), QStringLiteral("Radio"));
    f.model.submit();
    f.model.revert();
    QCOMPARE(f.model.rowCount(), 3);
    QCOMPARE(f.value({2}, 0), QVariant("Radio"));
}

void tst_VTreeModel::revertRows_rowThenChildrenLastFirst()
{
    TreeFixture f;
    f.model.setData(f.at({0}, 1), QStringLiteral("a"));
    f.model.setData(f.at({0, 0}, 1), QStringLiteral("b"));
    f.model.setData(f.at({0, 0, 0}, 1), QStringLiteral("c"));
    f.model.setData(f.at({0, 1}, 1), QStringLiteral("d"));
    f.model.setData(f.at({1}, 1), QStringLiteral("e"));
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);

    // Reverts Power itself, then its children from the last to the first, each followed by its own
    // subtree: Fuse, then Supply with Voltage. Working backwards, the removal of a new row does
    // not shift the siblings still to be handled.
    f.model.revertRows(f.at({0}));
    QStringList order;
    for (const QList<QVariant> &args : qAsConst(changed))
        order << args.at(0).toModelIndex().data().toString();
    QCOMPARE(order, (QStringList{"Power", "Fuse", "Supply", "Voltage"}));
    // Audio lies outside the subtree and keeps its edit, which is why the model is still dirty.
    QCOMPARE(f.value({1}, 1), QVariant("e"));
    QVERIFY(f.model.isDirty());
}

void tst_VTreeModel::revertRow_ofNewRowTakesItsSubtree()
{
    TreeFixture f;
    QVERIFY(f.model.insertRows(0, 1, f.at({1})));
    QVERIFY(f.model.insertRows(0, 2, f.at({1, 0})));
    // The insertion has pushed Gain down to row 1. The persistent index follows it and shows that
    // it is back at row 0 after the revert.
    const QPersistentModelIndex gain(f.at({1, 1}));

    // The new row was not submitted, so it disappears together with its two new children.
    f.model.revertRows(f.at({1, 0}));
    QCOMPARE(f.model.rowCount(f.at({1})), 1);
    QCOMPARE(QModelIndex(gain), f.at({1, 0}));

    // A row beyond the children changes nothing.
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    f.model.revertRow(5, f.at({1}));
    f.model.submitRow(5, f.at({1}));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.model.rowCount(f.at({1})), 1);
}

void tst_VTreeModel::insertRemoveRows_refused_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");

    QTest::newRow("insert before start") << true << -1 << 1;
    // Power has two children. Position 2 would append, 3 is beyond the end.
    QTest::newRow("insert past end") << true << 3 << 1;
    QTest::newRow("remove before start") << false << -1 << 1;
    // Starts at an existing row but would need row 2 as well, so nothing is removed, not even row
    // 1.
    QTest::newRow("remove past end") << false << 1 << 2;
    QTest::newRow("remove negative count") << false << 0 << -1;
}

void tst_VTreeModel::insertRemoveRows_refused()
{
    QFETCH(bool, insert);
    QFETCH(int, position);
    QFETCH(int, count);

    TreeFixture f;
    // The "about to" signals are watched, because a refused call has to return before it announces
    // anything to the views.
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy removed(&f.model, &QAbstractItemModel::rowsAboutToBeRemoved);
    const QModelIndex power = f.at({0});
    QVERIFY(!(insert ? f.model.insertRows(position, count, power) : f.model.removeRows(position, count, power)));
    QCOMPARE(inserted.count() + removed.count(), 0);
    QCOMPARE(f.model.rowCount(power), 2);
    QVERIFY(!f.model.isDirty());
}

void tst_VTreeModel::columns_insertAndRemove()
{
    TreeFixture f;
    // The column is added at all levels: Voltage, two levels down, has an empty cell at 1, and its
    // "28" moves to 2.
    QVERIFY(f.model.insertColumns(1, 1));
    QCOMPARE(f.model.columnCount(), 3);
    QVERIFY(!f.value({0, 0, 0}, 1).isValid());
    QCOMPARE(f.value({0, 0, 0}, 2), QVariant("28"));
    // Unlike an edit, a change of the columns does not mark the model as dirty.
    QVERIFY(!f.model.isDirty());
    // With three columns, position 4 is past the end. Removing two from position 2 would need a
    // fourth column.
    QVERIFY(!f.model.insertColumns(4, 1));
    QVERIFY(!f.model.removeColumns(2, 2));

    // Without columns the rows go too, whereas clear() drops the rows and keeps the columns.
    QVERIFY(f.model.removeColumns(0, 3));
    QCOMPARE(f.model.columnCount(), 0);
    QCOMPARE(f.model.rowCount(), 0);
}

void tst_VTreeModel::moveRows_data()
{
    QTest::addColumn<QList<int>>("from");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("to");
    QTest::addColumn<int>("child");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QStringList>("childrenOfTarget");

    const QList<int> top;
    const QList<int> power = {0};
    const QList<int> audio = {1};
    // `child` is the position among the target's children before the move: Fuse goes in front of
    // Gain.
    QTest::newRow("one row") << power << 1 << 1 << audio << 0 << true << QStringList{"Fuse", "Gain"};
    QTest::newRow("two rows in order") << power << 0 << 2 << audio << 1 << true
                                       << QStringList{"Gain", "Supply", "Fuse"};
    // An empty path is the top level, and position 2 appends after Power and Audio.
    QTest::newRow("to the top level") << power << 1 << 1 << top << 2 << true
                                      << QStringList{"Power", "Audio", "Fuse"};
    // Reordering within one parent is refused.
    QTest::newRow("same parent") << power << 0 << 1 << power << 2 << false << QStringList{"Supply", "Fuse"};
    // A row cannot be moved below itself, neither directly nor, as in the next case, below one of
    // its own descendants.
    QTest::newRow("into itself") << top << 0 << 1 << power << 0 << false << QStringList{"Supply", "Fuse"};
    QTest::newRow("into its subtree") << top << 0 << 1 << QList<int>{0, 0} << 0 << false
                                      << QStringList{"Voltage"};
    // Row 1 is Power's last child, so two rows from there do not exist, and not even the one that
    // does is moved.
    QTest::newRow("count past end") << power << 1 << 2 << audio << 0 << false << QStringList{"Gain"};
    QTest::newRow("child past end") << power << 0 << 1 << audio << 3 << false << QStringList{"Gain"};
    // Moving nothing counts as refused: false and no signal.
    QTest::newRow("no rows") << power << 0 << 0 << audio << 0 << false << QStringList{"Gain"};
}

void tst_VTreeModel::moveRows()
{
    QFETCH(QList<int>, from);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(QList<int>, to);
    QFETCH(int, child);
    QFETCH(bool, moved);
    QFETCH(QStringList, childrenOfTarget);

    TreeFixture f;
    QSignalSpy moves(&f.model, &QAbstractItemModel::rowsMoved);
    // Still usable after the move, as the accepted moves take rows from below Power and shift
    // neither Power nor Audio.
    const QModelIndex target = f.at(to);
    QCOMPARE(f.model.moveRows(f.at(from), row, count, target, child), moved);
    QCOMPARE(moves.count(), moved ? 1 : 0);
    QCOMPARE(f.model.isDirty(), moved);

    QStringList children;
    for (int r = 0; r < f.model.rowCount(target); ++r)
        children << f.model.index(r, 0, target).data().toString();
    QCOMPARE(children, childrenOfTarget);
}

void tst_VTreeModel::copy_copiesCurrentValues()
{
    TreeFixture f;
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    // The target is given by its column 1, yet the whole row is copied: both the name and the
    // value of Gain arrive in Fuse's row.
    QVERIFY(f.model.copy(f.at({1, 0}), f.at({0, 1}, 1)));
    QCOMPARE(f.value({0, 1}, 0), QVariant("Gain"));
    QCOMPARE(f.value({0, 1}, 1), QVariant("4"));
    QCOMPARE(f.saved({0, 1}, 0), QVariant("Fuse"));
    // copy() does not set the model's dirty flag, although the current "Gain" now differs from the
    // saved "Fuse".
    QVERIFY(!f.model.isDirty());
    // One signal spans the row from column 0 to column 1.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), f.at({0, 1}, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), f.at({0, 1}, 1));
    QVERIFY(!f.model.copy(QModelIndex(), f.at({0})));
}

void tst_VTreeModel::clear_keepsHeaders()
{
    TreeFixture f;
    f.model.clear();
    QCOMPARE(f.model.rowCount(), 0);
    QCOMPARE(f.model.columnCount(), 2);
    QCOMPARE(f.model.headerData(0, Qt::Horizontal), QVariant("Name"));
}

void tst_VTreeModel::rowEditModel_submitsRowByRow()
{
    TreeRecordModel model;
    model.refresh();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.insertRows(0, 1));
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("Record")));
    QSignalSpy submitted(&model, &VTreeModel::dataSubmitted);

    // In this model submit() returns true but saves nothing and sends no signal. The values are
    // carried over by submitRow(), which a form has to call for its row.
    QVERIFY(model.submit());
    QCOMPARE(submitted.count(), 0);
    QVERIFY(!model.index(0, 0).data(kSavedRole).isValid());

    model.submitRow(0, QModelIndex());
    QCOMPARE(model.index(0, 0).data(kSavedRole), QVariant("Record"));
    // Nothing has changed since the last call. The signal is sent all the same, with false as its
    // argument.
    model.submitRow(0, QModelIndex());
    QCOMPARE(submitted.count(), 2);
    QCOMPARE(submitted.at(0).at(0).toBool(), true);
    QCOMPARE(submitted.at(1).at(0).toBool(), false);
}

CORVANE_TEST_MAIN(tst_VTreeModel)
#include "tst_vtreemodel.moc"
