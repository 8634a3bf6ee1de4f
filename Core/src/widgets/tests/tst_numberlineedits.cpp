/*
 * Checks a plain and a currency number edit, each a caption and a line edit with conversion
 * between text and double. The two directions follow different rules. A value set from code
 * rewrites the text when the number differs and emits nothing, while an edit finished by the user
 * reports its value, and the currency edit then rewrites the text as well. The data tables run one
 * test body over both kinds, which makeEdit hands out through the base type. Text is put in and
 * read through the inner line edit, because the outer widget deals in numbers.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vclearlineedit.h"
#include "vcurrencylineedit.h"
#include "vdoublelineedit.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

#include <memory>
#endif

namespace {

// Both kinds come back as the base type, so a test body need not know which one it holds.
// QObject's virtual destructor makes deletion through the base pointer correct.
std::unique_ptr<VDoubleLineEdit> makeEdit(bool currency, int precision = 2)
{
    if (currency)
        return std::make_unique<VCurrencyLineEdit>(nullptr, QStringLiteral("Amount"), precision);
    return std::make_unique<VDoubleLineEdit>(nullptr, QStringLiteral("Amount"), precision);
}

VClearLineEdit *innerEdit(VDoubleLineEdit &edit)
{
    return edit.findChild<VClearLineEdit *>();
}

// Types the text and finishes the edit the way leaving the field does.
void typeAndFinish(VDoubleLineEdit &edit, const QString &text)
{
    VClearLineEdit *line = innerEdit(edit);
    // Clearing from code is not the clear button: it does not finish an edit, so no report is
    // added to the count.
    line->clear();
    QTest::keyClicks(line, text);
    // Emitting the signal directly needs no focus or active window and gives exactly one report,
    // where a Return key gives two.
    emit line->editingFinished();
}

} // namespace

class tst_NumberLineEdits : public QObject
{
    Q_OBJECT

private slots:
    void construction_captionPrecisionAndProperty();
    void setValue_writesNumberTextOnlyOnChange_data();
    void setValue_writesNumberTextOnlyOnChange();
    void finishedEdit_reportsValueAndFormats_data();
    void finishedEdit_reportsValueAndFormats();
    void returnKey_reportsTwice();
    void clearButton_leavesZero_data();
    void clearButton_leavesZero();
    void precisionChange_doesNotReformat();
    void destroyWhileEditing_isSafe_data();
    void destroyWhileEditing_isSafe();
};

void tst_NumberLineEdits::construction_captionPrecisionAndProperty()
{
    VCurrencyLineEdit edit(nullptr, QStringLiteral("Price:"), 3);
    QCOMPARE(edit.findChild<QLabel *>()->text(), QStringLiteral("Price:"));
    QCOMPARE(edit.precision(), 3);
    QCOMPARE(edit.focusProxy(), innerEdit(edit));
    QCOMPARE(QString::fromLatin1(edit.metaObject()->userProperty().name()), QStringLiteral("value"));
    // setProperty returns true just for a declared property; a misspelt name would create a
    // dynamic one and return false.
    QVERIFY(edit.setProperty("value", 2.5));
    // Precision 3 pads 2.5 to three decimals, behind the dollar sign.
    QCOMPARE(innerEdit(edit)->text(), QStringLiteral("$2.500"));
    QCOMPARE(edit.property("value").toDouble(), 2.5);

    edit.setReadOnly(true);
    QVERIFY(edit.isReadOnly());
    QVERIFY(innerEdit(edit)->isReadOnly());
}

void tst_NumberLineEdits::setValue_writesNumberTextOnlyOnChange_data()
{
    QTest::addColumn<bool>("currency");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("double on empty") << false << QString() << 12.5 << QStringLiteral("12.50");
    // Zero is written into an empty field too, so empty text does not count as already showing 0.
    QTest::newRow("double zero on empty") << false << QString() << 0.0 << QStringLiteral("0.00");
    // "12.5" already reads as 12.5, so it stays as typed instead of turning into "12.50".
    QTest::newRow("double same value kept") << false << QStringLiteral("12.5") << 12.5
                                            << QStringLiteral("12.5");
    // -3.125 is exact in binary and so a true tie at two decimals; it goes away from zero, to
    // -3.13.
    QTest::newRow("double new value") << false << QStringLiteral("12.5") << -3.125
                                      << QStringLiteral("-3.13");
    QTest::newRow("currency on empty") << true << QString() << 1234.5 << QStringLiteral("$1234.50");
    // The minus sign goes between the dollar sign and the digits. Parentheses are understood on
    // input but not written.
    QTest::newRow("currency negative") << true << QString() << -7.0 << QStringLiteral("$-7.00");
    // Parentheses mean negative and commas are skipped, so this text reads as -1234.5, equals the
    // new value and is left alone.
    QTest::newRow("currency same value kept") << true << QStringLiteral("(1,234.50)") << -1234.5
                                              << QStringLiteral("(1,234.50)");
}

void tst_NumberLineEdits::setValue_writesNumberTextOnlyOnChange()
{
    QFETCH(bool, currency);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QFETCH(QString, expected);
    auto edit = makeEdit(currency);
    innerEdit(*edit)->setText(shown);
    QSignalSpy changed(edit.get(), &VDoubleLineEdit::valueChanged);
    edit->setValue(value);
    QCOMPARE(innerEdit(*edit)->text(), expected);
    // A value set from code is not reported, so a handler of valueChanged may call setValue
    // without starting a loop.
    QCOMPARE(changed.count(), 0);
}

void tst_NumberLineEdits::finishedEdit_reportsValueAndFormats_data()
{
    QTest::addColumn<bool>("currency");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // Text that is no number counts as 0.0, and the plain edit leaves it on show.
    QTest::newRow("double letters kept") << false << QStringLiteral("abc") << 0.0
                                         << QStringLiteral("abc");
    QTest::newRow("double number") << false << QStringLiteral("4.25") << 4.25
                                   << QStringLiteral("4.25");
    // The dollar sign is understood by the currency edit alone; here it makes the whole text
    // unreadable as a number.
    QTest::newRow("double dollar is text") << false << QStringLiteral("$5") << 0.0
                                           << QStringLiteral("$5");
    QTest::newRow("currency letters") << true << QStringLiteral("abc") << 0.0
                                      << QStringLiteral("$0.00");
    // The parentheses give the sign and the comma is dropped, so the value is -1234.5, shown
    // afterwards as "$-1234.50".
    QTest::newRow("currency parentheses") << true << QStringLiteral("(1,234.50)") << -1234.5
                                          << QStringLiteral("$-1234.50");
    QTest::newRow("currency dollar minus") << true << QStringLiteral("$-12.5") << -12.5
                                           << QStringLiteral("$-12.50");
    QTest::newRow("currency plain number") << true << QStringLiteral("7") << 7.0
                                           << QStringLiteral("$7.00");
    // Without its closing parenthesis the text is neither -12 nor 12 but no number at all, hence
    // 0.0.
    QTest::newRow("currency open parenthesis") << true << QStringLiteral("(12") << 0.0
                                               << QStringLiteral("$0.00");
    // Group separators are accepted but not written back.
    QTest::newRow("currency separators") << true << QStringLiteral("1,000,000") << 1000000.0
                                         << QStringLiteral("$1000000.00");
}

void tst_NumberLineEdits::finishedEdit_reportsValueAndFormats()
{
    QFETCH(bool, currency);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);
    auto edit = makeEdit(currency);
    QSignalSpy changed(edit.get(), &VDoubleLineEdit::valueChanged);
    typeAndFinish(*edit, typed);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), value);
    QCOMPARE(innerEdit(*edit)->text(), shown);
    // This reads the text after it was rewritten, so the edit must understand its own output, such
    // as "$-1234.50". The typed numbers fit two decimals, so the rewriting loses nothing.
    QCOMPARE(edit->value(), value);
}

void tst_NumberLineEdits::returnKey_reportsTwice()
{
    VCurrencyLineEdit edit;
    QSignalSpy changed(&edit, &VDoubleLineEdit::valueChanged);
    QTest::keyClicks(innerEdit(edit), QStringLiteral("$3"));
    QTest::keyClick(innerEdit(edit), Qt::Key_Return);
    // QLineEdit emits both returnPressed and editingFinished for one Return key, and the value is
    // reported twice. Code connected to valueChanged must therefore bear a repeat of the same
    // number.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toDouble(), 3.0);
    QCOMPARE(changed.at(1).at(0).toDouble(), 3.0);
    QCOMPARE(innerEdit(edit)->text(), QStringLiteral("$3.00"));
}

void tst_NumberLineEdits::clearButton_leavesZero_data()
{
    QTest::addColumn<bool>("currency");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("shown");
    QTest::newRow("double") << false << 2 << QStringLiteral("0.00");
    QTest::newRow("double three") << false << 3 << QStringLiteral("0.000");
    // Clearing writes a bare number with the current precision, so the currency edit has no dollar
    // sign at this point.
    QTest::newRow("currency without dollar") << true << 2 << QStringLiteral("0.00");
}

void tst_NumberLineEdits::clearButton_leavesZero()
{
    QFETCH(bool, currency);
    QFETCH(int, precision);
    QFETCH(QString, shown);
    auto edit = makeEdit(currency, precision);
    // A value other than zero goes in first, so the zero found later can only come from the
    // clearing.
    edit->setValue(42.0);
    edit->show();
    QSignalSpy changed(edit.get(), &VDoubleLineEdit::valueChanged);
    QSignalSpy cleared(innerEdit(*edit), &VClearLineEdit::clearTriggered);
    // The clear button is backed by an action inside the line edit, and triggering that needs no
    // mouse position.
    innerEdit(*edit)->findChild<QAction *>()->trigger();
    QVERIFY(cleared.wait(1000));
    QCOMPARE(innerEdit(*edit)->text(), shown);
    // Clearing emits no valueChanged, so a listener to that signal alone does not learn of the new
    // zero.
    QCOMPARE(changed.count(), 0);
}

void tst_NumberLineEdits::precisionChange_doesNotReformat()
{
    VDoubleLineEdit edit(nullptr, QString(), 1);
    edit.setValue(2.5);
    QCOMPARE(innerEdit(edit)->text(), QStringLiteral("2.5"));
    edit.setPrecision(4);
    // The new precision waits for the next text that gets written: 2.5 keeps one decimal, and 1.0,
    // being a different number, appears with four.
    QCOMPARE(innerEdit(edit)->text(), QStringLiteral("2.5"));
    edit.setValue(1.0);
    QCOMPARE(innerEdit(edit)->text(), QStringLiteral("1.0000"));
}

void tst_NumberLineEdits::destroyWhileEditing_isSafe_data()
{
    QTest::addColumn<bool>("currency");
    QTest::newRow("double") << false;
    QTest::newRow("currency") << true;
}

void tst_NumberLineEdits::destroyWhileEditing_isSafe()
{
    QFETCH(bool, currency);
    auto edit = makeEdit(currency);
    edit->show();
    QApplication::setActiveWindow(edit.get());
    // This test needs real focus, as deleting the focused field is what sets off the late signal,
    // and a widget has focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(edit.get()));
    edit->setFocus();
    QTRY_VERIFY(innerEdit(*edit)->hasFocus());
    QTest::keyClicks(innerEdit(*edit), QStringLiteral("12"));
    // Losing the focus on the way out finishes the edit; that must not reach the dying widget.
    edit.reset();
    QVERIFY(!QApplication::focusWidget());
}

CORVANE_TEST_MAIN(tst_NumberLineEdits)
#include "tst_numberlineedits.moc"
