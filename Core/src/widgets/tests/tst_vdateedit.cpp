/*
 * Checks a date entry widget from outside: through its public API, its signals, its two tool
 * buttons and the popup calendar of the CDateEdit inside it. The rule behind most cases is that
 * the minimum date stands for "no date": the inner editor holds and shows the minimum, while
 * date() and dateTime() report null. The tests therefore compare both sides, reading the inner
 * editor through editor() and the public value through the widget. The popup tests need a shown
 * and sized window, because openPopup() clicks at a position worked out from the editor's width.
 */
#ifndef Q_MOC_RUN
#include "cdateedit.h"
#include "testmain.h"
#include "vcore.h"
#include "vdateedit.h"

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QToolButton>
#endif

namespace {

CDateEdit *editor(VDateEdit &edit)
{
    return edit.findChild<CDateEdit *>();
}

// Finds a button by its visible text and returns nullptr if none matches. The search stays on
// direct children because a QCalendarWidget has tool buttons of its own, which a recursive search
// could also return once the popup exists.
QToolButton *buttonDateEdit(VDateEdit &edit, const QString &text)
{
    const auto buttons = edit.findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton *b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Opens the calendar popup with the drop-down arrow, as the user does.
QCalendarWidget *openPopup(VDateEdit &edit)
{
    CDateEdit *e = editor(edit);
    // The arrow sits at the right edge, so the click lands 5 pixels inside it at half height. The
    // editor must already have its final size.
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(e->width() - 5, e->height() / 2));
    return e->calendarWidget();
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Every test builds its own widget, so no state passes between them.
class tst_VDateEdit : public QObject
{
    Q_OBJECT

private slots:
    void construction_formatButtonsAndProperty();
    void unsetDate_readsBackNull_data();
    void unsetDate_readsBackNull();
    void explicitMinimum_isTheUnsetValue();
    void clear_emitsMinimumButReadsNull();
    void today_setsNow();
    void readOnlyOrDisabled_disablesButtons();
    void popup_opensOnTodayForEmptyField();
    void popup_opensOnSetDate();
};

void tst_VDateEdit::construction_formatButtonsAndProperty()
{
    VDateEdit edit(nullptr, true);
    QVERIFY(editor(edit));
    QVERIFY(editor(edit)->calendarPopup());
    QCOMPARE(editor(edit)->displayFormat(), QStringLiteral("MMMM dd, yyyy"));
    QVERIFY(buttonDateEdit(edit, QStringLiteral("Today")));
    QVERIFY(!buttonDateEdit(edit, QStringLiteral("Clear"))->isHidden());
    // The user property is the one that Qt's delegates and form mappers read and write by default,
    // so its name is part of the widget's contract.
    QCOMPARE(QString::fromLatin1(edit.metaObject()->userProperty().name()), QStringLiteral("date"));

    edit.setProperty("date", QDate(2024, 3, 5));
    QCOMPARE(editor(edit)->text(), QStringLiteral("March 05, 2024"));
    QCOMPARE(edit.property("date").toDate(), QDate(2024, 3, 5));

    // A required date has no unset text and hides its Clear button. The button still exists, so it
    // can be looked up and asked whether it is hidden.
    VDateEdit required(nullptr, false);
    QVERIFY(buttonDateEdit(required, QStringLiteral("Clear"))->isHidden());
    QVERIFY(editor(required)->specialValueText().isEmpty());
}

void tst_VDateEdit::unsetDate_readsBackNull_data()
{
    QTest::addColumn<bool>("canBeEmpty");
    QTest::addColumn<QString>("shown");
    QTest::newRow("may be empty") << true << QStringLiteral("<Not Specified>");
    // September 14, 1752 is the default minimum of Qt's date editors. Without a special value text
    // the editor prints that minimum as an ordinary date.
    QTest::newRow("required") << false << QStringLiteral("September 14, 1752");
}

void tst_VDateEdit::unsetDate_readsBackNull()
{
    QFETCH(bool, canBeEmpty);
    QFETCH(QString, shown);
    VDateEdit edit(nullptr, canBeEmpty);
    edit.setDate(QDate(2020, 6, 1));
    QCOMPARE(edit.date(), QDate(2020, 6, 1));

    edit.setDate(VCore::nullDate());
    QVERIFY(VCore::isNullDate(edit.date()));
    QVERIFY(edit.dateTime().isNull());
    // The inner editor cannot hold a null date, so a null one is stored as the minimum. Only the
    // public getters turn it back into null.
    QCOMPARE(editor(edit)->date(), edit.minimumDate());
    QCOMPARE(editor(edit)->text(), shown);

    edit.setDateTime(QDateTime(QDate(2021, 2, 3), QTime(4, 5, 6)));
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2021, 2, 3), QTime(4, 5, 6)));
    edit.setDateTime(QDateTime());
    QVERIFY(edit.dateTime().isNull());
    QVERIFY(VCore::isNullDate(edit.date()));
}

void tst_VDateEdit::explicitMinimum_isTheUnsetValue()
{
    VDateEdit edit(nullptr, true);
    // Raising the minimum moves the unset value with it: 2000-01-01 now reads back as null, while
    // 2000-01-02, one day later, is an ordinary date.
    edit.setMinimumDate(QDate(2000, 1, 1));
    QCOMPARE(edit.minimumDate(), QDate(2000, 1, 1));
    edit.setDate(QDate(2000, 1, 1));
    QVERIFY(VCore::isNullDate(edit.date()));
    QCOMPARE(editor(edit)->text(), QStringLiteral("<Not Specified>"));
    edit.setDate(QDate(2000, 1, 2));
    QCOMPARE(edit.date(), QDate(2000, 1, 2));
    edit.setDate(VCore::nullDate());
    QCOMPARE(editor(edit)->date(), QDate(2000, 1, 1));
}

void tst_VDateEdit::clear_emitsMinimumButReadsNull()
{
    VDateEdit edit(nullptr, true);
    edit.setDate(QDate(2022, 8, 9));
    // The spies are attached after the first setDate(), so they count what the Clear button causes
    // and nothing else.
    QSignalSpy changed(&edit, &VDateEdit::dateChanged);
    QSignalSpy timeChanged(&edit, &VDateEdit::dateTimeChanged);
    buttonDateEdit(edit, QStringLiteral("Clear"))->click();
    QCOMPARE(changed.count(), 1);
    // The signal carries the minimum date and not a null one. A receiver that needs to know
    // whether the field is empty has to ask date().
    QCOMPARE(changed.at(0).at(0).toDate(), edit.minimumDate());
    QCOMPARE(timeChanged.count(), 1);
    QVERIFY(VCore::isNullDate(edit.date()));
    QCOMPARE(editor(edit)->text(), QStringLiteral("<Not Specified>"));
}

void tst_VDateEdit::today_setsNow()
{
    VDateEdit edit(nullptr, true);
    edit.setDate(VCore::nullDate());
    QSignalSpy changed(&edit, &VDateEdit::dateChanged);
    // The two timestamps bracket the click, so the date check also holds when midnight passes
    // between them.
    const QDateTime before = QDateTime::currentDateTime();
    buttonDateEdit(edit, QStringLiteral("Today"))->click();
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(changed.count(), 1);
    QVERIFY(edit.date() == before.date() || edit.date() == after.date());
    // The editor keeps whole seconds of the time of day.
    QVERIFY(edit.dateTime() >= before.addSecs(-1) && edit.dateTime() <= after);
}

void tst_VDateEdit::readOnlyOrDisabled_disablesButtons()
{
    VDateEdit edit(nullptr, true);
    QToolButton *today = buttonDateEdit(edit, QStringLiteral("Today"));
    QToolButton *clear = buttonDateEdit(edit, QStringLiteral("Clear"));
    edit.setReadOnly(true);
    QVERIFY(edit.isReadOnly());
    QVERIFY(!today->isEnabled() && !clear->isEnabled());
    edit.setReadOnly(false);
    QVERIFY(today->isEnabled() && clear->isEnabled());

    // The editor alone disabled (as a form does through its user property) takes both along.
    editor(edit)->setEnabled(false);
    // Disabling a widget in Qt reaches its children but not its siblings. The buttons sit beside
    // the editor, so they have to follow its state explicitly.
    QVERIFY(!today->isEnabled() && !clear->isEnabled());
    editor(edit)->setEnabled(true);
    QVERIFY(today->isEnabled() && clear->isEnabled());

    edit.setEnabled(false);
    QVERIFY(!today->isEnabled() && !clear->isEnabled());
}

void tst_VDateEdit::popup_opensOnTodayForEmptyField()
{
    VDateEdit edit(nullptr, true);
    edit.setDate(VCore::nullDate());
    edit.resize(300, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QSignalSpy changed(&edit, &VDateEdit::dateChanged);
    QCalendarWidget *calendar = openPopup(edit);
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate::currentDate());
    // A calendar can show a page other than the one with its selected day, so the month shown is
    // checked separately.
    QCOMPARE(calendar->monthShown(), QDate::currentDate().month());
    // Opening the popup alone leaves the field unspecified.
    QCOMPARE(changed.count(), 0);
    QVERIFY(VCore::isNullDate(edit.date()));
    // Closing the popup without picking a day must not write the preselected today into the field.
    QApplication::activePopupWidget()->close();
    QVERIFY(VCore::isNullDate(edit.date()));
}

void tst_VDateEdit::popup_opensOnSetDate()
{
    VDateEdit edit(nullptr, true);
    edit.setDate(QDate(2019, 4, 17));
    edit.resize(300, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QCalendarWidget *calendar = openPopup(edit);
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(2019, 4, 17));
    QCOMPARE(calendar->yearShown(), 2019);
    QApplication::activePopupWidget()->close();
    QCOMPARE(edit.date(), QDate(2019, 4, 17));
}

CORVANE_TEST_MAIN(tst_VDateEdit)
#include "tst_vdateedit.moc"
