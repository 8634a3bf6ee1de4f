/*
 * Checks a dialog with a tickable, filterable list of strings and the line edit that opens it. The
 * dialog has two models: pickListModel() is the source and keeps the ticks, while model() is what
 * the view shows after filtering. The widget holds the chosen strings as comma-separated text and
 * keeps the dialog's ticks in step with it. Opening from the widget blocks in a modal loop, so a
 * ModalAnswerer must be set up before the open action is triggered. The state of the starts-with
 * box is kept in settings and outlives a dialog, so tests that depend on it remove the key first.
 */
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "testmain.h"
#include "vabstractpicklistviewdialog.h"
#include "vabstractpicklistwidgetdialog.h"
#include "vpicklistdialog.h"
#include "vpicklistmodel.h"
#include "vpicklistwidget.h"
#include "vsearchlineedit.h"
#include "vsettings.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#endif

namespace {

QPushButton *buttonByText(QDialog *dialog, const QString &text)
{
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        // The whole text must match, including any mnemonic ampersand. Without a match the result
        // is null, which callers check or rely on not happening.
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QString statusText(QDialog *dialog)
{
    const auto labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // The status label is known by its opening bracket alone, so no other label in the dialog
        // may begin with one.
        if (label->text().startsWith(QLatin1Char('[')))
            return label->text();
    }
    return QString();
}

// A test with a local variable of the same name must call this as ::startsWith, since the local
// hides it.
QCheckBox *startsWith(QDialog *dialog)
{
    return dialog->findChild<QCheckBox *>();
}

VSearchLineEdit *filterEdit(QDialog *dialog)
{
    return dialog->findChild<VSearchLineEdit *>();
}

QStringList shownRows(const VPickListDialog &dialog)
{
    QStringList rows;
    // Rows come from the filtered model in the order shown. The edit role gives the bare string,
    // without the description that the filter also searches.
    for (int row = 0; row < dialog.model()->rowCount(); ++row)
        rows << dialog.model()->index(row, 0).data(Qt::EditRole).toString();
    return rows;
}

// Ticks the strings given (by their text) in the open pick-list dialog, then accepts it.
std::function<void(QWidget *)> tickAndAccept(const QStringList &texts)
{
    // The texts are captured by value because this runs later, inside the dialog's modal loop.
    return [texts](QWidget *modal) {
        auto *dialog = qobject_cast<VPickListDialog *>(modal);
        QVERIFY(dialog);
        VPickListModel *model = dialog->pickListModel();
        for (const QString &text : texts) {
            // The row is looked up in the source model, where a string has a row even while a
            // filter hides it.
            const int row = model->stringList().indexOf(text);
            // This is a toggle: a string that is already ticked gets unticked. With red and green
            // ticked, passing red and blue leaves green and blue.
            const Qt::CheckState state =
                model->index(row).data(Qt::CheckStateRole).toInt() == Qt::Checked
                    ? Qt::Unchecked
                    : Qt::Checked;
            model->setData(model->index(row), state, Qt::CheckStateRole);
        }
        // Accepting ends the modal loop, so control goes back to the widget that opened the
        // dialog.
        dialog->accept();
    };
}

// The widget gets (and owns) a multiple-selection dialog.
VPickListDialog *giveMultiDialog(VPickListWidget &widget)
{
    auto *dialog = new VPickListDialog;
    dialog->setSelectionMode(VPickListDialog::MultipleSelection);
    widget.setDialog(dialog);
    // The pointer is good for as long as the widget lives, since the widget deletes the dialog.
    return dialog;
}

} // namespace

class tst_PickListDialogs : public QObject
{
    Q_OBJECT

private slots:
    void dialog_frame();
    void dialog_buttonsFollowModes_data();
    void dialog_buttonsFollowModes();
    void dialog_modesReadBack();
    void dialog_allAndNone();
    void dialog_statusLabel_data();
    void dialog_statusLabel();
    void dialog_filterIsRegExp_data();
    void dialog_filterIsRegExp();
    void dialog_startsWithKeptInSettings();
    void abstractDialogs_labelListAndButtons();

    void widget_frame();
    void widget_textAndLists();
    void widget_indexesNeedDialog();
    void widget_textKeepsTicksInStep();
    void widget_acceptAfterChanges_emitsDifferences();
    void widget_acceptWithoutChanges_emitsNothing();
    void widget_cancel_leavesTextAndTicksInDialog();
    void widget_click_opensOnlyWhenEnabled();
    void widget_readOnlyChange_reenablesActions();
    void widget_ownsDialog();
};

void tst_PickListDialogs::dialog_frame()
{
    VPickListDialog dialog;
    // The object name is also the prefix of the dialog's settings keys, so changing this default
    // would lose track of stored states.
    QCOMPARE(dialog.objectName(), QStringLiteral("VPickListDialog"));
    QVERIFY(!dialog.parentWidget());
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(startsWith(&dialog)->text(), QStringLiteral("Starts with:"));
    auto *box = dialog.findChild<QDialogButtonBox *>();
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&OK"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Cancel"));
    QVERIFY(!box->button(QDialogButtonBox::Cancel)->isHidden());
    QPushButton *all = buttonByText(&dialog, QStringLiteral("All"));
    QPushButton *none = buttonByText(&dialog, QStringLiteral("None"));
    QVERIFY(all && none);
    // Buttons with the reset role neither accept nor reject, so ticking everything leaves the
    // dialog open.
    QCOMPARE(box->buttonRole(all), QDialogButtonBox::ResetRole);
    QCOMPARE(box->buttonRole(none), QDialogButtonBox::ResetRole);

    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QCOMPARE(layout->contentsMargins(), QMargins(8, 8, 8, 8));
    QCOMPARE(layout->spacing(), 8);
    auto *title = qobject_cast<QLabel *>(layout->itemAt(0)->widget());
    QVERIFY(title);
    // The title takes no room until it is given a text.
    QVERIFY(title->isHidden());
    dialog.setTitleLabelText(QStringLiteral("Pick colours"));
    QCOMPARE(title->text(), QStringLiteral("Pick colours"));
    QVERIFY(!title->isHidden());
    QCOMPARE(layout->itemAt(2)->widget(), dialog.findChild<QListView *>());
    QCOMPARE(dialog.findChild<QListView *>()->model(), dialog.model());
    // The view works on the filtered model, so a row number from it must not be used on the source
    // model.
    QVERIFY(dialog.model() != dialog.pickListModel());
}

void tst_PickListDialogs::dialog_buttonsFollowModes_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("check");
    QTest::addColumn<bool>("allShown");
    QTest::addColumn<bool>("noneShown");
    // Both buttons are expected although the mode is single: setSelectionMode hides "All", then
    // setCheckMode with CheckAndUncheck shows it again.
    QTest::newRow("single") << int(VPickListDialog::SingleSelection)
                            << int(VPickListDialog::CheckAndUncheck) << true << true;
    QTest::newRow("multi") << int(VPickListDialog::MultipleSelection)
                           << int(VPickListDialog::CheckAndUncheck) << true << true;
    // A mode that can only tick has no use for "None", and the row below is the mirror case.
    QTest::newRow("multi check only") << int(VPickListDialog::MultipleSelection)
                                      << int(VPickListDialog::CheckOnly) << true << false;
    QTest::newRow("multi uncheck only") << int(VPickListDialog::MultipleSelection)
                                        << int(VPickListDialog::UncheckOnly) << false << true;
}

void tst_PickListDialogs::dialog_buttonsFollowModes()
{
    QFETCH(int, selection);
    QFETCH(int, check);
    QFETCH(bool, allShown);
    QFETCH(bool, noneShown);
    VPickListDialog dialog;
    QPushButton *all = buttonByText(&dialog, QStringLiteral("All"));
    QPushButton *none = buttonByText(&dialog, QStringLiteral("None"));
    // Fresh: the check mode set last at construction shows "All" even in single selection.
    QVERIFY(!all->isHidden());
    dialog.setSelectionMode(VPickListDialog::SelectionMode(selection));
    QCOMPARE(all->isHidden(), selection == VPickListDialog::SingleSelection);
    // The check mode decides last, also over the single-selection mode.
    dialog.setCheckMode(VPickListDialog::CheckMode(check));
    QCOMPARE(!all->isHidden(), allShown);
    QCOMPARE(!none->isHidden(), noneShown);
}

void tst_PickListDialogs::dialog_modesReadBack()
{
    VPickListDialog dialog;
    QCOMPARE(dialog.selectionMode(), VPickListDialog::SingleSelection);
    QCOMPARE(dialog.checkMode(), VPickListDialog::CheckAndUncheck);
    dialog.setSelectionMode(VPickListDialog::MultipleSelection);
    dialog.setCheckMode(VPickListDialog::UncheckOnly);
    QCOMPARE(dialog.selectionMode(), VPickListDialog::MultipleSelection);
    QCOMPARE(dialog.checkMode(), VPickListDialog::UncheckOnly);
    // The model has its own enums for the same two modes, so the dialog must translate and pass on
    // each setting.
    QCOMPARE(dialog.pickListModel()->selectionMode(), VPickListModel::MultipleSelection);
    QCOMPARE(dialog.pickListModel()->checkMode(), VPickListModel::UncheckOnly);
}

void tst_PickListDialogs::dialog_allAndNone()
{
    VPickListDialog dialog;
    dialog.setSelectionMode(VPickListDialog::MultipleSelection);
    dialog.setStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    buttonByText(&dialog, QStringLiteral("All"))->click();
    QCOMPARE(dialog.selectedStringIndexes(), (QList<int>{0, 1, 2}));
    // With no rows hidden the label uses its short form, ticked over total.
    QCOMPARE(statusText(&dialog), QStringLiteral("[3/3 Selected]"));
    buttonByText(&dialog, QStringLiteral("None"))->click();
    QVERIFY(dialog.selectedStrings().isEmpty());
    QCOMPARE(statusText(&dialog), QStringLiteral("[0/3 Selected]"));
}

void tst_PickListDialogs::dialog_statusLabel_data()
{
    QTest::addColumn<QStringList>("strings");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("status");
    const QStringList abc{QStringLiteral("apple"), QStringLiteral("banana"), QStringLiteral("cherry")};
    QTest::newRow("empty") << QStringList() << QStringList() << QString()
                           << QStringLiteral("[0/0 Selected]");
    QTest::newRow("all shown") << abc << QStringList{QStringLiteral("banana")} << QString()
                               << QStringLiteral("[1/3 Selected]");
    // As soon as the filter hides a row the label changes form: the ticks stand alone and the
    // fraction becomes shown over total.
    QTest::newRow("filter hides all") << abc << QStringList() << QStringLiteral("zzz")
                                      << QStringLiteral("[0 Selected. Showing 0/3]");
    // The filter "an" leaves only banana, yet apple and cherry still count, giving 2 selected with
    // 1 of 3 shown.
    QTest::newRow("hidden tick counts")
        << abc << QStringList{QStringLiteral("apple"), QStringLiteral("cherry")}
        << QStringLiteral("an") << QStringLiteral("[2 Selected. Showing 1/3]");
}

void tst_PickListDialogs::dialog_statusLabel()
{
    QFETCH(QStringList, strings);
    QFETCH(QStringList, ticked);
    QFETCH(QString, filter);
    QFETCH(QString, status);
    // A stored true from an earlier run would anchor the filter: "an" would then miss banana and
    // the label would read 0/3.
    VSettings().remove(QStringLiteral("VPickListDialog/startswithchecked"));
    VPickListDialog dialog;
    dialog.setSelectionMode(VPickListDialog::MultipleSelection);
    // The stored box state is read at the show, so it is settled before the filter text goes in.
    dialog.show();
    dialog.setStrings(strings);
    dialog.setSelectedStrings(ticked);
    filterEdit(&dialog)->setText(filter);
    QCOMPARE(statusText(&dialog), status);
    dialog.reject();
}

void tst_PickListDialogs::dialog_filterIsRegExp_data()
{
    QTest::addColumn<bool>("startsWith");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    // The match may start anywhere: "abc" fits whole, "xaxc" through its "axc", and "a.b" not at
    // all.
    QTest::newRow("dot matches any") << false << QStringLiteral("a.c")
                                     << QStringList{QStringLiteral("abc"), QStringLiteral("xaxc")};
    QTest::newRow("bracket class") << false << QStringLiteral("[bx]c")
                                   << QStringList{QStringLiteral("abc"), QStringLiteral("xaxc")};
    // Case is ignored, so "ABC" finds "abc"; "xaxc" has no "abc" in it.
    QTest::newRow("case ignored") << false << QStringLiteral("ABC")
                                  << QStringList{QStringLiteral("abc")};
    // With the anchor the same pattern loses "xaxc", whose match starts at its second letter.
    QTest::newRow("anchored") << true << QStringLiteral("a.c") << QStringList{QStringLiteral("abc")};
    // "fruit" is the description of "xaxc", so descriptions are searched too.
    QTest::newRow("description searched") << false << QStringLiteral("fruit")
                                          << QStringList{QStringLiteral("xaxc")};
    // The shown text begins with the string and not with its description, so an anchored "fruit"
    // finds nothing.
    QTest::newRow("anchored at display text") << true << QStringLiteral("fruit") << QStringList();
}

void tst_PickListDialogs::dialog_filterIsRegExp()
{
    QFETCH(bool, startsWith);
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    VSettings().remove(QStringLiteral("VPickListDialog/startswithchecked"));
    VPickListDialog dialog;
    // The descriptions may be fewer than the strings: "abc" has an empty one, "xaxc" has "fruit"
    // and "a.b" has none.
    dialog.setStrings({QStringLiteral("abc"), QStringLiteral("xaxc"), QStringLiteral("a.b")},
                      {QString(), QStringLiteral("fruit")});
    dialog.show();
    filterEdit(&dialog)->setText(filter);
    // Ticking the box re-applies the text with the anchor.
    ::startsWith(&dialog)->setChecked(startsWith);
    QCOMPARE(shownRows(dialog), shown);
    auto *view = dialog.findChild<QListView *>();
    if (!shown.isEmpty())
        QCOMPARE(view->currentIndex().row(), 0);
    dialog.reject();
}

void tst_PickListDialogs::dialog_startsWithKeptInSettings()
{
    VSettings().remove(QStringLiteral("VPickListDialog/startswithchecked"));
    {
        VPickListDialog dialog;
        dialog.show();
        QVERIFY(!startsWith(&dialog)->isChecked());
        startsWith(&dialog)->setChecked(true);
        // The box state is stored on cancelling too, not just on accepting.
        dialog.reject();
        QCOMPARE(VSettings().value(QStringLiteral("VPickListDialog/startswithchecked")).toBool(),
                 true);
        // Reopened: read again at the show.
        startsWith(&dialog)->setChecked(false);
        // The box was unticked by hand while the dialog was closed, so a tick after this show can
        // only come from the settings.
        dialog.show();
        QVERIFY(startsWith(&dialog)->isChecked());
        dialog.accept();
    }
    VPickListDialog another;
    // The name must be set before the show, because it forms the key under which the state is read
    // and stored.
    another.setObjectName(QStringLiteral("OtherPicker"));
    another.show();
    QVERIFY(!startsWith(&another)->isChecked());
    another.reject();
    // The key is written for an unticked box as well, so its presence says nothing about its
    // value.
    QVERIFY(VSettings().contains(QStringLiteral("OtherPicker/startswithchecked")));
    QVERIFY(VSettings().contains(QStringLiteral("dialogs/OtherPicker")));

    VPickListDialog fresh;
    fresh.show();
    // A new dialog with the default name gets the state left by the first one; the dialog named
    // OtherPicker has not disturbed it.
    QVERIFY(startsWith(&fresh)->isChecked());
    fresh.reject();
}

void tst_PickListDialogs::abstractDialogs_labelListAndButtons()
{
    VAbstractPickListViewDialog viewDialog;
    VAbstractPickListWidgetDialog widgetDialog;
    // The casts give both pointers one type, without which the braced list could not be looped
    // over.
    for (VBaseDialog *dialog : {static_cast<VBaseDialog *>(&viewDialog),
                                static_cast<VBaseDialog *>(&widgetDialog)}) {
        auto *layout = qobject_cast<QVBoxLayout *>(dialog->layout());
        QVERIFY(qobject_cast<QLabel *>(layout->itemAt(0)->widget()));
        QWidget *list = layout->itemAt(1)->widget();
        // QListWidget derives from QListView, so one cast serves both dialogs.
        QVERIFY(qobject_cast<QListView *>(list));
        // The list takes the spare height, while label and buttons keep theirs.
        QCOMPARE(layout->stretch(1), 1);
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&OK"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Cancel"));
        QVERIFY(!box->button(QDialogButtonBox::Cancel)->isHidden());
        dialog->show();
        // There is an application focus widget only while a window is active, so the wait must
        // come before the focus check.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), list);
        dialog->reject();
    }
    // The loop above accepts either kind of list; this check tells the item-based dialog from the
    // model-based one.
    QVERIFY(widgetDialog.findChild<QListWidget *>());
}

void tst_PickListDialogs::widget_frame()
{
    VPickListWidget widget;
    // By default the user cannot type here; text comes from the dialog or from code.
    QVERIFY(widget.isReadOnly());
    QVERIFY(widget.text().isEmpty());
    QCOMPARE(widget.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!widget.dialog());
    QVERIFY(!widget.model());
    QVERIFY(!widget.sourceModel());
    widget.setStrings({QStringLiteral("a")}); // without a dialog: nothing
    // Only the open action is in this list. The clear action is a child of the widget, found
    // through findChildren instead.
    QCOMPARE(widget.actions().size(), 1);
    QAction *open = widget.actions().first();
    QVERIFY(!open->icon().isNull());
    QSignalSpy before(&widget, &VPickListWidget::beforeOpen);
    open->trigger(); // no dialog: nothing opens
    // beforeOpen promises that a dialog follows, so without one it must not be emitted.
    QCOMPARE(before.count(), 0);
}

void tst_PickListDialogs::widget_textAndLists()
{
    VPickListWidget widget;
    // The text is simply split at commas, so an empty text gives one empty string, not an empty
    // list.
    QCOMPARE(widget.toStringList(), QStringList{QString()});
    widget.fromStringList({QStringLiteral("a"), QStringLiteral("b, c")});
    QCOMPARE(widget.text(), QStringLiteral("a,b, c"));
    // A string with a comma comes back as two.
    QCOMPARE(widget.toStringList(),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" c")}));
    widget.setText(QStringLiteral("a,,b"));
    // Empty parts are kept, so "a,,b" gives three strings with an empty one in the middle.
    QCOMPARE(widget.toStringList(),
             (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
}

void tst_PickListDialogs::widget_indexesNeedDialog()
{
    VPickListWidget widget;
    widget.setText(QStringLiteral("x"));
    widget.fromIndexes({0, 1});
    // Without a dialog there are no strings to look the indexes up in, so the text is left alone.
    QCOMPARE(widget.text(), QStringLiteral("x"));
    QVERIFY(widget.toIndexes().isEmpty());

    VPickListDialog *dialog = giveMultiDialog(widget);
    QCOMPARE(widget.dialog(), dialog);
    widget.setStrings({QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")});
    QCOMPARE(widget.model(), dialog->model());
    QCOMPARE(widget.sourceModel(), dialog->pickListModel());
    widget.fromIndexes({2, 0});
    QCOMPARE(widget.text(), QStringLiteral("blue,red"));
    // Indexes come back in ascending order, not in the order they were set: {2, 0} reads back as
    // {0, 2}.
    QCOMPARE(widget.toIndexes(), (QList<int>{0, 2}));
}

void tst_PickListDialogs::widget_textKeepsTicksInStep()
{
    VPickListWidget widget;
    VPickListDialog *dialog = giveMultiDialog(widget);
    widget.setStrings({QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")});
    widget.setText(QStringLiteral("green,blue"));
    // The selected strings come out alphabetically here, whatever their order in the text or in
    // the list given.
    QCOMPARE(dialog->selectedStrings(), (QStringList{QStringLiteral("blue"), QStringLiteral("green")}));
    // Emptying the text also empties the ticks, so the two cannot drift apart through the clear
    // button or a call like this.
    widget.clear();
    QVERIFY(dialog->selectedStrings().isEmpty());
}

void tst_PickListDialogs::widget_acceptAfterChanges_emitsDifferences()
{
    VPickListWidget widget;
    giveMultiDialog(widget);
    QStringList offered{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")};
    // The strings are supplied at the last moment, when beforeOpen is emitted. This is the way for
    // a caller to fill the list just as it is needed.
    connect(&widget, &VPickListWidget::beforeOpen, &widget,
            [&widget, &offered] { widget.setStrings(offered); });
    // The dialog has no strings yet, so nothing can be ticked at this point. Red and green must
    // still be ticked by the time the dialog is answered, or the toggles below would give another
    // result.
    widget.setText(QStringLiteral("red,green"));
    QSignalSpy before(&widget, &VPickListWidget::beforeOpen);
    QSignalSpy changed(&widget, &VPickListWidget::selectionChanged);

    // Untick red, tick blue.
    CorvaneTest::ModalAnswerer answer(
        tickAndAccept({QStringLiteral("red"), QStringLiteral("blue")}));
    // The trigger returns once the dialog has been closed, so the checks after it see the final
    // state.
    widget.actions().first()->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(before.count(), 1);
    // Red was unticked and blue ticked, which leaves blue and green; they are written back joined
    // by a comma.
    QCOMPARE(widget.text(), QStringLiteral("blue,green"));
    QCOMPARE(changed.count(), 1);
    // The first argument holds the strings added and the second those removed. Green was ticked
    // before and after, so it is in neither.
    QCOMPARE(changed.at(0).at(0).toStringList(), QStringList{QStringLiteral("blue")});
    QCOMPARE(changed.at(0).at(1).toStringList(), QStringList{QStringLiteral("red")});
}

void tst_PickListDialogs::widget_acceptWithoutChanges_emitsNothing()
{
    VPickListWidget widget;
    giveMultiDialog(widget);
    widget.setStrings({QStringLiteral("a"), QStringLiteral("b")});
    widget.setText(QStringLiteral("a,b"));
    QSignalSpy changed(&widget, &VPickListWidget::selectionChanged);
    // An empty list toggles nothing, so the dialog is accepted just as it was opened.
    CorvaneTest::ModalAnswerer answer(tickAndAccept(QStringList()));
    widget.actions().first()->trigger();
    QVERIFY(answer.answered());
    // Accepting alone is not a change: the signal needs a difference between the ticks before and
    // after.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(widget.text(), QStringLiteral("a,b"));
}

void tst_PickListDialogs::widget_cancel_leavesTextAndTicksInDialog()
{
    VPickListWidget widget;
    giveMultiDialog(widget);
    widget.setStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    widget.setText(QStringLiteral("a"));
    QSignalSpy changed(&widget, &VPickListWidget::selectionChanged);
    QSignalSpy textChanged(&widget, &QLineEdit::textChanged);
    CorvaneTest::ModalAnswerer answer([](QWidget *modal) {
        auto *pick = qobject_cast<VPickListDialog *>(modal);
        VPickListModel *model = pick->pickListModel();
        // This ticks "c" in the source model just before the dialog is cancelled, so the ticks and
        // the text no longer agree.
        model->setData(model->index(2), Qt::Checked, Qt::CheckStateRole);
        pick->reject();
    });
    widget.actions().first()->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(widget.text(), QStringLiteral("a"));
    QCOMPARE(changed.count(), 0);
    // The text must not even be rewritten with the same content or changed and put back, which the
    // count would show.
    QCOMPARE(textChanged.count(), 0);
    // The ticks left in the dialog, until the text changes.
    QCOMPARE(widget.toIndexes(), (QList<int>{0, 2}));
    widget.setText(QStringLiteral("b"));
    // New text replaces the ticks instead of adding to them, so the leftover tick on "c" goes
    // away.
    QCOMPARE(widget.toIndexes(), QList<int>{1});
}

void tst_PickListDialogs::widget_click_opensOnlyWhenEnabled()
{
    VPickListWidget widget;
    widget.setDialog(new VPickListDialog);
    widget.setStrings({QStringLiteral("a")});
    widget.show();
    QSignalSpy before(&widget, &VPickListWidget::beforeOpen);
    {
        // The block ends the answerer with the first click. The later clicks must open nothing,
        // and no helper stands ready to close a dialog.
        CorvaneTest::ModalAnswerer answer(QStringLiteral("reject"));
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(answer.answered());
        QCOMPARE(before.count(), 1);
    }
    // A right click is left to the line edit and its own menu, so the count stays at 1.
    QTest::mouseClick(&widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(before.count(), 1);

    widget.setEnabled(false);
    // Disabling the widget must switch its open action off too, and enabling it must bring the
    // action back.
    QVERIFY(!widget.actions().first()->isEnabled());
    // A disabled widget gets no mouse events, and the disabled open button cannot be pressed.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(before.count(), 1);
    widget.setEnabled(true);
    QVERIFY(widget.actions().first()->isEnabled());
}

void tst_PickListDialogs::widget_readOnlyChange_reenablesActions()
{
    VPickListWidget widget;
    const auto actions = widget.findChildren<QAction *>();
    QVERIFY(actions.size() >= 2); // open and clear
    // The actions are switched off by hand, so finding them enabled later proves that the
    // read-only change did it. The widget starts read-only, which makes setReadOnly(false) a real
    // change.
    for (QAction *action : actions)
        action->setEnabled(false);
    widget.setReadOnly(false);
    for (QAction *action : actions)
        QVERIFY(action->isEnabled());
}

void tst_PickListDialogs::widget_ownsDialog()
{
    // The guarded pointer turns null when the dialog is deleted, so the check at the end touches
    // no freed memory.
    QPointer<VPickListDialog> dialog = new VPickListDialog;
    {
        VPickListWidget widget;
        // The dialog was made without a parent, so from here on the widget alone is responsible
        // for deleting it, which happens at the end of the block.
        widget.setDialog(dialog);
    }
    QVERIFY(dialog.isNull());
}

CORVANE_TEST_MAIN(tst_PickListDialogs)
#include "tst_picklistdialogs.moc"
