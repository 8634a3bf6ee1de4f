/*
 * Checks a date dialog for one date or a range, a plain-text editing dialog, and a text field that
 * opens that dialog on a double click. The date tests read labels and dates without showing the
 * dialog. The text dialog tests follow its geometry through the settings: it is stored on closing
 * or destruction and restored on showing, under a key made from the object name. For the double
 * click, an answerer must be in place first, because the modal dialog runs inside the simulated
 * click.
 */
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "testmain.h"
#include "vcore.h"
#include "vdateedit.h"
#include "vdateselectdialog.h"
#include "vsettings.h"
#include "vtexteditdialog.h"
#include "vtexteditdialogtextedit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>
#endif

namespace {

// Collects the label texts from top to bottom, so a comparison covers the number and order of the
// rows as well. Rows whose label is not a QLabel are skipped, but each row needs an item in the
// label position.
QStringList formLabels(QDialog *dialog)
{
    QStringList texts;
    auto *form = dialog->findChild<QFormLayout *>();
    for (int row = 0; row < form->rowCount(); ++row) {
        if (auto *label = qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget()))
            texts << label->text();
    }
    return texts;
}

QVariant storedGeometry()
{
    // Gives an invalid variant if nothing is stored, which turns into an empty byte array in the
    // comparisons.
    return VSettings().value(QStringLiteral("VTextEditDialog/geometry"));
}

// Changes the text in the open text dialog and presses OK or Cancel.
std::function<void(QWidget *)> editText(const QString &text, bool accept, QString *title)
{
    // Copies the text and the flag, but title is copied as a pointer, so the string it points to
    // must outlive the handler.
    return [=](QWidget *modal) {
        auto *dialog = qobject_cast<VTextEditDialog *>(modal);
        QVERIFY(dialog);
        *title = dialog->windowTitle();
        dialog->textEdit()->setPlainText(text);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    };
}

} // namespace

class tst_DateAndTextDialogs : public QObject
{
    Q_OBJECT

private slots:
    void dateRange_titleRowsAndDates();
    void singleDate_titleRowAndNullTo();
    void setLabels_data();
    void setLabels();
    void dateDialog_unsetDatesComeBackNull();

    void textDialog_frame();
    void textDialog_textIsPlain();
    void textDialog_geometryKeptUnderOwnKey();
    void textDialog_destroyedWithoutClosing_savesGeometry();
    void textDialog_showFocusesEditor();

    void textEdit_frame();
    void textEdit_doubleClick_data();
    void textEdit_doubleClick();
};

void tst_DateAndTextDialogs::dateRange_titleRowsAndDates()
{
    const QDate from(2024, 3, 1);
    const QDate to(2024, 3, 31);
    VDateSelectDialog dialog(from, to);
    QCOMPARE(dialog.objectName(), QStringLiteral("VDateSelectDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Input Dates"));
    // The list is in parentheses because the preprocessor would otherwise take the comma between
    // its braces as separating macro arguments.
    QCOMPARE(formLabels(&dialog),
             (QStringList{QStringLiteral("Date From:"), QStringLiteral("Date To:")}));
    QCOMPARE(dialog.fromDate(), from);
    QCOMPARE(dialog.toDate(), to);
    auto *box = dialog.findChild<QDialogButtonBox *>();
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&OK"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Cancel"));
    // isHidden() rather than isVisible(): the dialog has not been shown, so none of its buttons is
    // visible yet.
    QVERIFY(!box->button(QDialogButtonBox::Cancel)->isHidden());
    // The form sits above the buttons.
    QCOMPARE(dialog.layout()->itemAt(0)->layout(), dialog.findChild<QFormLayout *>());

    const auto edits = dialog.findChildren<VDateEdit *>();
    QCOMPARE(edits.size(), 2);
    // The second editor belongs to the end date. toDate() must follow the editor's current value,
    // not the date given to the constructor.
    edits.at(1)->setDate(QDate(2024, 4, 2));
    QCOMPARE(dialog.toDate(), QDate(2024, 4, 2));
}

void tst_DateAndTextDialogs::singleDate_titleRowAndNullTo()
{
    const QDate date(2023, 12, 24);
    VDateSelectDialog dialog(date);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Input Date"));
    QCOMPARE(formLabels(&dialog), QStringList{QStringLiteral("Date:")});
    QCOMPARE(dialog.fromDate(), date);
    QCOMPARE(dialog.findChildren<VDateEdit *>().size(), 1);
    QCOMPARE(dialog.toDate(), VCore::nullDate());
    // Changing the single date must not leak into toDate(), which stays the null date.
    dialog.findChild<VDateEdit *>()->setDate(QDate(2023, 1, 1));
    QCOMPARE(dialog.toDate(), VCore::nullDate());
}

void tst_DateAndTextDialogs::setLabels_data()
{
    QTest::addColumn<bool>("range");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("range") << true << QStringList{QStringLiteral("Start:"), QStringLiteral("End:")};
    QTest::newRow("single") << false << QStringList{QStringLiteral("Start:")};
}

void tst_DateAndTextDialogs::setLabels()
{
    QFETCH(bool, range);
    QFETCH(QStringList, expected);
    const QDate day(2024, 1, 1);
    // The constructor is chosen at run time, so the dialog lives on the heap and the smart pointer
    // deletes it even when a check returns early.
    std::unique_ptr<VDateSelectDialog> dialog(range ? new VDateSelectDialog(day, day)
                                                    : new VDateSelectDialog(day));
    // Both labels are passed in either form; with a single date the second has no row and must be
    // ignored.
    dialog->setLabels(QStringLiteral("Start:"), QStringLiteral("End:"));
    QCOMPARE(formLabels(dialog.get()), expected);
}

void tst_DateAndTextDialogs::dateDialog_unsetDatesComeBackNull()
{
    // An unset start must come back as the same null date, not as some date the editor shows in
    // its place, and must not affect the end date.
    VDateSelectDialog dialog(VCore::nullDate(), QDate(2024, 5, 5));
    QCOMPARE(dialog.fromDate(), VCore::nullDate());
    QCOMPARE(dialog.toDate(), QDate(2024, 5, 5));
}

void tst_DateAndTextDialogs::textDialog_frame()
{
    VTextEditDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("VTextEditDialog"));
    QVERIFY(!dialog.windowIcon().isNull());
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QCOMPARE(layout->itemAt(0)->widget(), dialog.textEdit());
    // With stretch 1 the editor takes the extra height when the dialog grows.
    QCOMPARE(layout->stretch(0), 1);
    auto *box = dialog.findChild<QDialogButtonBox *>();
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&OK"));
    QVERIFY(!box->button(QDialogButtonBox::Cancel)->isHidden());
}

void tst_DateAndTextDialogs::textDialog_textIsPlain()
{
    VTextEditDialog dialog;
    // The tags must survive as characters. If the text were read as rich text, they would vanish
    // and the comparison would fail.
    const QString text = QStringLiteral("<b>not bold</b>\nsecond line");
    dialog.setText(text);
    QCOMPARE(dialog.getText(), text);
    QCOMPARE(dialog.textEdit()->toPlainText(), text);
}

void tst_DateAndTextDialogs::textDialog_geometryKeptUnderOwnKey()
{
    // Other tests here show this dialog as well, so leftovers are removed. Otherwise the checks
    // could meet a value that this test did not store.
    VSettings().remove(QStringLiteral("VTextEditDialog/geometry"));
    VSettings().remove(QStringLiteral("dialogs/VTextEditDialog"));
    const QRect moved(70, 80, 420, 310);
    {
        VTextEditDialog dialog;
        dialog.show();
        dialog.setGeometry(moved);
        dialog.reject();
        // The value is stored by reject() already, while the dialog still exists; cancelling keeps
        // the geometry as well.
        QCOMPARE(storedGeometry().toByteArray(), dialog.saveGeometry());
    }
    QVERIFY(!VSettings().contains(QStringLiteral("dialogs/VTextEditDialog")));
    VTextEditDialog again;
    again.show();
    // The new dialog was given no geometry here, so the moved rectangle can only come from the
    // settings.
    QCOMPARE(again.geometry(), moved);
    again.reject();

    // Another name, another key; no value restores nothing.
    VTextEditDialog named;
    // The name is set before show(), which looks up the stored geometry.
    named.setObjectName(QStringLiteral("NotesEditor"));
    named.resize(333, 222);
    named.show();
    QCOMPARE(named.size(), QSize(333, 222));
    // Closes with accept() where the first dialog used reject(), so both ways of closing are seen
    // to store.
    named.accept();
    QVERIFY(VSettings().contains(QStringLiteral("NotesEditor/geometry")));
}

void tst_DateAndTextDialogs::textDialog_destroyedWithoutClosing_savesGeometry()
{
    VSettings().remove(QStringLiteral("VTextEditDialog/geometry"));
    QByteArray geometry;
    {
        VTextEditDialog dialog;
        dialog.show();
        dialog.setGeometry(QRect(30, 40, 300, 200));
        // Taken while the dialog is still open. The block then ends without accept() or reject(),
        // which leaves the storing to destruction.
        geometry = dialog.saveGeometry();
    }
    QCOMPARE(storedGeometry().toByteArray(), geometry);
}

void tst_DateAndTextDialogs::textDialog_showFocusesEditor()
{
    VTextEditDialog dialog;
    dialog.show();
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // check has to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.textEdit());
    dialog.reject();
}

void tst_DateAndTextDialogs::textEdit_frame()
{
    VTextEditDialogTextEdit edit(nullptr, QStringLiteral("Notes"));
    QCOMPARE(edit.toolTip(), QStringLiteral("Double click to open in editor."));
    QCOMPARE(edit.sizePolicy().verticalStretch(), 1);
    // Tab moves on to the next widget instead of inserting a tab character.
    QVERIFY(edit.tabChangesFocus());
}

void tst_DateAndTextDialogs::textEdit_doubleClick_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("ok replaces") << true;
    QTest::newRow("cancel keeps") << false;
}

void tst_DateAndTextDialogs::textEdit_doubleClick()
{
    QFETCH(bool, accept);
    QWidget window;
    auto *edit = new VTextEditDialogTextEdit(&window, QStringLiteral("Comment"));
    // Formatted on purpose: the bold shows later whether cancelling left the content untouched.
    edit->setHtml(QStringLiteral("<b>old</b> words"));
    window.show();
    QString title;
    QString seen;
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<VTextEditDialog *>(modal);
        QVERIFY(dialog);
        // Read before editText() overwrites it; this is the text as the dialog received it,
        // without formatting.
        seen = dialog->getText();
        // editText() returns a handler, which is called at once with the same dialog.
        editText(QStringLiteral("<i>new</i> text"), accept, &title)(modal);
    });
    // A text edit receives its mouse events on the viewport, so the double click is sent there.
    QTest::mouseDClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(answer.answered());
    QCOMPARE(title, QStringLiteral("Comment"));
    QCOMPARE(seen, QStringLiteral("old words"));
    if (accept) {
        QCOMPARE(edit->toPlainText(), QStringLiteral("<i>new</i> text"));
        // toHtml() escapes typed angle brackets, so a literal <i> would mean that the new text had
        // been taken as markup.
        QVERIFY(!edit->toHtml().contains(QStringLiteral("<i>")));
    } else {
        QCOMPARE(edit->toPlainText(), QStringLiteral("old words"));
        // Writing the old text back as plain text would pass the line above but lose the bold; the
        // remaining font-weight rules that out.
        QVERIFY(edit->toHtml().contains(QStringLiteral("font-weight")));
    }
    // The word under the cursor was not selected by the double click.
    QVERIFY(!edit->textCursor().hasSelection());
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it, as done below.
CORVANE_TEST_MAIN(tst_DateAndTextDialogs)
#include "tst_dateandtextdialogs.moc"
