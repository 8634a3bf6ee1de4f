/*
 * Drives four small input widgets with synthetic events and reads back their text, signals and
 * child widgets. Some effects come one turn of the event loop after the event that causes them, so
 * those tests send the event, see that nothing has changed yet, let the pending timers run and
 * then check the result. Focus is sent as a hand-made event, which makes the focus tests
 * independent of window activation. Children are reached by type or object name, so both belong to
 * what is pinned here. The includes are hidden from moc, which needs just the class declaration.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vclearlineedit.h"
#include "vclickablelabel.h"
#include "vcombobox.h"
#include "vlabellineedit.h"

#include <QAction>
#include <QClipboard>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#endif

namespace {

// Runs the event loop until every zero-delay timer started before it has fired.
void runZeroTimers()
{
    QEventLoop loop;
    // The loop is also the timer's context object, so quit cannot be called on a loop that is
    // gone. Work started by a timer that fires in this pass may need a second call.
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void focusIn(QWidget *widget)
{
    // A mouse focus: QLineEdit itself selects nothing for it.
    QFocusEvent event(QEvent::FocusIn, Qt::MouseFocusReason);
    // sendEvent runs the handler before it returns, so the event can live on the stack, and
    // whatever the widget does at once is already visible to the caller.
    QApplication::sendEvent(widget, &event);
}

QLabel *placeHolder(VComboBox &combo)
{
    // The lookup goes by object name, so renaming the label inside the widget makes this return
    // null.
    return combo.findChild<QLabel *>(QStringLiteral("PlaceHolderTextLabel"));
}

class MenuLabel : public VClickableLabel
{
public:
    using VClickableLabel::VClickableLabel;
    // When set, the label has no menu to offer, and the request handler gets a null pointer.
    bool noMenu = false;
    // Becomes null by itself when the menu is deleted, so a test can ask whether the menu is gone
    // without touching freed memory.
    QPointer<QMenu> shown;

    QMenu *createContextMenu() override
    {
        if (noMenu)
            return nullptr;
        // The guarded pointer just watches the menu; deleting it stays the job of whoever called
        // this method.
        shown = VClickableLabel::createContextMenu();
        return shown;
    }
};

} // namespace

class tst_LineEdits : public QObject
{
    Q_OBJECT

private slots:
    void clearButton_clearsAndSignalsAfterTheClick();
    void clearLineEdit_focusSelectsOnlyEditableText_data();
    void clearLineEdit_focusSelectsOnlyEditableText();
    void clickableLabel_leftPressClicks_data();
    void clickableLabel_leftPressClicks();
    void clickableLabel_linkLookFollowsClickEnabled();
    void clickableLabel_copiesTextSource();
    void clickableLabel_menuRunsAndIsDeleted();
    void comboBox_placeholderFollowsCurrentIndex();
    void comboBox_editablePlaceholderGoesToLineEdit();
    void comboBox_editableFocusSelectsAndDeselects();
    void labelLineEdit_textPropertyAndForwarding();
};

void tst_LineEdits::clearButton_clearsAndSignalsAfterTheClick()
{
    VClearLineEdit edit;
    QVERIFY(edit.isClearButtonEnabled());
    edit.setText(QStringLiteral("abc"));
    edit.show();
    QSignalSpy cleared(&edit, &VClearLineEdit::clearTriggered);

    QToolButton *button = nullptr;
    const auto buttons = edit.findChildren<QToolButton *>();
    for (QToolButton *candidate : buttons) {
        // A child counts as visible only once its window is shown, so edit.show() must come before
        // this search. If several buttons are visible, the last one wins.
        if (candidate->isVisible())
            button = candidate;
    }
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // The signal must not come from inside the click. wait() sees just the emissions made after it
    // starts, so a signal sent too early would fail both here and there.
    QCOMPARE(cleared.count(), 0);
    QVERIFY(cleared.wait(1000));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(edit.text(), QString());
}

void tst_LineEdits::clearLineEdit_focusSelectsOnlyEditableText_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("selected");
    QTest::newRow("editable") << false << true << true;
    QTest::newRow("read-only") << true << true << false;
    QTest::newRow("disabled") << false << false << false;
}

void tst_LineEdits::clearLineEdit_focusSelectsOnlyEditableText()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, enabled);
    QFETCH(bool, selected);
    VClearLineEdit edit;
    edit.setText(QStringLiteral("select me"));
    edit.deselect();
    edit.setReadOnly(readOnly);
    edit.setEnabled(enabled);
    // Qt gives no focus to a disabled widget, but sendEvent delivers the event anyway, so the
    // disabled row really reaches the widget's own check.
    focusIn(&edit);
    // The selection comes from a later turn of the loop. In a real click the mouse press follows
    // the focus event and would drop a selection made at once.
    QVERIFY(!edit.hasSelectedText());
    runZeroTimers();
    QCOMPARE(edit.selectedText(), selected ? QStringLiteral("select me") : QString());
}

void tst_LineEdits::clickableLabel_leftPressClicks_data()
{
    QTest::addColumn<bool>("clickEnabled");
    // The button travels as an int, which needs no metatype registration, and is cast back before
    // use.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << true << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << true << int(Qt::RightButton) << 0;
    QTest::newRow("disabled left") << false << int(Qt::LeftButton) << 0;
}

void tst_LineEdits::clickableLabel_leftPressClicks()
{
    QFETCH(bool, clickEnabled);
    QFETCH(int, button);
    QFETCH(int, clicks);
    VClickableLabel label(QStringLiteral("link"));
    label.setClickEnabled(clickEnabled);
    QSignalSpy clicked(&label, &VClickableLabel::clicked);
    // A press with no release is enough for clicked, so the label does not wait for the button to
    // come up.
    QTest::mousePress(&label, Qt::MouseButton(button));
    QCOMPARE(clicked.count(), clicks);
}

void tst_LineEdits::clickableLabel_linkLookFollowsClickEnabled()
{
    VClickableLabel label(nullptr, Qt::WindowFlags());
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(label.font().underline());
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel { color: blue; }"));
    QCOMPARE(label.contextMenuPolicy(), Qt::CustomContextMenu);

    label.setClickEnabled(false);
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!label.font().underline());
    // Switching the click off takes the colour away by emptying the style sheet, not by setting
    // another colour.
    QCOMPARE(label.styleSheet(), QString());

    // With the click off, a press reaches QLabel: selectable text gets selected.
    label.setText(QStringLiteral("selectable text"));
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.resize(label.sizeHint());
    label.show();
    // The point lies in the first word, half way down the one line of text. QLabel selects the
    // word under a double click, so a selection shows that the label passed the event on.
    QTest::mouseDClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, label.height() / 2));
    QVERIFY(label.hasSelectedText());
}

void tst_LineEdits::clickableLabel_copiesTextSource()
{
    MenuLabel label(QStringLiteral("<b>bold</b> text"));
    // The caller owns the menu. Declared after the label, it is destroyed first, so a menu
    // parented to the label would not be deleted twice.
    std::unique_ptr<QMenu> menu(label.createContextMenu());
    QVERIFY(menu);
    QCOMPARE(menu->actions().count(), 1);
    QAction *copy = menu->actions().first();
    QCOMPARE(copy->text(), QStringLiteral("Copy Label to the Clipboard"));
    QVERIFY(!copy->icon().isNull());
    QVERIFY(copy->shortcut().isEmpty());
    copy->trigger();
    // The clipboard gets the source with its tags, not the rendered "bold text".
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<b>bold</b> text"));
}

void tst_LineEdits::clickableLabel_menuRunsAndIsDeleted()
{
    MenuLabel label(QStringLiteral("label"));
    label.show();
    // The emit below returns once the menu has closed, so the closing must be queued beforehand;
    // it fires inside the menu's own event loop.
    QTimer::singleShot(0, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    emit label.customContextMenuRequested(QPoint(1, 1));
    QVERIFY(label.shown.isNull());
    QVERIFY(label.findChildren<QMenu *>().isEmpty());

    // No timer stands ready to close a menu this time, so one opened by mistake would hold the
    // test up.
    label.noMenu = true;
    emit label.customContextMenuRequested(QPoint(1, 1));
    QVERIFY(!QApplication::activePopupWidget());
}

void tst_LineEdits::comboBox_placeholderFollowsCurrentIndex()
{
    VComboBox combo;
    QVERIFY(!combo.isEditable());
    QCOMPARE(combo.sizeAdjustPolicy(), QComboBox::AdjustToContents);
    QLabel *label = placeHolder(combo);
    QVERIFY(label);
    // The combo is never shown, so isVisible() would be false in each case; isVisibleTo() asks
    // whether the label would show along with its parent.
    QVERIFY(label->isVisibleTo(&combo));
    QCOMPARE(label->text(), QString());

    combo.setPlaceHolderText(QStringLiteral("Choose one"));
    // A space is put before the text, and the getter returns it with that space, so what is read
    // back differs from what was set.
    QCOMPARE(combo.placeHolderText(), QStringLiteral(" Choose one"));
    QCOMPARE(label->text(), QStringLiteral(" Choose one"));

    // The first item added to an empty combo becomes current, which moves the index from -1 to 0
    // and hides the label.
    combo.addItem(QStringLiteral("first"));
    QVERIFY(!label->isVisibleTo(&combo));
    combo.setCurrentIndex(-1);
    QVERIFY(label->isVisibleTo(&combo));
    combo.setCurrentIndex(0);
    // Clearing puts the index back to -1, so the label returns without an explicit
    // setCurrentIndex.
    combo.clear();
    QVERIFY(label->isVisibleTo(&combo));
}

void tst_LineEdits::comboBox_editablePlaceholderGoesToLineEdit()
{
    VComboBox combo;
    combo.setPlaceHolderText(QStringLiteral("before"));
    combo.setEditable(true);
    combo.setPlaceHolderText(QStringLiteral("typed here"));
    QCOMPARE(combo.lineEdit()->placeholderText(), QStringLiteral("typed here"));
    // Once the combo is editable the text goes to the line edit alone, and the getter still reads
    // the label, with the " before" set earlier.
    QCOMPARE(combo.placeHolderText(), QStringLiteral(" before"));
    combo.addItem(QStringLiteral("item"));
    QVERIFY(!placeHolder(combo)->isVisibleTo(&combo));
}

void tst_LineEdits::comboBox_editableFocusSelectsAndDeselects()
{
    VComboBox combo;
    combo.setEditable(true);
    combo.addItem(QStringLiteral("some text"));
    combo.lineEdit()->deselect();
    // The event goes to the combo, not to its line edit, so the combo itself must pass the
    // selection on.
    focusIn(&combo);
    runZeroTimers();
    QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("some text"));

    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(&combo, &out);
    runZeroTimers();
    QVERIFY(!combo.lineEdit()->hasSelectedText());
}

void tst_LineEdits::labelLineEdit_textPropertyAndForwarding()
{
    VLabelLineEdit widget;
    auto *edit = widget.findChild<VClearLineEdit *>();
    QVERIFY(edit);
    QCOMPARE(widget.focusProxy(), edit);
    // The user property is the one Qt's item delegates read and write, so marking "text" lets the
    // widget serve as an editor in a view.
    QCOMPARE(QString::fromLatin1(widget.metaObject()->userProperty().name()), QStringLiteral("text"));

    QSignalSpy changed(&widget, &VLabelLineEdit::textChanged);
    widget.setProperty("text", QStringLiteral("alpha"));
    QCOMPARE(edit->text(), QStringLiteral("alpha"));
    QCOMPARE(changed.count(), 1);
    // Setting the same text again changes nothing, so the count stays at 1; the "b" typed below
    // raises it to 2.
    widget.setText(QStringLiteral("alpha"));
    QCOMPARE(changed.count(), 1);
    QTest::keyClicks(edit, QStringLiteral("b"));
    QCOMPARE(widget.text(), QStringLiteral("alphab"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("alphab"));

    widget.setReadOnly(true);
    QVERIFY(widget.isReadOnly());
    QVERIFY(edit->isReadOnly());
}

CORVANE_TEST_MAIN(tst_LineEdits)
#include "tst_lineedits.moc"
