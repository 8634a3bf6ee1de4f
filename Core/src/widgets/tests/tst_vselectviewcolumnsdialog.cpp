/*
 * Exercises a dialog that lists the columns of an item view, each with a tick for its visibility,
 * and writes the ticks back when accepted. A Fixture gives a table or tree view nine columns with
 * awkward titles; the tests hide or resize some, show the dialog, change ticks and then inspect
 * the view. Items find their column again through the title text, so duplicate and empty titles
 * get special attention. The "Display All" choice lives in VSettings across dialogs, and init()
 * removes it before each test.
 */
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "testmain.h"
#include "vselectviewcolumnsdialog.h"
#include "vsettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#endif

namespace {

// The tests read, write and remove the stored choice under this key, so it has to be the same key
// that the dialog uses.
const char *const showAllKey = "dialogs/SelectViewColumnsDialogShowAll";

// Titles chosen for the cases that matter: a two-line title, an empty one, internal ones,
// and a title used twice.
const QStringList titles = {
    QStringLiteral("Name"),       QStringLiteral("Part\nNumber"), QString(),
    QStringLiteral("id"),         QStringLiteral("_key"),         QStringLiteral(" Pad"),
    QStringLiteral("9 Digits"),   QStringLiteral("Name"),         QStringLiteral("\u00c9tat"),
};

// Owns the model but only borrows the view, which the tests declare first and keep in their own
// scope.
struct Fixture
{
    explicit Fixture(QAbstractItemView *v) : view(v)
    {
        model.setColumnCount(titles.size());
        model.setHorizontalHeaderLabels(titles);
        model.setRowCount(2);
        view->setModel(&model);
    }
    QStandardItemModel model;
    QAbstractItemView *view;
};

QListWidget *list(VSelectViewColumnsDialog &dialog)
{
    return dialog.findChild<QListWidget *>();
}

QCheckBox *showAll(VSelectViewColumnsDialog &dialog)
{
    return dialog.findChild<QCheckBox *>();
}

// Compares the whole caption and returns null when no button has it, which the construction test
// uses to prove that both buttons exist.
QPushButton *buttonColumns(VSelectViewColumnsDialog &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

QStringList listed(VSelectViewColumnsDialog &dialog)
{
    QStringList texts;
    for (int r = 0; r < list(dialog)->count(); ++r)
        texts << list(dialog)->item(r)->text();
    return texts;
}

// The text is the one shown in the list, so the two-line title is found as "Part Number" with a
// space. nth picks among equal titles, counted from the top, and 0 is the first.
void setChecked(VSelectViewColumnsDialog &dialog, const QString &text, bool checked, int nth = 0)
{
    const QList<QListWidgetItem *> items = list(dialog)->findItems(text, Qt::MatchExactly);
    QVERIFY(items.size() > nth);
    items.at(nth)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

} // namespace

class tst_VSelectViewColumnsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before every test function and again for every data row.
    void init();

    void construction_captionsButtonsAndName();
    void list_showsUpperCaseTitlesUnlessDisplayAll_data();
    void list_showsUpperCaseTitlesUnlessDisplayAll();
    void checkStates_followViewVisibility();
    void ok_appliesChecksByTitle_data();
    void ok_appliesChecksByTitle();
    void unlistedColumns_keepVisibility();
    void duplicateTitle_laterItemDecidesFirstColumn();
    void shownAgain_keepsWidthOrGetsMinimum();
    void selectAllNone_actOnListedItemsOnly();
    void cancel_changesNothingButStoresDisplayAll();
    void displayAll_restoredFromSettings();
    void otherView_noCheckStatesAndUnchanged();
};

void tst_VSelectViewColumnsDialog::init()
{
    // A choice stored by one test would otherwise change which columns the next one lists.
    VSettings().remove(QLatin1String(showAllKey));
}

void tst_VSelectViewColumnsDialog::construction_captionsButtonsAndName()
{
    QTableView view;
    Fixture fixture(&view);
    VSelectViewColumnsDialog dialog(&view);
    QCOMPARE(dialog.objectName(), QStringLiteral("SelectViewColumnsDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Visible Columns"));
    QVERIFY(!dialog.windowIcon().isNull());
    // The view is handed over as the object to work on and does not become the parent.
    QVERIFY(!dialog.parentWidget());
    QCOMPARE(showAll(dialog)->text(), QStringLiteral("Display All"));
    QCOMPARE(showAll(dialog)->toolTip(),
             QStringLiteral("When checked, displays all of the available columns in the list below.\n"
                            "Uncheck to hide fields that are used 'under the hood'."));
    QVERIFY(buttonColumns(dialog, QStringLiteral("Select All")));
    QVERIFY(buttonColumns(dialog, QStringLiteral("Select None")));
    auto *box = dialog.findChild<QDialogButtonBox *>();
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&OK"));
    QVERIFY(!box->button(QDialogButtonBox::Cancel)->isHidden());
}

void tst_VSelectViewColumnsDialog::list_showsUpperCaseTitlesUnlessDisplayAll_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("expected");
    // "id", "_key", " Pad" and "9 Digits" drop out because they do not start with a capital; a
    // leading blank or digit is enough for that. The accented capital counts as upper case, and
    // the untitled column 2 is listed as "Col 2".
    QTest::newRow("upper case only")
        << false
        << QStringList({"Name", "Part Number", "Col 2", "Name", "\u00c9tat"});
    QTest::newRow("display all") << true
                                 << QStringList({"Name", "Part Number", "Col 2", "id", "_key",
                                                 " Pad", "9 Digits", "Name", "\u00c9tat"});
}

void tst_VSelectViewColumnsDialog::list_showsUpperCaseTitlesUnlessDisplayAll()
{
    QFETCH(bool, all);
    QFETCH(QStringList, expected);
    QTableView view;
    Fixture fixture(&view);
    VSelectViewColumnsDialog dialog(&view);
    dialog.show();
    showAll(dialog)->setChecked(all);
    QCOMPARE(listed(dialog), expected);
    QCOMPARE(list(dialog)->item(0)->flags(),
             Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    // Both data rows can share these checks, because the first three listed items are the same
    // with and without "Display All".
    QCOMPARE(dialog.modelColumn(1), 1);
    QCOMPARE(dialog.modelColumn(2), -1); // "Col 2" is no header text
}

void tst_VSelectViewColumnsDialog::checkStates_followViewVisibility()
{
    QTreeView view;
    Fixture fixture(&view);
    // Hidden before the dialog is built, so that its item starts without a tick.
    view.setColumnHidden(1, true);
    VSelectViewColumnsDialog dialog(&view);
    dialog.show();
    QCOMPARE(list(dialog)->item(0)->checkState(), Qt::Checked);
    QCOMPARE(list(dialog)->item(1)->checkState(), Qt::Unchecked);

    // Toggling "Display All" rebuilds from the view and drops unapplied changes.
    list(dialog)->item(0)->setCheckState(Qt::Unchecked);
    showAll(dialog)->setChecked(true);
    QCOMPARE(list(dialog)->item(0)->checkState(), Qt::Checked);
}

void tst_VSelectViewColumnsDialog::ok_appliesChecksByTitle_data()
{
    QTest::addColumn<bool>("tree");
    QTest::newRow("table") << false;
    QTest::newRow("tree") << true;
}

void tst_VSelectViewColumnsDialog::ok_appliesChecksByTitle()
{
    QFETCH(bool, tree);
    QTableView table;
    QTreeView treeView;
    // The two addresses have different types, so one of them is cast to the common base for the
    // conditional to compile.
    QAbstractItemView *view = tree ? static_cast<QAbstractItemView *>(&treeView) : &table;
    Fixture fixture(view);
    // QTableView and QTreeView each declare their own isColumnHidden() and the common base has
    // none, so the check has to go through the concrete type.
    auto hidden = [&](int c) { return tree ? treeView.isColumnHidden(c) : table.isColumnHidden(c); };
    // Column 8 starts hidden, so accepting has to show one column and hide another in the same
    // pass.
    tree ? treeView.setColumnHidden(8, true) : table.setColumnHidden(8, true);

    VSelectViewColumnsDialog dialog(view);
    dialog.show();
    setChecked(dialog, QStringLiteral("Part Number"), false);
    setChecked(dialog, QStringLiteral("\u00c9tat"), true);
    setChecked(dialog, QStringLiteral("Col 2"), false);
    // Clicks the real button, where other tests call accept() directly, and so covers the
    // connection between the two.
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QVERIFY(hidden(1));  // two-line title found again
    QVERIFY(!hidden(8));
    QVERIFY(!hidden(2)); // "Col 2" matches no header
    QVERIFY(!hidden(0));
}

void tst_VSelectViewColumnsDialog::unlistedColumns_keepVisibility()
{
    QTableView view;
    Fixture fixture(&view);
    // "id" is hidden and "_key" is visible, and neither is listed without "Display All". Both must
    // come out as they went in.
    view.setColumnHidden(3, true);
    VSelectViewColumnsDialog dialog(&view);
    dialog.show();
    buttonColumns(dialog, QStringLiteral("Select All"))->click();
    dialog.accept();
    QVERIFY(view.isColumnHidden(3));
    QVERIFY(!view.isColumnHidden(4));
}

void tst_VSelectViewColumnsDialog::duplicateTitle_laterItemDecidesFirstColumn()
{
    QTableView view;
    Fixture fixture(&view);
    VSelectViewColumnsDialog dialog(&view);
    dialog.show();
    // Both "Name" items lead to column 0, the first header with that text, and they are applied
    // from top to bottom. Off followed by on leaves column 0 visible; in the second round on
    // followed by off hides it.
    setChecked(dialog, QStringLiteral("Name"), false, 0);
    setChecked(dialog, QStringLiteral("Name"), true, 1);
    dialog.accept();
    QVERIFY(!view.isColumnHidden(0));
    QVERIFY(!view.isColumnHidden(7));

    // Hidden directly in the view, so that the last check can tell whether the dialog ever touches
    // column 7.
    view.setColumnHidden(7, true);
    VSelectViewColumnsDialog again(&view);
    again.show();
    setChecked(again, QStringLiteral("Name"), true, 0);
    setChecked(again, QStringLiteral("Name"), false, 1);
    again.accept();
    QVERIFY(view.isColumnHidden(0));
    QVERIFY(view.isColumnHidden(7)); // never changed through the dialog
}

void tst_VSelectViewColumnsDialog::shownAgain_keepsWidthOrGetsMinimum()
{
    QTableView view;
    Fixture fixture(&view);
    // A column that is visible but zero wide looks hidden to the user, so accepting a tick has to
    // widen it as well.
    view.setColumnWidth(0, 0);
    view.setColumnWidth(1, 123);
    view.setColumnHidden(1, true);
    // The width is set to zero before hiding, so showing the column again has no usable width to
    // go back to.
    view.setColumnWidth(8, 0);
    view.setColumnHidden(8, true);
    view.setColumnWidth(6, 77);

    VSelectViewColumnsDialog dialog(&view);
    dialog.show();
    buttonColumns(dialog, QStringLiteral("Select All"))->click();
    setChecked(dialog, QStringLiteral("Part Number"), true);
    dialog.accept();
    QCOMPARE(view.columnWidth(0), 40);  // shown but zero wide
    QCOMPARE(view.columnWidth(1), 123); // hidden column keeps its width
    QCOMPARE(view.columnWidth(8), 40);  // hidden at zero width
    // "9 Digits" is not listed, so neither its width nor its visibility is touched.
    QCOMPARE(view.columnWidth(6), 77);
}

void tst_VSelectViewColumnsDialog::selectAllNone_actOnListedItemsOnly()
{
    QTableView view;
    Fixture fixture(&view);
    view.setColumnHidden(3, true);
    VSelectViewColumnsDialog dialog(&view);
    dialog.show();
    buttonColumns(dialog, QStringLiteral("Select None"))->click();
    for (int r = 0; r < list(dialog)->count(); ++r)
        QCOMPARE(list(dialog)->item(r)->checkState(), Qt::Unchecked);
    dialog.accept();
    QVERIFY(view.isColumnHidden(1));
    QVERIFY(!view.isColumnHidden(4)); // "_key" was not listed

    // A second dialog starts from what the first one left in the view: column 1 is brought back,
    // while column 3, hidden at the start and not listed, stays hidden.
    VSelectViewColumnsDialog again(&view);
    again.show();
    buttonColumns(again, QStringLiteral("Select All"))->click();
    for (int r = 0; r < list(again)->count(); ++r)
        QCOMPARE(list(again)->item(r)->checkState(), Qt::Checked);
    again.accept();
    QVERIFY(!view.isColumnHidden(1));
    QVERIFY(view.isColumnHidden(3));
}

void tst_VSelectViewColumnsDialog::cancel_changesNothingButStoresDisplayAll()
{
    QTableView view;
    Fixture fixture(&view);
    {
        // The scope destroys the dialog before the checks below, so they look at what it leaves
        // behind.
        VSelectViewColumnsDialog dialog(&view);
        // exec() does not return until the dialog closes, so the steps to perform inside it have
        // to be handed over beforehand.
        CorvaneTest::ModalAnswerer answer([](QWidget *modal) {
            auto *d = qobject_cast<VSelectViewColumnsDialog *>(modal);
            QVERIFY(d);
            d->findChild<QCheckBox *>()->setChecked(true);
            for (QPushButton *b : d->findChildren<QPushButton *>()) {
                if (b->text() == QStringLiteral("Select None"))
                    b->click();
            }
            d->reject();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // Unchanged columns would prove nothing if the steps above had not been carried out.
        QVERIFY(answer.answered());
    }
    for (int c = 0; c < titles.size(); ++c)
        QVERIFY(!view.isColumnHidden(c));
    // Rejecting drops the ticks but still stores the "Display All" choice.
    QCOMPARE(VSettings().value(QLatin1String(showAllKey)).toBool(), true);
    QVERIFY(VSettings().contains(QStringLiteral("dialogs/SelectViewColumnsDialog")));
}

void tst_VSelectViewColumnsDialog::displayAll_restoredFromSettings()
{
    QTableView view;
    Fixture fixture(&view);
    // Has to be stored before the dialog is constructed, so that there is a choice to restore.
    VSettings().setValue(QLatin1String(showAllKey), true);
    VSelectViewColumnsDialog dialog(&view);
    dialog.show();
    QVERIFY(showAll(dialog)->isChecked());
    // All nine titles are listed without any toggling, so the restored choice also governs the
    // first filling of the list.
    QCOMPARE(list(dialog)->count(), titles.size());

    showAll(dialog)->setChecked(false);
    // Stores the current choice while the dialog is still open, without accept() or reject().
    dialog.saveSettings();
    QCOMPARE(VSettings().value(QLatin1String(showAllKey)).toBool(), false);
}

void tst_VSelectViewColumnsDialog::otherView_noCheckStatesAndUnchanged()
{
    // A list view has no per-column hiding. The titles are still listed, but the items carry no
    // check state at all, and accepting simply closes the dialog.
    QListView view;
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    view.setModel(&model);
    VSelectViewColumnsDialog dialog(&view);
    dialog.show();
    QCOMPARE(listed(dialog), QStringList({"A", "B"}));
    QVERIFY(!list(dialog)->item(0)->data(Qt::CheckStateRole).isValid());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

CORVANE_TEST_MAIN(tst_VSelectViewColumnsDialog)
#include "tst_vselectviewcolumnsdialog.moc"
