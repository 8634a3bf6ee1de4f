/*
 * Tests a widget with two tables, available records on the left and assigned rows on the right,
 * and buttons that move records between them. setModels() connects both models, and a proxy hides
 * each left record whose key appears in the assigned key column on the right. Adding inserts
 * right-hand rows and calls a hook that fills in the key, which in turn takes the record out of
 * the left list; removing rows brings it back. Standard item models take the place of database
 * models, so changes act at once.
 */
#ifndef Q_MOC_RUN
#include "vmodelroles.h"
#include "lhsproxymodel.h"
#include "testmain.h"
#include "vsettings.h"
#include "vsqltableviewchooser.h"
#include "vtableview.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QUrl>
#endif

namespace {

// Passed to setModels() in this order: column 0 of the left model is matched against column 1 of
// the right one.
constexpr int KeyColumn = 0;
constexpr int AssignedKeyColumn = 1;

// Left records: key and name.
void fillLeft(QStandardItemModel &model, const QList<int> &keys)
{
    model.setColumnCount(2);
    for (int key : keys) {
        auto *keyItem = new QStandardItem;
        // Stored as a number under the edit role, the role that keys() and the hook read; the text
        // constructor of QStandardItem would store a string.
        keyItem->setData(key, Qt::EditRole);
        model.appendRow({keyItem, new QStandardItem(QStringLiteral("record %1").arg(key))});
    }
}

// Right rows: a row number of their own and the key of the assigned left record.
void fillRight(QStandardItemModel &model, const QList<int> &assignedKeys)
{
    // Needed for an empty key list as well, so that the right model has its key column before any
    // row exists.
    model.setColumnCount(2);
    for (int key : assignedKeys) {
        auto *keyItem = new QStandardItem;
        keyItem->setData(key, Qt::EditRole);
        // The first column counts from 100, well away from the keys, so a mix-up of the two
        // columns shows in a failed comparison.
        model.appendRow({new QStandardItem(QString::number(model.rowCount() + 100)), keyItem});
    }
}

QList<int> keys(const QAbstractItemModel *model, int column)
{
    QList<int> found;
    for (int row = 0; row < model->rowCount(); ++row)
        found << model->index(row, column).data(Qt::EditRole).toInt();
    return found;
}

// Fills each new right-hand row with the key of the left record, as a derived chooser does.
class Chooser : public VSqlTableViewChooser
{
public:
    using VSqlTableViewChooser::VSqlTableViewChooser;

    QList<QPair<int, int>> inserted; // (new row, left key)
    int refreshes = 0;
    // Borrowed from the test and written to by the hook without a null check, so it must be set
    // before anything is added. The refresh test adds nothing and leaves it null.
    QAbstractItemModel *rhs = nullptr;

    void refresh() override { ++refreshes; }

protected:
    void rhsModelRowInserted(int row, const QModelIndex &lhsIndex) override
    {
        // The index may point at any column of the record, so the key is fetched through its
        // sibling. It is copied out first, because writing it to the right model makes the record
        // leave the left list.
        const int key = lhsIndex.sibling(lhsIndex.row(), KeyColumn).data(Qt::EditRole).toInt();
        inserted << qMakePair(row, key);
        rhs->setData(rhs->index(row, AssignedKeyColumn), key, Qt::EditRole);
    }
};

class RefusingModel : public QStandardItemModel
{
public:
    // Adds nothing and reports failure. Columns are not affected, so the test can still give the
    // model its two columns.
    bool insertRows(int, int, const QModelIndex & = QModelIndex()) override { return false; }
};

// Adds the rows one at a time without clearing, so the order of the list becomes the order of
// selection. The numbers are rows of the view's own model, which on the left is the proxy.
void selectRows(VTableView *view, const QList<int> &rows)
{
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class tst_VSqlTableViewChooser : public QObject
{
    Q_OBJECT

private slots:
    void construction_buttonsAndViews();
    void leftList_hidesAssignedRecords_data();
    void leftList_hidesAssignedRecords();
    void add_insertsRowsAndCallsHook();
    void add_failedInsertSkipsHook();
    void remove_removesSelectedRowsWhateverTheOrder_data();
    void remove_removesSelectedRowsWhateverTheOrder();
    void nothingSelected_emitsNothing();
    void setParentIndex_refreshesOnce();
    void linkClicked_passedOn();
    void settings_underChooserGroup();
};

void tst_VSqlTableViewChooser::construction_buttonsAndViews()
{
    VSqlTableViewChooser chooser("roles");
    QCOMPARE(chooser.objectName(), QStringLiteral("roles"));
    QCOMPARE(chooser.addButton()->toolTip(), QStringLiteral("Click to add selected records."));
    QCOMPARE(chooser.removeButton()->toolTip(), QStringLiteral("Click to remove selected records."));
    QVERIFY(!chooser.addButton()->icon().isNull());
    QVERIFY(!chooser.removeButton()->icon().isNull());
    QVERIFY(chooser.addButton()->text().isEmpty());
    for (VTableView *view : {chooser.lhsView(), chooser.rhsView()}) {
        QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(!view->viewActionsEnabled);
    }
    // The left view is attached to the proxy from construction on; the right view gets its model
    // from setModels().
    QCOMPARE(chooser.lhsView()->model(), chooser.lhsProxyModel());
}

void tst_VSqlTableViewChooser::leftList_hidesAssignedRecords_data()
{
    QTest::addColumn<QList<int>>("assigned");
    QTest::addColumn<QList<int>>("available");
    QTest::newRow("none assigned") << QList<int>{} << QList<int>{1, 2, 3, 4};
    QTest::newRow("two assigned") << QList<int>{4, 2} << QList<int>{1, 3};
    // Key 9 belongs to no left record, so nothing is hidden.
    QTest::newRow("unknown key assigned") << QList<int>{9} << QList<int>{1, 2, 3, 4};
}

void tst_VSqlTableViewChooser::leftList_hidesAssignedRecords()
{
    QFETCH(QList<int>, assigned);
    QFETCH(QList<int>, available);
    QStandardItemModel left, right;
    fillLeft(left, {1, 2, 3, 4});
    fillRight(right, assigned);
    VSqlTableViewChooser chooser("chooser");
    // Without a source model the proxy is simply empty.
    QCOMPARE(chooser.lhsProxyModel()->rowCount(), 0);
    chooser.setModels(&left, &right, KeyColumn, AssignedKeyColumn);
    QCOMPARE(keys(chooser.lhsProxyModel(), KeyColumn), available);
    // The right view has no proxy in between, so its row numbers are those of the model.
    QCOMPARE(chooser.rhsView()->model(), &right);
}

void tst_VSqlTableViewChooser::add_insertsRowsAndCallsHook()
{
    QStandardItemModel left, right;
    fillLeft(left, {1, 2, 3, 4, 5});
    fillRight(right, {2});
    Chooser chooser("chooser");
    chooser.rhs = &right;
    chooser.setModels(&left, &right, KeyColumn, AssignedKeyColumn);
    QSignalSpy changed(&chooser, &VSqlTableViewChooser::modelDataChanged);

    // Shown on the left: 1 3 4 5; picked in the order 5, 1, 4.
    selectRows(chooser.lhsView(), {3, 0, 2});
    // Each assigned record leaves the left list and the rows below it move up, so the picks must
    // not be followed by their old row numbers. Once 5 and 1 are gone, 4 has moved from row 2 to
    // row 1.
    chooser.addButton()->click();

    // New rows go after the existing one, at 1, 2 and 3, in the order of picking and not in the
    // order shown.
    QCOMPARE(chooser.inserted, (QList<QPair<int, int>>{{1, 5}, {2, 1}, {3, 4}}));
    QCOMPARE(keys(&right, AssignedKeyColumn), (QList<int>{2, 5, 1, 4}));
    QCOMPARE(keys(chooser.lhsProxyModel(), KeyColumn), (QList<int>{3}));
    QCOMPARE(changed.count(), 1);
    // One signal covers the whole batch. Its two values equal the resulting row counts, 1 left and
    // 4 right.
    QCOMPARE(changed.first(), (QVariantList{1, 4}));
}

void tst_VSqlTableViewChooser::add_failedInsertSkipsHook()
{
    QStandardItemModel left;
    RefusingModel right;
    fillLeft(left, {1, 2});
    right.setColumnCount(2);
    Chooser chooser("chooser");
    chooser.rhs = &right;
    chooser.setModels(&left, &right, KeyColumn, AssignedKeyColumn);
    selectRows(chooser.lhsView(), {0, 1});
    chooser.addButton()->click();
    // The hook must not run for a row that does not exist, and since no key was written, both
    // records stay available.
    QVERIFY(chooser.inserted.isEmpty());
    QCOMPARE(chooser.lhsProxyModel()->rowCount(), 2);
}

void tst_VSqlTableViewChooser::remove_removesSelectedRowsWhateverTheOrder_data()
{
    QTest::addColumn<QList<int>>("selectionOrder");
    QTest::newRow("top first") << QList<int>{0, 2};
    QTest::newRow("bottom first") << QList<int>{2, 0};
}

void tst_VSqlTableViewChooser::remove_removesSelectedRowsWhateverTheOrder()
{
    QFETCH(QList<int>, selectionOrder);
    QStandardItemModel left, right;
    fillLeft(left, {1, 2, 3, 4});
    fillRight(right, {1, 2, 3, 4}); // renumbers its rows at once
    VSqlTableViewChooser chooser("chooser");
    chooser.setModels(&left, &right, KeyColumn, AssignedKeyColumn);
    QCOMPARE(chooser.lhsProxyModel()->rowCount(), 0);
    QSignalSpy changed(&chooser, &VSqlTableViewChooser::modelDataChanged);

    selectRows(chooser.rhsView(), selectionOrder);
    // If row 0 were removed first, key 4 would slide into row 2 and be deleted in place of key 3.
    // Keys 2 and 4 must remain whichever row was selected first.
    chooser.removeButton()->click();

    QCOMPARE(keys(&right, AssignedKeyColumn), (QList<int>{2, 4}));
    QCOMPARE(keys(chooser.lhsProxyModel(), KeyColumn), (QList<int>{1, 3}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), (QVariantList{2, 2}));
}

void tst_VSqlTableViewChooser::nothingSelected_emitsNothing()
{
    QStandardItemModel left, right;
    fillLeft(left, {1, 2});
    fillRight(right, {1});
    VSqlTableViewChooser chooser("chooser");
    chooser.setModels(&left, &right, KeyColumn, AssignedKeyColumn);
    QSignalSpy changed(&chooser, &VSqlTableViewChooser::modelDataChanged);
    // With nothing selected, either button must leave the right model as it is and stay silent.
    chooser.addButton()->click();
    chooser.removeButton()->click();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(right.rowCount(), 1);
}

void tst_VSqlTableViewChooser::setParentIndex_refreshesOnce()
{
    QStandardItemModel parents(3, 1);
    Chooser chooser("chooser");
    chooser.setParentIndex(parents.index(2, 0));
    QCOMPARE(chooser.refreshes, 1);
    QCOMPARE(chooser.parentIndex(), parents.index(2, 0));
    // An invalid index is accepted like any other and also triggers one refresh.
    chooser.setParentIndex(QModelIndex());
    QCOMPARE(chooser.refreshes, 2);
}

void tst_VSqlTableViewChooser::linkClicked_passedOn()
{
    QStandardItemModel left, right;
    fillLeft(left, {1});
    fillRight(right, {7});
    // The links sit in different columns, 1 on the left and 0 on the right, so the double-clicks
    // below have to use exactly those indexes.
    left.setData(left.index(0, 1), "https://left.example/", VModelRoles::LinkRole);
    right.setData(right.index(0, 0), "https://right.example/", VModelRoles::LinkRole);
    VSqlTableViewChooser chooser("chooser");
    chooser.setModels(&left, &right, KeyColumn, AssignedKeyColumn);
    QSignalSpy clicked(&chooser, &VSqlTableViewChooser::linkClicked);
    // Emitting the signal directly needs no visible widget. The index comes from the proxy,
    // because that is the model of the left view, and the link has to pass through it from the
    // source.
    emit chooser.lhsView()->doubleClicked(chooser.lhsProxyModel()->index(0, 1));
    emit chooser.rhsView()->doubleClicked(right.index(0, 0));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toUrl(), QUrl("https://left.example/"));
    QCOMPARE(clicked.at(1).at(0).toUrl(), QUrl("https://right.example/"));
}

void tst_VSqlTableViewChooser::settings_underChooserGroup()
{
    QStandardItemModel left, right;
    fillLeft(left, {1});
    fillRight(right, {7});
    {
        VSqlTableViewChooser chooser("assign");
        // The view names end up in the settings keys, as in "assign/views/left", so they must be
        // set before saving and be the same again before reading.
        chooser.lhsView()->setObjectName("left");
        chooser.rhsView()->setObjectName("right");
        chooser.setModels(&left, &right, KeyColumn, AssignedKeyColumn);
        chooser.rhsView()->setColumnHidden(0, true);
        chooser.saveSettings();
    }
    VSettings settings;
    QVERIFY(settings.contains("assign/views/left"));
    QVERIFY(settings.contains("assign/views/right"));
    QVERIFY(!settings.contains("views/right"));

    // A second chooser with the same name finds the stored group. It reads after setModels(), when
    // the views have columns to hide.
    VSqlTableViewChooser chooser("assign");
    chooser.lhsView()->setObjectName("left");
    chooser.rhsView()->setObjectName("right");
    chooser.setModels(&left, &right, KeyColumn, AssignedKeyColumn);
    chooser.readSettings();
    QVERIFY(chooser.rhsView()->isColumnHidden(0));
    // Only the right view had a hidden column, so this shows that the two views are stored apart.
    QVERIFY(!chooser.lhsView()->isColumnHidden(0));
    // The group is closed again afterwards.
    settings.setValue("outside", 1);
    QVERIFY(!settings.contains("assign/outside"));
}

CORVANE_TEST_MAIN(tst_VSqlTableViewChooser)
#include "tst_vsqltableviewchooser.moc"
