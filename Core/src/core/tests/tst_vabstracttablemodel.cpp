/*
 * Tests the editable table model, mostly through TestTableModel, and the read-only proxy placed
 * over it. A cell has a current value and a saved value: setData and copy change the current one,
 * submit makes it the saved one, and revert goes back to it. Besides the cells, the model has one
 * dirty flag, which the tests check separately because the operations treat it differently. Most
 * tests start from fillSubmitted, which leaves two saved rows and a clean model. Signal spies are
 * created after that setup, so they count only what the tested calls emit.
 */
#ifndef Q_MOC_RUN
#include "vmodelroles.h"
#include "logcapture.h"
#include "testmain.h"
#include "testtablemodel.h"
#include "vreadonlyproxymodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#endif

namespace {

// The tests rely on the order: column 1 is used as the link column and column 2 as the read-only
// one.
const QStringList kHeaders = {QStringLiteral("Name"), QStringLiteral("Link"), QStringLiteral("Locked")};

// Two submitted rows: a valid one with a link, and one whose first cell is invalid.
void fillSubmitted(TestTableModel &model)
{
    // Expected values throughout the tests repeat these cells, so a change here must be carried
    // through to them.
    model.appendRow({QStringLiteral("a"), QStringLiteral("http://x"), QStringLiteral("c")});
    model.appendRow({QStringLiteral("bad"), QString(), QStringLiteral("d")});
    model.submit();
}

// Also compares validity and type, since QVariant equality may convert: an int 1 could otherwise
// pass for a bool true. The roles below need that difference, as "editable" answers with an int
// and "item valid" with a bool.
void compareTyped(const QVariant &actual, const QVariant &expected)
{
    QCOMPARE(actual, expected);
    QCOMPARE(actual.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(actual.userType(), expected.userType());
}

} // namespace

// Each test builds its own model, so the slots do not depend on the order in which they run.
class tst_VAbstractTableModel : public QObject
{
    Q_OBJECT

private slots:
    void newModel_isEmptyCleanAndNamed();
    void headerData_horizontalSectionsOnly();
    void setHeaderData_editRoleOnly();
    void roles_data();
    void roles();
    void invalidIndex_answersOnlyModelRoles_data();
    void invalidIndex_answersOnlyModelRoles();
    void linkRoles_followOptions_data();
    void linkRoles_followOptions();
    void insertRows_addsNullCells();
    void insertRows_refused_data();
    void insertRows_refused();
    void removeRows_data();
    void removeRows();
    void setData_refused_data();
    void setData_refused();
    void setData_keepsSavedValue();
    void revertRow_bringsBackSubmittedValue();
    void revertRow_afterSubmit_changesNothing();
    void revert_removesNeverSubmittedRows();
    void revert_keepsSubmittedRowWithEmptyCell();
    void submit_reportsDirtyFlag();
    void copy_copiesWholeRowCurrentValues();
    void clear_data();
    void clear();
    void operations_keepModelConsistent();
    void readOnlyProxy_refusesEdits();
};

void tst_VAbstractTableModel::newModel_isEmptyCleanAndNamed()
{
    // The base class is used directly here, to check what a subclass gets when it reimplements
    // nothing.
    VAbstractTableModel model;
    QCOMPARE(model.objectName(), QStringLiteral("VAbstractTableModel"));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.isDirty());
    QCOMPARE(model.itemInvalidReason(QModelIndex()),
             QStringLiteral("No reason given - reimp VAbstractTableModel::modelRowDataInvalidReason"));
}

void tst_VAbstractTableModel::headerData_horizontalSectionsOnly()
{
    TestTableModel model(kHeaders);
    QCOMPARE(model.columnCount(), 3);

    CorvaneTest::LogCapture log;
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant("Name"));
    QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::EditRole), QVariant("Locked"));
    // The tool tip of a section falls back to its header text.
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant("Name"));
    // A vertical header gets no value, and asking for one is not an error: the log is still empty
    // afterwards.
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    QVERIFY(log.records().isEmpty());

    // Sections run from 0 to 2. Asking for the one just past the end gives an invalid value and a
    // single logged error.
    QVERIFY(!model.headerData(3, Qt::Horizontal, Qt::DisplayRole).isValid());
    QCOMPARE(log.records().size(), 1);
    QCOMPARE(log.count(Logger::Error, QStringLiteral("Header data not set for section 3")), 1);
}

void tst_VAbstractTableModel::setHeaderData_editRoleOnly()
{
    TestTableModel model(kHeaders);
    QSignalSpy headerChanged(&model, &QAbstractItemModel::headerDataChanged);

    QVERIFY(!model.setHeaderData(0, Qt::Horizontal, QStringLiteral("X"), Qt::DisplayRole));
    QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant("Name"));

    // With no role given, setHeaderData uses Qt::EditRole, so this call is accepted while the same
    // one with DisplayRole was refused.
    QVERIFY(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("X")));
    QCOMPARE(model.headerData(0, Qt::Horizontal), QVariant("X"));
    QCOMPARE(model.columnCount(), 3);

    // Setting a section past the end adds a column: section 3 takes the count from 3 to 4.
    QVERIFY(model.setHeaderData(3, Qt::Horizontal, QStringLiteral("Extra")));
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(headerChanged.count(), 0);
}

void tst_VAbstractTableModel::roles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // Roles written as user + n are given by number, so a renumbering of the model's roles makes
    // these rows fail.
    const int user = Qt::UserRole;
    // Cell (0, 0) was "a" at the submit and is "a2" now.
    QTest::newRow("display") << 0 << 0 << int(Qt::DisplayRole) << QVariant("a2");
    QTest::newRow("edit") << 0 << 0 << int(Qt::EditRole) << QVariant("a2");
    QTest::newRow("saved") << 0 << 0 << user + 16 << QVariant("a");
    QTest::newRow("saved alias") << 0 << 0 << user + 17 << QVariant("a");
    QTest::newRow("cursor over link") << 0 << 1 << int(VModelRoles::CursorShapeRole) << QVariant(13);
    // Row 1 has an empty string in the link column, and an empty link gives no cursor shape.
    QTest::newRow("cursor over empty link") << 1 << 1 << int(VModelRoles::CursorShapeRole) << QVariant();
    QTest::newRow("cursor over plain cell") << 0 << 0 << int(VModelRoles::CursorShapeRole) << QVariant();
    QTest::newRow("link of plain cell") << 0 << 0 << int(VModelRoles::LinkRole) << QVariant();
    QTest::newRow("link flags") << 0 << 1 << int(VModelRoles::LinkFlagsRole) << QVariant(0);
    QTest::newRow("model name") << 0 << 0 << user + 9 << QVariant("TestTableModel");
    QTest::newRow("editable") << 0 << 0 << user + 10 << QVariant(1);
    // Column 2 is made read-only in the test. The answer is the int 0, not false, and compareTyped
    // tells them apart.
    QTest::newRow("not editable") << 0 << 2 << user + 10 << QVariant(0);
    QTest::newRow("item valid") << 0 << 0 << user + 11 << QVariant(true);
    QTest::newRow("item invalid") << 1 << 0 << user + 11 << QVariant(false);
    QTest::newRow("row valid") << 0 << 2 << user + 12 << QVariant(true);
    // Validity of a row covers all its cells: the cell asked for holds "d", but "bad" in column 0
    // makes the whole row invalid.
    QTest::newRow("row invalid from other column") << 1 << 2 << user + 12 << QVariant(false);
    // Expects a valid QString that is empty, which is not the same as the invalid value of an
    // unanswered role.
    QTest::newRow("empty text") << 0 << 0 << user + 13 << QVariant(QString(QLatin1String("")));
    QTest::newRow("options") << 0 << 0 << user + 15 << QVariant(0);
    QTest::newRow("unanswered user role") << 0 << 0 << user + 14 << QVariant();
    QTest::newRow("tool tip") << 0 << 0 << int(Qt::ToolTipRole) << QVariant();
}

void tst_VAbstractTableModel::roles()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    TestTableModel model(kHeaders);
    model.linkColumn = 1;
    model.readOnlyColumn = 2;
    fillSubmitted(model);
    // Edited after the submit, so that the current value "a2" and the saved value "a" differ and
    // the roles for each can be told apart.
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("a2")));

    compareTyped(model.data(model.index(row, column), role), expected);
}

void tst_VAbstractTableModel::invalidIndex_answersOnlyModelRoles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const int user = Qt::UserRole;
    QTest::newRow("model name") << user + 9 << QVariant("TestTableModel");
    // These are the two options the model is built with in the test, returned as one int: 0x08 |
    // 0x20 is 40.
    QTest::newRow("options") << user + 15 << QVariant(0x08 | 0x20);
    // These roles describe a cell, so without one they must give an invalid value and not a
    // default such as false or 0.
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), user + 6, user + 8, user + 10,
                     user + 11, user + 12, user + 13, user + 16}) {
        QTest::addRow("role %d", role) << role << QVariant();
    }
}

void tst_VAbstractTableModel::invalidIndex_answersOnlyModelRoles()
{
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    TestTableModel model(kHeaders, VCore::ModelNoLinkDoubleClick | VCore::ModelMarkDeleted);
    fillSubmitted(model);
    compareTyped(model.data(QModelIndex(), role), expected);
    // An index with a negative row must be treated like a default-constructed one and must not
    // reach the stored rows.
    compareTyped(model.data(model.rawIndex(-1, 0), role), expected);
}

void tst_VAbstractTableModel::linkRoles_followOptions_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("extraFlags");
    QTest::addColumn<int>("linkFlags");
    QTest::addColumn<QVariant>("cursor");

    // Option 0x10 sets link flag 1 and option 0x08 sets link flag 2, so both together give 3. The
    // model's own extra flags are added: 0x10 with extra flag 4 gives 1 | 4 = 5. The cursor shape
    // disappears with flag 1, unless flag 4 brings it back.
    QTest::newRow("links on") << 0 << 0 << 0 << QVariant(13);
    QTest::newRow("no double-click") << 0x08 << 0 << 2 << QVariant(13);
    QTest::newRow("no links") << 0x10 << 0 << 1 << QVariant();
    QTest::newRow("both") << (0x08 | 0x10) << 0 << 3 << QVariant();
    QTest::newRow("no links, cursor forced") << 0x10 << 4 << 5 << QVariant(13);
}

void tst_VAbstractTableModel::linkRoles_followOptions()
{
    QFETCH(int, options);
    QFETCH(int, extraFlags);
    QFETCH(int, linkFlags);
    QFETCH(QVariant, cursor);

    TestTableModel model(kHeaders, VCore::ModelOptions(options));
    model.linkColumn = 1;
    model.extraLinkFlags = extraFlags;
    fillSubmitted(model);

    const QModelIndex link = model.index(0, 1);
    compareTyped(model.data(link, VModelRoles::LinkFlagsRole), QVariant(linkFlags));
    compareTyped(model.data(link, VModelRoles::CursorShapeRole), cursor);
    // The options role returns what was passed in. Extra link flags do not show up here: the last
    // row still gives 0x10.
    QCOMPARE(model.data(link, Qt::UserRole + 15).toInt(), options);
}

void tst_VAbstractTableModel::insertRows_addsNullCells()
{
    TestTableModel model(kHeaders);
    fillSubmitted(model);
    QVERIFY(!model.isDirty());
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    // Inserting at rowCount() is allowed and appends. With two rows present, the new ones are 2
    // and 3, which are the first and last row in the signal.
    QVERIFY(model.insertRows(model.rowCount(), 2));
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 2);
    QCOMPARE(inserted.at(0).at(2).toInt(), 3);
    // Both the current and the saved value of a new cell are invalid, not empty strings.
    for (int row : {2, 3}) {
        for (int c = 0; c < 3; ++c) {
            QVERIFY(!model.data(model.index(row, c), Qt::EditRole).isValid());
            QVERIFY(!model.data(model.index(row, c), Qt::UserRole + 16).isValid());
        }
    }
    // Adding rows counts as a change even before a cell is filled.
    QVERIFY(model.isDirty());

    // Inserting at the front shifts the existing rows down.
    QVERIFY(model.insertRows(0, 1));
    QCOMPARE(model.data(model.index(1, 0)), QVariant("a"));
    QVERIFY(!model.data(model.index(0, 0)).isValid());
}

void tst_VAbstractTableModel::insertRows_refused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");

    QTest::newRow("count 0") << 0 << 0;
    // The model has two rows, so 2 would still append and 3 is the first row refused.
    QTest::newRow("beyond end") << 3 << 1;
    QTest::newRow("negative row") << -1 << 1;
}

void tst_VAbstractTableModel::insertRows_refused()
{
    QFETCH(int, row);
    QFETCH(int, count);

    TestTableModel model(kHeaders);
    fillSubmitted(model);
    QSignalSpy aboutToInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted);

    QVERIFY(!model.insertRows(row, count));
    QCOMPARE(model.rowCount(), 2);
    // A refusal must come before the model announces anything. A begin signal without its matching
    // end would leave attached views out of step with the rows.
    QCOMPARE(aboutToInsert.count(), 0);
    QVERIFY(!model.isDirty());
}

void tst_VAbstractTableModel::removeRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariantList>("remaining"); // first cells; empty when refused

    QTest::newRow("count 0") << 1 << 0 << QVariantList();
    // Row 2 exists, but 2 + 3 = 5 goes past the four rows. The whole call is refused instead of
    // removing the two rows that are there.
    QTest::newRow("end beyond rows") << 2 << 3 << QVariantList();
    QTest::newRow("middle two") << 1 << 2 << QVariantList{"r0", "r3"};
    // The list is empty here because no row is left, although the call is accepted. That is why
    // the test works out acceptance from row and count and not from this column.
    QTest::newRow("all") << 0 << 4 << QVariantList();
}

void tst_VAbstractTableModel::removeRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(QVariantList, remaining);

    TestTableModel model(kHeaders);
    for (int r = 0; r < 4; ++r)
        model.appendRow({QStringLiteral("r%1").arg(r)});
    // Clears the dirty flag, so that it reflects the removal alone when checked below.
    model.submit();
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // For the rows above: 1 + 2 = 3 and 0 + 4 = 4 are accepted, while 2 + 3 = 5 and a count of 0
    // are refused.
    const bool accepted = count > 0 && row + count <= 4;
    QCOMPARE(model.removeRows(row, count), accepted);
    QCOMPARE(model.isDirty(), accepted);
    if (!accepted) {
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(removed.count(), 0);
        return;
    }
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), row);
    // The signal carries the last row itself, not one past it: removing two rows from row 1
    // reports 1 and 2.
    QCOMPARE(removed.at(0).at(2).toInt(), row + count - 1);
    QVariantList firstCells;
    for (int r = 0; r < model.rowCount(); ++r)
        firstCells << model.data(model.index(r, 0));
    QCOMPARE(firstCells, remaining);
}

void tst_VAbstractTableModel::setData_refused_data()
{
    QTest::addColumn<int>("row"); // -1: an invalid index
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("error");

    QTest::newRow("display role") << 0 << 0 << int(Qt::DisplayRole) << QVariant("z") << QString();
    QTest::newRow("invalid index") << -1 << 0 << int(Qt::EditRole) << QVariant("z") << QString();
    // Writing the value a cell already holds returns false, emits nothing and leaves the model
    // clean. Callers cannot read false as an error.
    QTest::newRow("same value") << 0 << 0 << int(Qt::EditRole) << QVariant("a") << QString();
    // A position outside the table is logged as an error with the model name and the number,
    // unlike the quiet refusals above.
    QTest::newRow("row beyond") << 5 << 0 << int(Qt::EditRole) << QVariant("z")
                                << QStringLiteral("Invalid Row \"TestTableModel\" 5");
    QTest::newRow("column beyond") << 0 << 3 << int(Qt::EditRole) << QVariant("z")
                                   << QStringLiteral("Invalid Column \"TestTableModel\" 3");
}

void tst_VAbstractTableModel::setData_refused()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QString, error);

    TestTableModel model(kHeaders);
    fillSubmitted(model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    CorvaneTest::LogCapture log;

    // rawIndex gives an index that still carries row 5 or column 3. That gets the call as far as
    // the model's own range checks, whose messages name those numbers.
    const QModelIndex index = row < 0 ? QModelIndex() : model.rawIndex(row, column);
    QVERIFY(!model.setData(index, value, role));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!model.isDirty());
    // Cell (0, 0) is the target of several rows in the table, so it shows whether a refused write
    // still got through.
    QCOMPARE(model.data(model.index(0, 0)), QVariant("a"));
    if (error.isEmpty())
        QVERIFY(log.records().isEmpty());
    else
        QCOMPARE(log.count(Logger::Error, error), 1);
}

void tst_VAbstractTableModel::setData_keepsSavedValue()
{
    TestTableModel model(kHeaders);
    fillSubmitted(model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = model.index(1, 2);

    // An int replaces the string "d": the model does not hold a cell to the type it had.
    QVERIFY(model.setData(cell, 42));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), cell);
    QCOMPARE(changed.at(0).at(1).toModelIndex(), cell);
    // The signal names the edit role alone, so a listener that filters on the display role would
    // not react to it.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::EditRole});
    QVERIFY(model.isDirty());
    QVERIFY(model.isDirty(cell));
    QVERIFY(!model.isDirty(model.index(1, 1)));
    // Column 3 does not exist, and asking about it must answer "not dirty".
    QVERIFY(!model.isDirty(model.rawIndex(1, 3)));
    QCOMPARE(model.data(cell), QVariant(42));
    QCOMPARE(model.data(cell, Qt::UserRole + 16), QVariant("d"));
}

void tst_VAbstractTableModel::revertRow_bringsBackSubmittedValue()
{
    TestTableModel model(kHeaders);
    fillSubmitted(model);
    const QModelIndex cell = model.index(0, 1);
    QVERIFY(model.setData(cell, QStringLiteral("B")));
    QVERIFY(model.setData(cell, QStringLiteral("C")));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.revertRow(0);
    QCOMPARE(model.data(cell), QVariant("http://x"));
    QVERIFY(!model.isDirty(cell));
    QCOMPARE(changed.count(), 1);
    // One signal covers the whole row, columns 0 to 2, although only column 1 changed. In Qt an
    // empty role list means that any role may have changed.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(0, 2));
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
    // revertRow leaves the model's dirty flag alone.
    QVERIFY(model.isDirty());

    // The row matches its saved values by now, so there is nothing to announce. Rows 7 and -1 are
    // outside the model and are ignored.
    model.revertRow(0);
    model.revertRow(7);
    model.revertRow(-1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.rowCount(), 2);
}

void tst_VAbstractTableModel::revertRow_afterSubmit_changesNothing()
{
    TestTableModel model(kHeaders);
    fillSubmitted(model);
    const QModelIndex cell = model.index(0, 1);
    QVERIFY(model.setData(cell, QStringLiteral("B")));
    // Submitting makes "B" the saved value, so the older link can no longer be brought back.
    model.submit();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.revertRow(0);
    QCOMPARE(model.data(cell), QVariant("B"));
    QCOMPARE(changed.count(), 0);
}

void tst_VAbstractTableModel::revert_removesNeverSubmittedRows()
{
    TestTableModel model(kHeaders);
    fillSubmitted(model);
    QVERIFY(model.insertRows(1, 1));
    // Fills each cell of the new row: having values does not make a row count as submitted.
    for (int c = 0; c < 3; ++c)
        QVERIFY(model.setData(model.index(1, c), QStringLiteral("new%1").arg(c)));
    model.appendRow({QStringLiteral("tail")});
    // The row inserted at 1 has moved the submitted "bad" row to 2. The model now holds a
    // submitted row, a new one, the edited submitted one and the new "tail".
    QVERIFY(model.setData(model.index(2, 0), QStringLiteral("edited")));
    QCOMPARE(model.rowCount(), 4);

    // Drops the new rows 1 and 3 and restores the edited one, which thereby moves back to row 1.
    // Removing a row shifts those after it, so row numbers taken before a revert may be stale.
    model.revert();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.rowValues(0), (QVariantList{"a", "http://x", "c"}));
    QCOMPARE(model.rowValues(1), (QVariantList{"bad", QString(), "d"}));
    // A full revert clears the flag, while revertRow leaves it set.
    QVERIFY(!model.isDirty());

    // Reverting a single new row removes it and marks the model changed.
    model.appendRow({QStringLiteral("x")});
    model.submit();
    // This row stays empty but is submitted on the next line, so it must survive. Of the five rows
    // present after the next insert, revertRow(0) takes away only the newest, which leaves four.
    QVERIFY(model.insertRows(0, 1));
    model.submit();
    QVERIFY(model.insertRows(0, 1));
    model.revertRow(0);
    QCOMPARE(model.rowCount(), 4);
    QVERIFY(model.isDirty());
}

// A submitted row may hold empty cells; they do not make it look new.
void tst_VAbstractTableModel::revert_keepsSubmittedRowWithEmptyCell()
{
    TestTableModel model(kHeaders);
    model.appendRow({QStringLiteral("only first")});
    model.submit();
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("changed")));
    // This cell was empty at the submit, so reverting has to make it invalid again and not keep
    // "filled".
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("filled")));

    model.revert();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowValues(0), (QVariantList{"only first", QVariant(), QVariant()}));

    // The same rule for revertRow: the row must stay, and its once empty cell must become empty
    // again.
    QVERIFY(model.setData(model.index(0, 1), 3));
    model.revertRow(0);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.data(model.index(0, 1)).isValid());
}

void tst_VAbstractTableModel::submit_reportsDirtyFlag()
{
    TestTableModel model(kHeaders);
    QSignalSpy submitted(&model, &VAbstractTableModel::dataSubmitted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(model.submit());
    QVERIFY(model.insertRows(0, 1));
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("v")));
    // Drops the signals from inserting and editing, so the count of 0 below concerns the submits
    // that follow.
    changed.clear();
    QVERIFY(model.submit());
    QVERIFY(!model.isDirty());
    QVERIFY(model.submit());

    // Each submit emits the signal, even with nothing to save. Its argument is the dirty flag from
    // before the submit: false on the empty model, true after the edits, false right after saving.
    QCOMPARE(submitted.count(), 3);
    QCOMPARE(submitted.at(0).at(0).toBool(), false);
    QCOMPARE(submitted.at(1).at(0).toBool(), true);
    QCOMPARE(submitted.at(2).at(0).toBool(), false);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole + 16), QVariant("v"));
}

void tst_VAbstractTableModel::copy_copiesWholeRowCurrentValues()
{
    TestTableModel model(kHeaders);
    model.appendRow({QStringLiteral("a"), 1, QStringLiteral("x")});
    model.appendRow({QStringLiteral("b"), 2, QStringLiteral("y")});
    model.submit();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(!model.copy(QModelIndex(), model.index(1, 0)));
    QVERIFY(!model.copy(model.index(0, 0), QModelIndex()));
    QCOMPARE(changed.count(), 0);

    // Only the rows of the two indexes matter.
    QVERIFY(model.copy(model.index(0, 1), model.index(1, 2)));
    QCOMPARE(model.rowValues(1), (QVariantList{"a", 1, "x"}));
    // Only the current values are copied: the saved value of the target row is still "b".
    QCOMPARE(model.data(model.index(1, 0), Qt::UserRole + 16), QVariant("b"));
    QVERIFY(!model.isDirty());
    QCOMPARE(changed.count(), 1);
    // One signal covers the target row from first to last column, and none is emitted for the
    // source row.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(1, 2));

    // Works although the model's dirty flag is unset: revertRow goes by the cells, whose current
    // values differ from the saved ones after the copy.
    model.revertRow(1);
    QCOMPARE(model.rowValues(1), (QVariantList{"b", 2, "y"}));
}

void tst_VAbstractTableModel::clear_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << 0;
    QTest::newRow("three rows") << 3;
}

void tst_VAbstractTableModel::clear()
{
    QFETCH(int, rows);

    TestTableModel model(kHeaders);
    for (int r = 0; r < rows; ++r)
        model.appendRow({r});
    // The rows are appended without a submit, so a model with rows is already dirty before it is
    // cleared.
    QCOMPARE(model.isDirty(), rows > 0);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.isDirty(), rows > 0);
    // All rows leave in one removal, 0 to 2 for three rows. An empty model emits nothing, because
    // there is no valid range to announce.
    QCOMPARE(removed.count(), rows > 0 ? 1 : 0);
    if (rows > 0) {
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(removed.at(0).at(2).toInt(), rows - 1);
    }
}

void tst_VAbstractTableModel::operations_keepModelConsistent()
{
    TestTableModel model(kHeaders);
    // The tester follows the model's signals and checks it after changes, so it must be attached
    // before the first row is added. In this mode a broken rule fails the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    fillSubmitted(model);
    model.appendRow({QStringLiteral("n"), 2, 3});
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("e")));
    QVERIFY(model.copy(model.index(0, 0), model.index(1, 0)));
    // Exercises both sides of a revert at once: rows 0 and 1 get their saved values back, and the
    // third row, not submitted, is removed.
    model.revert();
    QVERIFY(model.insertFromStrings({"s0", "s1", "s2"}));
    QVERIFY(model.insertFromJsonString(QStringLiteral("[{\"Name\":\"j\"}]")));
    QVERIFY(model.removeRows(0, 1));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

void tst_VAbstractTableModel::readOnlyProxy_refusesEdits()
{
    TestTableModel model(kHeaders);
    fillSubmitted(model);
    VReadOnlyProxyModel proxy;
    proxy.setSourceModel(&model);
    // The proxy does not take on the name of its source, though the model name role below still
    // answers with the source's.
    QVERIFY(proxy.objectName().isEmpty());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    const QModelIndex source = model.index(0, 0);
    const QModelIndex shown = proxy.index(0, 0);
    QVERIFY(model.flags(source).testFlag(Qt::ItemIsEditable));
    // Only the editable flag is taken away. Selecting and the other abilities of a cell stay as
    // the source has them.
    QCOMPARE(proxy.flags(shown), model.flags(source) & ~Qt::ItemIsEditable);

    // The source would accept this same write, since its cell is editable, so the refusal comes
    // from the proxy.
    QVERIFY(!proxy.setData(shown, QStringLiteral("z")));
    QVERIFY(!proxy.setData(shown, QStringLiteral("z"), Qt::DisplayRole));
    QCOMPARE(model.data(source), QVariant("a"));
    QCOMPARE(changed.count(), 0);

    // Everything else passes through, the custom roles included.
    QCOMPARE(proxy.rowCount(), 2);
    QCOMPARE(proxy.data(shown), QVariant("a"));
    // The source row is invalid because of "bad" in column 0, and the proxy reports that for
    // column 2 as well.
    QCOMPARE(proxy.data(proxy.index(1, 2), Qt::UserRole + 12), QVariant(false));
    QCOMPARE(proxy.data(shown, Qt::UserRole + 9), QVariant("TestTableModel"));
    QCOMPARE(proxy.headerData(1, Qt::Horizontal), QVariant("Link"));
}

// The test class with Q_OBJECT is declared in this .cpp, so the .moc output has to be included
// after it.
CORVANE_TEST_MAIN(tst_VAbstractTableModel)
#include "tst_vabstracttablemodel.moc"
