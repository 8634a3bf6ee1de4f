/*
 * Checks how a tickable list of strings keeps its selection, through the model's own calls and
 * through the item roles that a view would use. The tests build a small model of one to three
 * strings, tick rows with check() and compare what checkedTexts() reads back with the model's
 * selection getters. A new model starts in single selection, so a test that needs several ticks
 * switches the mode first. Rows chosen by setSelectedStrings() count as the initial selection and
 * rows ticked through setData() do not, a difference that the check mode tests depend on.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vpicklistmodel.h"

#include <QColor>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#endif

namespace {

// Reads the ticks row by row, so the result is in row order, whereas selectedStrings() sorts by
// text. With rows b, a, C all ticked this gives b, a, C and selectedStrings() gives C, a, b.
QStringList checkedTexts(const VPickListModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            texts << model.index(row).data(Qt::EditRole).toString();
    }
    return texts;
}

// Ticks through setData(), the way a checkbox in a view does, and hands back its result so that a
// test can tell an accepted change from a refused one.
bool check(VPickListModel &model, int row, Qt::CheckState state = Qt::Checked)
{
    return model.setData(model.index(row), state, Qt::CheckStateRole);
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table for
// the slot it is named after. Each test has its own local model, so no tick carries over to the
// next one.
class tst_VPickListModel : public QObject
{
    Q_OBJECT

private slots:
    void display_descriptionInParenthesesWhenGiven();
    void setStrings_trimsAndClearsSelection();
    void checkRoles_backgroundFollowsCheckState();
    void singleSelection_checkingUnchecksOthers();
    void multipleSelection_keepsEveryCheck();
    void setSelectedStrings_data();
    void setSelectedStrings();
    void setSelectedStringIndexes_data();
    void setSelectedStringIndexes();
    void selectedStrings_sortedWhateverTheCheckOrder();
    void equalStrings_reportFirstPosition();
    void selectAll_singleKeepsLastRow();
    void editRole_refused();
    void flags_data();
    void flags();
    void clearSelection_emptiesInitialRows();
    void selection_survivesProxySortingAndRowRemoval();
};

void tst_VPickListModel::display_descriptionInParenthesesWhenGiven()
{
    VPickListModel model;
    // There are fewer descriptions than strings on purpose. Row 1 has a null description, which
    // still counts as given and shows as "beta ()", while row 2 has no entry at all and shows the
    // bare text.
    model.setStrings({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")},
                     {QStringLiteral("first"), QString()});
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("alpha (first)"));
    QCOMPARE(model.index(1).data().toString(), QStringLiteral("beta ()"));
    QCOMPARE(model.index(2).data().toString(), QStringLiteral("gamma"));
    // The edit role leaves the description out, and checkedTexts() depends on that.
    QCOMPARE(model.index(0).data(Qt::EditRole).toString(), QStringLiteral("alpha"));
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
}

void tst_VPickListModel::setStrings_trimsAndClearsSelection()
{
    // The constructor keeps blanks as they are; setStrings() is the call that trims.
    VPickListModel model(QStringList{QStringLiteral(" kept ")});
    QCOMPARE(model.stringList(), QStringList{QStringLiteral(" kept ")});
    model.setSelectionMode(VPickListModel::MultipleSelection);
    // Without a ticked row the final count of 0 would hold even if setStrings() left the selection
    // alone.
    check(model, 0);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // A tab is trimmed just as spaces are.
    model.setStrings({QStringLiteral("  a "), QStringLiteral("\tb")});
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.stringList(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(model.selectedCount(), 0);
}

void tst_VPickListModel::checkRoles_backgroundFollowsCheckState()
{
    VPickListModel model({QStringLiteral("a"), QStringLiteral("b")});
    check(model, 1);
    QCOMPARE(model.index(1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model.index(0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(qvariant_cast<QColor>(model.index(1).data(Qt::BackgroundRole)), QColor("#cde8ff"));
    // An unticked row reports white explicitly instead of returning no colour.
    QCOMPARE(qvariant_cast<QColor>(model.index(0).data(Qt::BackgroundRole)), QColor("#ffffff"));
}

void tst_VPickListModel::singleSelection_checkingUnchecksOthers()
{
    VPickListModel model({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QCOMPARE(model.selectionMode(), VPickListModel::SingleSelection);
    check(model, 0);
    // The spy is created after the first tick, so it counts just the signals of the second one.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(check(model, 2));
    QCOMPARE(checkedTexts(model), QStringList{QStringLiteral("c")});
    // One per row for the unchecking, then the item itself, each for the check-state role only.
    QCOMPARE(changed.count(), 4);
    // The unchecking pass also announces rows that were not ticked: only row 0 was, yet rows 0, 1
    // and 2 are reported in turn.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(changed.at(i).at(0).toModelIndex().row(), i);
    QCOMPARE(changed.at(3).at(0).toModelIndex().row(), 2);
    QCOMPARE(changed.at(3).at(2).value<QVector<int>>(), QVector<int>{Qt::CheckStateRole});

    // Single selection allows an empty choice, because the ticked row can be unticked without
    // ticking another.
    QVERIFY(check(model, 2, Qt::Unchecked));
    QCOMPARE(model.selectedCount(), 0);
}

void tst_VPickListModel::multipleSelection_keepsEveryCheck()
{
    VPickListModel model({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // This has to come before the ticks, since in single selection the tick on row 2 would remove
    // the one on row 0.
    model.setSelectionMode(VPickListModel::MultipleSelection);
    check(model, 0);
    check(model, 2);
    check(model, 2); // twice is still one item
    QCOMPARE(model.selectedCount(), 2);
    QCOMPARE(checkedTexts(model), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
}

void tst_VPickListModel::setSelectedStrings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("expected");
    // The values streamed into a test row must have exactly the type of their column, so the
    // enumerators become ints here and are cast back in the test.
    const int single = VPickListModel::SingleSelection;
    const int multi = VPickListModel::MultipleSelection;
    QTest::newRow("blanks trimmed") << multi << QStringList{QStringLiteral("  b ")}
                                    << QStringList{QStringLiteral("b")};
    QTest::newRow("case differs") << multi << QStringList{QStringLiteral("B")} << QStringList();
    // "x" is not in the model and is passed over without ending the search. The result is a, c and
    // not c, a because selectedStrings() sorts.
    QTest::newRow("multi keeps all")
        << multi << QStringList{QStringLiteral("c"), QStringLiteral("x"), QStringLiteral("a")}
        << QStringList{QStringLiteral("a"), QStringLiteral("c")};
    // The order of the wanted list decides, not the order of the rows: "x" is unknown, "c" is the
    // first match, and "a" is then ignored although it stands in row 0.
    QTest::newRow("single first match")
        << single << QStringList{QStringLiteral("x"), QStringLiteral("c"), QStringLiteral("a")}
        << QStringList{QStringLiteral("c")};
}

void tst_VPickListModel::setSelectedStrings()
{
    QFETCH(int, mode);
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, expected);
    VPickListModel model({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    model.setSelectionMode(VPickListModel::SelectionMode(mode));
    // The tick on "b" must go even when nothing matches: in the "case differs" row "B" finds no
    // string and the expected list is empty.
    check(model, 1); // replaced, not added to
    model.setSelectedStrings(wanted);
    QCOMPARE(model.selectedStrings(), expected);
}

void tst_VPickListModel::setSelectedStringIndexes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("expected");
    const int single = VPickListModel::SingleSelection;
    const int multi = VPickListModel::MultipleSelection;
    QTest::newRow("multi") << multi << QList<int>{2, 0} << QList<int>{0, 2};
    // The model has rows 0 to 2, so -1 and 7 are passed over and the valid 1 after them still
    // counts.
    QTest::newRow("negative and beyond skipped") << multi << QList<int>{-1, 7, 1} << QList<int>{1};
    // A negative number does not use up the single choice: -3 is passed over, 2 is taken, and 0
    // comes too late.
    QTest::newRow("single first non-negative") << single << QList<int>{-3, 2, 0} << QList<int>{2};
    // A number past the last row does use up the single choice, unlike a negative one. 9 is the
    // first non-negative entry, it matches no row, and 0 is not tried after it.
    QTest::newRow("single beyond ends it") << single << QList<int>{9, 0} << QList<int>();
}

void tst_VPickListModel::setSelectedStringIndexes()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, expected);
    VPickListModel model({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    model.setSelectionMode(VPickListModel::SelectionMode(mode));
    model.setSelectedStringIndexes(rows);
    QCOMPARE(model.selectedStringIndexes(), expected);
}

void tst_VPickListModel::selectedStrings_sortedWhateverTheCheckOrder()
{
    VPickListModel model({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("C")});
    model.setSelectionMode(VPickListModel::MultipleSelection);
    check(model, 0);
    check(model, 2);
    check(model, 1);
    // Case-sensitive order: upper case first.
    QCOMPARE(model.selectedStrings(),
             (QStringList{QStringLiteral("C"), QStringLiteral("a"), QStringLiteral("b")}));
    // The row numbers come in ascending order and do not run parallel to selectedStrings(): the
    // first string is "C" from row 2, while the first number is 0. The two lists must not be
    // paired by position.
    QCOMPARE(model.selectedStringIndexes(), (QList<int>{0, 1, 2}));
}

void tst_VPickListModel::equalStrings_reportFirstPosition()
{
    VPickListModel model({QStringLiteral("x"), QStringLiteral("dup"), QStringLiteral("dup")});
    model.setSelectionMode(VPickListModel::MultipleSelection);
    // Selecting by text ticks just the first of two equal strings, here row 1, and leaves row 2
    // alone.
    model.setSelectedStrings({QStringLiteral("dup")});
    QCOMPARE(checkedTexts(model), QStringList{QStringLiteral("dup")});
    QCOMPARE(model.index(1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // The second "dup" can still be ticked by row, and both then count. Each reports the first row
    // holding its text, so the answer is 1, 1 and not 1, 2.
    check(model, 2);
    QCOMPARE(model.selectedStringIndexes(), (QList<int>{1, 1}));
}

void tst_VPickListModel::selectAll_singleKeepsLastRow()
{
    VPickListModel model({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // In single selection the outcome is the same as ticking the rows from the top, each tick
    // replacing the one before, so "c" remains.
    model.selectAll();
    QCOMPARE(checkedTexts(model), QStringList{QStringLiteral("c")});
    model.setSelectionMode(VPickListModel::MultipleSelection);
    model.selectAll();
    QCOMPARE(model.selectedCount(), 3);
}

void tst_VPickListModel::editRole_refused()
{
    VPickListModel model({QStringLiteral("a")});
    // Rows can carry the editable flag, as the flags test shows, yet a write to the text itself is
    // refused.
    QVERIFY(!model.setData(model.index(0), QStringLiteral("changed"), Qt::EditRole));
    QVERIFY(!model.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.stringList(), QStringList{QStringLiteral("a")});
    QCOMPARE(model.selectedCount(), 0);
}

void tst_VPickListModel::flags_data()
{
    // The three columns match the three rows set up in flags(): row 0 is initial and ticked, row 1
    // has no tick, and row 2 was ticked afterwards.
    QTest::addColumn<int>("checkMode");
    QTest::addColumn<bool>("initialCheckedEnabled");
    QTest::addColumn<bool>("otherUncheckedEnabled");
    QTest::addColumn<bool>("otherCheckedEnabled");
    QTest::newRow("check and uncheck") << int(VPickListModel::CheckAndUncheck) << true << true << true;
    // Initial ticks are locked in this mode, but a tick that was added later can be taken back.
    QTest::newRow("check only") << int(VPickListModel::CheckOnly) << false << true << true;
    // Here the unticked row outside the initial selection is locked, so nothing new can be added,
    // while initial rows can be unticked.
    QTest::newRow("uncheck only") << int(VPickListModel::UncheckOnly) << true << false << true;
}

void tst_VPickListModel::flags()
{
    QFETCH(int, checkMode);
    QFETCH(bool, initialCheckedEnabled);
    QFETCH(bool, otherUncheckedEnabled);
    QFETCH(bool, otherCheckedEnabled);
    VPickListModel model({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    model.setSelectionMode(VPickListModel::MultipleSelection);
    model.setCheckMode(VPickListModel::CheckMode(checkMode));
    // This makes row 0 an initial row. A plain check() would tick it without that mark, and the
    // check-only case would then leave it enabled.
    model.setSelectedStrings({QStringLiteral("a")});
    check(model, 2); // checked by the user, not part of the initial selection

    const Qt::ItemFlags initial = model.flags(model.index(0));
    const Qt::ItemFlags unchecked = model.flags(model.index(1));
    const Qt::ItemFlags userChecked = model.flags(model.index(2));
    for (Qt::ItemFlags f : {initial, unchecked, userChecked}) {
        QVERIFY(f & Qt::ItemIsUserCheckable);
        QVERIFY(!(f & Qt::ItemIsSelectable));
    }
    QCOMPARE(bool(initial & Qt::ItemIsEnabled), initialCheckedEnabled);
    QCOMPARE(bool(initial & Qt::ItemIsEditable), initialCheckedEnabled);
    QCOMPARE(bool(unchecked & Qt::ItemIsEnabled), otherUncheckedEnabled);
    QCOMPARE(bool(userChecked & Qt::ItemIsEnabled), otherCheckedEnabled);

    // The flags restrict views only: setData still unchecks an initial item.
    QVERIFY(check(model, 0, Qt::Unchecked));
    QCOMPARE(model.index(0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Unchecked again, an initial item of the check-only mode is free; in the uncheck-only mode
    // it can be checked again.
    QVERIFY(model.flags(model.index(0)) & Qt::ItemIsEnabled);
}

void tst_VPickListModel::clearSelection_emptiesInitialRows()
{
    VPickListModel model({QStringLiteral("a"), QStringLiteral("b")});
    model.setCheckMode(VPickListModel::UncheckOnly);
    model.setSelectedStrings({QStringLiteral("a")});
    // Unticking alone leaves row 0 in the initial selection, so it stays enabled and can be ticked
    // again. clearSelection() also forgets the initial rows, which is why the same row is locked
    // afterwards.
    check(model, 0, Qt::Unchecked);
    QVERIFY(model.flags(model.index(0)) & Qt::ItemIsEnabled);
    model.clearSelection();
    // After "None" nothing can be checked again in the uncheck-only mode.
    QVERIFY(!(model.flags(model.index(0)) & Qt::ItemIsEnabled));
    QVERIFY(!(model.flags(model.index(1)) & Qt::ItemIsEnabled));
}

void tst_VPickListModel::selection_survivesProxySortingAndRowRemoval()
{
    VPickListModel model({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")});
    model.setSelectionMode(VPickListModel::MultipleSelection);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // The source rows are c, a, b and the proxy shows a, b, c, so proxy row 0 stands for source
    // row 1.
    proxy.sort(0);
    // Ticking through the sorted proxy checks the item, not the row number.
    QVERIFY(proxy.setData(proxy.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.selectedStrings(), QStringList{QStringLiteral("a")});

    check(model, 2);
    // "a" moves from row 1 to 0 and "b" from row 2 to 1, and both ticks have to move with them.
    QVERIFY(model.removeRows(0, 1)); // "c" goes, the checked rows move up
    QCOMPARE(model.selectedStrings(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(model.selectedStringIndexes(), (QList<int>{0, 1}));
    // This time the removed row is itself ticked. Its entry must leave the selection, so the count
    // falls from 2 to 1.
    QVERIFY(model.removeRows(0, 1));
    QCOMPARE(model.selectedCount(), 1);
    QCOMPARE(checkedTexts(model), QStringList{QStringLiteral("b")});
}

// The test class with its Q_OBJECT macro is defined in a source file, so the moc output has to be
// included below, after the class.
CORVANE_TEST_MAIN(tst_VPickListModel)
#include "tst_vpicklistmodel.moc"
